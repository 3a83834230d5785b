// The behaviour of a node. A component is made by Node::AddComponent and owned by that node; it overrides the
// hooks it needs, and pays only for those. What a hook throws is logged, and the frame goes on.
//
// Within one phase of a frame, components run in the order in which they were enabled. When a subtree becomes
// active, that is parents before children, and on one node the order of adding.
//
// Instantiating a subtree copies each component with its copy constructor, and every Ref to something inside the
// subtree comes out pointing at the copy. A callback that captures `this` would not, so set those in OnCreate.
#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Velmor {

class Node;

class Component : public Object {
public:
  /// Not yet known in the constructor.
  Node& GetNode() const { return *m_node; }

  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);

  /// Enabled, on a node that is active: between OnEnable and OnDisable.
  bool IsLive() const { return m_live; }

  /// Takes the component off its node at the end of the frame, or at once.
  void Destroy();
  void DestroyNow();

  /// Runs the routine up to its first wait. On a node that is inactive only because its scene is covered, the
  /// routine is held and takes its first step when the cover goes. On an otherwise inactive node it logs an error
  /// and runs nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();
  /// Whether StartRoutine would run the routine: the component is not dying, and its node is active or covered.
  bool CanStartRoutines() const;

  /// Timed calls, in scaled seconds; never in the frame in which they were made. They go on while the node is
  /// inactive and end with the component, so they may capture it.
  void CallAfter(float delay, std::function<void()> action, std::string name = "");
  void CallRepeating(float delay, float interval, std::function<void()> action, std::string name = "");

  /// Those of that name or, without one, all.
  void CancelCalls(std::string_view name = "");

protected:
  Component() = default;
  Component(const Component& original) : Object(original), m_enabled(original.m_enabled) {}

  /// When the component joins its node and whenever that node gets another parent, active or not. It is for keeping
  /// a placement in step, and must leave the hierarchy alone.
  virtual void OnAttach(bool /*keptWorld*/) {}
  /// Once, when the node is first active, or would be but for a cover of its scene, even if the component is
  /// disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first of the three hooks below.
  virtual void OnStart() {}
  /// Every Time::FIXED_STEP seconds.
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  /// After animation.
  virtual void OnLateFrame() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnDisable() {}
  /// Only if OnCreate ran. Refs to the component and to its node are still good.
  virtual void OnDestroy() {}

  /// For a change that searches of the subtree must see again, such as a renderer's new mesh: stamps the node's
  /// StructureVersion and its ancestors'.
  void MarkNodeReshaped();

private:
  friend class Node;
  friend class Scheduler;

  enum Hook { FIXED_STEP_HOOK, FRAME_HOOK, LATE_FRAME_HOOK, PAUSE_HOOK, HOOK_COUNT };

  /// What the engine needs to know of a component's class.
  struct Kind {
    std::array<bool, HOOK_COUNT> hooks;                    // Those that it overrides.
    std::unique_ptr<Component> (*copy)(const Component&);  // Gives null for a class that cannot be copied.
  };

  template <class T>
  static const Kind& KindOf();
  template <class T>
  static std::unique_ptr<Component> CopyAs(const Component& original);
  /// Never called: it is there to be matched by the hooks of this class, and not by their overrides.
  template <class... Params>
  static void Inherited(void (Component::*hook)(Params...));

  /// Runs whichever of OnCreate, OnEnable and OnDisable the state of the component and its node calls for, and
  /// holds, wakes or ends its routines as the node is covered, shown or switched off.
  void Reconcile();
  void RunDestroyHook();
  void Retire();
  void HoldRoutines();
  void WakeRoutines();

  Node* m_node = nullptr;
  const Kind* m_kind = nullptr;
  std::vector<std::shared_ptr<Fiber>> m_routines;
  bool m_enabled = true;
  bool m_created = false;
  bool m_live = false;
  bool m_started = false;
  bool m_dying = false;
};

template <class T>
const Component::Kind& Component::KindOf() {
  // A hook that T has not overridden is still a member of Component. One that it has may be out of reach from here,
  // which the requires-expressions turn into false.
  constexpr bool inheritsFixedStep = requires { Inherited(&T::OnFixedStep); };
  constexpr bool inheritsFrame = requires { Inherited(&T::OnFrame); };
  constexpr bool inheritsLateFrame = requires { Inherited(&T::OnLateFrame); };
  constexpr bool inheritsPause = requires { Inherited(&T::OnPause); };
  static constexpr Kind KIND{{!inheritsFixedStep, !inheritsFrame, !inheritsLateFrame, !inheritsPause}, CopyAs<T>};
  return KIND;
}

template <class T>
std::unique_ptr<Component> Component::CopyAs([[maybe_unused]] const Component& original) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return std::make_unique<T>(static_cast<const T&>(original));
  } else {
    return nullptr;
  }
}

}  // namespace Velmor
