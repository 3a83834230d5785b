// The face parameters: the slider values of one avatar. As JSON they travel to and from the servers in the head's
// entry of an avatar, and ship inside face-shape parts as presets.
#pragma once

#include <array>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"
#include "runtime/namespaces.h"

namespace Kivo {

struct FaceBsData {
  std::string name;
  /// The weight, from 0 to 100.
  float data = 0;

  VELMOR_FIELDS(name, data)
};

/// One slider; FaceBoneData{key} is that slider at rest. Position, scale and rotation are only carried along.
struct FaceBoneData {
  /// The slider's key.
  std::string name;
  std::array<float, 3> position{0, 0, 0};
  std::array<float, 3> scale{1, 1, 1};
  std::array<float, 3> rotation{0, 0, 0};
  /// The slider's value, from -100 to 100.
  float data = 0;

  VELMOR_FIELDS(name, position, scale, rotation, data)
};

struct FaceData {
  /// By blend-shape name.
  OrderedMap<std::string, FaceBsData> bs;
  /// By slider key.
  OrderedMap<std::string, FaceBoneData> bone;

  /// Takes in every entry of the other, in place of any with the same key.
  void Union(const FaceData& other);

  VELMOR_FIELDS(bs, bone)
};

}  // namespace Kivo
