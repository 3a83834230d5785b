// Shoes are modelled around the y axis, toes towards +z, and then moved onto the feet.

#include "standin/art/wardrobe/tailor.h"

namespace Standin::Art {
namespace {

constexpr Paint RUBBER = Plain(0xfbf8f4);
constexpr Paint DARK_SOLE = Plain(0x54403c);

/// The upper of a low shoe, or of one whose shaft reaches up to `top`.
Shape Upper(float top, float shaft = 0.039f) {
  // Each ring gives a height, the half-widths across and along the foot, and how far forward its
  // centre lies.
  std::vector<Ring> rings = {{0.008f, 0.045f, 0.078f, 0.028f},
                             {0.03f, 0.047f, 0.079f, 0.028f},
                             {0.053f, 0.043f, 0.069f, 0.02f},
                             {0.068f, 0.039f, 0.049f, 0.005f}};
  // Only a shaft gets this ring. On a low shoe it would lie above the top and fold the surface
  // back on itself.
  if (top > 0.1f) rings.push_back({0.095f, shaft, shaft + 0.002f});
  // The last ring turns inwards, to close the gap between the shoe and the leg.
  rings.insert(rings.end(), {{top, shaft - 0.002f, shaft}, {top + 0.002f, 0.025f}});
  return Loft(rings, {.sides = 24, .steps = 3, .boxiness = 0.1f});
}

Shape Sole(float height, float top = 0.016f) {
  const auto ring = [](float y, float inset) { return Ring{y, 0.051f - inset, 0.084f - inset, 0.028f}; };
  // Starts from a point, which closes the underside. The sole reaches `height` below y = 0, where
  // the foot stands.
  return Loft({{-height, 0, 0, 0.028f},
               ring(-height, 0.005f),
               ring(0.005f - height, 0),
               ring(top - 0.004f, 0),
               ring(top, 0.003f),
               ring(top, 0.012f)},
              {.sides = 24, .steps = 1, .boxiness = 0.12f});
}

/// Crosses the instep at `count` places from the toes up.
Shape Laces(const Shape& upper, int count, const Paint& paint) {
  Shape laces;
  for (int i = 0; i < count; ++i) {
    // The first two laces lie 9 mm apart over the flat instep, the others 17 mm up the shaft:
    // 0.06, 0.069, 0.084, 0.101 and 0.118.
    const float y = 0.06f + (i < 2 ? 0.009f * i : 0.017f * i - 0.01f);
    const Path across = {PointOn(upper, {-0.016f, y}), PointOn(upper, {0, y}, 0.003f), PointOn(upper, {0.016f, y})};
    laces.Add(Tube(across, {0.0036f}, {.sides = 5, .rows = 3}));
  }
  return laces.Fill(paint.Outlined(0.4f));
}

Garment PairOf(Shape shoe, float soleHeight) {
  // `soleHeight` must be the height that was given to Sole, as it says how far the shoe reaches
  // below the foot.
  return {.shape = OntoLeg(shoe).Mirror().Bind(LegWeights), .soleHeight = soleHeight};
}

Garment Sneakers(Gender) {
  const Shape upper = Upper(0.086f).Fill(MAIN);
  // Two parallel planes that face each other leave a slanting stripe between them, 19 mm wide
  // along the foot, which leans back as it rises.
  const Region flash =
      Beyond({0, 0.04f, 0.035f}, {0, -0.5f, -1}) & Beyond({0, 0.04f, 0.016f}, {0, 0.5f, 1}) & Below(0.062f);
  Shape shoe = Shape(upper).Fill(TRIM, flash).Fill(TRIM, !InFront(-0.03f));
  shoe.Add(Band({0.076f, 0.041f, 0.044f}, 0.014f).Fill(TRIM)).Add(Laces(upper, 2, TRIM));
  return PairOf(shoe.Add(Sole(0.012f).Fill(RUBBER).Fill(Plain(0xdcc5a2), Below(-0.005f))), 0.012f);
}

Garment HighTops(Gender) {
  const Shape upper = Upper(0.128f, 0.04f).Fill(MAIN);
  Shape shoe = Shape(upper).Fill(TRIM, InFront(0.076f)).Add(Laces(upper, 5, TRIM));
  shoe.Add(Ball({0.038f, 0.092f, -0.002f}, {0.005f, 0.014f, 0.014f}, 0, 10).Fill(TRIM.Outlined(0.3f)));
  return PairOf(shoe.Add(Sole(0.01f).Fill(TRIM).Fill(MAIN, Above(0.004f) & Below(0.008f))), 0.01f);
}

/// A low shoe that shows the top of the foot, which wears whatever socks the avatar has on.
Shape OpenUpper(float reach) {
  // `reach` sets how far the opening runs towards the toes: to z = 0.065 on the loafers and 0.12
  // on the mary janes.
  const Region instep = Inside({0, 0.095f, 0.005f}, {0.047f, 0.046f, reach});
  Shape shoe = Upper(0.082f, 0.032f).Fill(MAIN.Glossy());
  // The opening is cut from a copy only to find its outline for the piping. The shoe itself stays
  // whole, and is painted BARE there.
  const Path edge = Shape(shoe).Remove(instep).Borders().back();
  return shoe.Fill(BARE, instep).Add(Piping(edge, 0.0035f).Fill(MAIN.Shaded(0.9f).Outlined(0.5f)));
}

Garment Loafers(Gender) {
  Shape shoe = OpenUpper(0.06f);
  shoe.Add(Ball(PointOn(shoe, {0, 0.06f}), {0.015f, 0.005f, 0.006f}, 0.5f, 10).Fill(BRASS));
  return PairOf(shoe.Add(Sole(0.008f, 0.011f).Fill(DARK_SOLE)), 0.008f);
}

Garment MaryJanes(Gender) {
  Shape shoe = OpenUpper(0.115f);
  const Path strap = {{-0.042f, 0.054f, 0.024f},
                      {-0.028f, 0.071f, 0.033f},
                      {0, 0.076f, 0.041f},
                      {0.028f, 0.071f, 0.033f},
                      {0.042f, 0.054f, 0.024f}};
  shoe.Add(Tube(strap, {0.0055f}, {.sides = 6}).Fill(MAIN.Outlined(0.5f)));
  shoe.Add(Ball({0.043f, 0.058f, 0.026f}, Vec3(0.007f), 0, 8).Fill(BRASS));
  return PairOf(shoe.Add(Sole(0.018f, 0.01f).Fill(MAIN.Shaded(0.7f))), 0.018f);
}

Garment Boots(Gender) {
  const Shape upper = Upper(0.14f, 0.043f).Fill(MAIN);
  // The laces are laid on the upper before the cuff is added, so the cuff doesn't affect where
  // they lie.
  Shape shoe = Laces(upper, 4, TRIM).Add(upper).Add(Band({0.122f, 0.051f}, 0.034f).Fill(TRIM));
  return PairOf(shoe.Add(Sole(0.025f).Fill(DARK_SOLE)), 0.025f);
}

}  // namespace

const Designs& ShoeDesigns() {
  static const Designs designs = {{"sneakers", Sneakers},
                                  {"high tops", HighTops},
                                  {"loafers", Loafers},
                                  {"mary janes", MaryJanes},
                                  {"boots", Boots}};
  return designs;
}

}  // namespace Standin::Art
