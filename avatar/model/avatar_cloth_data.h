// The capsules on an avatar's bones that its hair and hems stay out of: the built-in resource "AvatarColliderData".
#pragma once

#include <string>
#include <vector>

#include "engine/motion/cloth.h"
#include "runtime/namespaces.h"

namespace Kivo {

struct AvatarColliderData {
  std::string BoneName;
  /// The radius at the start, the radius at the end, and the length.
  Vec3 Size;
  Vec3 Center;
  ClothCollider::Axis Direction = ClothCollider::Axis::X;
  /// Without it, both ends have the first radius.
  bool RadiusSeparation = false;
};

struct AvatarClothData {
  std::vector<AvatarColliderData> ColliderList;
};

}  // namespace Kivo
