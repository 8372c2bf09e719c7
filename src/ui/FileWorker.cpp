#include "FileWorker.h"

#include <cstdio>
#include <exception>
#include <utility>

TFileWorker::TFileWorker() : queue_(std::make_shared<TQueue>()), thread_(Run, queue_) {}

TFileWorker::~TFileWorker() { Finish(std::chrono::milliseconds(0)); }

void TFileWorker::Run(std::shared_ptr<TQueue> queue) {
  std::unique_lock<std::mutex> lock(queue->Mutex);
  for (;;) {
    queue->Changed.wait(lock, [&] { return !queue->Jobs.empty() || queue->Finishing; });
    if (queue->Jobs.empty()) return;  // finishing, and nothing is left
    TJob job = std::move(queue->Jobs.front());
    queue->Jobs.pop_front();
    queue->Running = true;
    lock.unlock();
    try {
      job();
    } catch (const std::exception& e) {
      // A job tells the window of its own failures; one that escapes is a
      // fault of the job, and the jobs behind it still run.
      std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
      std::fputs("file work failed\n", stderr);
    }
    job = nullptr;  // what the job held goes before the wait says idle
    lock.lock();
    queue->Running = false;
    queue->Changed.notify_all();
  }
}

bool TFileWorker::Post(TJob job) {
  {
    const std::lock_guard<std::mutex> lock(queue_->Mutex);
    if (queue_->Finishing) return false;
    queue_->Jobs.push_back(std::move(job));
  }
  queue_->Changed.notify_all();
  return true;
}

std::size_t TFileWorker::Pending() const {
  const std::lock_guard<std::mutex> lock(queue_->Mutex);
  return queue_->Jobs.size() + (queue_->Running ? 1 : 0);
}

bool TFileWorker::WaitIdle(std::chrono::milliseconds bound) const {
  std::unique_lock<std::mutex> lock(queue_->Mutex);
  return queue_->Changed.wait_for(lock, bound, [&] { return queue_->Jobs.empty() && !queue_->Running; });
}

bool TFileWorker::Finish(std::chrono::milliseconds bound) {
  if (!thread_.joinable()) return Pending() == 0;
  {
    const std::lock_guard<std::mutex> lock(queue_->Mutex);
    queue_->Finishing = true;
  }
  queue_->Changed.notify_all();
  if (WaitIdle(bound)) {
    thread_.join();
    return true;
  }
  // The thread keeps the queue alive and ends once it is empty.
  thread_.detach();
  return false;
}
