// Every node is on one of 32 layers, which cameras, render passes and ray casts select with a bit mask.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmor {

using LayerMask = uint32_t;

class Layers {
public:
  static constexpr int COUNT = 32;
  static constexpr int DEFAULT = 0;  // "Default"
  static constexpr int UI = 5;       // "UI"
  static constexpr LayerMask ALL = ~LayerMask{0};

  static void Define(int layer, std::string name);

  /// -1 for a name that no layer has.
  static int Find(std::string_view name);

  /// No bit for an unknown layer.
  static constexpr LayerMask Mask(int layer) { return layer >= 0 && layer < COUNT ? LayerMask{1} << layer : 0; }
  static LayerMask Mask(std::string_view name) { return Mask(Find(name)); }
};

}  // namespace Velmor
