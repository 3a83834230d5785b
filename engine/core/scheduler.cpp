/*
 * Runs the code of components in separate passes, each of which sets a RunningFor scope before it
 * enters that code. A routine becomes a fiber, which Step runs until it suspends and then files
 * under the queue it waits in; ResumeRoutines hands it back to Step once it is ready. Passes run
 * code that may add or cancel entries, so lists are walked by index, cancelled calls are only
 * marked, and erasing waits until the walk is over.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/engine_log.h"
#include "engine/core/time.h"

namespace Velmor {
namespace {

/// After a long frame the fixed steps skip time instead of making the next frame long too.
constexpr double MAX_FIXED_BACKLOG = 1.0 / 3;

}  // namespace

void Scheduler::Enlist(Component& component) {
  if (!component.m_started) m_unstarted.emplace_back(component);
  for (size_t hook = 0; hook < m_hooked.size(); ++hook) {
    if (component.m_kind->hooks[hook]) m_hooked[hook].Add(&component);
  }
}

void Scheduler::Dismiss(Component& component) {
  for (ActiveList<Component>& list : m_hooked) list.Remove(&component);
}

void Scheduler::RunStartHooks() {
  for (size_t i = 0; i < m_unstarted.size(); ++i) {  // A start hook may enable further components.
    Component* component = m_unstarted[i].Get();
    // Dismiss leaves m_unstarted alone, so a component enlisted twice before its start has two
    // entries, and the second is skipped here. One that is not live loses its entry and starts
    // only after another Enlist.
    if (!component || !component->m_live || component->m_started) continue;
    component->m_started = true;
    const RunningFor scope(*component);
    Contain([component] { component->OnStart(); });
  }
  m_unstarted.clear();
}

void Scheduler::RunHook(Component::Hook hook, void (Component::*method)()) {
  m_hooked[hook].ForEach([method](Component& component) {
    if (!component.m_started) return;
    const RunningFor scope(component);
    Contain([&] { (component.*method)(); });
  });
}

void Scheduler::RunFixedSteps() {
  m_unsteppedTime = std::min(m_unsteppedTime + Time::Delta(), MAX_FIXED_BACKLOG);
  // The tolerance lets a sum that rounding left just short of a step still count as one; the tiny
  // negative rest carries over.
  for (; m_unsteppedTime >= Time::FIXED_STEP - 1e-6; m_unsteppedTime -= Time::FIXED_STEP) {
    RunHook(Component::FIXED_STEP_HOOK, &Component::OnFixedStep);
  }
}

void Scheduler::RunFrameHooks() {
  const auto start = std::chrono::steady_clock::now();
  RunHook(Component::FRAME_HOOK, &Component::OnFrame);
  m_frameHookTime = std::chrono::steady_clock::now() - start;
}

void Scheduler::RunLateHooks() { RunHook(Component::LATE_FRAME_HOOK, &Component::OnLateFrame); }

// Unlike RunHook, this also reaches components whose OnStart has not run.
void Scheduler::RunPauseHooks(bool paused) {
  m_hooked[Component::PAUSE_HOOK].ForEach([paused](Component& component) {
    const RunningFor scope(component);
    Contain([&] { component.OnPause(paused); });
  });
}

std::shared_ptr<Fiber> Scheduler::MakeFiber(Routine routine) {
  auto fiber = std::make_shared<Fiber>();
  routine.m_coroutine.promise().fiber = fiber.get();
  // Emptying the routine leaves the fiber as the one holder of the coroutine.
  fiber->outermost = fiber->innermost = std::exchange(routine.m_coroutine, nullptr);
  return fiber;
}

void Scheduler::Step(std::shared_ptr<Fiber> fiber) {
  const RunningFor scope(fiber->owner);
  fiber->running = true;
  fiber->innermost.resume();
  fiber->running = false;
  // A stop requested during the run takes effect only here, once the coroutine has suspended.
  if (fiber->stopRequested || fiber->outermost.done()) return fiber->Stop();
  m_waiting[static_cast<size_t>(fiber->wait->queue)].push_back(std::move(fiber));
}

void Scheduler::Enqueue(std::shared_ptr<Fiber> fiber) {
  m_waiting[static_cast<size_t>(Fiber::Queue::Frame)].push_back(std::move(fiber));
}

bool Scheduler::IsReady(Fiber& fiber) {
  if (!fiber.wait) return true;
  const Fiber::Wait& wait = *fiber.wait;
  // Without this, a fiber that suspended earlier in this frame could go on within the same frame.
  if (wait.queue == Fiber::Queue::Frame && fiber.waitingSince == Time::FrameCount()) return false;
  if (!wait.condition) return true;

  bool ready = false;
  const RunningFor scope(fiber.owner);
  fiber.running = true;  // The condition lives in the routine's frame, and may itself stop the routine.
  const bool failed = !Contain([&] { ready = wait.condition(); });
  fiber.running = false;
  if (failed || fiber.stopRequested) fiber.Stop();
  return ready && fiber.IsLive();
}

void Scheduler::ResumeRoutines(Fiber::Queue queue) {
  auto& waiting = m_waiting[static_cast<size_t>(queue)];
  // The count is fixed first: a fiber that waits in this queue again lands behind it and is not
  // resumed twice in one pass.
  for (size_t i = 0, count = waiting.size(); i < count; ++i) {
    if (waiting[i]->IsLive() && !waiting[i]->held && IsReady(*waiting[i])) Step(std::move(waiting[i]));
  }
  std::erase_if(waiting, [](const auto& fiber) { return !fiber || !fiber->IsLive(); });
}

void Scheduler::AddCall(TimedCall call) {
  call.madeInFrame = Time::FrameCount();
  m_calls.push_back(std::make_unique<TimedCall>(std::move(call)));
}

void Scheduler::CancelCalls(Component& owner, std::string_view name) {
  // An action may cancel calls while RunTimedCalls walks this list, so nothing is erased here.
  for (const auto& call : m_calls) {
    if (call->owner == owner && (name.empty() || call->name == name)) call->owner = nullptr;
  }
}

void Scheduler::RunTimedCalls() {
  for (size_t i = 0, count = m_calls.size(); i < count; ++i) {
    TimedCall& call = *m_calls[i];
    if (!call.owner || call.madeInFrame == Time::FrameCount() || !Time::HasReached(call.due)) continue;
    const Handle owner = call.owner.GetHandle();
    if (call.interval) {
      call.due += *call.interval;
      // With an interval of 0.5 and a call due at 10.0 but run at 10.7, 10.5 has passed too, so
      // the next is due at 11.2.
      if (Time::HasReached(call.due)) call.due = Time::Now() + *call.interval;  // Missed turns are not made up for.
    } else {
      call.owner = nullptr;
    }
    const RunningFor scope(owner);
    Contain(call.action);
  }
  std::erase_if(m_calls, [](const auto& call) { return !call->owner; });
}

}  // namespace Velmor
