// What the tests of the companion views share: the people in them, and ways to judge a picture.
#pragma once

#include "avatar/model/grole.h"
#include "engine/core/scene.h"
#include "tests/support/host_test.h"

namespace Kivo {

/// The user is a man and the friend a woman.
inline constexpr int64_t USER = 10001;
inline constexpr int64_t FRIEND = 20002;

inline constexpr char GET_OTHER_AVATAR[] = "Gateway.AvatarSvc_GetOtherAvatar";
inline constexpr char GET_OWN_AVATAR[] = "Gateway.AvatarSvc_GetAvatar";

/// The box around the pixels that are at least this opaque, from the top left.
struct Silhouette {
  int left = INT_MAX;
  int top = INT_MAX;
  int right = -1;
  int bottom = -1;

  explicit Silhouette(const Image& picture, int alpha = 255) {
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (picture.pixels[(y * picture.width + x) * 4 + 3] < alpha) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = y;
      }
    }
  }

  bool IsEmpty() const { return bottom < 0; }
  int Height() const { return IsEmpty() ? 0 : bottom - top; }
  bool IsWhollyIn(const Image& picture) const {
    return !IsEmpty() && left > 0 && top > 0 && right < picture.width - 1 && bottom < picture.height - 1;
  }
};

/// The share of the pixels that plainly differ, in two pictures of one size.
inline float Difference(const Image& a, const Image& b) {
  int count = 0;
  for (size_t i = 0; i < a.pixels.size(); i += 4) {
    int distance = 0;
    for (size_t channel = i; channel < i + 4; ++channel) distance += std::abs(a.pixels[channel] - b.pixels.at(channel));
    count += distance > 12;
  }
  return static_cast<float>(count) / static_cast<float>(a.width * a.height);
}

/// Those of all scenes, hidden ones too.
inline std::vector<Ref<GRole>> Avatars() {
  std::vector<Ref<GRole>> all;
  for (const Ref<Node>& root : Scenes::AllRoots()) {
    std::ranges::copy(root->FindComponents<GRole>(Inactive::Include), std::back_inserter(all));
  }
  return all;
}

}  // namespace Kivo
