// The face's textures, as PNG files. They throw std::out_of_range for an unknown design.

#pragma once

#include <string>
#include <string_view>

#include "standin/art/toolkit/maths.h"

namespace Standin::Art {

// Red is the tone that the eye's tint colours in, and green is white light on top.
std::string IrisPicture(std::string_view design);

// A make-up or sticker map.
std::string MakeupPicture(std::string_view design, Vec3 color);

}  // namespace Standin::Art
