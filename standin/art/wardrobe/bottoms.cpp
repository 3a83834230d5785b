#include "standin/art/wardrobe/tailor.h"

namespace Standin::Art {
namespace {

constexpr float kLongHem = 0.105f;
constexpr float kSkirtWaist = 0.63f;

// The right leg, as wide as `radius` at the knee and `hemRadius` at the hem.
Shape TrouserLeg(float hem, float radius, float hemRadius) {
  const float between = glm::mix(hem, 0.5f, 0.25f), knee = glm::mix(hem, 0.5f, 0.55f);
  Shape leg = Loft({{hem + 0.004f, 0.02f}, {hem, hemRadius - 0.005f}, {hem + 0.012f, hemRadius}, {between, radius},
                    {knee, radius}, {0.49f, 0.0615f, 0.069f}, {0.545f, 0.056f, 0.068f}, {0.6f, 0.02f}},
                   {.sides = 18, .steps = 3});
  return OntoLeg(leg).Fill(kMain);
}

Shape TurnUp(float y, float radius, float height, const Paint& paint) {
  Shape band = Band({y, radius}, height, 18);
  return OntoLeg(band).Fill(paint);
}

Garment PairOf(Shape leg, Gender gender, float hem) {
  // The legs touch, but neither may cross over to the other's bones.
  for (Vertex& vertex : leg.vertices) vertex.position.x = std::max(vertex.position.x, 0.001f);
  return {leg.Mirror().Bind(LegWeights).Add(Seat(gender)), SectionsAbove(hem)};
}

Region SideStripe(float halfWidth) {
  return Beyond(kX * 0.09f, kX) & InFront(-halfWidth) & !InFront(halfWidth);
}

Garment Trousers(Gender gender) {
  const Shape leg = TrouserLeg(kLongHem, 0.055f, 0.052f).Add(TurnUp(kLongHem - 0.004f, 0.0545f, 0.022f, kMain.Shaded(0.94f)));
  return PairOf(leg, gender, kLongHem);
}

Garment Jeans(Gender gender) {
  Shape leg = TrouserLeg(0.125f, 0.056f, 0.053f).Shade([](Vec3 p) {
    const float faded = Bump((p.y - 0.36f) / 0.2f) * Ramp(0, 0.06f, p.z);
    return Vec3(0.9f + 0.1f * faded);
  });
  return PairOf(leg.Add(TurnUp(0.115f, 0.058f, 0.036f, kTrim)), gender, 0.125f);
}

Garment Joggers(Gender gender) {
  Shape leg = TrouserLeg(0.135f, 0.06f, 0.05f).Fill(kTrim, SideStripe(0.011f));
  return PairOf(leg.Add(TurnUp(kLongHem, 0.04f, 0.04f, kMain.Shaded(0.9f))), gender, kLongHem);
}

Garment Shorts(Gender gender) {
  const float hem = gender == Gender::Female ? 0.425f : 0.35f;
  return PairOf(TrouserLeg(hem, 0.064f, 0.064f).Add(TurnUp(hem - 0.004f, 0.067f, 0.022f, kTrim)), gender, hem);
}

Garment CargoShorts(Gender gender) {
  constexpr float kHem = 0.335f;
  Shape leg = TrouserLeg(kHem, 0.064f, 0.064f).Add(TurnUp(kHem - 0.004f, 0.066f, 0.016f, kMain.Shaded(0.9f)));
  leg.Add(Ball({0.128f, 0.41f, 0}, {0.012f, 0.036f, 0.033f}, 0.6f).Fill(kMain));
  leg.Add(Ball({0.132f, 0.44f, 0}, {0.012f, 0.012f, 0.036f}, 0.6f).Fill(kMain.Shaded(0.88f)));
  return PairOf(leg, gender, kHem);
}

Shape SkirtCloth(Gender gender, const SkirtCut& cut) { return Skirt(TorsoRing(gender, kSkirtWaist, 0.005f), cut); }

Garment Hang(Shape skirt, const Shape& cloth, Gender gender) {
  return {skirt.Add(Lining(cloth, kMain)).Bind(SkirtWeights).Add(Seat(gender).Keep(Below(0.56f))), 1};
}

Garment FlaredSkirt(Gender gender) {
  const Shape cloth = SkirtCloth(gender, {.hem = 0.41f, .radius = 0.18f, .folds = 8, .fullness = 0.45f});
  Shape skirt = Shape(cloth).Add(Piping(cloth.Borders()[0], 0.007f, 48).Fill(kTrim));
  return Hang(skirt, cloth, gender);
}

Garment PleatedSkirt(Gender gender) {
  const Shape cloth = SkirtCloth(gender, {.hem = 0.41f, .radius = 0.18f, .folds = 16, .pleated = true});
  return Hang(Shape(cloth).Fill(kTrim, Below(0.441f) & Above(0.431f)), cloth, gender);
}

Garment PlaidSkirt(Gender gender) {
  const Shape cloth = SkirtCloth(gender, {.hem = 0.36f, .radius = 0.19f, .folds = 10, .foldDepth = 0.03f, .fullness = 0.5f});
  const Region down{[](Vec3 p) { return std::abs(std::remainder(std::atan2(p.x, p.z), kTurn / 10)) * 0.15f - 0.02f; }};
  const Region across = Stripes(0.41f, 0.036f, 0.08f);
  Shape skirt = Shape(cloth).Fill(kMain.Shaded(0.86f), across);
  skirt = Shape(skirt).Keep(down).Shade([](Vec3) { return Vec3(0.86f); }).Add(Shape(skirt).Remove(down));
  return Hang(skirt.Fill(kTrim, Below(0.371f)), cloth, gender);
}

}  // namespace

const Designs& BottomDesigns() {
  static const Designs designs = {{"trousers", Trousers},        {"jeans", Jeans},
                                  {"joggers", Joggers},          {"shorts", Shorts},
                                  {"cargo shorts", CargoShorts}, {"flared skirt", FlaredSkirt},
                                  {"plaid skirt", PlaidSkirt},   {"pleated skirt", PleatedSkirt}};
  return designs;
}

}  // namespace Standin::Art
