// The profile service. An update changes the nickname, the gender and the birthday, each if its filter names it.
// Every user has a nickname: the one saved, or else one of the sample users' or one made from the id.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "kivo/userprofile/userprofile.pb.h"
#include "standin/servers/gateway.h"

namespace Standin {

class ProfileServer {
public:
  using Profile = naxel::kivo::userprofile::Profile;

  /// Commands are taken to come from `user`.
  ProfileServer(Gateway& gateway, const uint64_t& user);
  ProfileServer(const ProfileServer&) = delete;

  /// Empty until the user has signed up.
  Profile& ProfileOf(uint64_t user) { return m_profiles[user]; }

  /// From any thread.
  std::string NicknameOf(uint64_t user);

private:
  std::mutex m_mutex;  // Guards the profiles between the gateway and the host's modules.
  std::map<uint64_t, Profile> m_profiles;
};

}  // namespace Standin
