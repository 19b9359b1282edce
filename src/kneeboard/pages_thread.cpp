// SPDX-License-Identifier: MIT
#include "kneeboard/pages_thread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace iruvr::kneeboard {
namespace {

struct PagesThread {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::packaged_task<JobResult()>> queue;

  void run() {
    for (;;) {
      std::unique_lock lock(mutex);
      wake.wait(lock, [this] { return !queue.empty(); });
      std::packaged_task<JobResult()> task = std::move(queue.front());
      queue.pop_front();
      lock.unlock();
      task();
    }
  }
};

// Never destroyed: the thread waits on it until the process ends.
PagesThread& Thread() {
  static PagesThread* const thread = [] {
    auto* t = new PagesThread;
    std::thread([t] { t->run(); }).detach();
    return t;
  }();
  return *thread;
}

}  // namespace

std::future<JobResult> RunOnPagesThread(std::function<JobResult()> job) {
  std::packaged_task<JobResult()> task(std::move(job));
  std::future<JobResult> result = task.get_future();
  PagesThread& thread = Thread();
  {
    const std::lock_guard lock(thread.mutex);
    thread.queue.push_back(std::move(task));
  }
  thread.wake.notify_one();
  return result;
}

}  // namespace iruvr::kneeboard
