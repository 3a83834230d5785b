#include "standin/servers/profile_server.h"

namespace Standin {

using namespace naxel::kivo::userprofile;

ProfileServer::ProfileServer(Gateway& gateway, const uint64_t& user) {
  gateway.On<UpdateProfileReq>("Gateway.UserProfileSvc_UpdateProfile", [this, &user](const UpdateProfileReq& request) {
    Profile& profile = ProfileOf(user);
    if (request.filter().filter_nickname()) profile.set_nickname(request.profile().nickname());
    if (request.filter().filter_gender()) profile.set_gender(request.profile().gender());
    if (request.filter().filter_birthday()) profile.set_birthday(request.profile().birthday());
    return UpdateProfileRsp();
  });
}

}  // namespace Standin
