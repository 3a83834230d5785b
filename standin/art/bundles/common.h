// What the bundles of body parts and of face parts have in common.

#pragma once

#include "standin/art/toolkit/export.h"

namespace Standin::Art {

inline constexpr uint32_t DEFAULT_SKIN = 0xfddcc8;
inline constexpr char DEFAULT_IRIS[] = "T_Iris_Default";

// The fields `nameList`, `boneList` and `skinDrivenList`.
Json::Object BoneRecord(const Rig& rig);

void AddLodGroup(BundleData& bundle, int root, int fullMesh, int lowMesh);

}  // namespace Standin::Art
