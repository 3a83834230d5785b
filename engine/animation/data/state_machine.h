// What an animation controller is made of: layers of states that play clip slots, and the
// transitions between them. Plain data, written in a builder or carried by a bundle. Triggers and
// float parameters (0 at first) exist by being named here.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace Velmor {

/// Taken when its trigger is set (if it names one) and the state has played to its exit time (if it
/// has one). With neither, it is taken at the end of the state's clip.
struct Transition {
  std::string to;
  std::string trigger;
  /// A share of the state's length; negative for none.
  float exitTime = -1;
  /// Seconds of cross-fade.
  float duration = 0;

  VELMOR_FIELDS(to, trigger, exitTime, duration)
  bool operator==(const Transition&) const = default;
};

/// One stop of a blend: the slot has full weight when the parameter is at the threshold.
struct BlendStop {
  std::string slot;
  float threshold = 0;
  /// The slot's place among a controller's, which that controller fills in; -1 for none.
  int slotIndex = -1;

  VELMOR_FIELDS(slot, threshold)
  bool operator==(const BlendStop&) const = default;
};

struct AnimationState {
  std::string name;
  /// The clip slot that the state plays, unless it has a blend.
  std::string slot;
  /// Otherwise it holds its last pose. An animator may decide otherwise for a slot.
  bool loop = false;
  std::vector<Transition> transitions;
  /// Slots mixed by a float parameter, in step with each other; thresholds ascend.
  std::string blendParameter;
  std::vector<BlendStop> blend;
  /// A float parameter that multiplies the state's speed.
  std::string speedParameter;
  /// The places of the two parameters among a controller's, which that controller fills in; -1 for none.
  int blendParameterIndex = -1;
  int speedParameterIndex = -1;

  VELMOR_FIELDS(name, slot, loop, transitions, blendParameter, blend, speedParameter)
  bool operator==(const AnimationState&) const = default;
};

/// A layer starts in its first state. Where two layers drive one value, the later layer wins.
struct AnimationLayer {
  std::string name;
  std::vector<AnimationState> states;
  /// Tried in every state, before the state's own.
  std::vector<Transition> transitions;

  VELMOR_FIELDS(name, states, transitions)
  bool operator==(const AnimationLayer&) const = default;
};

}  // namespace Velmor
