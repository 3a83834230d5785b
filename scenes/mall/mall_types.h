// The mall's small enumerations and the records of its tab bars.
#pragma once

#include <string>

#include "runtime/namespaces.h"

namespace Kivo {

/// The three pages of the mall.
enum class GRoleMallMode { OOTD = 0, DIY = 1, Face = 2 };

/// The sex toggle's two states; there is no 0.
enum class GRoleSex { Male = 1, Female = 2 };

/// Where the outfit that one gender wears came from; reported after a save.
enum class DressSource { MyOutfits = 0, OfficialOutfits = 1, PrivateOutfits = 2, DIY = 3 };

/// The clothes tabs. The clothes page shows Top to Test.
enum class ChangePartType {
  Hair = 0,
  SkinTone = 1,
  Top = 2,
  Bottom = 3,
  Sock = 4,
  Shoes = 5,
  Accessories = 6,
  Test = 7
};

/// The face tabs.
enum class FaceTopPartType {
  Template = 0,
  Hair = 1,
  Shape = 2,
  Eye = 3,
  Eyebrow = 4,
  Nose = 5,
  Mouth = 6,
  Blush = 7,
  Sticker = 8
};

/// Set by the scene when it opens: 0 from the host, 1 from sign-up (runtime/modules/role_mall_scene_data.h).
enum class RoleMallSceneType : int;

/// One entry of the clothes tab bar: sprite names in the bar's icon atlas. Made whole, and never changed.
struct GRoleDIYTopBarModel {
  ChangePartType partType = ChangePartType::Top;
  std::string defaultIconName;
  std::string selectedIconName;
};

/// The same for the face tab bar.
struct GRoleFaceTopBarModel {
  FaceTopPartType partType = FaceTopPartType::Shape;
  std::string defaultIconName;
  std::string selectedIconName;
};

}  // namespace Kivo
