// The client of the resource, avatar, goods and outfit services: one function for each server method. Each calls back
// once, on the main thread, and never retries. A callback may be left empty; bind one that has an owner with Guarded.
// Whoever reads a reply includes its generated header, and links protocol_avatar or protocol_resources.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "avatar/records/avatar_model.h"
#include "runtime/net/base_network.h"

namespace naxel::kivo::avatares {
class GetSequenceRsp;
class GetTableRsp;
class ResourceRsp;
}  // namespace naxel::kivo::avatares

namespace naxel::kivo::useravatar {
class GetAvatarRsp;
class GetBagRsp;
class GetOtherAvatarRsp;
class ListOOTDSharedHistoryRsp;
class ListOOTDsRsp;
class QueryOOTDRsp;
class SyncGoodsListRsp;
}  // namespace naxel::kivo::useravatar

namespace naxel::ombrel::phone_info {
class GetPhoneInfoRsp;
}

namespace Kivo {

namespace avatares = naxel::kivo::avatares;
namespace useravatar = naxel::kivo::useravatar;

namespace RoleNetwork {

inline constexpr char CLIENT_VERSION[] = "1.2.0";

/// After a failure the results are empty.
template <class... Results>
using OnResult = std::function<void(bool success, const Results&...)>;

/// A platform below 2 asks for Android's table.
void GetResource(OnSuccess<avatares::ResourceRsp> onSuccess, OnError onFail, int forcePlatform = -1);
void GetSequence(OnSuccess<avatares::GetSequenceRsp> onSuccess, OnError onFail);
/// The reply has no goods when `reqVer` is still the latest version.
void SyncGoodsList(const std::string& reqVer, OnResult<useravatar::SyncGoodsListRsp> callback);

void GetAvatar(OnSuccess<useravatar::GetAvatarRsp> onSuccess, OnError onFail, const std::string& sourceTag = "");
void GetAvatarByGender(Gender gender, OnSuccess<useravatar::GetAvatarRsp> onSuccess, OnError onFail,
                       const std::string& sourceTag = "");
void GetOtherAvatar(uint64_t uin, OnSuccess<useravatar::GetOtherAvatarRsp> onSuccess, OnError onFail,
                    const std::string& sourceTag = "");
void GetBag(OnSuccess<useravatar::GetBagRsp> onSuccess, OnError onFail);
/// Gives the id and the share link of the outfit that the save produced, and the avatar's new version. A save that
/// the server refuses is a failure.
void SaveAvatar(const GRoleAvatarModel& model, const std::string& avatarUrl, const std::string& ootdPreviewUrl,
                const std::string& ootdId, OnResult<std::string, std::string, int64_t> callback);

/// The first page has an empty cursor.
void FetchListFavourites(uint32_t count, const std::string& cursor, OnResult<useravatar::ListOOTDsRsp> callback);
void AddToFavourite(const std::string& ootdId, OnResult<> callback);
void RemoveFromFavourite(const std::string& ootdId, OnResult<> callback);
/// Fails too when no outfit has the id.
void QueryOOTD(const std::string& ootdId, OnResult<useravatar::QueryOOTDRsp> callback);
void FetchListOOTDSharedHistory(uint32_t count, const std::string& cursor, const std::string& ootdId,
                                OnResult<useravatar::ListOOTDSharedHistoryRsp> callback);
void SetOOTDPoster(const std::string& ootdId, const std::string& posterUrl, OnResult<> callback);
/// Gives the poster's URL.
void GetOOTDPoster(const std::string& ootdId, OnResult<std::string> callback);
void SaveOOTDPreviewURL(const std::string& ootdId, const std::string& ootdPreviewUrl, OnResult<> callback);

// The gateway has no command for these two: they log, send nothing and never call back.
void GetTable(OnSuccess<avatares::GetTableRsp> onSuccess, OnError onFail);
void GetPhoneInfo(const std::string& model, OnSuccess<naxel::ombrel::phone_info::GetPhoneInfoRsp> onSuccess,
                  OnError onFail);

}  // namespace RoleNetwork
}  // namespace Kivo
