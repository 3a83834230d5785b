/*
 * Keeps a component in step with its node: Reconcile compares what the flags and the node call for
 * with what has already run, and calls just the hooks that are due. Destroying goes through it
 * too, then ends the routines, expires the object and has the node discard it, in that order.
 * Routines are listed here but stepped by the Scheduler, which also takes the timed calls.
 */
#include "engine/core/component.h"

#include "engine/core/engine_log.h"
#include "engine/core/error.h"
#include "engine/core/graveyard.h"
#include "engine/core/node.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Velmor {

void Component::SetEnabled(bool enabled) {
  m_enabled = enabled;
  if (m_node) Reconcile();
}

void Component::Reconcile() {
  const RunningFor scope(*this);
  // A node that only a cover keeps inactive is made as any other, so that whoever makes it finds it set up.
  if (!m_created && !m_dying && (m_node->IsActive() || m_node->IsCovered())) {
    // Set before the hook runs, as m_live is below: a hook that calls SetEnabled comes back into
    // Reconcile, which must not run it again.
    m_created = true;
    Contain([this] { OnCreate(); });
  }
  if (!m_node->IsActive()) m_node->IsCovered() && !m_dying ? HoldRoutines() : StopAllRoutines();

  // Worked out after OnCreate, so a component that disables itself there gets no OnEnable.
  const bool live = m_enabled && !m_dying && m_node->IsActive();
  if (live != m_live) {
    m_live = live;
    if (live) {
      World::Service<Scheduler>().Enlist(*this);
      Contain([this] { OnEnable(); });
    } else {
      World::Service<Scheduler>().Dismiss(*this);
      Contain([this] { OnDisable(); });
    }
  }
  if (m_node->IsActive()) WakeRoutines();  // After OnEnable, which may have switched the node again.
}

void Component::HoldRoutines() {
  for (const auto& fiber : m_routines) fiber->held = true;
}

void Component::WakeRoutines() {
  for (const auto& fiber : m_routines) fiber->held = false;
}

void Component::MarkNodeReshaped() {
  if (m_node) m_node->MarkReshaped();
}

void Component::Destroy() { World::Service<Graveyard>().Condemn(this); }

void Component::DestroyNow() {
  if (m_dying) return;
  RunDestroyHook();
  if (!IsAlive()) return;  // The hook destroyed the whole node.
  Retire();
  m_node->Discard(*this);
}

void Component::RunDestroyHook() {
  if (std::exchange(m_dying, true)) return;
  const RunningFor scope(*this);
  // With m_dying set this can only switch off, so OnDisable comes before OnDestroy and OnCreate
  // can no longer run.
  Reconcile();
  if (m_created) Contain([this] { OnDestroy(); });
}

void Component::Retire() {
  m_dying = true;
  StopAllRoutines();
  Expire();
}

bool Component::CanStartRoutines() const { return !m_dying && (m_node->IsActive() || m_node->IsCovered()); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!CanStartRoutines()) {
    EngineLog::Error(TypeName(typeid(*this)) + " cannot start a routine: \"" + m_node->Name() + "\" is inactive");
    return {};
  }
  std::erase_if(m_routines, [](const auto& fiber) { return !fiber->IsLive(); });
  // A copy of the pointer, since the first step may start or stop routines and so change the list.
  const auto fiber = m_routines.emplace_back(Scheduler::MakeFiber(std::move(routine)));
  fiber->owner = GetHandle();
  if (m_node->IsCovered()) {
    fiber->held = true;  // Its first step waits for the cover to go, with the routines that wait for a frame.
    World::Service<Scheduler>().Enqueue(fiber);
  } else {
    World::Service<Scheduler>().Step(fiber);
  }
  return RoutineHandle(fiber);
}

void Component::StopAllRoutines() {
  // The list is emptied first, so nothing that Stop sets off can change it during the loop.
  for (const auto& fiber : std::exchange(m_routines, {})) fiber->Stop();
}

void Component::CallAfter(float delay, std::function<void()> action, std::string name) {
  World::Service<Scheduler>().AddCall({this, std::move(name), std::move(action), Time::Now() + delay});
}

// At time 10, a delay of 2 and an interval of 5 make the first call due at 12.
void Component::CallRepeating(float delay, float interval, std::function<void()> action, std::string name) {
  World::Service<Scheduler>().AddCall({this, std::move(name), std::move(action), Time::Now() + delay, interval});
}

void Component::CancelCalls(std::string_view name) { World::Service<Scheduler>().CancelCalls(*this, name); }

}  // namespace Velmor
