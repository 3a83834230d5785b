// The service for outfits of the day: those that saves have produced, each user's favourites, and who has saved whose.
#pragma once

#include <map>
#include <vector>

#include "kivo/useravatar/ootd.pb.h"
#include "standin/servers/gateway.h"

namespace Standin {

class OutfitServer {
public:
  using OOTD = naxel::kivo::useravatar::OOTD;

  /// How many other users may save one outfit.
  static constexpr int SHARE_QUOTA = 5;
  static constexpr int CODE_FULLY_SHARED = 409;

  /// Commands are taken to come from `user`.
  OutfitServer(Gateway& gateway, const uint64_t& user);
  OutfitServer(const OutfitServer&) = delete;

  /// Makes an outfit of what the avatar wears. Its id is the author's, followed by "01" for their first, and so on.
  OOTD& Create(uint64_t author, const naxel::kivo::useravatar::Avatar& avatar);
  /// Null when there is none.
  OOTD* Find(const std::string& id);
  /// The poster that the outfit's card stored last; empty when none was.
  std::string PosterOf(const std::string& id);

  /// Puts it at the head of that user's list. Throws a Refusal for an unknown outfit or one without quota.
  void AddToFavourites(uint64_t user, const std::string& id);
  /// That user's favourites, the latest first.
  const std::vector<std::string>& FavouritesOf(uint64_t user) { return m_favourites[user]; }
  /// Who saved it, oldest first; for a test or a seed to dress up. Throws a Refusal for an unknown outfit.
  std::vector<naxel::kivo::useravatar::ListOOTDSharedHistoryRsp::Record>& SaversOf(const std::string& id);
  /// It expires that many seconds after it is first listed, and not before: the clock is a journey's from then on.
  void ExpireAfterListed(const std::string& id, int64_t seconds);

private:
  struct Outfit {
    OOTD description;
    std::string posterUrl;
    std::vector<naxel::kivo::useravatar::ListOOTDSharedHistoryRsp::Record> savers;
  };

  void ServeFavourites(Gateway& gateway);
  void ServeOutfits(Gateway& gateway);
  /// Throws a Refusal when there is none.
  Outfit& Require(const std::string& id);
  OOTD AsSeenByUser(const std::string& id);

  const uint64_t& m_user;
  std::map<std::string, Outfit> m_outfits;
  std::map<uint64_t, int> m_createdCounts;
  std::map<uint64_t, std::vector<std::string>> m_favourites;
  std::map<std::string, int64_t> m_expiries;
};

}  // namespace Standin
