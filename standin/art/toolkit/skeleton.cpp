/*
 * Finds bones by name, turns their rest pose in model space into values relative to the parent,
 * and blends vertex weights. The lookups go through operator[], so an unknown bone or parent
 * throws there. A root counts as hanging from a default Bone, at the origin and unrotated.
 */
#include "standin/art/toolkit/skeleton.h"

#include <algorithm>
#include <stdexcept>

namespace Standin::Art {

const Bone& Skeleton::operator[](std::string_view name) const {
  const auto bone = std::ranges::find(bones, name, &Bone::name);
  if (bone == bones.end()) throw std::out_of_range("The skeleton has no bone \"" + std::string(name) + "\"");
  return *bone;
}

std::string Skeleton::PathOf(std::string_view name) const {
  const Bone& bone = (*this)[name];
  return bone.parent.empty() ? std::string(name) : PathOf(bone.parent) + "/" + std::string(name);
}

Vec3 Skeleton::LocalPosition(std::string_view name, Vec3 shift) const {
  const Bone& bone = (*this)[name];
  const Bone parent = bone.parent.empty() ? Bone() : (*this)[bone.parent];
  // The parent is taken at rest, so a shift of the parent itself is not allowed for.
  return glm::inverse(parent.orientation) * (bone.position + shift - parent.position);
}

Quat Skeleton::LocalRotation(std::string_view name, Quat turn) const {
  const Bone& bone = (*this)[name];
  const Bone parent = bone.parent.empty() ? Bone() : (*this)[bone.parent];
  return glm::inverse(parent.orientation) * turn * bone.orientation;
}

Weights Weights::Towards(const Weights& other, float amount) const {
  if (amount <= 0) return *this;
  if (amount >= 1) return other;

  // Two sets of four influences name at most eight different bones.
  std::array<Influence, 8> all;
  size_t count = 0;
  const auto gather = [&](const Weights& weights, float scale) {
    for (const auto& [bone, share] : weights.influences) {
      if (share == 0) continue;
      const auto same = std::find_if(all.begin(), all.begin() + count, [&](auto& seen) { return seen.bone == bone; });
      if (same == all.begin() + count) all[count++].bone = bone;
      same->share += share * scale;
    }
  };
  gather(*this, 1 - amount);
  gather(other, amount);
  std::sort(all.begin(), all.begin() + count, [](auto& a, auto& b) { return a.share > b.share; });

  // Dropping the weakest bones loses share, so the rest is scaled back to a sum of 1. Four bones
  // at 0.25, moved halfway towards a fifth, give 0.5 and four times 0.125; the four kept sum to
  // 0.875, and the fifth bone ends at 0.571.
  const float total = all[0].share + all[1].share + all[2].share + all[3].share;
  Weights blend;
  for (size_t i = 0; i < std::min(count, blend.influences.size()); ++i) {
    blend.influences[i] = {all[i].bone, all[i].share / total};
  }
  return blend;
}

float Weights::ShareOf(std::string_view bone) const {
  const auto influence = std::ranges::find(influences, bone, &Influence::bone);
  return influence == influences.end() ? 0 : influence->share;
}

}  // namespace Standin::Art
