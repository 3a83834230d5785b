// The mall's small enumerations, which its scene, panels and views share.
#pragma once

#include "runtime/namespaces.h"

namespace Kivo {

/// The three pages of the mall: saved and official outfits, clothes, and the face.
enum class GRoleMallMode { OOTD = 0, DIY = 1, Face = 2 };

/// The same numbers as the avatar's genders. There is no 0.
enum class GRoleSex { Male = 1, Female = 2 };

/// Where the outfit that one gender wears came from; reported after a save.
enum class DressSource { MyOutfits = 0, OfficialOutfits = 1, PrivateOutfits = 2, DIY = 3 };

}  // namespace Kivo
