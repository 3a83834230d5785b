// The two-person room's scenes: a theme by day or by night, each with the anchors, camera, album frames, calendar,
// backdrop, props and lights that the room expects of it. The pair sits on a sofa at the origin, seen from +z.

#pragma once

#include "engine/assets/format/bundle_data.h"
#include "standin/art/manifest/manifest.h"
#include "standin/art/toolkit/maths.h"

namespace Standin::Art {

// For the rows whose design is "camping-day", "camping-night", "cafe-day" or "cafe-night".
BundleData HomeBundle(const RoomRow& row);

}  // namespace Standin::Art
