// The entries of the tab bars of the clothes and face pages: which tab, and the icons of its two states, by their
// names in the bar's icon atlas. Each is made whole and never changes.
#pragma once

#include <string>

#include "runtime/namespaces.h"

namespace Kivo {

/// The clothes page uses Top to Test.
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

struct GRoleDIYTopBarModel {
  ChangePartType partType{};
  std::string defaultIconName;
  std::string selectedIconName;
};

struct GRoleFaceTopBarModel {
  FaceTopPartType partType{};
  std::string defaultIconName;
  std::string selectedIconName;
};

}  // namespace Kivo
