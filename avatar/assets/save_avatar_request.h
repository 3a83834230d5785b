// How an avatar's description goes to the servers when it is saved: its parts and faces with their colours, its skin,
// and the addresses of its pictures. RoleNetwork::SaveAvatar sends what this builds.
#pragma once

#include <string>

#include "avatar/records/avatar_model.h"

namespace naxel::kivo::useravatar {
class SaveAvatarReq;
}

namespace Kivo::RoleUtils {

naxel::kivo::useravatar::SaveAvatarReq ConvertAvatarReq(const GRoleAvatarModel& model, const std::string& avatarUrl,
                                                        const std::string& ootdPreviewUrl, const std::string& ootdId);

}  // namespace Kivo::RoleUtils
