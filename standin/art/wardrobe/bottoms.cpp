/*
 * Makes trousers, shorts and skirts. Legged garments shape and paint one leg at positive x, and
 * PairOf then trims it at the middle, shades, mirrors and binds it. Skirts are cut by SkirtCloth
 * and finished by Hang, which also needs the loop of the hem.
 */
#include "standin/art/wardrobe/tailor.h"

namespace Standin::Art {
namespace {

constexpr float LONG_HEM = 0.105f;
constexpr float SKIRT_WAIST = 0.63f;

/// The right leg, as wide as `radius` at the knee and `hemRadius` at the hem.
Shape TrouserLeg(Gender gender, float hem, float radius, float hemRadius) {
  // The rings run upwards. The first lies slightly above the hem and much narrower, so the cloth
  // turns inwards there instead of ending in a bare edge.
  std::vector<Ring> rings = {{hem + 0.004f, 0.02f},
                             {hem, hemRadius - 0.005f},
                             {hem + 0.012f, hemRadius},
                             {glm::mix(hem, 0.48f, 0.3f), radius, radius + 0.003f},
                             {glm::mix(hem, 0.48f, 0.65f), radius, radius + 0.005f}};
  // Towards the waist it widens into its half of the hips.
  const auto centre = [](float y) { return HIP.x * Ramp(0.64f, 0.47f, y); };
  for (float y : {0.48f, 0.52f, 0.56f, 0.6f, 0.64f}) {
    const Ring hips = TorsoRing(gender, y, 0.004f);
    // A ring is built around x = 0 and later shifted by centre(y), so taking that off the width
    // brings its outer side exactly to the hips. The inner side may pass x = 0; PairOf flattens
    // it.
    rings.push_back({y, hips.width - centre(y), hips.depth - 0.013f * Ramp(0.56f, 0.47f, y)});
  }
  Shape leg = Loft(rings, {.sides = 24, .steps = 6, .boxiness = 0.08f});
  // The shift has to wait until after Loft, whose rings have no sideways position.
  return leg.Warp([&](Vec3 p) { return p + AXIS_X * centre(p.y); }).Fill(MAIN);
}

Shape TurnUp(float y, float radius, float height, const Paint& paint) {
  Shape band = Band({y, radius}, height, 18);
  return OntoLeg(band).Fill(paint);
}

/// The soft shadow of a top's hem.
Vec3 UnderTheTop(Vec3 p) { return Vec3(1 - 0.12f * Ramp(0.5f, 0.6f, p.y)); }

Garment PairOf(Shape leg, float hem) {
  // The halves meet in the middle, but neither may cross over to the other's bones.
  for (Vertex& vertex : leg.vertices) {
    // Must be tested before the clamp below, after which no x is negative. The simplifier weighs
    // errors by prominence, so it gives up these hidden triangles sooner.
    if (vertex.position.x < 0) vertex.prominence = 0.2f;
    vertex.position.x = std::max(vertex.position.x, 0.0002f);
  }
  // LegWeights works from positions, so it has to see both halves in place; hence Bind follows
  // Mirror.
  return {leg.Shade(UnderTheTop).Mirror().Bind(LegWeights), SectionsAbove(hem)};
}

Region SideStripe(float halfWidth) {
  return Beyond(AXIS_X * 0.09f, AXIS_X) & InFront(-halfWidth) & !InFront(halfWidth);
}

Garment Trousers(Gender gender) {
  const Shape leg =
      TrouserLeg(gender, LONG_HEM, 0.055f, 0.052f).Add(TurnUp(LONG_HEM - 0.004f, 0.0545f, 0.022f, MAIN.Shaded(0.94f)));
  return PairOf(leg, LONG_HEM);
}

Garment Jeans(Gender gender) {
  // Brightness runs from 0.9 in unfaded cloth to 1 where the fading is full, and the back stays at
  // 0.9. The turn-up is added later and keeps its plain trim colour.
  Shape leg = TrouserLeg(gender, 0.125f, 0.056f, 0.053f).Shade([](Vec3 p) {
    const float faded = Bump((p.y - 0.36f) / 0.2f) * Ramp(0, 0.06f, p.z);
    return Vec3(0.9f + 0.1f * faded);
  });
  return PairOf(leg.Add(TurnUp(0.115f, 0.058f, 0.036f, TRIM)), 0.125f);
}

Garment Joggers(Gender gender) {
  Shape leg = TrouserLeg(gender, 0.135f, 0.06f, 0.05f).Fill(TRIM, SideStripe(0.011f));
  // The cloth ends at 0.135, but the cuff reaches lower, so the cuff's height is the one passed on
  // as the hem. The stripe is painted before the cuff joins and does not run over it.
  return PairOf(leg.Add(TurnUp(LONG_HEM, 0.04f, 0.04f, MAIN.Shaded(0.9f))), LONG_HEM);
}

Garment Shorts(Gender gender) {
  const float hem = gender == Gender::Female ? 0.405f : 0.35f;
  return PairOf(TrouserLeg(gender, hem, 0.064f, 0.064f).Add(TurnUp(hem - 0.004f, 0.067f, 0.022f, TRIM)), hem);
}

Garment ShortsOverLeggings(Gender gender) {
  Garment shorts = Shorts(gender);
  shorts.hasLeggings = true;
  return shorts;
}

Garment CargoShorts(Gender gender) {
  constexpr float HEM = 0.335f;
  Shape leg = TrouserLeg(gender, HEM, 0.064f, 0.064f).Add(TurnUp(HEM - 0.004f, 0.066f, 0.016f, MAIN.Shaded(0.9f)));
  // PairOf mirrors the pocket and its flap along with the leg, so both legs get them.
  leg.Add(Ball({0.128f, 0.41f, 0}, {0.012f, 0.036f, 0.033f}, 0.6f).Fill(MAIN));
  leg.Add(Ball({0.132f, 0.44f, 0}, {0.012f, 0.012f, 0.036f}, 0.6f).Fill(MAIN.Shaded(0.88f)));
  return PairOf(leg, HEM);
}

Shape SkirtCloth(Gender gender, const SkirtCut& cut) { return Skirt(TorsoRing(gender, SKIRT_WAIST, 0.005f), cut); }

// The first point of the hem stands for the height of the whole loop.
Garment Hang(Shape skirt, const Path& hem) { return {Lined(skirt.Shade(UnderTheTop), hem), SectionsAbove(hem[0].y)}; }

Garment FlaredSkirt(Gender gender) {
  const Shape cloth =
      SkirtCloth(gender, {.hem = 0.375f, .radius = 0.187f, .folds = 9, .foldDepth = 0.07f, .fullness = 0.45f});
  // Borders come longest first, so this relies on the hem being longer than the waist. It is taken
  // before the piping adds its own geometry.
  const Path hem = cloth.Borders()[0];
  return Hang(Piping(hem, 0.007f, 54).Fill(TRIM).Add(cloth), hem);
}

Garment PleatedSkirt(Gender gender) {
  const Shape cloth = SkirtCloth(gender, {.hem = 0.375f, .radius = 0.187f, .folds = 16, .pleated = true});
  return Hang(Shape(cloth).Fill(TRIM, Below(0.408f) & Above(0.397f)), cloth.Borders()[0]);
}

Garment PlaidSkirt(Gender gender) {
  const Shape cloth =
      SkirtCloth(gender, {.hem = 0.33f, .radius = 0.19f, .folds = 10, .foldDepth = 0.03f, .fullness = 0.5f});
  // Measures the distance around the skirt to the nearest of ten evenly spaced lines, as an angle
  // times a radius of 0.15, less a half width of 0.02. That gives -0.02 on a line and about 0.027
  // halfway between two.
  const Region down{[](Vec3 p) { return std::abs(std::remainder(std::atan2(p.x, p.z), TURN / 10)) * 0.15f - 0.02f; }};
  const Region across = Stripes(0.39f, 0.036f, 0.08f);
  Shape skirt = Shape(cloth).Fill(MAIN.Shaded(0.86f), across);
  // Fill would replace the stripes across, so the cloth is split and the part inside is darkened
  // by multiplying. Where the stripes cross, the brightness becomes 0.86 * 0.86, about 0.74.
  skirt = Shape(skirt).Keep(down).Shade([](Vec3) { return Vec3(0.86f); }).Add(Shape(skirt).Remove(down));
  // Comes last so that the trim covers the plaid along the hem.
  skirt.Fill(TRIM, Below(0.342f));
  return Hang(skirt, skirt.Borders()[0]);
}

}  // namespace

const Designs& BottomDesigns() {
  static const Designs designs = {{"trousers", Trousers},
                                  {"jeans", Jeans},
                                  {"joggers", Joggers},
                                  {"shorts", Shorts},
                                  {"cargo shorts", CargoShorts},
                                  {"flared skirt", FlaredSkirt},
                                  {"plaid skirt", PlaidSkirt},
                                  {"pleated skirt", PleatedSkirt},
                                  {"shorts over leggings", ShortsOverLeggings}};
  return designs;
}

}  // namespace Standin::Art
