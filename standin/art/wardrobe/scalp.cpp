#include "standin/art/wardrobe/scalp.h"

namespace Standin::Art {
namespace {

constexpr Paint kHair = kMain.Glossy().Outlined(0.8f);

// Away from the head, or below it from the curtain that long hair makes.
Vec3 Outwards(Vec3 p) {
  const Vec3 offset = p - kScalpCentre;
  return Unit({offset.x, offset.y > 0 ? offset.y : 0.15f * offset.y, offset.z});
}

}  // namespace

Vec3 OnScalp(float around, float up, float lift, float hang) {
  if (up > 0) hang = 0;
  const float spread = glm::mix(Cos(std::max(up, -90.0f)), 1.0f, hang);
  const float height = glm::mix(Sin(std::max(up, -90.0f)), glm::radians(up), hang);
  return kScalpCentre + Vec3(Sin(around) * spread, height, Cos(around) * spread) * (kScalpRadii + lift);
}

Shape Undercoat() {
  // From the forehead round to the nape, every 15 degrees. It goes up over the ear.
  static const std::vector<float> kHairline = {36, 36, 34, 30, 20, -4, -6, -14, -34, -44, -48, -50, -50};
  Shape coat = Sheet(36, 8, [](float u, float v) {
    const float around = 360 * u - 180;
    return OnScalp(around, glm::mix(Spline(kHairline, std::abs(around) / 180), 90.0f, v), v > 0 ? 0.009f : 0.001f,
                   0.2f);
  });
  return coat.Fill(kHair.Shaded(0.78f).Glossy(0));
}

Shape Comb(const Lock& lock) {
  const int rows = static_cast<int>((lock.rootUp - lock.up) / (lock.wave > 0 ? 8 : 10)) + 3;
  Path path;
  for (int row = 0; row <= rows; ++row) {
    const float t = static_cast<float>(row) / rows;
    const float up = glm::mix(lock.rootUp, lock.up, t);
    const float lift = Spline<float>({0.002f, lock.volume * 0.85f, lock.volume, lock.volume, lock.tipLift}, t);
    const float wave = lock.wave * Sin(up * 6) * Ramp(0, -30, up);
    path.push_back(OnScalp(lock.around - lock.sweep * (1 - t * t) + wave * 200, up, lift + wave, lock.hang));
  }
  std::vector<float> radii = {0.3f, 0.7f, 0.95f, 1, 0.95f, 0.7f + 0.25f * lock.bluntness, lock.bluntness};
  for (float& radius : radii) radius *= lock.width;
  Shape shape = Tube(path, radii, {.rows = rows, .flatness = 0.4f, .facing = Outwards});

  // Each lock keeps a little of its own roundness, but the hair is lit as one mass, and is darker underneath.
  const float tone = 0.97f + 0.03f * Jitter(static_cast<int>(lock.around * 7 + lock.up));
  for (Vertex& vertex : shape.vertices) {
    const float outside = glm::dot(vertex.normal, Outwards(vertex.position));
    vertex.paint = kHair.Shaded(tone * glm::mix(0.72f, 1.0f, Ramp(-0.7f, 0.9f, outside)));
    vertex.normal = Unit(vertex.normal + Outwards(vertex.position) * (0.7f * Ramp(-0.6f, 0.4f, outside)));
  }
  return shape;
}

Shape CombRow(Lock lock, float last, int count, float ragged) {
  Shape row;
  for (int i = 0; i < count; ++i) {
    Lock next = lock;
    next.around = glm::mix(lock.around, last, static_cast<float>(i) / (count - 1));
    next.up += ragged * Jitter(i + count);
    next.volume += i % 2 == 0 ? 0.002f : -0.002f;
    row.Add(Comb(next));
  }
  return row;
}

Shape Strand(const Path& path, const std::vector<float>& radii, float flatness) {
  const int rows = 3 * static_cast<int>(path.size());
  return Tube(path, radii, {.rows = rows, .flatness = flatness}).Fill(kHair.Shaded(0.97f + 0.03f * Jitter(rows)));
}

Weights HairWeights(Vec3 p) {
  const bool left = p.x < 0;
  const float beside = Ramp(0.04f, 0.14f, std::abs(p.x)) * Ramp(1.16f, 1.05f, p.y);
  return Weights::Of("head")
      .Towards(left ? "Hair_Side_L_01" : "Hair_Side_R_01", beside * Ramp(-0.04f, 0.04f, p.z))
      .Towards(left ? "Hair_Back_BL_01" : "Hair_Back_BR_01", beside * Ramp(0.02f, -0.08f, p.z))
      .Towards("chest", 0.8f * Ramp(0.95f, 0.75f, p.y));
}

Shape UnderCap(Shape hair) {
  const Vec3 capUp = About(kX, -kCapTilt) * kY;
  const Vec3 rim = kScalpCentre + capUp * kCapRimHeight;
  hair.Remove(Beyond(rim + capUp * 0.025f, capUp));
  for (Vertex& vertex : hair.vertices) {
    const Vec3 offset = vertex.position - kScalpCentre;
    const float lift = (glm::length(offset / kScalpRadii) - 1) * kHeadRadius;
    const float excess = std::max(lift, 0.0f) - 0.024f * std::tanh(std::max(lift, 0.0f) / 0.035f);
    vertex.position -= Unit(offset) * (excess * Ramp(-0.06f, -0.005f, glm::dot(vertex.position - rim, capUp)));
  }
  return hair;
}

}  // namespace Standin::Art
