// Caps are modelled upright with their rim at y = 0, and then set onto the head.

#include "standin/art/wardrobe/scalp.h"

namespace Standin::Art {
namespace {

/// Wide enough for hair that has been pressed flat.
constexpr float RIM = 0.209f;

// The first ring is tucked in by 0.03 to give the rim a lip, and the last has no radius and closes
// the top. The widths between are shares of RIM: at a height of 0.16, the ring at 0.112 has a
// radius of about 0.15.
Shape Crown(float height) {
  return Loft({{0, RIM - 0.03f},
               {0.001f, RIM},
               {height * 0.35f, RIM * 0.95f},
               {height * 0.7f, RIM * 0.72f},
               {height * 0.93f, RIM * 0.36f},
               {height, 0}},
              {.sides = 32, .steps = 3})
      .Fill(MAIN);
}

/// A turned-up brim with ribs.
Shape Rib(float height) {
  // Starts and ends 0.03 inside RIM, so its edges are hidden by the crown. It comes back
  // unpainted, for the caller to fill.
  return Loft({{0, RIM - 0.03f},
               {-0.008f, RIM},
               {0.004f, RIM + 0.013f},
               {height - 0.012f, RIM + 0.01f},
               {height, RIM - 0.002f},
               {height, RIM - 0.03f}},
              {.sides = 32});
}

Garment Worn(Shape cap) {
  // Turn pivots on the origin, which the last Move carries to SCALP_CENTRE. Swapping the two would
  // swing the cap away from the head.
  return {cap.Move(AXIS_Y * CAP_RIM_HEIGHT).Turn(About(AXIS_X, -CAP_TILT)).Move(SCALP_CENTRE).Bind("head")};
}

Garment BaseballCap(Gender) {
  const Shape crown = Crown(0.16f);
  // Together the two planes leave a wedge at the front where z exceeds |x| / 0.75; at x = 0.09 it
  // begins at z = 0.12.
  Shape cap = Shape(crown).Fill(TRIM, Beyond(Vec3(0), {-1, 0, 0.75f}) & Beyond(Vec3(0), {1, 0, 0.75f}));
  cap.Add(Print(crown, Star(0.042f), {0, 0.07f}, MAIN, 0.005f));
  cap.Add(Ball(AXIS_Y * 0.16f, {0.016f, 0.009f, 0.016f}, 0, 10).Fill(MAIN));
  Shape peak = Ball({0, 0, 0.17f}, {0.16f, 0.008f, 0.15f}, 0.15f, 28).Keep(InFront(0.1f));
  // Arches the flat peak: at z = 0.2 it is raised by 0.018 in the middle but by 0.007 at x = 0.1.
  // It also dips towards its front edge.
  peak.Warp([](Vec3 p) { return p + AXIS_Y * (0.018f - 1.1f * p.x * p.x - 0.08f * (p.z - 0.2f)); });
  return Worn(cap.Add(peak.Fill(MAIN)));
}

Garment Beanie(Gender) {
  Shape cap = Crown(0.185f).Fill(TRIM, Above(0.085f) & Below(0.105f)).Add(Rib(0.055f).Fill(MAIN.Shaded(0.93f)));
  // The ripple scales points about the origin by 0.9 to 1.1, so it has to come before the pompom
  // is moved to the top.
  Shape pompom = Ball(Vec3(0), Vec3(0.045f), 0, 20).Warp([](Vec3 p) {
    return p * (1 + 0.1f * std::sin(p.x * 170) * std::sin(p.y * 170) * std::sin(p.z * 170));
  });
  // Printed on the cap with its rib already in place, since the label sits at the rib's height.
  cap.Add(Print(cap, Oval({0.022f, 0.014f}, 0.7f), {0.08f, 0.026f}, TRIM, 0.004f));
  return Worn(cap.Add(pompom.Move(AXIS_Y * 0.215f).Fill(TRIM)));
}

Garment BearHat(Gender) {
  Shape ear = Ball(Vec3(0), {0.056f, 0.056f, 0.028f}).Fill(MAIN);
  ear.Add(Ball(AXIS_Z * 0.018f, {0.033f, 0.033f, 0.014f}).Fill(TRIM.Outlined(0))).Move({0.135f, 0.16f, 0.03f});
  Shape cap = Crown(0.17f).Add(Rib(0.042f).Fill(MAIN.Shaded(0.95f)));
  const Paint stitch = Plain(0x5e4238);
  Shape face = Print(cap, Oval({0.01f, 0.013f}, 0, 12), {0.055f, 0.095f}, stitch).Mirror();
  face.Add(Print(cap, Oval({0.018f, 0.009f}), {0.088f, 0.07f}, TRIM).Mirror());
  // The nose lies on the middle line, so it is added after the mirroring of the eyes and cheeks.
  face.Add(Print(cap, Oval({0.014f, 0.01f}), {0, 0.074f}, stitch, 0.008f));
  return Worn(cap.Add(face).Add(ear.Mirror()));
}

Garment Beret(Gender) {
  Shape cap = Loft({{0.01f, RIM - 0.01f},
                    {0.04f, RIM + 0.028f},
                    {0.085f, RIM + 0.035f},
                    {0.135f, RIM - 0.03f},
                    {0.162f, 0.09f},
                    {0.168f, 0}},
                   {.sides = 32, .steps = 3});
  // Added before the warp, so the stalk leans with the cloth.
  cap.Add(Tube({{0, 0.16f, 0}, {0.002f, 0.185f, 0}, {0.012f, 0.2f, 0}}, {0.008f, 0.007f}, {.rows = 3}));
  // It slouches to one side.
  cap.Warp([](Vec3 p) { return p + Vec3(0.022f, -0.1f * p.x, 0) * Ramp(0.01f, 0.1f, p.y); }).Fill(MAIN);
  // Printed after the slouch, so that the flower lies on the final surface and keeps its own
  // paint.
  cap.Add(Print(cap, Flower(0.028f), {-0.11f, 0.07f}, TRIM, 0.007f));
  // Joins after the warp, so the band around the head stays level.
  return Worn(cap.Add(Rib(0.022f).Scale({0.97f, 1, 0.97f}).Fill(MAIN.Shaded(0.85f))));
}

}  // namespace

const Designs& CapDesigns() {
  static const Designs designs = {
      {"baseball cap", BaseballCap}, {"beanie", Beanie}, {"bear hat", BearHat}, {"beret", Beret}};
  return designs;
}

}  // namespace Standin::Art
