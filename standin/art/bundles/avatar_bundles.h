// The bundles that an avatar is put together from, as docs/avatar-content.md describes them. For any thread.

#pragma once

#include "standin/art/manifest/manifest.h"
#include "standin/art/toolkit/export.h"

namespace Standin::Art {

BundleData SharedBundle();
BundleData PartBundle(const PartRow& row);
BundleData FaceBundle(const FaceRow& row);
BundleData MotionBundle(const MotionRow& row);

}  // namespace Standin::Art
