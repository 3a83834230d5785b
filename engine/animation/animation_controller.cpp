/*
 * Resolves slot and parameter names to indices once, at construction, so that playing needs no
 * search by name. The constructor first gathers the named slots of all layers into a sorted map,
 * then stores the indices in its own copy of the states. A name that is empty or not found gives
 * -1.
 */
#include "engine/animation/animation_controller.h"

#include <algorithm>

namespace Velmor {

AnimationController::AnimationController(std::string controllerName, std::vector<AnimationLayer> layers,
                                         const Clips& clips)
    : m_layers(std::move(layers)) {
  name = std::move(controllerName);
  for (AnimationLayer& layer : m_layers) {
    for (AnimationState& state : layer.states) {
      // From here on a plain state is a blend of one.
      if (state.blend.empty()) state.blend.push_back({state.slot});
      for (const BlendStop& stop : state.blend) {
        const auto clip = clips.find(stop.slot);
        if (!stop.slot.empty()) m_slots[stop.slot] = clip == clips.end() ? nullptr : clip->second;
      }
    }
  }
  // So that a frame looks nothing up by name.
  const auto parameterIndex = [this](const std::string& parameter) {
    if (parameter.empty()) return -1;
    if (ParameterIndex(parameter) < 0) m_parameters.push_back(parameter);
    return ParameterIndex(parameter);
  };
  // This has to be a second pass, because a slot's index is its place in a sorted map: "run" alone
  // is 0, but becomes 1 once "idle" is added. Parameters are appended, so their indices hold while
  // the list grows.
  for (AnimationLayer& layer : m_layers) {
    for (AnimationState& state : layer.states) {
      for (BlendStop& stop : state.blend) stop.slotIndex = SlotIndex(stop.slot);
      state.blendParameterIndex = parameterIndex(state.blendParameter);
      state.speedParameterIndex = parameterIndex(state.speedParameter);
    }
  }
}

int AnimationController::ParameterIndex(std::string_view parameter) const {
  const auto found = std::ranges::find(m_parameters, parameter);
  return found == m_parameters.end() ? -1 : static_cast<int>(found - m_parameters.begin());
}

int AnimationController::SlotIndex(std::string_view slot) const {
  const auto found = m_slots.find(slot);
  return found == m_slots.end() ? -1 : static_cast<int>(std::distance(m_slots.begin(), found));
}

}  // namespace Velmor
