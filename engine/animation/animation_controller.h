// The states that an animator can be in, and the clips that its slots start with. A controller
// never changes and is shared; what an animator puts into a slot is that animator's alone.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/data/state_machine.h"
#include "engine/core/asset.h"

namespace Velmor {

class AnimationController : public Asset {
public:
  using Clips = std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>>;

  /// `clips` is by slot; a slot without one starts empty.
  AnimationController(std::string controllerName, std::vector<AnimationLayer> layers, const Clips& clips = {});

  const std::vector<AnimationLayer>& Layers() const { return m_layers; }
  /// Every slot that a state names, with the clip it starts with or null.
  const Clips& Slots() const { return m_slots; }
  /// A slot's place among them; -1 when there is none of this name.
  int SlotIndex(std::string_view slot) const;

  /// Every float parameter that a state names.
  const std::vector<std::string>& Parameters() const { return m_parameters; }
  /// A parameter's place among them; -1 when no state names it.
  int ParameterIndex(std::string_view parameter) const;

private:
  std::vector<AnimationLayer> m_layers;
  Clips m_slots;
  std::vector<std::string> m_parameters;
};

}  // namespace Velmor
