// Pictures of the motions, and of the rooms and the characters in motion.

#pragma once

#include "standin/art/studio/studio.h"

namespace Standin::Art {

// The pose that each pose motion ends in.
Image PoseSheet(Studio& studio);

// The front rooms, with a pair in each of its states.
Image RoomSheet(Studio& studio);

// The characters that come in one piece, at a few moments of each state.
Image CharacterSheet(Studio& studio);

// A row of moments for each of the motions, to judge them by.
Image FilmStrips(Studio& studio, const std::vector<int>& motionIds);

}  // namespace Standin::Art
