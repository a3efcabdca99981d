// The worker's queue: one thread, started on first use, stopped with its owner.
#include "data/worker.h"

#include <system_error>
#include <utility>

namespace tbx {

Worker::~Worker() {
  {
    const std::lock_guard<std::mutex> hold(mutex_);
    stop_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

std::future<void> Worker::Post(std::function<void()> job) {
  std::packaged_task<void()> task(std::move(job));
  std::future<void> done = task.get_future();
  std::unique_lock<std::mutex> hold(mutex_);
  if (!thread_.joinable()) {
    try {
      thread_ = std::thread([this] { Loop(); });
    } catch (const std::system_error&) {
      hold.unlock();
      task();
      return done;
    }
  }
  jobs_.push_back(std::move(task));
  hold.unlock();
  wake_.notify_one();
  return done;
}

void Worker::Loop() {
  for (;;) {
    std::packaged_task<void()> task;
    {
      std::unique_lock<std::mutex> hold(mutex_);
      wake_.wait(hold, [this] { return stop_ || !jobs_.empty(); });
      if (stop_) return;
      task = std::move(jobs_.front());
      jobs_.pop_front();
    }
    task();
  }
}

}  // namespace tbx
