// Named bones at rest, and how a vertex hangs on them. Bones are given in the model's own space, which is how one
// thinks while modelling and posing; the skeleton works out the local values that nodes and clips need.
//
// Names are views: use literals, or texts that outlive every shape bound to them.

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "standin/art/toolkit/maths.h"

namespace Standin::Art {

struct Bone {
  std::string_view name;
  // Empty for the root.
  std::string_view parent;
  Vec3 position{0};
  Quat orientation{1, 0, 0, 0};
};

struct Skeleton {
  // Parents come before their children.
  std::vector<Bone> bones;

  // Throws std::out_of_range for an unknown name, as do the functions below.
  const Bone& operator[](std::string_view name) const;

  // What a track calls the bone: "root/pelvis/spine".
  std::string PathOf(std::string_view name) const;
  // The bone's local position when it is moved from rest by `shift`, given in the model's axes.
  Vec3 LocalPosition(std::string_view name, Vec3 shift = Vec3(0)) const;
  // The bone's local rotation when it is turned from rest by `turn`, given in the model's axes.
  Quat LocalRotation(std::string_view name, Quat turn = Quat(1, 0, 0, 0)) const;
};

// The four bones that pull hardest on a vertex, strongest first. Shares add up to 1; unused places have none.
struct Weights {
  struct Influence {
    std::string_view bone;
    float share = 0;
  };
  std::array<Influence, 4> influences;

  static Weights Of(std::string_view bone) { return {{{{bone, 1}}}}; }

  Weights Towards(const Weights& other, float amount) const;
  Weights Towards(std::string_view bone, float amount) const { return Towards(Of(bone), amount); }
  float ShareOf(std::string_view bone) const;
};

}  // namespace Standin::Art
