/*
 * Records where a routine waits, stops it from outside or within, and routes its exceptions.
 */
#include "engine/core/routine.h"

#include "engine/core/engine_log.h"
#include "engine/core/time.h"

namespace Velmor {

void Fiber::Wait::await_suspend(std::coroutine_handle<> waiter) {
  fiber.innermost = waiter;
  fiber.wait = this;
  fiber.waitingSince = Time::FrameCount();
}

void Fiber::Stop() {
  stopRequested = true;
  // The handle is cleared before the frame is destroyed, so a destructor there that calls Stop
  // again finds nothing. A running fiber is only marked.
  if (outermost && !running) std::exchange(outermost, nullptr).destroy();
}

bool RoutineHandle::IsRunning() const {
  const auto fiber = m_fiber.lock();
  return fiber && fiber->IsLive();
}

void RoutineHandle::Stop() const {
  if (const auto fiber = m_fiber.lock()) fiber->Stop();
}

void TaskPromiseBase::unhandled_exception() {
  exception = std::current_exception();
  if (!awaitedBy) EngineLog::Exception(exception);
}

Fiber::Wait TaskPromiseBase::await_transform(Seconds seconds) const {
  // The frame test makes even Seconds{0} wait, since await_ready asks at once.
  const auto isDue = [due = Time::Now() + seconds.value, since = Time::FrameCount()] {
    return Time::FrameCount() > since && Time::HasReached(due);
  };
  return {*fiber, Fiber::Queue::Frame, isDue};
}

}  // namespace Velmor
