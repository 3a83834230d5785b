// The mascot's look on the plaza: its bubble, which is the friends' bubble in purple, with a mark that calls for
// attention and, in its small form, a pill of its own.
#pragma once

#include "engine/ui/element.h"
#include "scenes/plaza/characters/user_state.h"

namespace Kivo {

/// A copy of the friends' bubble template under `parent`, made over for the mascot.
Ref<UserState> BuildMascotBubbleTemplate(const Ref<UserState>& friendBubble, Node& parent);

}  // namespace Kivo
