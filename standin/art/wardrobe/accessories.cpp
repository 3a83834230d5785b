/*
 * Builds glasses, earrings and a backpack from tubes, cushions and balls, and lists them by name.
 * Parts for one side are modelled at positive x and then mirrored, and paint goes on before parts
 * with another paint join. Binding comes after mirroring, which does not swap bones.
 */
#include "standin/art/wardrobe/tailor.h"

namespace Standin::Art {
namespace {

Garment Glasses(const Figure& lens, float wire) {
  const Vec3 centre{0.08f, 1.066f, 0.184f};
  const Quat wrap = About(AXIS_Y, 15);
  Path rim;
  for (const Vec2& p : lens) rim.push_back(centre + wrap * Vec3(p, 0));
  // Picked by index, nearly opposite each other on the rim: points 1 and 11 of an outline of 24.
  const Vec3 hinge = rim[1], inner = rim[rim.size() / 2 - 1];

  Shape frame = Piping(rim, wire, 24);
  frame.Add(Tube({hinge, {0.158f, 1.082f, 0.122f}, {0.181f, 1.086f, 0.055f}, {0.184f, 1.08f, 0}}, {wire * 0.8f},
                 {.sides = 5, .rows = 6}));
  // The bridge joins after the mirroring because it already spans both sides; mirrored as well, it
  // would be there twice.
  frame.Mirror().Add(Tube({inner, {0, inner.y + 0.006f, inner.z + 0.002f}, inner * Vec3(-1, 1, 1)}, {wire * 0.85f},
                          {.sides = 5, .rows = 4}));
  frame.Fill(MAIN.Glossy().Outlined(0.3f));

  const Paint glass{.color = Rgb(0xe6f4ff), .gloss = 0.08f, .slot = GLASS_LAYER};
  // The glass is turned about the origin before it is moved, which puts it in the same place as
  // the rim points above.
  return {frame.Add(Cushion(lens, 0.001f).Turn(wrap).Move(centre).Mirror().Fill(glass)).Bind("head")};
}

Garment RoundGlasses(Gender) { return Glasses(Oval({0.059f, 0.057f}, 0, 24), 0.0032f); }
Garment SquareGlasses(Gender) { return Glasses(Oval({0.059f, 0.049f}, 0.42f, 24), 0.0045f); }

Garment StarEarrings(Gender) {
  Shape star = Cushion(Star(0.018f), 0.006f);
  // The copy, flipped in z, supplies the back of the star.
  star.Add(Shape(star).Scale({1, 1, -1}))
      .Add(Tube({AXIS_Y * 0.014f, AXIS_Y * 0.036f}, {0.002f}, {.sides = 4, .rows = 1}));
  return {star.Move({0.184f, 0.995f, 0.004f}).Mirror().Fill(MAIN.Glossy().Outlined(0.4f)).Bind("head")};
}

/// Its back panel lies at its bone, which tracing then slides up against the top. Long hair falls over it.
Garment Backpack(Gender) {
  // The depths of the bag and of the strap ends are measured from this bone, so they follow if it
  // is moved in the skeleton.
  const float panel = WardrobeSkeleton()["Bag_SkinDriven"].position.z;
  const Vec3 centre{0, 0.73f, panel - 0.033f};
  Shape bag = Ball(centre, {0.098f, 0.112f, 0.041f}, 0.4f, 24).Fill(MAIN);
  bag.Add(Ball(centre + Vec3(0, 0.062f, -0.002f), {0.102f, 0.056f, 0.045f}, 0.4f, 24).Fill(TRIM));
  bag.Add(Ball(centre + Vec3(0, -0.056f, -0.038f), {0.066f, 0.036f, 0.02f}, 0.5f).Fill(MAIN.Shaded(0.92f)));
  bag.Add(Ball(centre + Vec3(0, 0.014f, -0.044f), {0.013f, 0.016f, 0.007f}, 0.4f, 10).Fill(BRASS))
      .Bind("Bag_SkinDriven");

  // Runs from the back panel over the shoulder, down the chest and under the arm to the panel
  // again.
  const Path over = {{0.05f, 0.83f, panel - 0.01f}, {0.07f, 0.898f, -0.045f},     {0.078f, 0.898f, 0.035f},
                     {0.08f, 0.82f, 0.085f},        {0.098f, 0.73f, 0.074f},      {0.134f, 0.68f, 0},
                     {0.112f, 0.66f, -0.074f},      {0.08f, 0.65f, panel - 0.01f}};
  const TubeStyle flat{.sides = 6, .rows = 20, .flatness = 0.4f, .facing = [](Vec3 p) { return p - AXIS_Y * 0.76f; }};
  Shape straps = Tube(over, {0.014f, 0.014f, 0.009f}, flat).Mirror().Fill(MAIN.Outlined(0.6f));
  // The straps follow the torso in front of z = -0.05 and pass over to the bag by the panel. They
  // join the bag after its own Bind, which would otherwise overwrite this blend.
  straps.Bind([&](Vec3 p) { return TorsoWeights(p).Towards("Bag_SkinDriven", Ramp(-0.05f, panel, p.z)); });
  return {bag.Add(straps)};
}

}  // namespace

const Designs& AccessoryDesigns() {
  static const Designs designs = {{"round glasses", RoundGlasses},
                                  {"square glasses", SquareGlasses},
                                  {"star earrings", StarEarrings},
                                  {"backpack", Backpack}};
  return designs;
}

}  // namespace Standin::Art
