/*
 * Turns places on the scalp into points, and builds locks, the undercoat and the skin weights from
 * them. OnScalp is the ground for the rest: Comb walks along it from root to tip and wraps a flat
 * tube round the path, and CombRow repeats Comb along an arc. Strand takes a free path instead.
 * UnderCap works on finished hair and presses it down to fit beneath a cap.
 */
#include "standin/art/wardrobe/scalp.h"

namespace Standin::Art {
namespace {

constexpr Paint HAIR = MAIN.Glossy().Outlined(0.8f);

/// Away from the head, or below it from the curtain that long hair makes.
Vec3 Outwards(Vec3 p) {
  // Below the centre only 15% of the vertical offset counts, so low hair faces sideways rather
  // than down.
  const Vec3 offset = p - SCALP_CENTRE;
  return Unit({offset.x, offset.y > 0 ? offset.y : 0.15f * offset.y, offset.z});
}

}  // namespace

Vec3 OnScalp(float around, float up, float lift, float hang) {
  if (up > 0) hang = 0;
  // Both forms give a spread of 1 and a height of 0 at the brows, so `hang` causes no step there.
  // At -90 degrees they part: without hang the point is at the bottom of the skull, with full hang
  // it is still a whole radius out and 1.57 radii down.
  const float spread = glm::mix(Cos(std::max(up, -90.0f)), 1.0f, hang);
  const float height = glm::mix(Sin(std::max(up, -90.0f)), glm::radians(up), hang);
  // Hair piles up on the crown.
  const Vec3 radii = SCALP_RADII + lift + AXIS_Y * (0.03f * Ramp(10, 90, up));
  return SCALP_CENTRE + Vec3(Sin(around) * spread, height, Cos(around) * spread) * radii;
}

Shape Undercoat() {
  // From the forehead round to the nape, every 15 degrees. It goes up over the ear.
  static const std::vector<float> HAIRLINE = {34, 34, 32, 26, 12, -12, -12, -30, -46, -54, -58, -60, -60};
  Shape coat = Sheet(36, 8, [](float u, float v) {
    const float around = 360 * u - 180;
    // The lowest row lies almost on the scalp, which closes the edge of the coat along the
    // hairline.
    return OnScalp(around, glm::mix(Spline(HAIRLINE, std::abs(around) / 180), 90.0f, v), v > 0 ? 0.009f : 0.001f,
                   0.08f);
  });
  return coat.Fill(HAIR.Shaded(0.82f).Glossy(0));
}

Shape Comb(const Lock& lock) {
  // A row for every 10 degrees, or 7 for a wavy lock, and five more: 19 from 86 down to -60.
  // `rootUp` must lie above `up`.
  const int rows = static_cast<int>((lock.rootUp - lock.up) / (lock.wave > 0 ? 7 : 10)) + 5;
  const float taperLength = glm::mix(46.0f, 8.0f, lock.bluntness), taperCurve = glm::mix(0.85f, 0.45f, lock.bluntness);
  Path path;
  std::vector<float> radii;
  for (int row = 0; row <= rows; ++row) {
    // Rows lie closer together at the tip.
    const float t = 1 - std::pow(1 - static_cast<float>(row) / rows, 1.35f);
    const float up = glm::mix(lock.rootUp, lock.up, t);
    // Reaches its full volume about a third of the way down. The fifth power holds the change to
    // `tipLift` back until the end; halfway along just 3% of it is felt.
    const float lift =
        glm::mix(0.006f, lock.volume, Ramp(-0.1f, 0.35f, t)) + (lock.tipLift - lock.volume) * std::pow(t, 5.0f);
    const float wave = lock.wave * Sin(up * 4.5f) * Ramp(0, -30, up);
    path.push_back(OnScalp(lock.around - lock.sweep * (1 - t * t) + wave * 200, up, lift + wave, lock.hang));
    // The width shrinks to nothing over the last 46 degrees of a pointed lock, or the last 8 of a
    // blunt one.
    const float taper = std::pow(Sin(90 * Clamp01((up - lock.up) / taperLength)), taperCurve);
    radii.push_back(lock.width * taper * glm::mix(0.35f, 1.0f, Ramp(0, 45, lock.rootUp - up)));
  }
  Shape shape = Tube(path, radii, {.rows = rows, .flatness = 0.4f, .facing = Outwards});

  // Each lock keeps a little of its own roundness, but the hair is lit as one mass, and is darker underneath.
  const float tone = 0.97f + 0.03f * Jitter(static_cast<int>(lock.around * 7 + lock.up));
  for (Vertex& vertex : shape.vertices) {
    // Measured before the normal is bent below, so it still tells the lock's own outer side from
    // its inner one.
    const float outside = glm::dot(vertex.normal, Outwards(vertex.position));
    vertex.paint = HAIR.Shaded(tone * glm::mix(0.8f, 1.0f, Ramp(-0.3f, 0.95f, outside)));
    vertex.paint.gloss = Ramp(-0.2f, 0.3f, outside);
    if (outside < -0.3f) vertex.prominence = 0.2f;
    vertex.normal = Unit(vertex.normal + Outwards(vertex.position) * (0.7f * Ramp(-0.6f, 0.4f, outside)));
  }
  return shape;
}

Shape CombRow(const Arc& arc, const Lock& lock) {
  Shape row;
  for (int i = 0; i < arc.count; ++i) {
    Lock next = lock;
    // Needs a count of at least 2, as the ends of the arc are places too.
    next.around = glm::mix(arc.from, arc.to, static_cast<float>(i) / (arc.count - 1));
    next.up += arc.ragged * Jitter(i + arc.count);
    // Neighbours lie 4 mm apart in depth, so that they overlap cleanly.
    next.volume += i % 2 == 0 ? 0.002f : -0.002f;
    row.Add(Comb(next));
  }
  return row;
}

Shape Strand(const Path& path, const std::vector<float>& radii, float flatness) {
  const int rows = 4 * static_cast<int>(path.size());
  const float tone = 0.97f + 0.03f * Jitter(static_cast<int>(path.back().z * 1000));
  return Tube(path, radii, {.rows = rows, .flatness = flatness}).Fill(HAIR.Shaded(tone));
}

Weights HairWeights(Vec3 p) {
  const bool left = p.x < 0;
  // Nothing near the middle or above 1.16, so hair on top stays with the head.
  const float beside = Ramp(0.04f, 0.14f, std::abs(p.x)) * Ramp(1.16f, 1.05f, p.y);
  return Weights::Of("head")
      .Towards(left ? "Hair_Side_L_01" : "Hair_Side_R_01", beside * Ramp(-0.04f, 0.04f, p.z))
      .Towards(left ? "Hair_Back_BL_01" : "Hair_Back_BR_01", beside * Ramp(0.02f, -0.08f, p.z))
      .Towards("chest", 0.8f * Ramp(0.95f, 0.75f, p.y));
}

Shape UnderCap(Shape hair) {
  const Vec3 capUp = About(AXIS_X, -CAP_TILT) * AXIS_Y;
  const Vec3 rim = SCALP_CENTRE + capUp * CAP_RIM_HEIGHT;
  hair.Remove(Beyond(rim + capUp * 0.025f, capUp));
  for (Vertex& vertex : hair.vertices) {
    const Vec3 offset = vertex.position - SCALP_CENTRE;
    const float lift = (glm::length(offset / SCALP_RADII) - 1) * HEAD_RADIUS;
    // Squeezes the lift so that it stays below 24 mm however thick the hair is: 35 mm becomes
    // about 18. This applies in full from 25 mm below the rim upwards, and fades out 90 mm below
    // it.
    const float excess = std::max(lift, 0.0f) - 0.024f * std::tanh(std::max(lift, 0.0f) / 0.035f);
    vertex.position -= Unit(offset) * (excess * Ramp(-0.09f, -0.025f, glm::dot(vertex.position - rim, capUp)));
  }
  return hair;
}

}  // namespace Standin::Art
