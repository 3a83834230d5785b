// Routines: work that takes many frames, written as one function.
//
//   Routine Door::Open(float delay) {
//     co_await Seconds{delay};
//     co_await sound->Load();                      // a request: any pointer to something with IsDone()
//     co_await Until{[this] { return m_clear; }};
//     if (co_await Swing()) m_open = true;         // another routine, here a Task<bool>
//   }
//   StartRoutine(Open(0.5f));
//
// A routine belongs to the component that started it, and ends when that is destroyed or its node is deactivated;
// so it may use that component's `this` freely. Its first step runs inside StartRoutine. Ending one destroys its
// locals and the routines it awaits. An exception passes up through those that await, and is logged at the top.
//
// Take parameters by value, and never make a lambda that captures a coroutine: both would dangle.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/ref.h"

namespace Velmor {

/// Resumes in the next frame, after the frame hooks.
struct NextFrame {};

/// Resumes after drawing: in this frame, unless that point has passed.
struct EndOfFrame {};

/// Resumes in the first later frame by which that much scaled time has gone.
struct Seconds {
  float value;
};

/// Goes straight on when the condition holds; otherwise asks once in each later frame.
struct Until {
  std::function<bool()> condition;
};

/// Goes straight on when the request is done; otherwise resumes at the start of a frame, before the start hooks.
template <class Pointer>
concept RequestPointer = requires(const Pointer& request) { static_cast<bool>(request->IsDone()); };

/// A started routine together with all that it awaits. The scheduler's business.
struct Fiber {
  enum class Queue { AfterLoads, Frame, EndOfFrame };

  /// What a routine awaits. It lives in the routine's frame.
  struct Wait {
    Fiber& fiber;
    Queue queue;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}
  };

  std::coroutine_handle<> outermost;  // Owned. Null once the routine has ended.
  std::coroutine_handle<> innermost;
  const Wait* wait = nullptr;  // Null before the first step.
  int64_t waitingSince = 0;
  Handle owner;       // The component that started it.
  bool held = false;  // Its node's scene is covered: it goes on when the cover goes.
  bool running = false;
  bool stopRequested = false;

  bool IsLive() const { return outermost && !stopRequested; }
  void Stop();
};

/// Names a started routine, without keeping it alive.
class RoutineHandle {
public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : m_fiber(std::move(fiber)) {}

  bool IsRunning() const;

  /// A routine that is stopped from within its own step still runs to its next wait.
  void Stop() const;

private:
  std::weak_ptr<Fiber> m_fiber;
};

template <class T>
class Task;

class TaskPromiseBase {
public:
  Fiber* fiber = nullptr;
  std::coroutine_handle<> awaitedBy;  // Null for the outermost.
  std::exception_ptr exception;

  std::suspend_always initial_suspend() const { return {}; }
  void unhandled_exception();

  auto final_suspend() const noexcept {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> caller;
      std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept {
        return caller ? caller : std::noop_coroutine();
      }
    };
    return ResumeCaller{{}, awaitedBy};
  }

  Fiber::Wait await_transform(NextFrame) const { return {*fiber, Fiber::Queue::Frame}; }
  Fiber::Wait await_transform(EndOfFrame) const { return {*fiber, Fiber::Queue::EndOfFrame}; }
  Fiber::Wait await_transform(Seconds seconds) const;
  Fiber::Wait await_transform(Until until) const { return {*fiber, Fiber::Queue::Frame, std::move(until.condition)}; }

  template <RequestPointer Pointer>
  Fiber::Wait await_transform(Pointer request) const {
    return {*fiber, Fiber::Queue::AfterLoads, [request] { return !request || request->IsDone(); }};
  }

  template <class T>
  Task<T> await_transform(Task<T> task) const {
    task.m_coroutine.promise().fiber = fiber;
    return task;
  }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
  std::optional<T> result;
  void return_value(T value) { result = std::move(value); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
  void return_void() const {}
};

/// A routine that hands a T to the one that awaits it. It does nothing until it is started or awaited.
template <class T>
class [[nodiscard]] Task {
public:
  struct promise_type : TaskPromise<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, nullptr)) {}
  ~Task() {
    if (m_coroutine) m_coroutine.destroy();
  }

  bool await_ready() const { return false; }

  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    m_coroutine.promise().awaitedBy = caller;
    return m_coroutine;
  }

  T await_resume() const {
    promise_type& promise = m_coroutine.promise();
    if (promise.exception) std::rethrow_exception(promise.exception);
    if constexpr (!std::is_void_v<T>) return std::move(*promise.result);
  }

private:
  friend class TaskPromiseBase;
  friend class Scheduler;

  explicit Task(std::coroutine_handle<promise_type> coroutine) : m_coroutine(coroutine) {}

  std::coroutine_handle<promise_type> m_coroutine;
};

using Routine = Task<void>;

}  // namespace Velmor
