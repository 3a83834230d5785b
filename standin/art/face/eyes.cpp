// An eye is three layers: the white with the iris on it, a ring of skin whose hole is the eye's opening, and the lashes
// along the hole's edge. Blinking closes the hole, so the iris is covered, never squashed.

#include <map>

#include "standin/art/face/features.h"
#include "standin/art/toolkit/simplify.h"

namespace Standin::Art {
namespace {

constexpr float WHITE_RADIUS = 0.055f;
constexpr float LID_RADIUS = 0.066f;
constexpr float FOREHEAD_LINE = EYE_SPOT.y + LID_RADIUS;

struct EyeDesign {
  float halfWidth;
  /// How far the lids reach above and below the corners.
  float upper, lower;
  /// How much higher the outer corner is than the middle.
  float tilt;
  float boxiness;
  Vec2 iris;
  float lashWidth;
  int flicks;
};

const std::map<std::string_view, EyeDesign> DESIGNS = {
    {"round", {0.046f, 0.046f, 0.036f, 0.001f, 0.17f, {0.038f, 0.0445f}, 0.0115f, 2}},
    {"bright", {0.0445f, 0.041f, 0.034f, 0.001f, 0.25f, {0.0355f, 0.042f}, 0.0095f, 0}},
    {"cat", {0.048f, 0.036f, 0.031f, 0.009f, 0.1f, {0.033f, 0.039f}, 0.0105f, 1}},
    {"gentle", {0.047f, 0.037f, 0.033f, -0.007f, 0.16f, {0.037f, 0.042f}, 0.01f, 1}},
};

/// How far each lid has gone towards the line on which they meet.
struct Lids {
  float upper = 0, lower = 0;
  /// How high that line arches: up in a smile, down in sleep.
  float arch = -0.014f;
  /// How much further the upper lid is closed at the nose than in the middle.
  float frown = 0;
};

Lids LidsFor(std::string_view expression, char side) {
  static const std::map<std::string_view, Lids> EXPRESSIONS = {
      {"eye_smile", {1, 1, 0.02f}},
      {"eye_hide", {1, 1, 0.003f}},
      {"eye_over", {-0.12f, -0.25f}},
      {"eye_close", {1, 1}},
      {"eye_close_all", {1, 1}},
      {"eye_half", {0.48f, 0.1f}},
      {"eye_serious", {.upper = 0.3f, .lower = 0.1f, .frown = 0.35f}},
      {"eye_gaze", {0.2f, 0.4f}},
      {"eye_downhalf", {0.05f, 0.6f, 0.02f}},
  };
  if (expression.ends_with(std::string{'_', side})) expression.remove_suffix(2);
  return EXPRESSIONS.contains(expression) ? EXPRESSIONS.at(expression) : Lids();
}

/// The avatar's right eye; the left one is its mirror image.
struct Eye {
  EyeDesign design;
  Lids lids;
  Detail detail;

  /// The opening's edge: the outer corner at 0 turns, the upper lid up to the inner corner at 0.5, then the lower lid.
  Vec2 Edge(float turns) const {
    const Vec2 round = Round(turns, design.boxiness);
    const bool isUpper = round.y > 0;
    const float open = round.y * (isUpper ? design.upper : design.lower);
    const float shut = lids.arch * (1 - round.x * round.x);
    const float closing = isUpper ? lids.upper - lids.frown * round.x : lids.lower;
    return EYE_SPOT + Vec2(round.x * design.halfWidth, round.x * design.tilt - 0.004f + glm::mix(open, shut, closing));
  }

  Shape White() const {
    Shape white = Patch(Segments(18, detail), detail == Detail::Full ? 2 : 1,
                        [](float u, float v) { return EYE_SPOT + Round(u, 0.3f) * (WHITE_RADIUS * v); });
    white.Fill({.slot = EYE_LAYER}).Shade([](Vec3 p) {
      return glm::mix(Vec3(1), Vec3(0.74f, 0.74f, 0.86f), Ramp(0, 0.045f, p.y - EYE_SPOT.y));
    });
    return white;
  }

