// Threads, and the ways of handing work between them. Everything here may be called from any thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Velmor {

inline constexpr int MAIN_THREAD_ID = 1;

/// A small number. The thread that made the World has 1; any other gets the next when it first asks.
int ThisThreadId();
inline bool IsMainThread() { return ThisThreadId() == MAIN_THREAD_ID; }

/// Runs `task` on a pooled thread. Tasks that have not begun when the World ends are dropped.
void RunInBackground(std::function<void()> task);

/// Runs `task` on the main thread as the next frame begins, in posting order; never inside this call.
void PostToMain(std::function<void()> task);

/// Stands for one piece of work on another thread, for as long as it lives. A host that steps the clock waits for
/// them all between frames, which makes a run repeatable without sleeping. Work that causes further work must hand
/// that on before its own token dies.
class BackgroundWork {
public:
  BackgroundWork();
  BackgroundWork(const BackgroundWork&) : BackgroundWork() {}
  BackgroundWork& operator=(const BackgroundWork&) = default;
  ~BackgroundWork();

  /// Blocks until no more tokens live than `excused` counts: work that is known to be held up on purpose.
  static void WaitUntilIdle(const std::function<int()>& excused = nullptr);
};

/// Threads that take tasks from one queue, first in, first out. Each task counts as BackgroundWork, and what it
/// throws goes to EngineLog::Unhandled.
class WorkQueue {
public:
  enum class Pending { Finish, Drop };

  explicit WorkQueue(const std::string& name, int threadCount = 1);
  ~WorkQueue() { Stop(Pending::Drop); }

  /// Does nothing once the queue has been told to stop.
  void Post(std::function<void()> task);

  /// Joins the threads; none of them may call this.
  void Stop(Pending pending);

  /// The id of the first thread.
  int ThreadId() const { return m_firstThreadId; }

private:
  struct Entry {
    BackgroundWork work;  // Declared first, so that it outlasts what the task has captured.
    std::function<void()> task;
  };

  std::unique_ptr<Entry> Take();
  void Work(const std::string& name, int threadId);

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::deque<std::unique_ptr<Entry>> m_entries;
  bool m_stopping = false;
  const int m_firstThreadId;
  std::vector<std::thread> m_threads;
};

/// The World's side of RunInBackground and PostToMain.
class TaskExchange {
  friend class World;
  static void Open();
  static void RunPosted();
  static void Close();
};

}  // namespace Velmor
