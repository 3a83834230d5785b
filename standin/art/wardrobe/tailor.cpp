/*
 * Builds the parts of clothes from lofted rings, bent sheets and cut copies of other cloth, and
 * joins them with bone weights. Tops start from Bodice, which takes its rings from Fit::At;
 * panels, prints and buttons are then laid on that surface by cutting it or by casting rays at it.
 * Sleeves are made for one arm, and Sew mirrors them and binds them together with the body. Skirts
 * go another way: Skirt shapes the cloth, and Lined binds it and closes it from below.
 */
#include "standin/art/wardrobe/tailor.h"

namespace Standin::Art {
namespace {

constexpr float TORSO_BOXINESS = 0.12f;

Ring Grown(Ring ring, float wider, float higher = 0) {
  return {ring.y + higher, ring.width + wider, ring.depth + wider, ring.z};
}

/// A sleeve's rings go on over the shoulder, which is a ball around the joint so that it turns without a gap.
Shape Sleeve(std::vector<Ring> rings, float shoulder) {
  // Callers list their rings up the arm and end below 0, the height of the joint, because these
  // follow on from there. The first two lie on the ball, as the squares of 0.7 and 0.72 add up to
  // about 1.
  rings.insert(rings.end(), {{0, shoulder}, {0.7f * shoulder, 0.72f * shoulder}, {1.05f * shoulder, 0}});
  Shape sleeve = Loft(rings, {.sides = 18, .steps = 3});
  // Its top is pressed down to carry on the slope from the neck.
  return OntoArm(sleeve).Warp([](Vec3 p) {
    const float excess = p.y - (0.878f - 0.2f * (p.x - 0.06f));
    // Rounds off what stands above the slope instead of cutting it flat: an excess of 0.02 keeps
    // 0.015, and none keeps more than 0.02.
    return p - AXIS_Y * (excess > 0 ? excess - 0.02f * std::tanh(excess / 0.02f) : 0);
  });
}

Shape Cuff(float reach, float radius, float height) {
  Shape cuff = Band({-reach, radius}, height, 16);
  return OntoArm(cuff);
}

Shape ArmFrom(float reach) { return BareArm().Keep(Beyond(SHOULDER + ARM_DIRECTION * reach, ARM_DIRECTION)); }

/// How far above its hem a skirt is closed.
constexpr float LINING_RISE = 0.012f;

/// Goes with the hem at its edge, and with the legs where they pass through it.
Shape Underside(const Path& hem) {
  constexpr int ROWS = 4;
  const int columns = static_cast<int>(hem.size());
  Shape underside = Sheet(columns, ROWS, [&](float u, float v) {
    const Vec3 edge = hem[RoundToInt(u * columns) % columns];
    const Vec3 middle{Clamp(edge.x, -HIP.x, HIP.x), edge.y, 0};
    return glm::mix(edge, middle, v) + AXIS_Y * (LINING_RISE * Ramp(0, 0.5f, v));
  });
  underside.TurnInsideOut();
  for (int i = 0; Vertex & vertex : underside.vertices) {
    // Each row has one vertex more than there are columns, as the seam is doubled. Row 0 at the
    // hem follows the skirt alone; from 0.55 inwards, which here means the last two rows, only the
    // legs count.
    const int row = i++ / (columns + 1);
    const float inwards = static_cast<float>(row) / ROWS;
    vertex.weights = SkirtWeights(vertex.position).Towards(LegWeights(vertex.position), Ramp(0, 0.55f, inwards));
    // Lit as one flat piece, however it creases.
    vertex.normal = -AXIS_Y;
  }
  return underside;
}

/// A leg that presses through a skirt shows these instead of skin.
Shape UnderShorts(float from) {
  Shape leg = BareLeg().Inflate(0.005f).Keep(Above(from));
  return leg.Mirror().Bind(LegWeights);
}

}  // namespace

Ring Fit::At(float y) const {
  // The ease fades out towards the neck: nothing at 0.925, all of it at 0.84 and below. The flare
  // grows from 0.82 down to the hem, where a Blouse gets 0.009 + 0.012 = 0.021 of room.
  return TorsoRing(gender, y, ease * Ramp(0.925f, 0.84f, y) + flare * InverseLerp(0.82f, hem, y));
}

Shape Bodice(const Fit& fit) {
  constexpr int ROWS = 26;
  std::vector<Ring> rings = {{fit.hem + 0.01f, 0}, Grown(fit.At(fit.hem), -0.012f), Grown(fit.At(fit.hem), -0.003f)};
  for (int row = 0; row <= ROWS; ++row) {
    // Rows lie closer together on the shoulders.
    const float t = static_cast<float>(row) / ROWS;
    // Both ends stay in place, while the step shrinks to 0.15 of an even one at the neck. It never
    // reaches zero, so the rows cannot cross.
    rings.push_back(fit.At(glm::mix(fit.hem + 0.005f, NECKLINE, t + 0.85f * t * t * (1 - t))));
  }
  return Loft(rings, {.sides = 48, .steps = 1, .boxiness = TORSO_BOXINESS}).Fill(MAIN);
}

Shape Band(Ring ring, float height, int sides) {
  // Both rims turn inwards but stay open. The height has to be more than 0.01, or the two middle
  // rings would change places.
  return Loft({Grown(ring, -0.014f, 0.003f), Grown(ring, -0.004f), Grown(ring, 0, 0.005f),
               Grown(ring, 0.0005f, height - 0.005f), Grown(ring, -0.004f, height), Grown(ring, -0.014f, height)},
              {.sides = sides, .steps = 1, .boxiness = TORSO_BOXINESS});
}

Shape Waistband(const Fit& fit, float height) {
  return Band(TorsoRing(fit.gender, fit.hem - height * 0.6f, std::max(fit.ease - 0.003f, 0.013f)), height, 32);
}

Shape Neckband(float thickness) {
  Path loop;
  for (const Vec2& p : Oval({0.041f + thickness / 2, 0.04f + thickness / 2}))
    loop.emplace_back(p.x, 0.899f - 0.16f * p.y, p.y);
  return Piping(loop, thickness, 20);
}

Shape ShortSleeve(const Paint& hem) {
  Shape sleeve = Sleeve({{-0.1f, 0.02f}, {-0.104f, 0.041f}, {-0.095f, 0.046f}, {-0.05f, 0.044f}}, 0.04f).Fill(MAIN);
  return sleeve.Add(Cuff(0.11f, 0.048f, 0.016f).Fill(hem)).Add(ArmFrom(0.085f));
}

Shape PuffSleeve(const Paint& cloth, const Paint& hem) {
  Shape sleeve = Sleeve({{-0.082f, 0.03f}, {-0.07f, 0.046f}, {-0.036f, 0.054f}}, 0.044f).Fill(cloth);
  return sleeve.Add(Cuff(0.094f, 0.039f, 0.016f).Fill(hem)).Add(ArmFrom(0.075f));
}

Shape LongSleeve(float radius, const Paint& cloth, const Paint& cuff) {
  const float shoulder = glm::mix(0.04f, radius, 0.3f);
  const Shape sleeve = Sleeve({{-0.264f, 0.024f},
                               {-0.252f, glm::mix(0.03f, radius, 0.6f)},
                               {-0.21f, radius},
                               {-0.14f, radius * 0.97f},
                               {-0.06f, glm::mix(shoulder, radius, 0.5f)}},
                              shoulder)
                           .Fill(cloth);
  return Cuff(0.287f, 0.031f, 0.034f).Fill(cuff).Add(sleeve);
}

Garment Sew(Shape body, Shape sleeve) {
  // The soft shadows of the head and the arms.
  body.Shade([](Vec3 p) {
    const float underChin = Ramp(0.83f, 0.9f, p.y) * Ramp(0.11f, 0.05f, std::abs(p.x));
    const float underArm = Ramp(0.075f, 0.125f, std::abs(p.x)) * Bump((p.y - 0.75f) / 0.14f);
    return 1.0f - Vec3(0.08f, 0.09f, 0.06f) * (underChin + underArm);
  });
  // Each part is bound before they are joined, because Bind covers the whole shape. The sleeve is
  // mirrored first, so that the weights come from the positions on both sides.
  return {body.Bind(TorsoWeights).Add(sleeve.Mirror().Bind(ArmWeights))};
}

Shape Skirt(Ring waist, const SkirtCut& cut) {
  // Down to here it hugs the hips, so that tops can hang over it.
  const float flareFrom = waist.y - 0.035f;
  // Whole groups of columns let the pattern meet itself at the seam. A pleat runs through -1,
  // -0.33, 0.33, 1 and a fold through 1, 0.5, -0.5, -1, -0.5, 0.5.
  const int columns = cut.folds * (cut.pleated ? 4 : 6);
  // From -1 in a fold to 1 on its ridge. A pleat rises slowly and drops at once.
  const auto ridge = [&](int column) { return cut.pleated ? column % 4 / 1.5f - 1 : Cos(60.0f * column); };
  const auto fallen = [&](float y) { return InverseLerp(flareFrom, cut.hem, y); };

  Shape skirt = Sheet(columns, 12, [&](float u, float v) {
    const float y = glm::mix(cut.hem, waist.y, v), t = fallen(y);
    // Blends a straight cone with a quarter circle. Halfway down these give 0.5 and 0.87, so a
    // fullness of 0.5 gives 0.68.
    const float spread = glm::mix(t, std::sqrt(t * (2 - t)), cut.fullness);
    const Vec2 hip = Vec2(waist.depth, waist.width) + 0.2f * (waist.y - std::max(y, flareFrom));
    const float folding = 1 + cut.foldDepth * t * ridge(RoundToInt(u * columns));
    const Vec2 radii = glm::mix(hip, Vec2(0.88f, 1) * cut.radius, spread) * folding;
    const Vec2 around = Round(u, TORSO_BOXINESS * (1 - t)) * radii;
    return Vec3(around.y, y, around.x);
  });
  for (int i = 0; Vertex & vertex : skirt.vertices) {
    const float depth = (1 - ridge(i++ % (columns + 1))) * std::sqrt(fallen(vertex.position.y));
    vertex.paint = MAIN.Shaded(1 - depth * cut.foldDepth * (cut.pleated ? 2 : 0.9f));
  }
  return skirt;
}

Shape Lined(Shape skirt, const Path& hem) {
  const float y = hem[0].y + LINING_RISE;
  Shape inside = Underside(hem).Add(UnderShorts(y)).Fill(MAIN.Shaded(0.8f).Outlined(0));
  // The cloth is bound before the inside is added, which already has weights of its own that must
  // survive.
  return skirt.Bind(SkirtWeights).Add(inside);
}

Shape Panel(const Shape& ground, const Region& region, const Paint& paint, float lift) {
  const Shape cloth = Shape(ground).Keep(region);
  Shape panel = Shape(cloth).Inflate(lift);
  for (const Path& border : Shape(cloth).Inflate(lift - 0.002f).Borders()) {
    if (Length(border) > 0.05f) panel.Add(Piping(border, 0.0028f, static_cast<int>(Length(border) / 0.007f)));
  }
  return panel.Fill(paint.Outlined(0.6f));
}

Vec3 PointOn(const Shape& ground, Vec2 at, float lift, float side) {
  // The ray starts one unit in front of the middle plane, or behind it, and a miss makes value()
  // throw. So `at` must lie within the outline of the ground.
  const Vertex hit = ground.Hit({at, side}, -side * AXIS_Z).value();
  return hit.position + hit.normal * lift;
}

Shape Print(const Shape& ground, const Figure& figure, Vec2 at, const Paint& paint, float thickness) {
  // Flat prints have no outline; pockets and badges do.
  const Paint edged = paint.Outlined(thickness > 0.003f ? 0.6f : 0);
  return Applique(Cushion(figure, thickness).Move(AXIS_Z * 0.0012f), ground, {at, 0}).Fill(edged);
}

Shape Buttons(const Shape& ground, const std::vector<Vec2>& places, const Paint& paint, float radius) {
  Shape buttons;
  for (const Vec2& at : places) buttons.Add(Ball(PointOn(ground, at, 0.001f), {radius, radius, radius * 0.6f}, 0, 10));
  return buttons.Fill(paint.Outlined(0.4f));
}

Shape Bow(Vec3 centre, float size, const Paint& paint) {
  const TubeStyle ribbon{.sides = 10, .rows = 5, .flatness = 0.42f, .facing = [](Vec3) { return AXIS_Z; }};
  Shape bow = Tube({{0.05f, 0, 0}, {0.5f, 0.08f, 0.02f}, {0.9f, 0.12f, -0.05f}}, {0.12f, 0.36f, 0.44f}, ribbon);
  bow.Add(Tube({{0.05f, -0.05f, -0.03f}, {0.28f, -0.5f, 0}, {0.45f, -0.95f, 0}}, {0.1f, 0.17f, 0.2f}, ribbon));
  bow.Mirror().Fill(paint.Outlined(0.6f)).Add(Ball(AXIS_Z * 0.08f, Vec3(0.22f), 0.2f, 10).Fill(paint.Shaded(0.92f)));
  // Scaled while still at the origin, since scaling after the move would shift the centre too.
  return bow.Scale(Vec3(size)).Move(centre);
}

}  // namespace Standin::Art
