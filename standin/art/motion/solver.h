// Turns a pose into bones of the avatar's skeleton: bends the spine, keeps the feet within reach of the hips and the
// hands out of the head and the trunk, and finds the elbows and knees.

#pragma once

#include <map>

#include "standin/art/figure/avatar_skeleton.h"
#include "standin/art/motion/pose.h"

namespace Standin::Art {

// Where a bone is and how it has turned from rest, both in the model's space.
struct Placement {
  Vec3 position{0};
  Quat turn{1, 0, 0, 0};
};

// By bone. The bones of the face and the hair are not in it: they belong to the sliders.
using Placements = std::map<std::string_view, Placement>;

// The room that a figure takes up, clothes and all, as radii.
struct Bulk {
  Vec3 head{0.2f, 0.19f, 0.19f};
  Vec2 trunk{0.128f, 0.096f};
};

Placements Solve(const Pose& pose, const Bulk& bulk = {});

}  // namespace Standin::Art
