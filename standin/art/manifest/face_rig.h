// What can be changed about a face: its blend shapes, its sliders, and the hair that follows the cheeks.

#pragma once

#include <string_view>

#include "avatar/records/face_config.h"
#include "avatar/records/face_data.h"

namespace Standin::Art {

const Kivo::FaceConfig& FaceRig();

// The slider values that a face, nose or mouth shape sets. Throws std::out_of_range for an unknown design.
Kivo::FaceData FacePreset(std::string_view design);

}  // namespace Standin::Art
