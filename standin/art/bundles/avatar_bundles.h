// The bundles of avatars, their motions and their rooms, as docs/avatar-content.md describes them. For any thread.

#pragma once

#include "standin/art/manifest/manifest.h"
#include "standin/art/toolkit/export.h"

namespace Standin::Art {

BundleData SharedBundle();
BundleData PartBundle(const PartRow& row);
BundleData FaceBundle(const FaceRow& row);
BundleData CharacterBundle(const PartRow& row);
BundleData MotionBundle(const MotionRow& row);
BundleData RoomBundle(const RoomRow& row);

}  // namespace Standin::Art
