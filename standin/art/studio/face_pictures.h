// Pictures of the manifest's face parts, for the mall's face page.

#pragma once

#include "engine/assets/format/bundle_data.h"
#include "standin/art/studio/studio.h"

namespace Standin::Art {

// An atlas with a sprite for each face part of the tab (11 eyebrows … 19 mouths), named by its id, which is also its
// good's and its icon's: the head, close on the part.
BundleData FaceIcons(Studio& studio, int tab);

}  // namespace Standin::Art
