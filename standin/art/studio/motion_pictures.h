// Pictures of the motions.

#pragma once

#include "standin/art/studio/studio.h"

namespace Standin::Art {

// The pose that each pose motion ends in.
Image PoseSheet(Studio& studio);

// A row of moments for each of the motions, to judge them by.
Image FilmStrips(Studio& studio, const std::vector<int>& motionIds);

}  // namespace Standin::Art
