#include <map>

#include "standin/art/face/features.h"

namespace Standin::Art {
namespace {

constexpr float SIZE = 1.15f;

struct Lips {
  float halfWidth = 0.021f;
  /// How much higher the corners are than the middle.
  float leftCorner = 0.007f, rightCorner = 0.007f;
  /// How far each lip is from where it lies when the mouth is shut.
  float upper = 0, lower = 0;
  /// The share of the opening that is teeth.
  float teeth = 0.2f;
  float wobble = 0;

  /// From the left corner at u = 0 to the right one, and from the upper lip at v = 0 to the lower one. `margin` widens
  /// the opening all round.
  Vec2 At(float u, float v, float margin = 0) const {
    const float x = -Cos(180 * u), fullness = Sin(180 * u);
    const float line = (x < 0 ? leftCorner : rightCorner) * x * x + wobble * Cos(400 * x);
    const float rim = margin * std::min(fullness * 3, 1.0f);
    const float opening = glm::mix(upper * fullness + rim, -lower * fullness - rim, v);
    return MOUTH_SPOT + Vec2(x * (halfWidth + margin), line + opening) * SIZE;
  }
};

const std::map<std::string_view, Lips> EXPRESSIONS = {
    {"face_yun", {0.026f, 0, 0, 0.002f, 0.003f, 0.01f, 0.0025f}},
    {"face_upL", {.leftCorner = 0.014f}},
    {"face_upR", {.rightCorner = 0.014f}},
    {"face_talk", {0.018f, 0.004f, 0.004f, 0.004f, 0.014f}},
    {"face_surprise", {0.016f, -0.003f, -0.003f, 0.009f, 0.021f, 0.12f}},
    {"face_smile", {0.028f, 0.009f, 0.009f, 0.005f, 0.021f}},
    {"face_o", {0.01f, -0.002f, -0.002f, 0.007f, 0.011f, 0.01f}},
    {"face_i", {0.031f, 0.008f, 0.008f, 0.004f, 0.009f, 0.99f}},
    {"face_boo", {0.011f, -0.005f, -0.005f}},
    {"face_angry_L", {.leftCorner = -0.007f}},
    {"face_angry_R", {.rightCorner = -0.007f}},
};

Shape Draw(const Lips& lips, Detail detail) {
  const auto layer = [&](uint32_t color, const std::function<Vec2(float, float)>& spot) {
    return Patch(Segments(18, detail), 1, spot).Fill(Ink(color));
  };
  Shape mouth = layer(0x6b2a33, [&](float u, float v) { return lips.At(u, v, 0.0014f); });
  const auto tongue = [&](float u, float v) {
    return lips.At(glm::mix(0.22f, 0.78f, u), 1 - (1 - v) * 0.5f * std::sqrt(std::abs(Sin(180 * u))));
  };
  const auto teeth = [&](float u, float v) { return lips.At(glm::mix(0.12f, 0.88f, u), v * lips.teeth); };
  return mouth.Add(layer(0xf28b8f, tongue)).Add(layer(0xffffff, teeth));
}

}  // namespace

Shape Mouth(std::string_view expression, Detail detail) {
  Shape mouth = Draw(EXPRESSIONS.contains(expression) ? EXPRESSIONS.at(expression) : Lips(), detail);
  // A shut mouth has no room for teeth or a tongue, and would be left without triangles for them.
  mouth.triangles = Draw(EXPRESSIONS.at("face_talk"), detail).triangles;
  return mouth;
}

}  // namespace Standin::Art
