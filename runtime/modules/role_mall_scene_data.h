// What the dress-up mall, "RoleMallScene", is opened with. The host opens it with `{"from":"1"}`; sign-up has the
// host open it with the whole record, so that the mall shows sign-up's two avatars and saves the profile after the
// avatar.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "runtime/namespaces.h"

namespace Kivo {

enum class RoleMallSceneType : int { DefaultSceneType = 0, RegisterSceneType = 1 };

struct RoleMallSceneData {
  /// Where the user came from, for the page's analytics: sign-up sends "3".
  std::string from;
  /// A RoleMallSceneType; any other number is the default entry.
  int32_t mallType = 0;

  // The sign-up entry's alone.

  /// Of the avatar shown first: 1 male, 2 female.
  int32_t gender = 1;
  /// None when sign-up sent none, which is another fault than an empty one.
  std::optional<std::string> nickname;
  /// In Unix seconds. The profile cannot be saved below 1.
  int64_t birthday = 0;
  /// The part ids of the two avatars. A missing list dresses the avatar in the defaults of its important slots.
  std::vector<int32_t> maleDresses;
  std::vector<int32_t> femaleDresses;

  RoleMallSceneType SceneType() const {
    return mallType == static_cast<int32_t>(RoleMallSceneType::RegisterSceneType) ? RoleMallSceneType::RegisterSceneType
                                                                                  : RoleMallSceneType::DefaultSceneType;
  }

  VELMOR_FIELDS(from, mallType, gender, nickname, birthday, maleDresses, femaleDresses)
};

}  // namespace Kivo
