// The mall's small enumerations and the records of its tab bars.
#pragma once

#include <string>

#include "runtime/namespaces.h"

namespace Kivo {

/// The three pages of the mall.
enum class GRoleMallMode { OOTD = 0, DIY = 1, Face = 2 };

/// The sex toggle's two states; there is no 0.
enum class GRoleSex { Male = 1, Female = 2 };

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

/// Set by the scene when it opens: 0 from the host, 1 from sign-up.
enum class RoleMallSceneType : int;

/// One entry of the clothes tab bar: sprite names in the bar's icon atlas.
struct GRoleDIYTopBarModel {
  ChangePartType partType = ChangePartType::Top;
  std::string defaultIconName;
  std::string selectedIconName;
};

}  // namespace Kivo
