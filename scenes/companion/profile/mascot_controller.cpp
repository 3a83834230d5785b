/*
 * Ties the mascot's motions to animator states through a single table. The lookup from animation
 * id to state name and the building of the built-in controller both read that table, so an id that
 * is found has a state. Installing replaces an animator's controller but carries the model's clips
 * across by state name.
 */
#include "scenes/companion/profile/mascot_controller.h"

#include <algorithm>

#include "engine/core/resources.h"
#include "scenes/companion/profile/profile_motions.h"

namespace Kivo::MascotController {
namespace {

struct State {
  int animationId;
  const char* name;
  bool loop;
};

constexpr State STATES[] = {
    {FemaleIdleActionID, "IdleActionAnim", true},          {FemaleZoomInActionID, "ZoomInAnim", true},
    {FemaleCasualActionID, "CasualAnim", false},           {FemaleIdleToLyingActionID, "IdleToLyingAnim", false},
    {FemaleLyingToIdleActionID, "LyingToIdleAnim", false},
};

}  // namespace

std::string_view StateOf(int animationId) {
  const State* state = std::ranges::find(STATES, animationId, &State::animationId);
  return state != std::end(STATES) ? state->name : "";
}

std::shared_ptr<AnimationController> Make() {
  AnimationLayer body{.name = "Body"};
  for (const State& state : STATES) body.states.push_back({.name = state.name, .slot = state.name, .loop = state.loop});
  return std::make_shared<AnimationController>(RESOURCE, std::vector{body});
}

void Install(Animator& animator) {
  // Held so that the old controller can still be read after the animator has let go of it.
  const std::shared_ptr<AnimationController> own = animator.Controller();
  animator.SetController(Resources::Load<AnimationController>(RESOURCE));
  if (!own) return;
  for (const AnimationLayer& layer : own->Layers()) {
    for (const AnimationState& state : layer.states) {
      // A state without a clip in its slot is passed over.
      const auto slot = own->Slots().find(state.slot);
      if (slot != own->Slots().end()) animator.SetClip(state.name, slot->second);
    }
  }
}

}  // namespace Kivo::MascotController
