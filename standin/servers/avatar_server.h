// The avatar service. Every user has an avatar: until they save one it is derived from their id, male for odd ids and
// female for even ones. Everybody's bag holds the free goods.
#pragma once

#include <map>

#include "standin/servers/catalogue.h"
#include "standin/servers/outfit_server.h"

namespace Standin {

class AvatarServer {
public:
  using Avatar = naxel::kivo::useravatar::Avatar;

  /// Commands are taken to come from `user`.
  AvatarServer(Gateway& gateway, const uint64_t& user, const Catalogue& catalogue, OutfitServer& outfits);
  AvatarServer(const AvatarServer&) = delete;

  /// What the user wears now. A change made here is served from then on.
  Avatar& AvatarOf(uint64_t user);

private:
  /// A user keeps an avatar of each gender.
  Avatar& AvatarOf(uint64_t user, Kivo::Gender gender);
  naxel::kivo::useravatar::SaveAvatarRsp Save(const naxel::kivo::useravatar::SaveAvatarReq& request);

  const uint64_t& m_user;
  const Catalogue& m_catalogue;
  OutfitServer& m_outfits;
  std::map<std::pair<uint64_t, Kivo::Gender>, Avatar> m_avatars;
  std::map<uint64_t, Kivo::Gender> m_savedGenders;
};

}  // namespace Standin
