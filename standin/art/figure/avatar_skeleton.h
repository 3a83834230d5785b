// The skeleton that all avatars share; docs/avatar-content.md draws it. The avatar faces +z with its right hand on +x.
// At rest its legs are straight and its arms point 45 degrees down, palms towards the thighs and thumbs forward.

#pragma once

#include "standin/art/toolkit/skeleton.h"

namespace Standin::Art {

// The joints of the right side; the left side is their mirror image.
inline constexpr Vec3 HIP{0.064f, 0.53f, 0};
inline constexpr Vec3 KNEE{0.064f, 0.30f, 0};
inline constexpr Vec3 ANKLE{0.064f, 0.075f, 0};
inline constexpr Vec3 SHOULDER{0.112f, 0.852f, 0};
inline constexpr Vec3 ARM_DIRECTION{0.70710678f, -0.70710678f, 0};
// Distances from the shoulder.
inline constexpr float ELBOW_REACH = 0.15f;
inline constexpr float WRIST_REACH = 0.29f;
inline constexpr float KNUCKLE_REACH = 0.345f;

inline constexpr Vec3 HEAD_CENTRE{0, 1.115f, 0};
inline constexpr float HEAD_RADIUS = 0.19f;
inline constexpr Vec3 EYE{0.079f, 1.066f, 0.16f};

// The bones that the head carries and that clips may move. Each finger is one bone; "ring" has the little finger too.
const Skeleton& AvatarSkeleton();

// The same, with the bones that only some parts bring: tails of hair and the bag.
const Skeleton& WardrobeSkeleton();

}  // namespace Standin::Art
