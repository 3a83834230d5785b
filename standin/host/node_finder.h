// Finds where a node is drawn, as a phone's test automation finds a view. The touch that follows goes in through the
// front door like any other.
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace Standin {

/// The middle of the first active node whose path ends with `path`, in the view's pixels from its top left corner.
/// Nothing when there is no such node inside the view. A control of an immediate panel is found by its text, as the
/// panel last drew it.
std::optional<Velmor::Vec2> FindOnScreen(const std::string& path);

}  // namespace Standin
