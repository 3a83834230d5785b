// Blouses, jackets and dresses.

#include "standin/art/wardrobe/tailor.h"

namespace Standin::Art {
namespace {

/// The V of an open neck, from its point up to the shoulders.
Region Opening(float point, float halfWidth) {
  // The figure bounds only x and y, so without InFront the same V would mark the back as well.
  return Within({{0, point}, {halfWidth, 0.92f}, {-halfWidth, 0.92f}}) & InFront();
}

Shape RoundCollar(const Shape& bodice, const Paint& paint) {
  const Region flaps = BothSides(Inside({0.044f, 0.872f, 0.045f}, {0.04f, 0.04f, 0.06f}));
  const Region nape = Inside({0, 0.9f, -0.01f}, {0.075f, 0.04f, 0.075f}) & !InFront(0.02f);
  return Panel(bodice, flaps | nape, paint, 0.007f).Add(Neckband(0.0085f).Fill(paint));
}

Garment Blouse(Gender gender) {
  const Shape bodice = Bodice({gender, 0.009f, 0.012f});
  Shape body = RoundCollar(bodice, TRIM).Add(bodice);
  body.Add(Bow(PointOn(bodice, {0, 0.848f}, 0.014f), 0.032f, ACCENT));
  body.Add(Buttons(bodice, {{0, 0.775f}, {0, 0.72f}, {0, 0.665f}}, TRIM));
  return Sew(body, PuffSleeve(MAIN, TRIM));
}

Garment Sailor(Gender gender) {
  const Fit fit{gender, 0.011f, 0.008f};
  const Shape bodice = Bodice(fit);
  // A larger inset gives a smaller collar. The front point rises 1.6 times as far as the sides
  // move in, because the edges that meet there slant: an inset of 0.009 puts the point at 0.7794
  // and the sides at 0.091.
  const auto collar = [](float inset) {
    const Figure front = {{0, 0.765f + 1.6f * inset},
                          {0.1f - inset, 0.875f},
                          {0.1f - inset, 0.95f},
                          {inset - 0.1f, 0.95f},
                          {inset - 0.1f, 0.875f}};
    const Region back = Above(0.775f + inset) & BothSides(Beyond(AXIS_X * (0.1f - inset), -AXIS_X));
    return Within(front) | (back & !InFront());
  };
  Shape flap = Panel(bodice, collar(0) & !Opening(0.825f, 0.05f), TRIM, 0.006f);
  // The order matters, as each fill covers part of the one before. What remains is a TRIM border,
  // a stripe of MAIN between the insets 0.009 and 0.0145, and TRIM again within it.
  flap.Fill(MAIN.Outlined(0), collar(0.009f)).Fill(TRIM.Outlined(0.6f), collar(0.0145f));

  // The bare V is a little larger than the hole in the collar, so the collar hides its edge: at y
  // = 0.852 it reaches x = 0.023, the hole only 0.014. Below that height the bodice stays MAIN and
  // fills the point.
  Shape body = Bodice(fit).Fill(BARE, Opening(0.81f, 0.06f) & Above(0.852f)).Add(flap);
  body.Add(Bow(PointOn(bodice, {0, 0.778f}, 0.015f), 0.048f, ACCENT));
  return Sew(body, LongSleeve(0.041f, MAIN, TRIM));
}

Garment Blazer(Gender gender) {
  const Shape bodice = Bodice({gender, 0.015f, 0.004f});
  const Region vent = Within({{0, 0.63f}, {-0.03f, 0.5f}, {0.03f, 0.5f}}) & InFront();
  Shape body = Shape(bodice).Fill(TRIM, Opening(0.7f, 0.058f) | vent);
  const Figure lapel = {{0, 0.69f},       {0.07f, 0.805f}, {0.056f, 0.822f},
                        {0.077f, 0.836f}, {0.068f, 0.92f}, {0.052f, 0.92f}};
  body.Add(Panel(bodice, BothSides(Within(lapel)) & InFront(-0.01f), MAIN.Shaded(0.88f), 0.007f));

  const Figure tie = {{0, -0.075f}, {0.015f, -0.05f}, {0.006f, 0.05f}, {-0.006f, 0.05f}, {-0.015f, -0.05f}};
  // The tie spans y = 0.73 to 0.855, and the knot added next reaches down to 0.853, which hides
  // the tie's upper end.
  body.Add(Print(bodice, tie, {0, 0.805f}, ACCENT, 0.006f));
  body.Add(Ball(PointOn(bodice, {0, 0.864f}, 0.004f), {0.011f, 0.011f, 0.009f}, 0.3f, 10).Fill(ACCENT.Outlined(0.5f)));
  const Figure wing = {{-0.016f, 0.008f}, {0.004f, -0.02f}, {0.02f, 0.006f}, {0.008f, 0.016f}};
  body.Add(Print(bodice, wing, {0.025f, 0.87f}, TRIM, 0.008f).Mirror()).Add(Neckband(0.01f).Fill(TRIM));

  body.Add(Buttons(bodice, {{0, 0.68f}, {0, 0.645f}}, BRASS));
  body.Add(Print(bodice, Oval({0.025f, 0.008f}, 0.8f), {0.078f, 0.625f}, MAIN.Shaded(0.88f), 0.005f).Mirror());
  const Figure crest = {{0, -0.016f}, {0.012f, -0.006f}, {0.012f, 0.012f}, {-0.012f, 0.012f}, {-0.012f, -0.006f}};
  body.Add(Print(bodice, crest, {-0.078f, 0.76f}, BRASS));
  return Sew(body, LongSleeve(0.041f, MAIN, TRIM));
}

Garment Cardigan(Gender gender) {
  const Fit fit{gender, 0.02f};
  const Shape bodice = Bodice(fit);
  const Paint rib = ACCENT.Outlined(0.6f);
  Shape body = Shape(bodice).Fill(TRIM, Opening(0.755f, 0.065f)).Add(Waistband(fit).Fill(rib));
  const Path edge = {PointOn(bodice, {0, 0.755f}),
                     PointOn(bodice, {0.028f, 0.822f}),
                     PointOn(bodice, {0.054f, 0.884f}),
                     {0.058f, 0.897f, -0.02f},
                     {0, 0.892f, -0.055f}};
  // Mirrored before the front band is added, because that one runs along x = 0 and would come out
  // twice.
  Shape bands = Tube(edge, {0.009f}).Mirror();
  bands.Add(Tube({PointOn(bodice, {0, 0.76f}, -0.002f), PointOn(bodice, {0, 0.68f}, -0.002f),
                  PointOn(bodice, {0, fit.hem + 0.008f}, -0.002f)},
                 {0.011f}));
  // The buttons look for their places on the bands, not on the bodice, so that they sit on top of
  // the raised front band.
  body.Add(bands.Fill(rib)).Add(Buttons(bands, {{0, 0.74f}, {0, 0.69f}, {0, 0.64f}}, BRASS));
  body.Add(Neckband(0.008f).Fill(TRIM)).Add(Bow(PointOn(bodice, {0, 0.862f}, 0.008f), 0.022f, Plain(0xd9505b)));
  body.Add(Print(bodice, Flower(0.02f), {0.062f, 0.675f}, Plain(0xf5b649), 0.004f).Mirror());
  return Sew(body, LongSleeve(0.048f, MAIN, rib));
}

/// A ring of fur along a border.
Shape Fur(const Path& border, float radius, int tufts) { return Piping(border, radius, tufts * 3, 0.25f); }

Garment CapeCoat(Gender gender) {
  const Fit fit{gender, 0.012f, 0.018f};
  const Shape bodice = Bodice(fit);
  Shape cape = Loft({{0.765f, 0.262f, 0.118f}, {0.83f, 0.21f, 0.1f}, {0.886f, 0.145f, 0.074f}, {0.912f, 0.04f}},
                    {.sides = 32, .steps = 3})
                   .Fill(MAIN);
  cape.Add(Fur(cape.Borders()[0], 0.015f, 22).Fill(TRIM));

  Shape body = Shape(bodice).Add(Neckband(0.019f).Move(AXIS_Y * 0.008f).Scale({1.1f, 1, 1.1f}).Fill(TRIM));
  body.Add(Bow(PointOn(cape, {0, 0.858f}, 0.012f), 0.034f, ACCENT));
  body.Add(Buttons(bodice, {{0.03f, 0.715f}, {0.032f, 0.66f}}, ACCENT.Glossy(), 0.01f).Mirror());
  body.Add(Fur(Shape(bodice).Keep(Below(fit.hem + 0.006f)).Borders()[0], 0.013f, 14).Fill(TRIM));

  // The cape stays out of the body until Sew is done, because Sew binds all of the body to the
  // torso. Up to 0.05 from the middle the cape follows the torso alone and so stays with its bow;
  // from 0.2 outwards the arms have 85 percent.
  Garment coat = Sew(body, LongSleeve(0.039f, MAIN, TRIM));
  // The cape rises with the arms.
  coat.shape.Add(cape.Bind(
      [](Vec3 p) { return TorsoWeights(p).Towards(ArmWeights(p), 0.85f * Ramp(0.05f, 0.2f, std::abs(p.x))); }));
  return coat;
}

constexpr float DRESS_WAIST = 0.68f;

/// The bodice ends at the waist, under a sash that is tied at the back. The skirt comes lined.
Garment Dress(Gender gender, Shape body, Shape sleeve, const Shape& skirt, const Paint& sash) {
  // The sash runs from y = 0.662 to 0.694 and so covers the seam at 0.68. Its ease of 0.016 keeps
  // it outside the skirts' waists at 0.011 and the bodices at 0.006 or less.
  const Ring waist = TorsoRing(gender, DRESS_WAIST - 0.018f, 0.016f);
  body.Add(Band(waist, 0.032f, 28).Fill(sash));
  body.Add(Bow(AXIS_Z * (waist.depth + 0.014f) + AXIS_Y * DRESS_WAIST, 0.06f, sash).Turn(About(AXIS_Y, 180)));
  Garment dress = Sew(body, sleeve);
  // Added after Sew, since the skirt comes with weights of its own that binding the body would
  // replace.
  dress.shape.Add(skirt);
  return dress;
}

Garment Sundress(Gender gender) {
  const Shape bodice = Bodice({gender, 0.006f, 0, DRESS_WAIST});
  const Shape cloth = Skirt(TorsoRing(gender, DRESS_WAIST, 0.011f),
                            {.hem = 0.33f, .radius = 0.205f, .foldDepth = 0.06f, .fullness = 0.5f});
  Shape skirt = Shape(cloth).Fill(TRIM, Below(0.354f));
  const Shape petals = Cushion(Flower(0.02f), 0.001f).Fill(TRIM.Outlined(0));
  const Shape daisy =
      Cushion(Oval(Vec2(0.006f), 0, 8), 0.001f).Move(AXIS_Z * 0.002f).Fill(ACCENT.Outlined(0)).Add(petals);
  for (int i = 0; i < 10; ++i) {
    const Vec3 from{Sin(36.0f * i), 0, Cos(36.0f * i)};
    skirt.Add(Applique(Shape(daisy).Move(AXIS_Z * 0.002f), cloth, AXIS_Y * (i % 2 == 0 ? 0.41f : 0.5f), from));
  }
  Shape body = RoundCollar(bodice, TRIM).Add(bodice).Add(Buttons(bodice, {{0, 0.8f}, {0, 0.75f}}, ACCENT));
  return Dress(gender, body, PuffSleeve(MAIN, TRIM), Lined(skirt, cloth.Borders()[0]), ACCENT);
}

Garment Gown(Gender gender) {
  const Shape bodice = Bodice({gender, 0.005f, 0, DRESS_WAIST});
  // Negative values lie inside a region. This one begins at y = 0.838 in the middle and at 0.868
  // where x is 0.1, so the neckline climbs towards the arms.
  const Region shoulders{[](Vec3 p) { return 0.838f + 3 * p.x * p.x - p.y; }};
  Shape body = Shape(bodice).Fill(BARE, shoulders);
  body.Add(Fur(Shape(bodice).Keep(shoulders).Borders()[0], 0.008f, 16).Fill(TRIM.Outlined(0.6f)));
  body.Add(Print(bodice, Star(0.022f), {0, 0.79f}, ACCENT.Glossy(), 0.007f));

  const Ring waist = TorsoRing(gender, DRESS_WAIST, 0.011f);
  const Shape under =
      Skirt(waist, {.hem = 0.25f, .radius = 0.255f, .folds = 8, .foldDepth = 0.055f, .fullness = 0.55f}).Fill(TRIM);
  // Makes eight scallops, since the absolute cosine repeats every 45 degrees. The edge hangs at
  // 0.34 in front and rises to 0.4 at 22.5 degrees. All of it lies above the upper skirt's hem at
  // 0.3, so the cut goes through cloth all round.
  const auto scallops = [](float higher) {
    return Region{[=](Vec3 p) { return 0.4f + higher - 0.06f * std::abs(std::cos(4 * std::atan2(p.x, p.z))) - p.y; }};
  };
  Shape over = Skirt(waist, {.hem = 0.3f, .radius = 0.262f, .folds = 8, .foldDepth = 0.055f, .fullness = 0.55f})
                   .Keep(scallops(0));
  // The hidden cloth goes, apart from an overlap of 0.025 beneath the upper skirt's edge. This
  // must come before that layer is added, or it would be cut as well.
  Shape skirt = Shape(under).Remove(scallops(0.025f)).Fill(MAIN, Below(0.27f)).Add(over);
  skirt.Add(Piping(over.Borders()[0], 0.005f, 64).Fill(ACCENT.Outlined(0.5f)));
  for (int i = 0; i < 8; ++i) {
    const Shape star = Cushion(Star(0.017f), 0.003f).Move(AXIS_Z * 0.002f).Fill(ACCENT.Outlined(0));
    skirt.Add(Applique(star, over, AXIS_Y * (i % 2 == 0 ? 0.42f : 0.49f), {Sin(45.0f * i), 0, Cos(45.0f * i)}));
  }
  // The hem comes from `under`, which is still whole, and not from the cut and decorated `skirt`.
  return Dress(gender, body, PuffSleeve(TRIM, ACCENT), Lined(skirt, under.Borders()[0]), TRIM);
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid.
const Designs& SmartTops() {
  static const Designs designs = {{"blouse", Blouse},     {"sailor", Sailor},      {"blazer", Blazer},
                                  {"cardigan", Cardigan}, {"cape coat", CapeCoat}, {"sundress", Sundress},
                                  {"gown", Gown}};
  return designs;
}

}  // namespace Standin::Art
