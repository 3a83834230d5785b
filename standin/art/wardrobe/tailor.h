// The pieces that clothes are sewn from. Whatever is not said to be bound is left for the caller to bind.

#pragma once

#include "standin/art/wardrobe/wardrobe.h"

namespace Standin::Art {

inline constexpr Paint MAIN = Area(1);
inline constexpr Paint TRIM = Area(2);
inline constexpr Paint ACCENT = Area(3);
inline constexpr Paint BRASS = Plain(0xf2c96b).Glossy().Outlined(0.5f);

struct Fit {
  Gender gender;
  // How much room it leaves around the body.
  float ease = 0.012f;
  // How much wider still it is at the hem.
  float flare = 0;
  // Where it ends. Women's tops stop above the point where skirts begin to flare.
  float hem = gender == Gender::Female ? 0.6f : 0.555f;

  Ring At(float y) const;
};

// A top's body in the main colour, closed at the hem and the neck.
Shape Bodice(const Fit& fit);
// A rounded band around the y axis, as tall as `height` above the ring.
Shape Band(Ring ring, float height, int sides = 20);
Shape Waistband(const Fit& fit, float height = 0.028f);
Shape Neckband(float thickness = 0.009f);

// The right sleeves, in the main colour. The short ones have the bare arm in them.
Shape ShortSleeve(const Paint& hem);
Shape PuffSleeve(const Paint& cloth, const Paint& hem);
Shape LongSleeve(float radius, const Paint& cloth, const Paint& cuff);
// Binds a top's body, and gives it a sleeve on either side.
Garment Sew(Shape body, Shape sleeve);

struct SkirtCut {
  float hem;
  // Its radius there.
  float radius;
  int folds = 10;
  // As a share of the radius.
  float foldDepth = 0.05f;
  bool pleated = false;
  // How much it swells on the way down: 0 for a cone, 1 for a bell.
  float fullness = 0.3f;
};

// A skirt in the main colour that hangs from `waist`.
Shape Skirt(Ring waist, const SkirtCut& cut);

// Binds a skirt and closes it from below, so that nobody sees into it whatever the legs do. `hem` is its lower border.
Shape Lined(Shape skirt, const Path& hem);

// What of `ground` lies in `region`, as a second layer of cloth with a rolled edge: collars, lapels, bibs.
Shape Panel(const Shape& ground, const Region& region, const Paint& paint, float lift = 0.005f);
// The point of `ground` that is seen at `at` from the front, or from behind if `side` is -1.
Vec3 PointOn(const Shape& ground, Vec2 at, float lift = 0, float side = 1);
Shape Print(const Shape& ground, const Figure& figure, Vec2 at, const Paint& paint, float thickness = 0.002f);
Shape Buttons(const Shape& ground, const std::vector<Vec2>& places, const Paint& paint, float radius = 0.0075f);
// A ribbon tied in a bow, facing +z.
Shape Bow(Vec3 centre, float size, const Paint& paint);

}  // namespace Standin::Art
