/*
 * Cuts seven casual tops, each a bodice with trimmings that Sew joins to sleeves. Where a cut has
 * a waistband, the bodice and the band share one Fit, so that both follow the same hem. A bodice
 * is kept beside the growing body, because prints, buttons and panels need a surface to be laid
 * on. Paint goes on in layers, a later Fill covering an earlier one, so the order of the calls is
 * part of the design. CasualTops lists the cuts by name.
 */
#include "standin/art/wardrobe/tailor.h"

namespace Standin::Art {
namespace {

// BothSides applies x < halfWidth to either side of the middle, which leaves |x| < halfWidth:
// Placket(0.012f) is a strip 24 mm wide.
Region Placket(float halfWidth) { return BothSides(Beyond(AXIS_X * halfWidth, -AXIS_X)) & InFront(); }

Garment Tee(Gender gender) {
  const Shape bodice = Bodice({gender});
  Shape body = Shape(bodice).Add(Neckband().Fill(TRIM));
  body.Add(Print(bodice, Oval(Vec2(0.05f), 0, 28), {0, 0.745f}, TRIM));
  // Laid on body, which already carries the oval, so that the star comes to lie on top of it.
  body.Add(Print(body, Star(0.037f), {0, 0.745f}, ACCENT));
  return Sew(body, ShortSleeve(TRIM));
}

Garment Hoodie(Gender gender) {
  const Fit fit{gender, 0.022f};
  const Shape bodice = Bodice(fit);
  Shape body = Waistband(fit, 0.034f).Fill(MAIN.Shaded(0.93f)).Add(bodice);

  body.Add(Print(bodice, Oval({0.068f, 0.04f}, 0.5f, 24), {0, fit.hem + 0.07f}, MAIN.Shaded(0.95f), 0.009f));

  // Just the half towards +x is modelled, from the front of the neck round to the back. It begins
  // at x = -0.004, a little past the middle, so that it overlaps its mirror image.
  Shape hood = Tube({{-0.004f, 0.862f, 0.068f},
                     {0.056f, 0.893f, 0.042f},
                     {0.08f, 0.906f, -0.02f},
                     {0.052f, 0.908f, -0.08f},
                     {0, 0.906f, -0.096f}},
                    {0.011f, 0.021f, 0.027f, 0.028f, 0.028f}, {.sides = 10});
  body.Add(hood.Mirror().Add(Ball({0, 0.852f, -0.094f}, {0.083f, 0.066f, 0.04f})).Fill(MAIN));

  const Vec3 end = PointOn(bodice, {0.03f, 0.775f}, 0.006f);
  Shape string = Tube({PointOn(bodice, {0.022f, 0.86f}, 0.008f), PointOn(bodice, {0.028f, 0.82f}, 0.006f), end},
                      {0.0038f}, {.sides = 6, .rows = 5});
  body.Add(string.Add(Ball(end, {0.007f, 0.009f, 0.007f}, 0, 8)).Mirror().Fill(TRIM.Outlined(0.4f)));
  return Sew(body, LongSleeve(0.048f, MAIN, MAIN.Shaded(0.93f)));
}

Garment Varsity(Gender gender) {
  const Fit fit{gender, 0.022f};
  const Shape bodice = Bodice(fit);
  Shape body = Shape(bodice).Fill(MAIN.Shaded(0.85f), Placket(0.012f));
  body.Add(Waistband(fit, 0.036f).Fill(ACCENT).Fill(TRIM, Stripes(fit.hem - 0.008f, 0.006f, 1)));
  body.Add(Neckband(0.014f).Fill(ACCENT));
  body.Add(Buttons(bodice, {{0, 0.84f}, {0, 0.775f}, {0, 0.71f}, {0, 0.645f}}, TRIM.Glossy()));
  body.Add(Print(bodice, Star(0.029f), {-0.06f, 0.785f}, TRIM, 0.004f));
  // The direction -AXIS_Z puts this star on the back.
  body.Add(Applique(Cushion(Star(0.065f), 0.005f).Move(AXIS_Z * 0.002f), bodice, AXIS_Y * 0.74f, -AXIS_Z).Fill(TRIM));
  const Path welt = {PointOn(bodice, {0.066f, 0.67f}), PointOn(bodice, {0.088f, 0.615f})};
  body.Add(Tube(welt, {0.0055f}, {.sides = 6, .rows = 2}).Mirror().Fill(TRIM.Outlined(0.4f)));
  return Sew(body, LongSleeve(0.047f, TRIM, ACCENT));
}

Garment CampShirt(Gender gender) {
  const Shape bodice = Bodice({gender, 0.014f, 0.006f});
  const Region opening = Within({{0, 0.815f}, {0.05f, 0.92f}, {-0.05f, 0.92f}}) & InFront();
  Shape body = Shape(bodice).Fill(MAIN.Shaded(0.8f), Placket(0.002f)).Fill(BARE, opening);
  const Figure collar = {{0.002f, 0.812f}, {0.05f, 0.835f}, {0.046f, 0.851f},
                         {0.078f, 0.856f}, {0.064f, 0.92f}, {0.046f, 0.92f}};
  body.Add(Panel(bodice, BothSides(Within(collar)) & InFront(-0.01f), TRIM));
  // The front of the band is cut away, or it would run across the open neck.
  body.Add(Neckband(0.012f).Remove(InFront(0.012f)).Fill(TRIM));
  body.Add(Buttons(bodice, {{0, 0.78f}, {0, 0.71f}, {0, 0.64f}}, TRIM, 0.006f));

  const Shape blossom = Cushion(Flower(0.023f), 0.001f).Fill(TRIM.Outlined(0));
  const Shape flower =
      Cushion(Oval(Vec2(0.007f), 0, 8), 0.001f).Move(AXIS_Z * 0.002f).Fill(ACCENT.Outlined(0)).Add(blossom);
  for (int i = 0; i < 14; ++i) {
    const int column = i / 2;
    // Seven columns of two flowers, 52 degrees apart. The lower flower is shifted 16 degrees away
    // from the front on either side: the first column has 24 and 40, the last 336 and 320. This
    // keeps the buttons clear and the two sides alike.
    const float around = 24 + 52.0f * column - 16 * (i % 2) * (i < 7 ? -1 : 1);
    // The upper flower lies 0.105 above the lower one, and odd columns sit 0.045 deeper than even
    // ones: 0.77 and 0.665, then 0.725 and 0.62.
    const float y = (i % 2 == 0 ? 0.745f : 0.61f) + (column % 2 == 0 ? 0.025f : -0.02f) + 0.03f * (i % 2);
    const Shape turned = Shape(flower).Turn(About(AXIS_Z, 40.0f * i)).Move(AXIS_Z * 0.0015f);
    body.Add(Applique(turned, bodice, AXIS_Y * y, {Sin(around), 0, Cos(around)}));
  }
  return Sew(body, ShortSleeve(TRIM));
}

Shape Scarf(const Shape& bodice) {
  Shape scarf = Neckband(0.026f).Scale({1.18f, 1, 1.18f});
  // A constant facing keeps the flat side of the tail towards the front all the way down.
  const TubeStyle flat{.sides = 10, .rows = 12, .flatness = 0.36f, .facing = [](Vec3) { return AXIS_Z; }};
  const Path tail = {PointOn(bodice, {0.035f, 0.875f}, 0.02f), PointOn(bodice, {0.05f, 0.8f}, 0.014f),
                     PointOn(bodice, {0.052f, 0.7f}, 0.012f)};
  scarf.Add(Tube(tail, {0.022f, 0.028f, 0.03f}, flat)).Fill(ACCENT);
  return scarf.Fill(MAIN, Above(0.712f) & Below(0.72f)).Fill(MAIN, Above(0.728f) & Below(0.736f));
}

Garment Sweater(Gender gender) {
  const Fit fit{gender, 0.02f};
  const Shape bodice = Bodice(fit);
  Shape body = Bodice(fit).Fill(TRIM, Stripes(0.63f, 0.03f, 0.07f) & Below(0.805f));
  body.Add(Waistband(fit).Fill(TRIM)).Add(Scarf(bodice));
  // Turns level stripes into rings round the arm, by handing Stripes the distance along the arm as
  // if it were a height. A point 0.1 along from the shoulder is tested at y = 0.1.
  const Region stripes{
      [](Vec3 p) { return Stripes(0.01f, 0.028f, 0.064f).distance(AXIS_Y * glm::dot(p - SHOULDER, ARM_DIRECTION)); }};
  const Region arm = Beyond(SHOULDER + ARM_DIRECTION * 0.04f, ARM_DIRECTION);
  return Sew(body, LongSleeve(0.045f, MAIN, TRIM).Fill(TRIM, stripes & arm));
}

Garment Puffer(Gender gender) {
  // The padding's thickness, which repeats every 0.074. On a seam it is 0.011 * sqrt(0.02), about
  // 1.6 mm, and halfway between two seams about 11 mm. The root makes full cushions with narrow
  // creases, and the 0.02 keeps a seam from becoming infinitely steep.
  const auto quilt = [](float distance) { return 0.011f * std::sqrt(std::abs(Sin(distance / 0.074f * 180)) + 0.02f); };
  const Fit fit{gender, 0.02f};
  Shape bodice = Bodice(fit).Warp([&](Vec3 p) { return p + Unit({p.x, 0, p.z}) * quilt(p.y - fit.hem); });
  // The warp moves points sideways only, so their heights still find the same seams here. The
  // shade runs from about 0.83 in a crease to 1 on a cushion. The colour changes exactly on the
  // third seam above the hem.
  bodice.Fill(TRIM, Above(fit.hem + 3 * 0.074f)).Shade([&](Vec3 p) { return Vec3(0.8f + 18 * quilt(p.y - fit.hem)); });

  Shape body = Shape(bodice).Fill(ACCENT, Placket(0.005f));
  // Scaled about the height of the neck, since scaling about the origin would also lift the
  // collar.
  body.Add(Neckband(0.022f).Scale({1.12f, 1.15f, 1.12f}, AXIS_Y * 0.89f).Fill(MAIN));
  body.Add(Print(bodice, Oval({0.018f, 0.012f}, 0.6f), {-0.062f, 0.812f}, ACCENT, 0.004f));

  // The same padding, measured along the arm and pushed straight out from its axis, which leaves
  // `reach` as it was for the shading below. It fades out between 0.25 and 0.265, before the cuff.
  Shape sleeve = LongSleeve(0.046f, MAIN, TRIM).Warp([&](Vec3 p) {
    const float reach = glm::dot(p - SHOULDER, ARM_DIRECTION);
    return p + Unit(p - SHOULDER - ARM_DIRECTION * reach) * quilt(reach - 0.035f) * Ramp(0.265f, 0.25f, reach);
  });
  sleeve.Shade([&](Vec3 p) { return Vec3(0.8f + 18 * quilt(glm::dot(p - SHOULDER, ARM_DIRECTION) - 0.035f)); });
  return Sew(body, sleeve);
}

Garment Dungarees(Gender gender) {
  const Fit fit{gender, 0.011f};
  const Shape bodice = Bodice(fit);
  Shape body = Bodice(fit).Fill(TRIM).Fill(ACCENT, Stripes(0.72f, 0.016f, 0.036f) & Below(0.85f));
  // Paints the cloth beneath the denim in its colour. The panel reaches 7 mm higher, so this edge
  // stays covered.
  body.Fill(MAIN, Below(0.665f));
  const Figure bib = {{-0.075f, 0.6f}, {0.075f, 0.6f}, {0.054f, 0.79f}, {-0.054f, 0.79f}};
  Shape denim = Panel(bodice, (Below(0.672f) | Within(bib)) & Above(fit.hem + 0.006f), MAIN);
  denim.Add(Print(denim, Heart(0.024f), {0, 0.725f}, ACCENT, 0.004f));

  const Path over = {PointOn(bodice, {0.04f, 0.78f}, 0.008f),
                     PointOn(bodice, {0.052f, 0.85f}, 0.005f),
                     {0.064f, 0.897f, 0.02f},
                     {0.064f, 0.897f, -0.02f},
                     PointOn(bodice, {0.052f, 0.85f}, 0.005f, -1),
                     PointOn(bodice, {0.04f, 0.78f}, 0.008f, -1)};
  // Faces away from a line across the body at y = 0.8, so the strap lies flat on the chest, over
  // the shoulder and down the back.
  const TubeStyle strap{.rows = 16, .flatness = 0.35f, .facing = [](Vec3 p) { return Vec3(0, p.y - 0.8f, p.z); }};
  denim.Add(Tube(over, {0.0115f}, strap).Mirror().Fill(MAIN.Outlined(0.6f)));
  body.Add(denim).Add(Buttons(denim, {{-0.04f, 0.782f}, {0.04f, 0.782f}}, BRASS, 0.009f)).Add(Neckband().Fill(TRIM));
  return Sew(body, PuffSleeve(TRIM, ACCENT));
}

}  // namespace

// The table is built on the first call, and later calls return the same one.
const Designs& CasualTops() {
  static const Designs designs = {
      {"tee", Tee},         {"hoodie", Hoodie}, {"varsity", Varsity},    {"camp shirt", CampShirt},
      {"sweater", Sweater}, {"puffer", Puffer}, {"dungarees", Dungarees}};
  return designs;
}

}  // namespace Standin::Art
