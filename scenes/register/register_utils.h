// The ready-made outfits that sign-up offers, six for each gender. The two lists last as long as the process, and so
// does the order that the draws leave them in. Main thread only.
#pragma once

#include <vector>

#include "avatar/records/avatar_types.h"

namespace Kivo {

struct RegisterSelectedModel {
  /// Its position in its gender's list.
  int index = 0;
  /// Names its sprite in the atlas of outfit icons.
  int iconId = 0;
  std::vector<int> dressIds;
};

using RegisterSelectedModels = std::vector<RegisterSelectedModel>;

class RegisterUtils {
public:
  /// Any gender but the female one gets the male list.
  static const RegisterSelectedModels& GetSelectedModels(Gender gender) { return ListOf(gender); }

  /// Draws the preset that the avatar first wears, which changes places with the one at the front of its list.
  static RegisterSelectedModel GetInitialAvatarModel(Gender gender);

private:
  static RegisterSelectedModels& ListOf(Gender gender);
};

}  // namespace Kivo
