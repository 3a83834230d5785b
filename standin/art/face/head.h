// The head's surface, and how to draw on it. A place on the face is a "spot": how far round the head it is from the
// nose, towards the avatar's right, and how high above the ground, both in metres.

#pragma once

#include "standin/art/toolkit/primitives.h"

namespace Standin::Art {

inline constexpr Vec2 EYE_SPOT{0.087f, 1.066f};
inline constexpr Vec2 BROW_SPOT{0.085f, 1.137f};
inline constexpr Vec2 MOUTH_SPOT{0, 0.993f};
// What the make-up and sticker maps cover.
inline constexpr Rect FACE_MAP_AREA{-0.2f, 0.9f, 0.4f, 0.4f};

// Paint slots of the face's meshes.
enum FaceLayer { SKIN_LAYER, LINE_LAYER, EYE_LAYER };

// The paint of lashes, brows and lips. Its gloss stands for its opacity.
constexpr Paint Ink(uint32_t color, float opacity = 1) {
  return {.color = Rgb(color), .gloss = opacity, .slot = LINE_LAYER};
}

// The face is drawn line by line, so its low level of detail is modelled too instead of being simplified.
enum class Detail { Full, Low };

// How many segments a line gets that would have `full` at full detail.
inline int Segments(int full, Detail detail) { return detail == Detail::Full ? full : std::max(full / 3, 2); }

Vec2 SpotOf(Vec3 position);

// The skull with its nose, ears and neck.
Shape HeadSkin(Detail detail);

// Gives skin the texture coordinates of the make-up and sticker maps.
Shape WithFaceMap(Shape skin);
// The front of the skull once more, with those coordinates.
Shape FaceSkin();

// A piece of the face's surface, painted as its skin is and bound to the bones that move it.
Shape Patch(int columns, int rows, const std::function<Vec2(float u, float v)>& spot);

// A brush stroke along `line`, from t = 0 to 1, whose width goes smoothly through `widths`.
Shape Stroke(int segments, const std::function<Vec2(float t)>& line, const std::vector<float>& widths);

// The mirror image of something drawn on the right of the face, bound to the left side's bones.
Shape OnTheLeft(Shape feature);

}  // namespace Standin::Art
