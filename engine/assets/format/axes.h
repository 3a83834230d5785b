// The conversion between glTF's conventions and the engine's.
#pragma once

#include "engine/assets/format/bundle_data.h"

namespace Velmor {

/// Mirrors x, turns triangles and flips v. It is its own inverse, so it serves both directions.
/// `bundle` must have passed ValidateBundle.
void ConvertAxes(BundleData& bundle);

}  // namespace Velmor
