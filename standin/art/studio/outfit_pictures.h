// Pictures of the manifest's outfits.

#pragma once

#include "engine/assets/format/bundle_data.h"
#include "standin/art/studio/studio.h"

namespace Standin::Art {

// An atlas with a sprite for each outfit, named by its id.
BundleData OutfitIcons(Studio& studio);

// Every outfit from the front and from the side.
Image OutfitSheet(Studio& studio);

}  // namespace Standin::Art
