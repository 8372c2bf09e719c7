// The file work's own thread: order, what is pending, the bounded waits of
// the close, and news sent back to the window's thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "FileWorker.h"

namespace {

using namespace std::chrono_literals;

// Only a guard against a hang: every wait below that should end, ends as soon
// as its event comes.
constexpr auto kHangGuard = 60s;

// A job that stays in the middle of its work until the test lets it go, as a
// save does on a held lock or a slow disk.
class TGate {
public:
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    entered_ = true;
    changed_.notify_all();
    changed_.wait(lock, [&] { return open_; });
  }
  bool WaitEntered() {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, kHangGuard, [&] { return entered_; });
  }
  void Open() {
    const std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool entered_ = false;
  bool open_ = false;
};

TEST(FileWorker, RunsJobsInTheirOrderOnOneThreadOfItsOwn) {
  TFileWorker worker;
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  for (int i = 0; i < 200; ++i) {
    ASSERT_TRUE(worker.Post([&, i] {
      order.push_back(i);
      threads.push_back(std::this_thread::get_id());
    }));
  }
  ASSERT_TRUE(worker.WaitIdle(kHangGuard));
  ASSERT_EQ(order.size(), 200u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
  for (const std::thread::id& id : threads) {
    EXPECT_EQ(id, threads.front());
    EXPECT_NE(id, std::this_thread::get_id());
  }
  EXPECT_EQ(worker.Pending(), 0u);
}

// The poster never waits for a job: while one is stuck, more can be posted,
// they are counted as pending, and a bounded wait says they did not run.
TEST(FileWorker, AStuckJobHoldsUpNeitherThePosterNorTheCount) {
  TFileWorker worker;
  auto gate = std::make_shared<TGate>();
  std::atomic<int> done{0};
  ASSERT_TRUE(worker.Post([gate, &done] {
    gate->Wait();
    ++done;
  }));
  ASSERT_TRUE(gate->WaitEntered());
  ASSERT_TRUE(worker.Post([&done] { ++done; }));
  EXPECT_EQ(worker.Pending(), 2u);
  EXPECT_FALSE(worker.WaitIdle(20ms));
  EXPECT_EQ(done, 0);
  gate->Open();
  ASSERT_TRUE(worker.WaitIdle(kHangGuard));
  EXPECT_EQ(done, 2);
  EXPECT_EQ(worker.Pending(), 0u);
}

TEST(FileWorker, AJobThatThrowsEndsOnlyItself) {
  TFileWorker worker;
  int after = 0;
  worker.Post([] { throw std::runtime_error("a fault of the job"); });
  worker.Post([&] { ++after; });
  ASSERT_TRUE(worker.WaitIdle(kHangGuard));
  EXPECT_EQ(after, 1);
}

// The close: Finish runs what is queued; a job that cannot end in time is not
// waited for beyond the bound, and still ends on the thread let go.
TEST(FileWorker, FinishRunsTheQueueOrLetsItGoAfterTheBound) {
  {
    TFileWorker worker;
    int ran = 0;
    for (int i = 0; i < 5; ++i) worker.Post([&] { ++ran; });
    EXPECT_TRUE(worker.Finish(kHangGuard));
    EXPECT_EQ(ran, 5);
    EXPECT_FALSE(worker.Post([&] { ++ran; })) << "a job after the close";
    EXPECT_EQ(ran, 5);
  }
  auto gate = std::make_shared<TGate>();
  auto ended = std::make_shared<std::atomic<bool>>(false);
  {
    TFileWorker worker;
    worker.Post([gate] { gate->Wait(); });
    worker.Post([ended] { *ended = true; });
    ASSERT_TRUE(gate->WaitEntered());
    EXPECT_FALSE(worker.Finish(20ms));
    EXPECT_FALSE(*ended);
  }
  // The worker is gone; its thread and its queue are not.
  gate->Open();
  EXPECT_TRUE(QTest::qWaitFor([&] { return ended->load(); }, static_cast<int>(std::chrono::milliseconds(kHangGuard).count())));
}

// A job's news for the window arrives on the window's thread, by a queued
// call, while that thread runs its event loop.
TEST(FileWorker, NewsReachesTheWindowsThreadByAQueuedCall) {
  QObject window;
  TFileWorker worker;
  QThread* arrivedOn = nullptr;
  int news = 0;
  worker.Post([&window, &arrivedOn, &news] {
    const int found = 42;
    QMetaObject::invokeMethod(
        &window,
        [&arrivedOn, &news, found] {
          arrivedOn = QThread::currentThread();
          news = found;
        },
        Qt::QueuedConnection);
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return news != 0; }, static_cast<int>(std::chrono::milliseconds(kHangGuard).count())));
  EXPECT_EQ(news, 42);
  EXPECT_EQ(arrivedOn, QCoreApplication::instance()->thread());
}

}  // namespace
