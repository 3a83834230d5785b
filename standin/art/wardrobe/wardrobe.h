// The designs of everything that is worn, by the names that the manifest's rows use. A design paints in colour areas;
// the row says which colours those start as.

#pragma once

#include <map>

#include "standin/art/figure/body.h"

namespace Standin::Art {

struct Garment {
  Shape shape;
  // How many of the bare leg's sections it hides, from the hips down.
  int footReduce = 0;
  // How far its soles reach below the ground.
  float soleHeight = 0;
  // The first bones of chains that swing.
  std::vector<std::string_view> clothRoots;
  // It tints the legs below it in its second colour.
  bool hasLeggings = false;
};

using Designs = std::map<std::string_view, Garment (*)(Gender)>;

const Designs& HairDesigns();
const Designs& CasualTops();
const Designs& SmartTops();
const Designs& BottomDesigns();
// Bare legs and hands, socks and gloves.
const Designs& LimbDesigns();
const Designs& ShoeDesigns();
const Designs& CapDesigns();
const Designs& AccessoryDesigns();

// The bare leg comes in this many sections, each in a paint slot of its own, from the sole up.
inline constexpr int LEG_SECTIONS = 9;

// The `footReduce` of something that covers the legs down to `hem`.
int SectionsAbove(float hem);

// The same hair, pressed flat where a cap sits.
Shape UnderCap(Shape hair);

}  // namespace Standin::Art
