/*
 * Builds hairstyles from locks that are placed on the scalp by angle. Fringes, face-framing locks
 * and backs are plain shapes that the styles combine freely. Styled then adds the undercoat and
 * binds the whole to the hair bones. Twin tails, braids and the pony tail are bound to their own
 * chains of bones instead, and join the garment only after Styled has run. HairDesigns lists the
 * styles by name.
 */
#include "standin/art/wardrobe/scalp.h"

namespace Standin::Art {
namespace {

/// Short rows read: around, up, width, sweep, volume, tip lift, hang, bluntness.
Shape Locks(const std::vector<Lock>& locks) {
  // Short rows fill the fields of Lock in the order of their declaration, so a field put in before
  // `bluntness` would shift the numbers in these tables. Fields left out at the end of a row keep
  // their defaults.
  Shape shape;
  for (const Lock& lock : locks) shape.Add(Comb(lock));
  return shape;
}

// Binds everything it is given to HairWeights. A part that must follow other bones has to be bound
// by itself and added to the garment's shape afterwards.
Garment Styled(Shape hair) { return {hair.Add(Undercoat()).Bind(HairWeights)}; }

// Fringes.

Shape SoftFringe() {
  return Locks({{-50, -10, 0.034f, -2},
                {-33, 3, 0.036f, -1, 0.025f},
                {-18, 5, 0.028f, -3, 0.022f},
                {-2, -7, 0.043f, 7, 0.028f},
                {18, 3, 0.028f, 8, 0.024f},
                {34, 2, 0.036f, 5, 0.027f},
                {51, -10, 0.034f, 3}});
}

Shape BluntFringe(float up) {
  // Kept apart and added after Mirror, because it lies on the middle line and would otherwise be
  // doubled.
  const Shape middle = Comb({.up = up, .width = 0.046f, .volume = 0.027f, .bluntness = 0.75f});
  // The tips drop towards the temples: with `up` at 7 they end at 7, 4 and -7 degrees.
  return Locks({{24, up, 0.04f, 2, 0.025f, 0.011f, 0, 0.7f},
                {43, up - 3, 0.034f, 2, 0.024f, 0.011f, 0, 0.6f},
                {55, up - 14, 0.022f, 0, 0.025f}})
      .Mirror()
      .Add(middle);
}

Shape SweptFringe() {
  // A lock's root lies at `around` minus `sweep`. The tips at -38, -8 and 16 thus have their roots
  // at -30, -32 and -30, which makes a parting on the avatar's left, from where the hair is combed
  // across. For that reason it isn't mirrored.
  return Locks({{-58, -8, 0.036f, -14, 0.026f},
                {-38, 5, 0.04f, -8, 0.026f},
                {-8, 3, 0.034f, 24, 0.024f},
                {16, -2, 0.046f, 46, 0.03f},
                {40, 0, 0.05f, 62, 0.036f},
                {60, -6, 0.05f, 50, 0.034f, 0.02f},
                {56, 0, 0.056f, 10, 0.022f}});
}

Shape PartedFringe() {
  // The inner two locks have their roots at 7 and 6 degrees, so that with their mirror images they
  // fall away from a parting in the middle.
  return Locks({{.around = 17, .up = 0, .width = 0.022f, .sweep = 10, .volume = 0.028f, .rootUp = 70},
                {.around = 38, .up = -1, .width = 0.04f, .sweep = 32, .volume = 0.038f, .tipLift = 0.018f},
                {.around = 58, .up = -10, .width = 0.048f, .sweep = 32, .volume = 0.034f, .tipLift = 0.028f},
                {.around = 60, .up = 0, .width = 0.05f}})
      .Mirror();
}

/// The locks that frame the face, down to `up`.
Shape Frame(float up, float width = 0.03f) {
  // The negative tip lift tucks the ends in towards the face.
  const Lock lock{
      .around = 62, .up = up, .width = width, .sweep = -8, .volume = 0.024f, .tipLift = -0.007f, .hang = 0.85f};
  return Comb(lock).Mirror();
}

/// Sideburns, and the back from ear to ear.
Shape ShortBack(float nape, float tipLift) {
  const Lock sideburn{
      .around = 70, .up = -30, .width = 0.034f, .sweep = -4, .volume = 0.018f, .tipLift = 0.002f, .hang = 0.5f};
  const Lock overEar{
      .around = 90, .up = -16, .width = 0.052f, .sweep = 6, .volume = 0.028f, .tipLift = tipLift + 0.016f};
  // The lower layer starts at 40 degrees, under the upper one, and ends 12 degrees below `nape`:
  // -54 for a nape of -42.
  const Lock under{.up = nape - 12, .width = 0.048f, .volume = 0.016f, .tipLift = tipLift, .hang = 0.25f, .rootUp = 40};
  const Lock over{.up = -20, .width = 0.06f, .sweep = 6, .volume = 0.028f, .tipLift = tipLift + 0.016f};
  // Just the side locks are mirrored. The rows already run evenly to either side of 180 degrees,
  // the middle of the back.
  return Locks({sideburn, overEar}).Mirror().Add(CombRow({116, 244, 7}, under)).Add(CombRow({112, 248, 6, 6}, over));
}

/// Hair that is combed flat, to be tied up.
Shape SleekBack() {
  // Little volume and hardly any tip lift keep these locks close to the skull, so that they seem
  // pulled towards a tie.
  Shape back = Comb({86, -14, 0.056f, 0, 0.016f, 0.008f, 0, 0.7f}).Mirror();
  return back.Add(
      CombRow({114, 246, 7, 2}, {.up = -54, .width = 0.055f, .volume = 0.015f, .tipLift = 0.002f, .bluntness = 0.3f}));
}

/// A tuft that stands up from the head and bends over towards `lean`.
Shape Tuft(float around, float up, float length, float width, Vec3 lean) {
  // The root is sunk 4 mm into the scalp, so that no gap shows beneath the tuft.
  const Vec3 root = OnScalp(around, up, -0.004f), out = Unit(root - SCALP_CENTRE);
  // From the middle to the tip the share of `lean` grows from 0.2 to 1, but that of `out` only
  // from 0.62 to 0.9. This is what bends the tuft over.
  return Strand({root, root + (out * 0.62f + lean * 0.2f) * length, root + (out * 0.9f + lean) * length},
                {width, width * 0.6f, 0}, 0.7f);
}

// Short hair.

Garment Tousled(Gender) {
  Shape hair = Locks({{-56, -8, 0.038f, -12, 0.026f, 0.022f},
                      {-36, 5, 0.044f, -14, 0.03f, 0.018f},
                      {-9, -5, 0.046f, -14, 0.034f},
                      {13, 5, 0.04f, -5, 0.027f, 0.018f},
                      {34, 5, 0.042f, 6, 0.032f, 0.018f},
                      {56, -6, 0.04f, 14, 0.026f, 0.026f}});
  // Two broad locks above the ears, whose tips stand 58 mm off the scalp to widen the outline.
  hair.Add(Locks({{-76, 12, 0.05f, -30, 0.038f, 0.058f}, {80, 14, 0.05f, 30, 0.038f, 0.058f}}));
  hair.Add(Tuft(170, 80, 0.085f, 0.018f, {0.8f, 0, 0.2f})).Add(Tuft(200, 76, 0.065f, 0.015f, {-0.7f, 0, -0.3f}));
  return Styled(hair.Add(ShortBack(-42, 0.014f)));
}

Garment Mop(Gender) {
  Shape hair =
      Locks({{70, -20, 0.046f, 0, 0.03f, 0.012f, 0, 0.4f}, {94, -14, 0.052f, 0, 0.034f, 0.02f, 0, 0.6f}}).Mirror();
  hair.Add(CombRow({116, 244, 7, 1}, {.up = -44, .width = 0.054f, .volume = 0.032f, .hang = 0.2f, .bluntness = 0.5f}));
  return Styled(hair.Add(BluntFringe(7)));
}

Garment SidePart(Gender) { return Styled(SweptFringe().Add(ShortBack(-40, 0.004f))); }

Garment Spiky(Gender) {
  // Three rows, from the brows to the crown, whose tips stand further off the higher they are: 26,
  // 85 and 95 mm.
  Shape hair = CombRow({-52, 52, 5, 6}, {.up = 3, .width = 0.04f, .sweep = 12, .volume = 0.026f, .tipLift = 0.026f});
  hair.Add(CombRow({56, 304, 8, 8}, {.up = 16, .width = 0.056f, .sweep = 8, .volume = 0.03f, .tipLift = 0.085f}));
  // A root at 110 degrees lies 20 degrees past the crown, so these locks cross the top of the head
  // and leave no bare spot there.
  hair.Add(CombRow({-20, 290, 7, 8},
                   {.up = 48, .width = 0.06f, .sweep = 14, .volume = 0.03f, .tipLift = 0.095f, .rootUp = 110}));
  return Styled(hair.Add(Tuft(0, 84, 0.11f, 0.028f, {0.7f, 0, 0.2f})).Add(ShortBack(-40, 0.026f)));
}

Garment Curls(Gender) {
  // Spread as a sunflower spreads its seeds, and kept where hair grows.
  constexpr int SEEDS = 96;
  Shape hair;
  for (int i = 0; i < SEEDS; ++i) {
    // Brought into -180 to 180, so that its absolute value measures the way round from the nose on
    // either side. Seed 2 stands at 275 degrees, which becomes -85.
    const float around = std::remainder(137.508f * i, 360.0f);
    // Equal steps in height give each curl an equal share of the sphere. The first seed lies at
    // about 82 degrees, the last at -82.
    const float up = glm::degrees(std::asin(1 - 2 * (i + 0.5f) / SEEDS));
    // The lowest place for a curl, from 18 degrees above the brows at the front to -46 at the
    // nape. Seeds below it are dropped, which keeps the face free, so fewer than SEEDS curls are
    // made.
    if (up < Spline<float>({18, 16, 2, -6, -30, -44, -46}, std::abs(around) / 180)) continue;
    const float radius = 0.047f + 0.006f * Jitter(i) - 0.008f * Ramp(30, -30, up);
    const Vec3 centre = OnScalp(around, up, 0.012f + 0.008f * Ramp(0, 60, up));
    Shape curl = Ball(Vec3(0), {radius, radius * 0.8f, radius}, 0, 12).Fill(MAIN.Glossy(0.6f).Outlined(0.8f));
    // Shaded and trimmed while y is still the curl's own axis. After the turn this axis points
    // away from the head, so the dark, cut side is the one that meets the scalp.
    curl.Shade([&](Vec3 p) { return Vec3(glm::mix(0.75f, 1.0f, Ramp(-0.2f, 0.8f, p.y / radius))); });
    hair.Add(curl.Keep(Above(-radius * 0.4f)).Turn(RotationBetween(AXIS_Y, centre - SCALP_CENTRE)).Move(centre));
  }
  return Styled(hair);
}

Garment Curtains(Gender) { return Styled(PartedFringe().Add(ShortBack(-44, 0.012f))); }

Garment Wolf(Gender) {
  Shape hair = Locks({{-52, -14, 0.038f, -4},
                      {-28, 3, 0.04f, -14, 0.026f},
                      {-2, -12, 0.036f, -10, 0.03f},
                      {26, 3, 0.042f, 14, 0.026f},
                      {52, -12, 0.04f, 8}});
  hair.Add(Locks({{76, -34, 0.036f, 8, 0.026f, 0.036f, 0.7f}, {74, 8, 0.05f, 24, 0.038f, 0.06f}}).Mirror());
  // With a volume of just 4 mm and a tip lift of 40 mm, these locks lie close to the neck and
  // flick out at the ends.
  hair.Add(CombRow({122, 238, 6},
                   {.up = -66, .width = 0.04f, .volume = 0.004f, .tipLift = 0.04f, .hang = 0.5f, .rootUp = 10}));
  return Styled(hair.Add(ShortBack(-34, 0.03f)));
}

// Long hair.

Garment Bob(Gender) {
  // The ends curl inwards, because the tip lift is negative.
  const Lock lock{.up = -60, .width = 0.052f, .volume = 0.036f, .tipLift = -0.012f, .hang = 0.85f, .bluntness = 0.3f};
  Shape hair = CombRow({82, 278, 10, 1.5f}, lock).Add(SoftFringe()).Add(Frame(-58, 0.038f));
  return Styled(hair.Add(Tuft(0, 84, 0.07f, 0.008f, {0.6f, 0, 0.4f})));
}

Garment Long(Gender) {
  // A tip below -90 degrees counts only because of `hang`; a lock that followed the skull would
  // stop at its bottom. At -128 the tip hangs 2.23 radii below the centre, at a height of about
  // 0.70.
  const Lock lock{.up = -128, .width = 0.052f, .volume = 0.02f, .tipLift = 0.012f, .hang = 1, .bluntness = 0.3f};
  Shape hair = CombRow({112, 248, 8, 4}, lock).Add(BluntFringe(6)).Add(Frame(-58));
  return Styled(hair.Add(Comb({86, -74, 0.056f, 0, 0.026f, 0.006f, 0.95f, 0.3f}).Mirror()));
}

Garment Waves(Gender) {
  const Lock lock{.up = -112, .width = 0.056f, .volume = 0.026f, .tipLift = 0.02f, .hang = 1, .wave = 0.014f};
  Shape hair = CombRow({108, 252, 8, 8}, lock).Add(SweptFringe()).Add(Frame(-60));
  hair.Add(
      Comb({.around = 86, .up = -72, .width = 0.05f, .volume = 0.028f, .tipLift = 0.03f, .hang = 1, .wave = 0.012f})
          .Mirror());
  const Vec3 knot = OnScalp(-48, 42, 0.052f);
  // Read the rotation from right to left: the bow is tilted 25 degrees in its own plane, then
  // turned to face outwards and a little forwards. It is made at the origin, so it must be turned
  // before it is moved.
  return Styled(hair.Add(Bow(Vec3(0), 0.062f, TRIM)
                             .Turn(FacingRotation(knot - SCALP_CENTRE + AXIS_Z * 0.15f) * About(AXIS_Z, 25))
                             .Move(knot)));
}

// Tied hair.

/// Locks that fan out from a tie and gather again along `path`.
Shape Tail(const Path& path, float radius) {
  // The core runs the whole length of the path. The four strands round it, a quarter turn apart,
  // stop short of its end, so that the tail thins out towards the tip.
  Shape tail = Strand(path, {radius * 0.35f, radius * 0.9f, radius * 0.9f, radius * 0.6f, 0});
  for (int i = 0; i < 4; ++i) {
    const Vec3 side = About(AXIS_Y, 90.0f * i + 30) * AXIS_X * radius;
    Path strand;
    for (int key = 0; key <= 4; ++key) {
      // How far the strand stands from the path, as a share of `radius`: close together at the
      // tie, then well apart.
      const float spread = Spline<float>({0.1f, 0.55f, 0.6f, 0.5f, 0.65f}, key / 4.0f);
      strand.push_back(Spline(path, key / 4.0f * (0.86f + 0.08f * Jitter(i))) + side * spread);
    }
    tail.Add(Strand(strand, {radius * 0.2f, radius * 0.55f, radius * 0.6f, radius * 0.45f, 0}));
  }
  return tail;
}

Shape Scrunchie(Vec3 centre, Vec3 axis, float radius) {
  Path loop;
  // The oval is drawn in the xy plane and turned so that `axis` passes through the loop.
  for (const Vec2& p : Oval(Vec2(radius))) loop.push_back(centre + FacingRotation(axis) * Vec3(p, 0));
  return Piping(loop, 0.012f, 14).Fill(TRIM);
}

/// Hands what hangs along a chain of three bones over to them, from `anchor`.
Weights ChainWeights(Vec3 p, std::string_view anchor, std::array<std::string_view, 3> chain) {
  // Begins with the anchor alone, and lets each bone in turn take over from 3 cm above its joint
  // to 7 cm below it. For a joint at 1.0 its share is 0 at 1.03, a half at 0.98 and full at 0.93.
  // The chain must therefore run from the top down, and the hair must hang along it, since only
  // the height counts.
  Weights weights = Weights::Of(anchor);
  for (std::string_view bone : chain) {
    const float joint = WardrobeSkeleton()[bone].position.y;
    weights = weights.Towards(bone, Ramp(joint + 0.03f, joint - 0.07f, p.y));
  }
  return weights;
}

Garment WithTwinTails(Shape hair, Shape rightTail) {
  // Styled runs first, so that HairWeights doesn't reach the tails.
  Garment style = Styled(hair);
  style.clothRoots = {"Tail_SkinDriven_L_01", "Tail_SkinDriven_R_01"};
  style.shape.Add(rightTail.Mirror().Bind([](Vec3 p) {
    // The tail is modelled towards +x and mirrored before it is bound, so the sign of x tells
    // which chain a point belongs to.
    if (p.x < 0)
      return ChainWeights(p, "Hair_DoubleTailL_L_01",
                          {"Tail_SkinDriven_L_01", "Tail_SkinDriven_L_02", "Tail_SkinDriven_L_03"});
    return ChainWeights(p, "Hair_DoubleTailL_R_01",
                        {"Tail_SkinDriven_R_01", "Tail_SkinDriven_R_02", "Tail_SkinDriven_R_03"});
  }));
  return style;
}

Garment TwinTails(Gender) {
  Shape tail = Tail({{0.15f, 1.24f, -0.06f},
                     {0.245f, 1.225f, -0.08f},
                     {0.285f, 1.07f, -0.095f},
                     {0.265f, 0.92f, -0.095f},
                     {0.3f, 0.78f, -0.08f}},
                    0.055f);
  tail.Add(Bow(Vec3(0), 0.062f, TRIM).Turn(About(AXIS_Y, 25) * About(AXIS_Z, -45)).Move({0.192f, 1.262f, -0.012f}));
  return WithTwinTails(SleekBack().Add(SoftFringe()).Add(Frame(-50)), tail);
}

Garment Braids(Gender) {
  const Path path = {{0.17f, 1.06f, -0.06f}, {0.205f, 0.99f, -0.06f}, {0.225f, 0.92f, -0.07f}, {0.245f, 0.86f, -0.08f}};
  Shape braid;
  for (int i = 0; i < 7; ++i) {
    // Plaits lean to either side in turn, and each is 5% smaller than the one before, down to 0.7
    // for the last.
    const float side = i % 2 == 0 ? 1 : -1, size = 1 - 0.05f * i;
    Shape plait =
        Ball(Vec3(0), Vec3(0.03f, 0.042f, 0.033f) * size, 0, 12).Fill(MAIN.Glossy().Shaded(0.95f + 0.05f * side));
    // Dividing by 6.5 places the last plait at 0.92 of the path, just short of the tie.
    braid.Add(plait.Turn(About(AXIS_Z, 15 - side * 30)).Move(Spline(path, i / 6.5f) + AXIS_X * (side * 0.011f)));
  }
  const Vec3 end = path.back();
  // The loose tuft starts where the path ends, and the scrunchie hides the join.
  braid.Add(Strand({end, end + Vec3(0.014f, -0.04f, 0), end + Vec3(0.04f, -0.085f, 0)}, {0.012f, 0.027f, 0}));
  braid.Add(Scrunchie(end - AXIS_Y * 0.008f, {0.3f, -1, 0}, 0.014f));
  return WithTwinTails(SleekBack().Add(BluntFringe(6)).Add(Frame(-44)), braid);
}

Garment PonyTail(Gender) {
  Shape tail = Tail({{0, 1.29f, -0.11f},
                     {0.025f, 1.38f, -0.2f},
                     {0.09f, 1.27f, -0.29f},
                     {0.13f, 1.06f, -0.27f},
                     {0.22f, 0.85f, -0.24f}},
                    0.066f);
  tail.Add(Scrunchie({0, 1.325f, -0.135f}, {0, 1, -0.9f}, 0.036f));
  Garment style = Styled(SleekBack().Add(SweptFringe()).Add(Frame(-52)));
  style.clothRoots = {"Tail_SkinDriven_M_01"};
  // Bound apart from the rest, like the twin tails. The part that rises from the tie stays with
  // the head.
  style.shape.Add(tail.Bind([](Vec3 p) {
    return ChainWeights(p, "head", {"Tail_SkinDriven_M_01", "Tail_SkinDriven_M_02", "Tail_SkinDriven_M_03"});
  }));
  return style;
}

Garment Buns(Gender) {
  // Locks that twist up from the tie and meet on top, like the folds of a dumpling.
  constexpr float RADIUS = 0.052f;
  Shape bun = Ball(Vec3(0), Vec3(RADIUS), 0, 10).Fill(MAIN.Shaded(0.85f));
  for (int fold = 0; fold < 6; ++fold) {
    Path path;
    for (float up : {-65, -25, 15, 55, 85}) {
      // The half of `up` that is added to the angle twists each fold by 75 degrees on its way from
      // -65 to 85.
      path.push_back(About(AXIS_Y, 60.0f * fold + 0.5f * up) * Vec3(Cos(up), Sin(up), 0) * RADIUS);
    }
    // Unit serves as the outward direction just because the bun is still centred on the origin.
    const TubeStyle style{.sides = 6, .rows = 7, .flatness = 0.45f, .facing = Unit};
    bun.Add(Tube(path, {0.014f, 0.029f, 0.031f, 0.022f, 0.004f}, style).Fill(MAIN.Glossy().Outlined(0.8f)));
  }
  const Vec3 base = OnScalp(96, 44, 0.032f);
  // Raised so that the tie lies at the origin, with the ball reaching 1 cm below it. Then bun and
  // tie are tipped away from the head together and set on their base.
  bun.Move(AXIS_Y * 0.042f)
      .Add(Scrunchie(Vec3(0), AXIS_Y, 0.046f))
      .Turn(RotationBetween(AXIS_Y, base - SCALP_CENTRE))
      .Move(base);
  return Styled(bun.Mirror().Add(SleekBack()).Add(SoftFringe()).Add(Frame(-54)));
}

}  // namespace

const Designs& HairDesigns() {
  static const Designs designs = {{"tousled", Tousled},
                                  {"mop", Mop},
                                  {"side part", SidePart},
                                  {"spiky", Spiky},
                                  {"curls", Curls},
                                  {"curtains", Curtains},
                                  {"wolf", Wolf},
                                  {"bob", Bob},
                                  {"long", Long},
                                  {"waves", Waves},
                                  {"twin tails", TwinTails},
                                  {"braids", Braids},
                                  {"pony tail", PonyTail},
                                  {"buns", Buns}};
  return designs;
}

}  // namespace Standin::Art
