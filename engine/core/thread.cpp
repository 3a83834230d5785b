#include "engine/core/thread.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <utility>

#include "engine/core/engine_log.h"

namespace Velmor {
namespace {

constexpr size_t MAX_THREAD_NAME = 15;

std::atomic<int> s_nextThreadId = MAIN_THREAD_ID + 1;
thread_local int s_threadId = 0;

std::mutex s_workMutex;
[[clang::no_destroy]] std::condition_variable s_workEnded;
int s_workCount = 0;

struct Exchange {
  std::mutex mutex;
  bool open = false;
  std::unique_ptr<WorkQueue> pool;
  std::vector<std::function<void()>> posted;
};

/// A process may exit without ending its World. The pool must then be neither joined, which can take for ever, nor
/// freed under the threads that still post to it.
[[clang::no_destroy]] Exchange s_exchange;

}  // namespace

int ThisThreadId() {
  if (s_threadId == 0) s_threadId = s_nextThreadId++;
  return s_threadId;
}

void RunInBackground(std::function<void()> task) {
  const std::lock_guard lock(s_exchange.mutex);
  if (!s_exchange.open) return;
  if (!s_exchange.pool) {
    const int threadCount = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 2, 4);
    s_exchange.pool = std::make_unique<WorkQueue>("VelmorPool", threadCount);
  }
  s_exchange.pool->Post(std::move(task));
}

void PostToMain(std::function<void()> task) {
  const std::lock_guard lock(s_exchange.mutex);
  if (s_exchange.open) s_exchange.posted.push_back(std::move(task));
}

void TaskExchange::Open() {
  s_threadId = MAIN_THREAD_ID;
  const std::lock_guard lock(s_exchange.mutex);
  s_exchange.open = true;
}

void TaskExchange::RunPosted() {
  std::unique_lock lock(s_exchange.mutex);
  const auto tasks = std::exchange(s_exchange.posted, {});
  lock.unlock();
  for (const auto& task : tasks) Contain(task);
}

void TaskExchange::Close() {
  std::unique_lock lock(s_exchange.mutex);
  s_exchange.open = false;
  const auto posted = std::exchange(s_exchange.posted, {});
  const auto pool = std::move(s_exchange.pool);
  lock.unlock();  // A task that is still running may post, and the pool joins it as it dies.
}

BackgroundWork::BackgroundWork() {
  const std::lock_guard lock(s_workMutex);
  ++s_workCount;
}

BackgroundWork::~BackgroundWork() {
  const std::lock_guard lock(s_workMutex);
  --s_workCount;
  s_workEnded.notify_all();
}

void BackgroundWork::WaitUntilIdle(const std::function<int()>& excused) {
  // Nothing tells us when more work becomes excused, so that is asked again now and then.
  constexpr std::chrono::milliseconds RECHECK(1);
  while (true) {
    std::unique_lock lock(s_workMutex);
    const int living = s_workCount;
    lock.unlock();
    // Asked second, or excused work that ends in between would excuse other work in its place.
    if (living <= (excused ? excused() : 0)) return;
    lock.lock();
    s_workEnded.wait_for(lock, RECHECK, [living] { return s_workCount < living; });
  }
}

WorkQueue::WorkQueue(const std::string& name, int threadCount)
    : m_firstThreadId(s_nextThreadId.fetch_add(threadCount)) {
  for (int i = 0; i < threadCount; ++i) m_threads.emplace_back(&WorkQueue::Work, this, name, m_firstThreadId + i);
}

void WorkQueue::Post(std::function<void()> task) {
  const std::lock_guard lock(m_mutex);
  if (m_stopping || !task) return;
  m_entries.push_back(std::make_unique<Entry>(Entry{.task = std::move(task)}));
  m_changed.notify_one();
}

void WorkQueue::Stop(Pending pending) {
  std::unique_lock lock(m_mutex);
  m_stopping = true;
  decltype(m_entries) dropped;
  if (pending == Pending::Drop) dropped.swap(m_entries);
  auto threads = std::exchange(m_threads, {});
  lock.unlock();
  m_changed.notify_all();
  for (std::thread& thread : threads) thread.join();
}

std::unique_ptr<WorkQueue::Entry> WorkQueue::Take() {
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [this] { return m_stopping || !m_entries.empty(); });
  if (m_entries.empty()) return nullptr;
  auto entry = std::move(m_entries.front());
  m_entries.pop_front();
  return entry;
}

void WorkQueue::Work(const std::string& name, int threadId) {
  s_threadId = threadId;
  pthread_setname_np(pthread_self(), name.substr(0, MAX_THREAD_NAME).c_str());
  while (const auto entry = Take()) {
    try {
      entry->task();
    } catch (...) {
      EngineLog::Unhandled(std::current_exception());
    }
  }
}

}  // namespace Velmor
