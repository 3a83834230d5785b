// The props of a front room that act along with whoever sits on the sofa: a laptop, a bubble of dots, a blanket, the
// letters of sleep and a heart. Each seat has its own, shrunk to nothing until a motion's "prop" clip brings them out.

#pragma once

#include <optional>

#include "engine/assets/format/bundle_data.h"
#include "standin/art/manifest/manifest.h"
#include "standin/art/toolkit/maths.h"

namespace Standin::Art {

// Adds the node "Foreground_props".
void AddForeground(BundleData& bundle, int room, int material);

// None for a motion that uses no prop.
std::optional<ClipData> ForegroundClip(const MotionRow& row, float seconds);

}  // namespace Standin::Art
