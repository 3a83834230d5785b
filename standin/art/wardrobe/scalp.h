// Where hair grows and caps sit. A place is given as on a globe: degrees round from the nose towards the avatar's
// right, degrees up from the level of the brows, and metres above the scalp.

#pragma once

#include "standin/art/wardrobe/tailor.h"

namespace Standin::Art {

inline constexpr Vec3 SCALP_CENTRE{0, 1.125f, -0.005f};
inline constexpr Vec3 SCALP_RADII{0.187f, 0.177f, 0.183f};

// Every cap's rim lies in one plane, which is tipped back by this many degrees and passes this far above the centre.
inline constexpr float CAP_TILT = 15;
inline constexpr float CAP_RIM_HEIGHT = 0.05f;

// Below the brows, `hang` goes from following the skull at 0 to falling straight down at 1.
Vec3 OnScalp(float around, float up, float lift, float hang = 0);

struct Lock {
  // Where its tip is.
  float around = 0, up = 0;
  float width = 0.04f;
  // How far round the tip is from the root.
  float sweep = 0;
  // How far the lock stands off the scalp on its way, and at its tip.
  float volume = 0.022f, tipLift = 0.012f;
  float hang = 0;
  // From 0, a long point, to 1, cut straight across.
  float bluntness = 0;
  float rootUp = 86;
  // How far it snakes in and out.
  float wave = 0;
};

// Places for a row of locks, evenly spaced round the head.
struct Arc {
  float from, to;
  int count;
  // By how many degrees their lengths may differ.
  float ragged = 4;
};

// The close-cropped layer that hides the scalp between the locks.
Shape Undercoat();
// A lock that lies on the head.
Shape Comb(const Lock& lock);
// Locks like `lock` all along an arc, each a little different.
Shape CombRow(const Arc& arc, const Lock& lock);
// A lock that goes its own way.
Shape Strand(const Path& path, const std::vector<float>& radii, float flatness = 1);

Weights HairWeights(Vec3 p);

}  // namespace Standin::Art
