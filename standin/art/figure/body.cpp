/*
 * Builds the bare limbs and torso sections, and works out which bones pull on a point of the body.
 * TorsoRing and LegRadius read measurements from tables by height; the limb builders loft around
 * the y axis, then OntoArm or OntoLeg puts the result on the right side. The weight functions
 * expect points of the avatar at rest. They start from a parent bone and blend towards its
 * children, so the order of the Towards calls matters: a later one takes its share from those
 * before it.
 */
#include "standin/art/figure/body.h"

namespace Standin::Art {
namespace {

/// The value at height `y` of something that `keys` give at the ascending `heights`.
template <class T>
T AtHeight(const std::vector<float>& heights, const std::vector<T>& keys, float y) {
  // Stops at the last pair, so heights[i + 1] exists even for a height above the table. There must
  // be at least two heights.
  size_t i = 0;
  while (i + 2 < heights.size() && y > heights[i + 1]) ++i;
  // The spline spaces its keys evenly from 0 to 1, so uneven heights are first turned into a
  // fractional key number. For a torso, 0.72 lies halfway between keys 2 and 3 of eight, which
  // gives 2.5 / 7.
  return Spline(keys, (i + InverseLerp(heights[i], heights[i + 1], y)) / (heights.size() - 1));
}

std::string_view Sided(Vec3 p, std::string_view left, std::string_view right) { return p.x < 0 ? left : right; }

// Distance along the arm from the shoulder. Dropping the sign of x lets the left arm be measured
// against the right arm's joint and direction.
float Reach(Vec3 p) { return glm::dot(Vec3(std::abs(p.x), p.y, p.z) - SHOULDER, ARM_DIRECTION); }

Weights SpineWeights(Vec3 p) {
  return Weights::Of("pelvis").Towards("spine", Ramp(0.58f, 0.69f, p.y)).Towards("chest", Ramp(0.68f, 0.8f, p.y));
}

/// Below the hips the thighs take over. They share what lies within `spread` of the middle.
Weights HipWeights(Vec3 p, float spread) {
  const Weights thighs = Weights::Of("thigh_L").Towards("thigh_R", Ramp(-spread, spread, p.x));
  return SpineWeights(p).Towards(thighs, Ramp(0.59f, 0.46f, p.y));
}

}  // namespace

Ring TorsoRing(Gender gender, float y, float ease) {
  static const std::vector<float> HEIGHTS = {0.52f, 0.6f, 0.68f, 0.76f, 0.82f, 0.86f, 0.888f, NECKLINE};
  // Width, depth, and how far forward.
  static const std::vector<Vec3> MALE = {{0.122f, 0.078f, 0}, {0.114f, 0.08f, 0}, {0.108f, 0.079f, 0},
                                         {0.108f, 0.078f, 0}, {0.11f, 0.071f, 0}, {0.11f, 0.061f, 0},
                                         {0.084f, 0.047f, 0}, {0.032f, 0.031f, 0}};
  static const std::vector<Vec3> FEMALE = {{0.122f, 0.078f, 0},      {0.107f, 0.076f, 0}, {0.089f, 0.066f, 0},
                                           {0.096f, 0.074f, 0.005f}, {0.102f, 0.066f, 0}, {0.106f, 0.056f, 0},
                                           {0.08f, 0.045f, 0},       {0.032f, 0.031f, 0}};
  // Any gender but Female gets the male table. Both tables start and end with the same ring, so
  // the two bodies agree at 0.52 and at the neckline.
  const Vec3 ring = AtHeight(HEIGHTS, gender == Gender::Female ? FEMALE : MALE, y);
  return {y, ring.x + ease, ring.y + ease, ring.z};
}

float LegRadius(float y) {
  static const std::vector<float> HEIGHTS = {0.04f, 0.11f, 0.21f, 0.3f, 0.42f, 0.54f};
  static const std::vector<float> RADII = {0.027f, 0.031f, 0.041f, 0.042f, 0.051f, 0.052f};
  return AtHeight(HEIGHTS, RADII, y);
}

// Turns while the shoulder is still at the origin; moving first would swing the shoulder away from
// its joint.
Shape& OntoArm(Shape& shape) { return shape.Turn(RotationBetween(-AXIS_Y, ARM_DIRECTION)).Move(SHOULDER); }
Shape& OntoLeg(Shape& shape) { return shape.Move(AXIS_X * HIP.x); }

Shape BareArm() {
  // The closed tip at 0.305 ends inside the hand, which begins at 0.27, so the two overlap at the
  // wrist.
  Shape arm = Loft({{-0.305f, 0},
                    {-0.295f, 0.019f, 0.021f},
                    {-0.26f, 0.023f, 0.024f},
                    {-0.2f, 0.029f},
                    {-0.15f, 0.029f},
                    {-0.08f, 0.032f},
                    {-0.01f, 0.033f},
                    {0.02f, 0.023f},
                    {0.033f, 0}},
                   {.sides = 14});
  return OntoArm(arm).Fill(BARE);
}

Shape BareLeg() {
  std::vector<Ring> rings;
  for (int step = 0; step <= 20; ++step) {
    // Steps from 0.04 to 0.54, exactly the heights that LegRadius has keys for.
    const float y = 0.04f + 0.025f * step;
    rings.push_back({y, LegRadius(y)});
  }
  rings.push_back({0.57f, 0});
  Shape leg = Loft(rings, {.sides = 14, .steps = 1}).Add(Ball({0, 0.036f, 0.02f}, {0.026f, 0.019f, 0.05f}, 0, 8));
  return OntoLeg(leg).Fill(BARE);
}

Shape BareHand() {
  Shape hand = Loft({{-0.358f, 0},
                     {-0.352f, 0.013f, 0.03f},
                     {-0.33f, 0.021f, 0.035f},
                     {-0.305f, 0.022f, 0.03f},
                     {-0.285f, 0.0205f, 0.0225f},
                     {-0.27f, 0.015f}},
                    {.sides = 14, .boxiness = 0.1f});
  const TubeStyle style{.sides = 8, .rows = 5};
  constexpr float LENGTHS[] = {0.026f, 0.034f, 0.038f, 0.034f};
  for (int finger = 0; finger < 4; ++finger) {
    // Fingers run from back to front, at z of -0.0225, -0.0075, 0.0075 and 0.0225. The factors of
    // z below fan them out, and the negative x bends their tips towards the palm.
    const float z = -0.0225f + 0.015f * finger, length = LENGTHS[finger];
    const Vec3 root{0.002f, -0.336f, z * 0.95f};
    hand.Add(Tube({root, root + Vec3(0, -length * 0.6f, z * 0.1f), root + Vec3(-0.008f, -length - 0.004f, z * 0.17f)},
                  {0.012f, 0.0102f, 0.009f}, style));
  }
  hand.Add(Tube({{-0.003f, -0.308f, 0.014f}, {-0.008f, -0.322f, 0.035f}, {-0.012f, -0.34f, 0.046f}},
                {0.015f, 0.0118f, 0.01f}, style));
  return OntoArm(hand).Fill(BARE.Outlined(0.5f));
}

Weights TorsoWeights(Vec3 p) {
  // A product, so a point must be both far out and high up to follow the clavicle; the neck and
  // the flanks stay with the spine.
  const float shoulder = Ramp(0.04f, 0.12f, std::abs(p.x)) * Ramp(0.78f, 0.86f, p.y);
  return HipWeights(p, 0.04f).Towards(Sided(p, "clavicle_L", "clavicle_R"), shoulder);
}

Weights ArmWeights(Vec3 p) {
  const float reach = Reach(p);
  return Weights::Of(Sided(p, "clavicle_L", "clavicle_R"))
      .Towards(Sided(p, "upperarm_L", "upperarm_R"), Ramp(-0.06f, 0.01f, reach))
      .Towards(Sided(p, "lowerarm_L", "lowerarm_R"), Ramp(ELBOW_REACH - 0.035f, ELBOW_REACH + 0.035f, reach))
      .Towards(Sided(p, "hand_L", "hand_R"), Ramp(WRIST_REACH - 0.015f, WRIST_REACH + 0.015f, reach));
}

Weights HandWeights(Vec3 p) {
  const float reach = Reach(p);
  // The thumb branches off towards the front, along a line that clears the first finger.
  const float thumb = Ramp(0.026f, 0.036f, p.z - 0.3f * std::max(reach - 0.325f, 0.0f));
  const std::string_view finger = p.z > 0.016f ? Sided(p, "index_L", "index_R")
                                  : p.z > 0    ? Sided(p, "middle_L", "middle_R")
                                               : Sided(p, "ring_L", "ring_R");
  // The thumb comes last because its points also count as index finger by their z. At its tip,
  // with z 0.046 and reach 0.34, the thumb's ramp is full and overrides that.
  return ArmWeights(p)
      .Towards(finger, Ramp(KNUCKLE_REACH - 0.008f, KNUCKLE_REACH + 0.016f, reach))
      .Towards(Sided(p, "thumb_L", "thumb_R"), thumb * Ramp(0.3f, 0.312f, reach));
}

Weights LegWeights(Vec3 p) {
  // Below 0.47 the spread shrinks to 1e-4, so the legs split sharply at the middle and neither
  // drags the other. It stays above zero to keep the ramp's range from being empty.
  return HipWeights(p, 1e-4f + 0.05f * Ramp(0.47f, 0.54f, p.y))
      .Towards(Sided(p, "calf_L", "calf_R"), Ramp(KNEE.y + 0.045f, KNEE.y - 0.045f, p.y))
      .Towards(Sided(p, "foot_L", "foot_R"), Ramp(ANKLE.y + 0.04f, ANKLE.y - 0.01f, p.y));
}

Weights SkirtWeights(Vec3 p) {
  // Cloth lags behind the thighs by the angle that it stands off them. On someone sitting it then lies on the lap, and
  // falls away on either side.
  const Vec2 fromHip{p.z, HIP.y - p.y};
  const float lap = 0.09f - 0.14f * Ramp(0.085f, 0.22f, std::abs(p.x));
  // Near the hip the quotient passes 1, where asin has no value, hence the clamp.
  const float touching = std::asin(Clamp(lap / glm::length(fromHip), -1.0f, 1.0f));
  const float clearance = glm::degrees(std::atan2(fromHip.x, std::max(fromHip.y, 0.0f)) - touching);
  // At x 0, y 0.33 and z 0.1 the cloth stands 26.6 degrees forward and touches at 23.7, so it
  // follows by about 0.97. With x at 0.22 the lap is -0.05, the clearance 39.5 degrees and the
  // share 0.56.
  const float following = Ramp(0.6f, 0.5f, p.y) * (1 - Clamp01(clearance / 90));

  const Weights thighs = Weights::Of("thigh_L").Towards("thigh_R", Ramp(-0.07f, 0.07f, p.x));
  const Weights calves = Weights::Of("calf_L").Towards("calf_R", Ramp(-0.09f, 0.09f, p.x));
  return SpineWeights(p).Towards(thighs, following).Towards(calves, 0.9f * Ramp(KNEE.y + 0.11f, KNEE.y - 0.06f, p.y));
}

}  // namespace Standin::Art
