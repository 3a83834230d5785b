// Decides when the code of components runs: their hooks, their routines and their timed calls. A service of the
// World, and private to the core; components reach it through their own methods.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/active_list.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Velmor {

class Scheduler {
public:
  struct TimedCall {
    Ref<Component> owner;  // Cleared to cancel.
    std::string name;
    std::function<void()> action;
    double due = 0;
    std::optional<float> interval;
    int64_t madeInFrame = 0;
  };

  void Enlist(Component& component);
  void Dismiss(Component& component);
  void RunStartHooks();
  void RunFixedSteps();
  void RunFrameHooks();
  void RunLateHooks();
  void RunPauseHooks(bool paused);
  /// What the last RunFrameHooks took, by the machine's clock.
  std::chrono::nanoseconds FrameHookTime() const { return m_frameHookTime; }

  /// The fiber has not run yet: Step it.
  static std::shared_ptr<Fiber> MakeFiber(Routine routine);
  void Step(std::shared_ptr<Fiber> fiber);
  /// A fiber that has not run yet takes its first step with those that wait for a frame.
  void Enqueue(std::shared_ptr<Fiber> fiber);
  void ResumeRoutines(Fiber::Queue queue);

  void AddCall(TimedCall call);
  void CancelCalls(Component& owner, std::string_view name);
  void RunTimedCalls();

private:
  static bool IsReady(Fiber& fiber);
  void RunHook(Component::Hook hook, void (Component::*method)());

  std::array<ActiveList<Component>, Component::HOOK_COUNT> m_hooked;
  std::vector<Ref<Component>> m_unstarted;
  double m_unsteppedTime = 0;
  std::chrono::nanoseconds m_frameHookTime{};
  std::array<std::vector<std::shared_ptr<Fiber>>, 3> m_waiting;  // By Fiber::Queue, in order of suspension.
  std::vector<std::unique_ptr<TimedCall>> m_calls;
};

}  // namespace Velmor
