/*
 * Builds the avatar's controller from a body and an expression layer with the same four states,
 * whose clips are looked up by slot.
 */
#include "avatar/model/animation/role_controller.h"

namespace Pellix::RoleController {
namespace {

constexpr float FADE_TO_IDLE_SECONDS = 0.25f;

AnimationLayer MakeLayer(std::string name, const Layer& layer) {
  // Given to the single-play state alone; a loop or fill leaves through the layer's trigger.
  const Transition atTheEnd{.to = IDLE_STATE, .duration = FADE_TO_IDLE_SECONDS};
  const Transition onRequest{.to = IDLE_STATE, .trigger = layer.idleTrigger, .duration = FADE_TO_IDLE_SECONDS};
  return {.name = std::move(name),
          .states = {{.name = IDLE_STATE, .slot = layer.idleSlot, .loop = true},
                     {.name = layer.once.state, .slot = layer.once.slot, .transitions = {atTheEnd}},
                     {.name = layer.loop.state, .slot = layer.loop.slot, .loop = true},
                     {.name = layer.fill.state, .slot = layer.fill.slot}},
          .transitions = {onRequest}};
}

}  // namespace

std::shared_ptr<AnimationController> Make() {
  AnimationLayer body = MakeLayer("Body", BODY);
  AnimationState& idle = body.states.front();
  // Set before the vector below copies `body`. A speed between 0 and WALK_SPEED mixes idle with
  // walk.
  idle.blendParameter = SPEED;
  idle.blend = {{BODY.idleSlot, 0}, {WALK_SLOT, WALK_SPEED}, {RUN_SLOT, RUN_SPEED}};
  return std::make_shared<AnimationController>("GRoleController", std::vector{body, MakeLayer("Emo", EMO)});
}

}  // namespace Pellix::RoleController
