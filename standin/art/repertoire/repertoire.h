// Every motion, by the name of its design. The manifest says which id plays which.

#pragma once

#include <map>

#include "standin/art/repertoire/vocabulary.h"

namespace Standin::Art {

using MotionDesigns = std::map<std::string_view, Motion (*)(Gender)>;

// Standing about and getting about; all loop.
const MotionDesigns& Idles();
// These end in a pose for a picture.
const MotionDesigns& Poses();
// These start and end standing.
const MotionDesigns& Gestures();
// On the front room's sofa, for the avatar on the right of the picture.
const MotionDesigns& SofaMotions();
// At the edge of the profile page's sheet.
const MotionDesigns& ProfileMotions();

// Throws std::out_of_range for an unknown design.
Motion MakeMotion(std::string_view design, Gender gender);

}  // namespace Standin::Art