  /// The picture has the iris's round edge. Its highlights are on the same side in both eyes.
  Shape Iris(char side) const {
    const Vec2 centre = EYE_SPOT + Vec2(-0.003f, 0.002f);
    const int cells = detail == Detail::Full ? 4 : 1;
    Shape iris =
        Patch(cells, cells, [&](float u, float v) { return centre + (Vec2(u, v) * 2.0f - 1.0f) * design.iris; });
    for (Vertex& vertex : iris.vertices) {
      vertex.uv = 0.5f + (SpotOf(vertex.position) - centre) / design.iris * Vec2(side == 'L' ? 0.5f : -0.5f, 0.5f);
    }
    return iris.Fill({.area = 1, .slot = EYE_LAYER}).Bind("BN_eye_R");
  }

  Shape Skin() const {
    return Patch(detail == Detail::Full ? 32 : 10, 2,
                 [&](float u, float v) { return glm::mix(Edge(u), EYE_SPOT + Round(u, 0.3f) * LID_RADIUS, v); });
  }

  Shape Lashes() const {
    const float width = design.lashWidth;
    const auto upperLid = [&](float t) { return Edge(glm::mix(0.0f, 0.485f, t)); };
    Shape lashes =
        Stroke(Segments(20, detail), upperLid, {width * 0.25f, width, width, width * 0.9f, width * 0.65f, 0.001f});
    for (int i = 0; i < design.flicks; ++i) {
      const Vec2 root = Edge(0.055f + 0.05f * i), reach = Vec2(0.019f - 0.003f * i, 0.005f + 0.005f * i);
      const auto flick = [&](float t) { return root + reach * Vec2(t, t * t); };
      lashes.Add(Stroke(Segments(4, detail), flick, {width * 0.9f, width * 0.55f, 0}));
    }
    return lashes.Fill(Ink(0x3b2429));
  }

  /// The lower lid's edge and the fold above the upper one.
  Shape Creases() const {
    const auto lowerLid = [&](float t) { return Edge(glm::mix(0.66f, 0.93f, t)); };
    const auto fold = [&](float t) { return Edge(glm::mix(0.2f, 0.41f, t)) + Vec2(-0.002f, 0.0115f); };
    Shape creases = Stroke(8, lowerLid, {0, 0.0018f, 0.002f, 0}).Fill(Ink(0x5a2c2c, 0.7f));
    return creases.Add(Stroke(6, fold, {0, 0.0016f, 0}).Fill(Ink(0x7a3830, 0.45f)));
  }

  Shape Whole(char side) const {
    Shape eye = White().Add(Iris(side)).Add(WithFaceMap(Skin()));
    if (detail == Detail::Full) eye.Add(Creases());
    return eye.Add(Lashes());
  }
};

Shape AtDetail(const Shape& skin, Detail detail, size_t lowBudget) {
  return detail == Detail::Full ? skin : Simplified(skin, lowBudget);
}

}  // namespace

Shape Eyes(std::string_view design, std::string_view expression, Detail detail) {
  const auto eye = [&](char side) { return Eye{DESIGNS.at(design), LidsFor(expression, side), detail}.Whole(side); };
  return eye('R').Add(OnTheLeft(eye('L')));
}

Shape SkinAroundEyes(Detail detail) {
  const Region eyes{[](Vec3 p) { return glm::distance(glm::abs(SpotOf(p)), EYE_SPOT) - (LID_RADIUS - 0.003f); }};
  return AtDetail(FaceSkin().Keep(Below(FOREHEAD_LINE)).Remove(eyes), detail, 110);
}

Shape Forehead(Detail detail) { return AtDetail(FaceSkin().Keep(Above(FOREHEAD_LINE)), detail, 16); }

}  // namespace Standin::Art
