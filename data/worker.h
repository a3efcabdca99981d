// A thread that lives as long as its owner and runs the jobs handed to it one after the other,
// for work that goes along with the caller's own (checking, hashing, copying beside a write).
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace tbx {

class Worker {
 public:
  Worker() = default;
  // Lets the job under way end and then the thread; jobs still waiting are dropped (their
  // futures report a broken promise). Every job is bounded, so this ends in bounded time.
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Queues `job`; the future is ready when it has run (get() passes on what it threw). The thread
  // starts with the first job; when the system refuses one, the job runs at once on the calling
  // thread instead.
  std::future<void> Post(std::function<void()> job);

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<void()>> jobs_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace tbx
