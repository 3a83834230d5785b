// The mascot's face rig: 99 bones that lie on its head, and how each of face tracking's 51 shapes moves them. The model
// and the table "femaleBSData" are both made from this.
//
// The bones are children of "FaceBone", which is at the centre of the head, and all have its axes: x down, y forward,
// z to the left.

#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace Standin::Art {

inline constexpr Velmor::Vec3 MASCOT_HEAD_CENTRE{0, 1.09f, 0};
inline constexpr Velmor::Vec3 MASCOT_HEAD_RADII{0.255f, 0.2f, 0.205f};

// In the order of the table's columns.
std::span<const std::string_view> MascotFaceBones();

// A spot is a place on the face as seen from the front, measured from the centre of the head.
Velmor::Vec2 MascotSpot(std::string_view bone);
// Where a spot is on the head, from its centre.
Velmor::Vec3 OnMascotHead(Velmor::Vec2 spot);

// The neutral pose and the pose of each shape, in centimetres and right-handed axes.
std::string MascotFaceTable();

// The same face as the developers' replay reads it: a JSON object of tables by name, "mean" for the neutral pose and
// one for each shape, whose sideways shapes are "jaw_L" and the like. A table is {"exp": [...], "bone": [{BONE:
// {"translate_x": …, "rotate_x": …}}]}, and lists the bones that its shape moves.
std::string MascotShapeTables();

// A face tracker's frames, 25 to the second, with the weight of every shape by the tracker's names: a few seconds of
// talking, smiling and blinking. {"aiInfos": [{"face": {"faceBoneMap": {}, "expressionWeights": {...}}}]}.
std::string MascotFaceRecording();

}  // namespace Standin::Art
