// Plays a controller's states on the nodes below its own. While it is enabled the engine advances
// it once a frame, after the frame hooks and before the late ones; while it is not, it keeps its
// pose and its state.
//
// Clips and controllers are shared and never change. Whatever differs from one animator to the
// next (the clip in a slot, whether it loops, its events) is set here, by slot.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_event.h"
#include "engine/animation/layer_player.h"
#include "engine/animation/pose.h"
#include "engine/core/component.h"
#include "engine/core/large_pages.h"

namespace Velmor {

class Renderer;

enum class AnimatorCulling {
  /// Poses in every frame.
  Never,
  /// Leaves the pose alone while no camera draws anything below its node. States and events go on.
  WhenUnseen,
};

class Animator : public Component, public InFrameMemory {
public:
  static constexpr int ANY_LAYER = -1;

  const std::shared_ptr<AnimationController>& Controller() const { return m_controller; }
  /// Starts afresh, with the controller's own clips and no events. May be null.
  void SetController(std::shared_ptr<AnimationController> controller);

  // Slots. Each of these ignores a slot that the controller lacks.

  std::shared_ptr<AnimationClip> Clip(std::string_view slot) const;
  /// Null empties the slot. A state that is playing it goes on from the same share of its length.
  void SetClip(std::string_view slot, std::shared_ptr<AnimationClip> clip);
  /// Overrules the `loop` of the states that play the slot.
  void SetLooping(std::string_view slot, bool looping);
  /// Sent whenever a state plays the slot past the event's time, or starts there: once a loop.
  void AddEvent(std::string_view slot, AnimationEvent event);
  void ClearEvents(std::string_view slot);
  /// Those of every slot.
  void ClearEvents();

  // States

  /// Cuts to the state, in the given layer or the first that has it; it shows at the next Advance.
  /// False when there is no such state.
  bool Play(std::string_view state, float normalizedTime = 0, int layer = ANY_LAYER);
  /// During a cross-fade, the state that is fading in. Empty for a layer that does not exist.
  std::string_view CurrentState(int layer = 0) const;
  /// How many of its lengths that state has played.
  float NormalizedTime(int layer = 0) const;

  /// A trigger stays set until a transition spends it.
  void SetTrigger(std::string_view trigger) { m_triggers.emplace(trigger); }
  void ResetTrigger(std::string_view trigger);
  float GetFloat(std::string_view parameter) const;
  void SetFloat(std::string_view parameter, float value);

  /// Takes the transitions that are due, moves time on, writes the pose, and then sends the events
  /// that were passed, unless the animator is disabled. With 0 it shows the present state at once.
  void Advance(float seconds);

  /// Finds every target anew and shows each layer's first state from its start. Triggers are reset;
  /// slots, floats and the speed stay.
  void Rebind();

  /// The memory of its own that a frame of it walks: itself, its pose, and its slots with their bindings.
  size_t FrameBytes() const;
  /// Asks for that memory ahead of a frame, `distance` animators before it comes: 4 for itself, 3 for the lists that
  /// it holds, 2 for its layers' playbacks and for what its pose wrote through handles the last time, and 1 for the
  /// bindings and events of the slots that they play.
  void Prefetch(int distance) const;

  /// 0 freezes.
  float speed = 1;
  AnimatorCulling culling = AnimatorCulling::Never;
  /// Moves on by whole steps of Time::FIXED_STEP, as the fixed-step hooks do, and not by the length of each frame.
  bool followsFixedStep = false;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  friend class AnimationSystem;

  /// Its time beside it, so that looking for the events that are due reads one list.
  struct SlotEvent {
    float time;
    std::shared_ptr<const AnimationEvent> event;
  };

  struct Slot {
    std::shared_ptr<AnimationClip> clip;
    Pose::Binding binding;
    std::optional<bool> looping;
    FrameList<SlotEvent> events;

    float Length() const;
  };

  /// The one or two slots that a state plays at present.
  struct Mix {
    const Slot* main;
    const Slot* other;
    /// At most a half.
    float otherShare;
  };

  /// An event that has been passed. It lapses if a receiver clears it, or plays its layer anew, first.
  struct DueEvent {
    std::weak_ptr<const AnimationEvent> event;
    size_t layer;
    uint32_t playCount;
    double time;
  };

  int SlotIndex(std::string_view slot) const { return m_controller ? m_controller->SlotIndex(slot) : -1; }
  float Parameter(int index) const { return index < 0 ? 0 : m_parameters[index]; }
  Slot* FindSlot(std::string_view slot);
  const LayerPlayer::Playback* Current(int layer) const;
  Mix MixOf(const AnimationState& state) const;
  static bool Loops(const AnimationState& state, const Slot& slot) { return slot.looping.value_or(state.loop); }

  void AdvanceFrame(float seconds);
  bool IsSeen();
  void Restart();
  void FollowTransitions();
  void MoveTime(float seconds);
  void WritePose();
  void SendEvents();
  void CollectEvents(size_t layer, LayerPlayer::Playback& playback, FrameList<DueEvent>& due) const;

  /// Kept from one sending to the next, so that it allocates nothing once they have grown.
  struct Lists {
    FrameList<DueEvent> due;
    std::vector<Ref<AnimationEventReceiver>> receivers;
  };

  std::shared_ptr<AnimationController> m_controller;
  /// In the controller's order.
  FrameList<Slot> m_slots;
  std::map<std::string, float, std::less<>> m_floats;
  /// Those that the controller's states name, by their places among its parameters.
  FrameList<float> m_parameters;
  LayerPlayer::Triggers m_triggers;
  FrameList<LayerPlayer> m_layers;
  Pose m_pose;
  /// Counts the times that the layers were started afresh.
  uint32_t m_restartCount = 0;

  std::vector<Ref<Renderer>> m_renderers;
  uint64_t m_renderersVersion = 0;
  NotCopied<Lists> m_lists;
};

}  // namespace Velmor
