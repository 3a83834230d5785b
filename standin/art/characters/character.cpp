/*
 * Cuts the avatar's skeleton down to its body bones, and maps u and v onto an oval eye, open or
 * shut.
 */
#include "standin/art/characters/character.h"

#include <algorithm>

namespace Standin::Art {

Skeleton BodySkeleton() {
  const std::vector<Bone>& bones = AvatarSkeleton().bones;
  // Everything from `face_root` onwards is dropped, so the body bones must all stand before it in
  // the list.
  return {{bones.begin(), std::ranges::find(bones, "face_root", &Bone::name)}};
}

Vec2 OnEye(std::string_view expression, Vec2 radii, float u, float v) {
  const float across = -Cos(180 * u), fullness = Sin(180 * u), height = 1 - 2 * v;
  if (!expression.starts_with("eye_")) return Vec2(across, fullness * height) * radii;
  // In the middle, a smiling eye's curve lies 0.6 - 0.2 = 0.4 radii above the centre, and another
  // shut eye's 0.5 below it.
  const float arch = (expression == "eye_smile" ? 0.6f : -0.3f) * (1 - across * across);
  return Vec2(across * 1.15f, arch - 0.2f + 0.17f * std::sqrt(std::abs(fullness)) * height) * radii;
}

}  // namespace Standin::Art
