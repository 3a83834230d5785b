// Pictures of the manifest's parts, for the mall's goods.

#pragma once

#include "engine/assets/format/bundle_data.h"
#include "standin/art/studio/studio.h"

namespace Standin::Art {

// An atlas with a sprite for each part that the tab lists, named by its id, which is also its good's and its icon's.
BundleData PartIcons(Studio& studio, int tab);

}  // namespace Standin::Art
