// The states in which the mascot plays the page's motions, and the built-in controller that has them.
#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/animator.h"
#include "runtime/namespaces.h"

namespace Kivo::MascotController {

inline constexpr char RESOURCE[] = "TuvikAnimateController";

/// For a motion's female animation id. Empty for any other id.
std::string_view StateOf(int animationId);

/// It has no clips: those fit one rig, and so come with the model.
std::shared_ptr<AnimationController> Make();

/// Gives an animator the built-in controller, with the clips that its own had in the states of the same names.
void Install(Animator& animator);

}  // namespace Kivo::MascotController
