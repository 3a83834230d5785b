/*
 * Keeps profiles in a map that updates write and name lookups read, both under one mutex. The
 * handler holds the caller's variable by reference, so it follows a change of user, and that
 * variable must outlive it.
 */
#include "standin/servers/profile_server.h"

namespace Standin {

using namespace naxel::kivo::userprofile;

ProfileServer::ProfileServer(Gateway& gateway, const uint64_t& user) {
  gateway.On<UpdateProfileReq>("Gateway.UserProfileSvc_UpdateProfile", [this, &user](const UpdateProfileReq& request) {
    const std::lock_guard lock(m_mutex);
    Profile& profile = ProfileOf(user);
    if (request.filter().filter_nickname()) profile.set_nickname(request.profile().nickname());
    if (request.filter().filter_gender()) profile.set_gender(request.profile().gender());
    if (request.filter().filter_birthday()) profile.set_birthday(request.profile().birthday());
    return UpdateProfileRsp();
  });
}

std::string ProfileServer::NicknameOf(uint64_t user) {
  // The friend's is longer than a bubble shows.
  static const std::map<uint64_t, std::string> SAMPLES = {
      {10001, "小熊软糖"}, {20002, "Strawberry Milk Tea"}, {30003, "星星机器人"}};
  const std::lock_guard lock(m_mutex);
  // Looks with find, not ProfileOf, so that asking for a name adds no profile. A saved but empty
  // nickname falls through as well: 7 becomes "Kivo7".
  if (const auto saved = m_profiles.find(user); saved != m_profiles.end() && !saved->second.nickname().empty()) {
    return saved->second.nickname();
  }
  const auto sample = SAMPLES.find(user);
  return sample != SAMPLES.end() ? sample->second : "Kivo" + std::to_string(user);
}

}  // namespace Standin
