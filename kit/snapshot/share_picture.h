// The square picture with which a saved avatar is shared.
#pragma once

#include <functional>
#include <string>

#include "avatar/model/grole.h"

namespace Kivo::RoleUtils {

/// Has the avatar strike its share pose, and photographs it to "roleShareShot.png" in the data folder. `onDone`, if
/// there is one, gets that path, or an empty one when the shot has failed.
void SaveAvatarSharePng(GRole& role, std::function<void(const std::string& path)> onDone);

}  // namespace Kivo::RoleUtils
