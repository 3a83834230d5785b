/*
 * Describes the skull as a distance function, negative inside, and finds points of the face by
 * searching along a ray for where it turns zero. SkullShape meshes it once, and FaceSkin and
 * HeadSkin cut or extend copies of that mesh. Patch lays a grid of spots on the same surface,
 * Stroke bends a Patch along a line, and OnTheLeft mirrors the result. SkinAt derives normal,
 * colour and weights from the position alone, so separately made pieces agree where they meet.
 */
#include "standin/art/face/head.h"

#include "standin/art/figure/avatar_skeleton.h"
#include "standin/art/toolkit/simplify.h"

namespace Standin::Art {
namespace {

constexpr Vec2 NOSE_SPOT{0, 1.027f};

float Ellipsoid(Vec3 p, Vec3 centre, Vec3 radii) {
  const float scaled = glm::length((p - centre) / radii);
  // Zero on the surface and in general only an estimate elsewhere, though exact for a sphere: with
  // radius 0.1 and a point 0.15 from the centre, 1.5 * 0.5 / 15 = 0.05. The floor of 1e-6 keeps
  // the centre from dividing zero by zero.
  return scaled * (scaled - 1) / std::max(glm::length((p - centre) / (radii * radii)), 1e-6f);
}

/// Joins two distances with a fillet.
float Blend(float a, float b, float fillet) {
  // Distances further apart than the fillet are left alone. Equal ones dip by a quarter of it, so
  // with 0.04 the surface passes where both are still 0.01 away.
  const float overlap = std::max(fillet - std::abs(a - b), 0.0f) / fillet;
  return std::min(a, b) - overlap * overlap * fillet / 4;
}

/// The distance from the skull's surface: a round cranium, full cheeks and a button of a nose.
float Skull(Vec3 p) {
  const float cranium = Ellipsoid(p, {0, 1.125f, -0.005f}, {0.181f, 0.175f, 0.18f});
  const float cheeks = Ellipsoid(p, {0, 1.036f, 0.036f}, {0.152f, 0.098f, 0.131f});

  const float nose = Ellipsoid(p, {0, NOSE_SPOT.y, 0.168f}, {0.011f, 0.009f, 0.01f});
  return Blend(Blend(cranium, cheeks, 0.04f), nose, 0.01f);
}

Vec3 SurfaceFrom(Vec3 inside, Vec3 direction) {
  // Halving 0.3 twenty times leaves an error below a micrometre. The start must lie inside the
  // skull and the far end outside: the crown at 1.125 + 0.175 = 1.3 is 0.273 above the nose's
  // height, just within reach.
  float near = 0, far = 0.3f;
  for (int i = 0; i < 20; ++i) {
    const float middle = (near + far) / 2;
    (Skull(inside + direction * middle) < 0 ? near : far) = middle;
  }
  return inside + direction * near;
}

/// Leans towards the front, so that light falls evenly on the face and shadow keeps to its rim.
Vec3 SoftNormal(Vec3 p) {
  const auto slope = [&](Vec3 axis) { return Skull(p + axis * 0.002f) - Skull(p - axis * 0.002f); };
  const Vec3 normal = Unit({slope(AXIS_X), slope(AXIS_Y), slope(AXIS_Z)});
  return Unit(normal + AXIS_Z * (0.7f * Ramp(0, 0.16f, p.z)));
}

Paint Complexion(Vec3 p) {
  const Vec2 spot = glm::abs(SpotOf(p));
  const float cheek = Bump(glm::length((spot - Vec2(0.122f, 1.008f)) / Vec2(0.066f, 0.04f)));
  const float nose = Bump(glm::distance(spot, NOSE_SPOT) / 0.016f);
  const Vec3 underFringe = glm::mix(Vec3(1), Vec3(0.94f, 0.84f, 0.83f), Ramp(1.125f, 1.19f, p.y));
  return {.color = underFringe * glm::mix(Vec3(1), Vec3(1, 0.82f, 0.84f), std::max(cheek, nose * 0.7f)), .area = 1};
}

Weights FaceWeights(Vec3 p) {
  const std::string side = p.x < 0 ? "_L" : "_R";
  const auto bone = [](const std::string& name) -> const Bone& { return AvatarSkeleton()["BN_facAdJ_" + name]; };
  Weights weights = Weights::Of("head");
  // Each pull acts on the weights left by the earlier ones, so the order counts: the wide regions
  // come first and the tip of the nose last.
  const auto pull = [&](const std::string& name, float amount) {
    // The names built here are temporary, so the weights get the skeleton's own string, which
    // lasts.
    if (amount > 0) weights = weights.Towards(bone(name).name, amount);
  };

  // Paired bones let go at the middle of the face, where the other side takes over.
  const float offCentre = Ramp(0, 0.03f, std::abs(p.x));
  for (const char* name : {"Zygomatic", "cheek", "jaw", "buccinator", "chin"}) {
    pull(name + side, offCentre * Ramp(0.095f, 0.02f, glm::distance(p, bone(name + side).position)));
  }
  pull("chin_M", Ramp(0.065f, 0.02f, glm::distance(p, bone("chin_M").position)));

  const Vec2 spot = glm::abs(SpotOf(p));
  const float mouth = Ramp(1, 0.55f, glm::length((spot - MOUTH_SPOT) / Vec2(0.06f, 0.04f)));
  pull("mouth_M", mouth);
  pull("mouth" + side, mouth * Ramp(0, 0.026f, spot.x));
  pull("eye" + side, Ramp(0.082f, 0.055f, glm::distance(spot, EYE_SPOT)));
  pull("noseAll", Ramp(0.028f, 0.014f, glm::distance(spot, NOSE_SPOT)));
  pull("bridge", Bump(glm::length((spot - Vec2(0, 1.06f)) / Vec2(0.026f, 0.035f))));
  pull("nose", Ramp(0.016f, 0.004f, glm::distance(spot, NOSE_SPOT)));
  return weights;
}

Vertex SkinAt(Vec3 p) { return {p, SoftNormal(p), std::nullopt, Complexion(p), FaceWeights(p)}; }

Vec2 FaceMapUv(Vec3 p) { return (SpotOf(p) - FACE_MAP_AREA.Min()) / FACE_MAP_AREA.Size(); }

const Shape& SkullShape() {
  static const Shape skull = [] {
    // The grid crowds together at the nose.
    const auto crowd = [](float t) { return 0.3f * t + 0.7f * t * std::abs(t); };
    Shape dense = Sheet(72, 52, [&](float u, float v) {
      // Half way from the nose to the back of the head in grid columns, crowd(0.5) = 0.325 has
      // turned only 58.5 degrees.
      const float around = 180 * crowd(2 * u - 1), up = 90 * crowd(2 * v - 1);
      return SurfaceFrom({0, NOSE_SPOT.y, 0}, {Sin(around) * Cos(up), Sin(up), Cos(around) * Cos(up)});
    });
    for (Vertex& vertex : dense.vertices) vertex = SkinAt(vertex.position);
    return Simplified(dense, 1700);
  }();
  return skull;
}

Shape Ears() {
  constexpr Vec3 CENTRE{0.182f, 1.054f, 0.006f};
  Shape ear = Ball(Vec3(0), {0.027f, 0.033f, 0.014f}, 0, 14);
  const auto hollow = [](Vec3 p) { return p.z > 0 ? Bump(glm::length(Vec2(p) / Vec2(0.021f, 0.028f))) : 0; };
  ear.Fill(Area(1)).Shade([&](Vec3 p) { return glm::mix(Vec3(1, 0.96f, 0.95f), Vec3(0.95f, 0.7f, 0.68f), hollow(p)); });
  ear.Warp([&](Vec3 p) { return p - AXIS_Z * (0.009f * hollow(p)); });
  return ear.Turn(About(AXIS_Z, -14) * About(AXIS_Y, 46)).Move(CENTRE).Mirror().Bind("head");
}

/// A gleam on the bridge and a shadow under the tip are all that shows of the nose from the front.
Shape NoseMarks() {
  const auto down = [](float t) { return NOSE_SPOT + Vec2(0.002f, 0.022f - 0.015f * t); };
  const auto under = [](float t) { return NOSE_SPOT + Vec2(0.006f * (2 * t - 1), -0.004f - 0.008f * t * (1 - t)); };
  Shape gleam = Stroke(4, down, {0, 0.004f, 0.0048f, 0}).Fill(Ink(0xffffff, 0.5f)).Bind("BN_facAdJ_bridge");
  return gleam.Add(Stroke(6, under, {0, 0.0024f, 0}).Fill(Ink(0xa04a40, 0.45f)));
}

Shape Neck() {
  Shape neck =
      Loft({{0.86f, 0.05f, 0.04f}, {0.9f, 0.037f}, {0.94f, 0.036f}, {0.99f, 0.045f}}, {.sides = 14, .steps = 1});
  neck.Fill(Area(1)).Shade([](Vec3 p) { return glm::mix(Vec3(1), Vec3(0.9f, 0.76f, 0.76f), Ramp(0.87f, 0.94f, p.y)); });
  return neck.Bind([](Vec3 p) {
    return Weights::Of("chest").Towards("neck", Ramp(0.88f, 0.93f, p.y)).Towards("head", Ramp(0.92f, 0.98f, p.y));
  });
}

}  // namespace

Vec2 SpotOf(Vec3 position) { return {std::atan2(position.x, position.z) * HEAD_RADIUS, position.y}; }

Shape HeadSkin(Detail detail) {
  const Shape head = Shape(SkullShape()).Add(Ears()).Add(Neck());
  return detail == Detail::Full ? NoseMarks().Add(head) : Simplified(head, 360);
}

Shape WithFaceMap(Shape skin) {
  for (Vertex& vertex : skin.vertices) vertex.uv = FaceMapUv(vertex.position);
  return skin;
}

Shape FaceSkin() {
  return WithFaceMap(Shape(SkullShape()).Keep(InFront(0.085f)).Keep(Above(0.965f)).Keep(Below(1.2f)));
}

Shape Patch(int columns, int rows, const std::function<Vec2(float u, float v)>& spot) {
  Shape patch = Sheet(columns, rows, [&](float u, float v) {
    const Vec2 at = spot(u, v);
    // This undoes SpotOf: the ray leaves the head's axis at the spot's height and angle, so the
    // point it finds has the spot that was asked for.
    return SurfaceFrom(at.y * AXIS_Y, {std::sin(at.x / HEAD_RADIUS), 0, std::cos(at.x / HEAD_RADIUS)});
  });
  // SkinAt replaces the whole vertex and clears its texture coordinates, so those can be set only
  // afterwards.
  for (Vertex& vertex : patch.vertices) vertex = SkinAt(vertex.position);
  return patch;
}

Shape Stroke(int segments, const std::function<Vec2(float t)>& line, const std::vector<float>& widths) {
  return Patch(segments, 1, [&](float t, float across) {
    // Near the ends the span is cut short but never empty. The line must not be at the same point
    // at both ends of the span, as a zero vector has no direction to normalize.
    const Vec2 along = glm::normalize(line(std::min(t + 0.02f, 1.0f)) - line(std::max(t - 0.02f, 0.0f)));
    return line(t) + Vec2(-along.y, along.x) * (Spline(widths, t) * (across - 0.5f));
  });
}

Shape OnTheLeft(Shape feature) {
  for (Vertex& vertex : feature.Scale({-1, 1, 1}).vertices) {
    // Skin takes the left half of the make-up map, whereas the iris keeps the coordinates it was
    // given.
    if (vertex.paint.slot == SKIN_LAYER) vertex.uv = FaceMapUv(vertex.position);
    for (auto& [bone, share] : vertex.weights.influences) {
      if (bone.ends_with("_R")) bone = AvatarSkeleton()[std::string(bone.substr(0, bone.size() - 1)) + "L"].name;
    }
  }
  return feature;
}

}  // namespace Standin::Art
