// One thread for the game's file work, so that the window never waits for a
// lock or a disk: jobs run one after another in the order they were posted.
// Plain C++ (the Windows build has no Qt Concurrent); a job that has news
// for the window sends it there itself, by a queued call.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class TFileWorker {
public:
  using TJob = std::function<void()>;

  // Starts the thread, idle.
  TFileWorker();
  // Finish with no wait: the jobs still queued run on, on a thread let go.
  ~TFileWorker();
  TFileWorker(const TFileWorker&) = delete;
  TFileWorker& operator=(const TFileWorker&) = delete;

  // Queues `job` behind every job posted before. A job that throws ends
  // only itself. After Finish, a job is refused (returns false).
  bool Post(TJob job);

  // Jobs queued or running now.
  std::size_t Pending() const;

  // Waits until no job is queued or running, at most `bound`; whether the
  // queue ran empty.
  bool WaitIdle(std::chrono::milliseconds bound) const;

  // Takes no more jobs and waits for the queued ones, at most `bound`.
  // Whether they all ran; when not, the thread is let go with them, never
  // stopped in the middle of a write, and the process may end before they
  // finish.
  bool Finish(std::chrono::milliseconds bound);

private:
  // Shared with the thread, which may outlive this object after Finish.
  struct TQueue {
    mutable std::mutex Mutex;
    mutable std::condition_variable Changed;
    std::deque<TJob> Jobs;
    bool Running = false;  // a job is running now
    bool Finishing = false;
  };
  static void Run(std::shared_ptr<TQueue> queue);

  std::shared_ptr<TQueue> queue_;
  std::thread thread_;
};
