/*
 * Keeps every outfit in one table by id, while a user's favourites are only a list of ids, newest
 * first. Handlers look outfits up through Require, whose refusal the gateway turns into a failure
 * reply. Outfits go out through AsSeenByUser, which returns a copy fitted to the current user, so
 * the stored outfit stays neutral between users.
 */
#include "standin/servers/outfit_server.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "engine/core/format.h"
#include "engine/core/time.h"

namespace Standin {
namespace {

using namespace naxel::kivo::useravatar;
using Velmor::Format;

std::string NameOf(uint64_t user) { return Format("用户{0}", user); }

/// The entries that a request asks for, with the paging fields of the reply set. A cursor is an offset.
template <class Entry>
std::span<const Entry> Page(const std::vector<Entry>& all, const auto& request, auto& reply) {
  // An empty cursor reads as 0, the first page, and one past the end is cut to the size and gives
  // an empty page. With 5 entries, cursor "2" and n = 2, the page holds entries 2 and 3, and the
  // next cursor is "4".
  const size_t begin = std::min<size_t>(std::strtoull(request.cursor().c_str(), nullptr, 10), all.size());
  const size_t end = std::min(begin + request.n(), all.size());
  reply.set_has_more(end < all.size());
  if (reply.has_more()) reply.set_next_cursor(std::to_string(end));
  return std::span(all).subspan(begin, end - begin);
}

}  // namespace

OutfitServer::OutfitServer(Gateway& gateway, const uint64_t& user) : m_user(user) {
  ServeFavourites(gateway);
  ServeOutfits(gateway);
}

OOTD& OutfitServer::Create(uint64_t author, const Avatar& avatar) {
  // The count goes up before it is used, so the number in the id differs for each outfit of an
  // author.
  const std::string id = Format("{0}{1:00}", author, ++m_createdCounts[author]);
  OOTD& outfit = m_outfits[id].description;
  outfit.set_ootd_id(id);
  outfit.set_ootd_url("https://kivo.example/outfit?ootdId=" + id);
  outfit.set_gender(avatar.gender());
  outfit.mutable_author()->set_uid(author);
  outfit.mutable_author()->set_name(NameOf(author));
  outfit.mutable_quota()->set_total(SHARE_QUOTA);
  for (const Dress& worn : avatar.dresses()) {
    OOTDDress& dress = *outfit.add_dresses();
    dress.set_part_id(worn.part_id());
    *dress.mutable_customized() = worn.customized();
  }
  return outfit;
}

OOTD* OutfitServer::Find(const std::string& id) {
  const auto outfit = m_outfits.find(id);
  return outfit == m_outfits.end() ? nullptr : &outfit->second.description;
}

std::string OutfitServer::PosterOf(const std::string& id) {
  const auto outfit = m_outfits.find(id);
  return outfit == m_outfits.end() ? "" : outfit->second.posterUrl;
}

// Only the first save by someone other than the author uses up a share.
void OutfitServer::AddToFavourites(uint64_t user, const std::string& id) {
  Outfit& outfit = Require(id);
  // Savers stay listed when a favourite is removed, so saving the outfit again later costs no
  // second share.
  const bool savedBefore = std::ranges::any_of(outfit.savers, [&](const auto& saver) { return saver.uid() == user; });
  if (user != outfit.description.author().uid() && !savedBefore) {
    Quota& quota = *outfit.description.mutable_quota();
    // Refuses before anything changes, so a full outfit leaves both the savers and the user's
    // favourites as they were.
    if (quota.used() >= quota.total()) throw Refusal{CODE_FULLY_SHARED, "the outfit has no shares left"};
    quota.set_used(quota.used() + 1);
    auto& saver = outfit.savers.emplace_back();
    saver.set_uid(user);
    saver.set_name(NameOf(user));
    saver.set_saved_at(Velmor::WallClock::NowMs() / 1000);
  }
  std::vector<std::string>& favourites = m_favourites[user];
  // Taking the id out first means that saving again moves it to the front instead of listing it
  // twice.
  std::erase(favourites, id);
  favourites.insert(favourites.begin(), id);
}

void OutfitServer::ServeFavourites(Gateway& gateway) {
  gateway.On<ListFavouritesReq>("Gateway.OOTDSvc_ListFavourites", [this](const auto& request) {
    ListOOTDsRsp reply;
    for (const std::string& id : Page(m_favourites[m_user], request, reply)) *reply.add_ootds() = AsSeenByUser(id);
    return reply;
  });

  gateway.On<AddToFavouriteReq>("Gateway.OOTDSvc_AddToFavourite", [this](const auto& request) {
    AddToFavourites(m_user, request.ootd_id());
    return AddToFavouriteRsp();
  });

  gateway.On<RemoveFromFavouriteReq>("Gateway.OOTDSvc_RemoveFromFavourite", [this](const auto& request) {
    // An id that is not in the list is no error, and the share that the save used is not given
    // back.
    std::erase(m_favourites[m_user], request.ootd_id());
    return RemoveFromFavouriteRsp();
  });

  gateway.On<ListOOTDSharedHistoryReq>("Gateway.OOTDSvc_ListOOTDSharedHistory", [this](const auto& request) {
    const auto& savers = Require(request.ootd_id()).savers;
    ListOOTDSharedHistoryRsp reply;
    // The total counts all savers, not just those on the page.
    reply.set_total(savers.size());
    for (const auto& saver : Page(savers, request, reply)) *reply.add_records() = saver;
    return reply;
  });
}

void OutfitServer::ServeOutfits(Gateway& gateway) {
  gateway.On<QueryOOTDReq>("Gateway.OOTDSvc_QueryOOTD", [this](const auto& request) {
    QueryOOTDRsp reply;
    // An unknown id gives a successful reply without an outfit, unlike the poster and preview
    // commands, which refuse it.
    if (Find(request.ootd_id())) *reply.mutable_ootd() = AsSeenByUser(request.ootd_id());
    return reply;
  });

  gateway.On<SetOOTDPosterReq>("Gateway.OOTDSvc_SetOOTDPoster", [this](const auto& request) {
    Require(request.ootd_id()).posterUrl = request.poster_url();
    return SetOOTDPosterRsp();
  });

  gateway.On<GetOOTDPosterReq>("Gateway.OOTDSvc_GetOOTDPoster", [this](const auto& request) {
    GetOOTDPosterRsp reply;
    reply.set_poster_url(Require(request.ootd_id()).posterUrl);
    return reply;
  });

  gateway.On<SavePreviewReq>("Gateway.OOTDSvc_SavePreview", [this](const auto& request) {
    Require(request.ootd_id()).description.set_preview_url(request.preview_url());
    return SavePreviewRsp();
  });
}

std::vector<ListOOTDSharedHistoryRsp::Record>& OutfitServer::SaversOf(const std::string& id) {
  return Require(id).savers;
}

void OutfitServer::ExpireAfterListed(const std::string& id, int64_t seconds) {
  // Called only for its check, so that an unknown id is refused now and leaves no entry behind.
  Require(id);
  m_expiries[id] = seconds;
}

// Throws a Refusal, which becomes a reply only inside a gateway handler; whoever calls SaversOf,
// ExpireAfterListed or AddToFavourites directly gets the exception itself.
OutfitServer::Outfit& OutfitServer::Require(const std::string& id) {
  if (!Find(id)) throw Refusal{Gateway::CODE_NOT_FOUND, "no such outfit"};
  return m_outfits.at(id);
}

OOTD OutfitServer::AsSeenByUser(const std::string& id) {
  // The time runs from the first showing after ExpireAfterListed, not from that call. Erasing the
  // entry keeps later showings from moving it: with 60 seconds, an outfit first shown at 1000
  // expires at 1060, and still does when shown again at 1030.
  if (const auto expiry = m_expiries.find(id); expiry != m_expiries.end()) {
    Require(id).description.set_expire_ts(Velmor::WallClock::NowMs() / 1000 + expiry->second);
    m_expiries.erase(expiry);
  }
  // A copy, because whether the outfit is the user's own depends on who asks and must not be
  // stored.
  OOTD outfit = Require(id).description;
  outfit.mutable_author()->set_is_my_own(outfit.author().uid() == m_user);
  return outfit;
}

}  // namespace Standin
