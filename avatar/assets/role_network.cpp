/*
 * Turns a call into a protobuf request, sends it through Send and hands the reply back on the main
 * thread. A handler stands between the reply and the caller: ToEither picks one of two callbacks
 * and logs a failure as an error, while ToResult calls its one callback with a flag and logs a
 * failure as info. Where a delivered reply can still mean failure, the function changes the
 * Outcome before it is logged and passed on. No state is kept between calls, so replies may be
 * handled in another order than their requests were sent.
 */
#include "avatar/assets/role_network.h"

#include <algorithm>

#include "avatar/assets/role_utils.h"
#include "avatar/assets/save_avatar_request.h"
#include "engine/core/format.h"
#include "engine/core/ref.h"
#include "get_resource_service/getresource.pb.h"
#include "kivo/useravatar/goods.pb.h"
#include "kivo/useravatar/ootd.pb.h"

namespace Kivo::RoleNetwork {
namespace {

using namespace avatares;
using namespace useravatar;

constexpr char TAG[] = "RoleNetwork LOG";
constexpr bool WITHOUT_LOGIN = true;
// Also the floor for the platform that GetResource is asked to force.
constexpr int PLATFORM_ANDROID = 1;

/// How a request ended.
struct Outcome {
  // The transport's verdict at first; SaveAvatar and QueryOOTD may still turn it into a failure
  // after reading the reply.
  bool success;
  int code;
  std::string message;

  // A failure with code 7 and message "denied" reads "GetBag Fail 7 denied". The success line of
  // GetResource differs from the others in having no space before its line break.
  std::string LogLine(const std::string& name) const {
    if (!success) return Format("{0} Fail {1} {2}", name, code, message);
    return name == "GetResource" ? "GetResource Success\n" : name + " Success \n";
  }

  void LogAsInfo(const std::string& name) const { RoleUtils::Log(TAG, LogLine(name)); }

  /// Logs a failure as an error.
  void Report(const std::string& name, const std::string& sourceTag = "") const {
    if (success) {
      RoleUtils::Log(TAG, sourceTag, LogLine(name));
    } else {
      RoleUtils::ErrorLog(TAG, sourceTag, LogLine(name));
    }
  }
};

/// Calls `onReply(outcome, reply)` on the main thread, whichever thread asked.
template <class Rsp>
void Send(const char* command, const auto& request, auto onReply) {
  // The reply type cannot be deduced from the arguments, so callers name it; the types of the
  // request and the handler are deduced.
  SSONetwork::SendRequest<Rsp>(command, request, WITHOUT_LOGIN, SSONetwork::TIMEOUT_MS,
                               [onReply](bool success, int code, const std::string& message, const Rsp& reply) {
                                 // Captures by value: message and reply are references that belong
                                 // to the network callback, and the posted task may run after that
                                 // has returned. The whole reply is therefore copied once more
                                 // here.
                                 MainHandler::Post([=] { onReply(Outcome{success, code, message}, reply); });
                               });
}

/// A reply handler for a method with one callback for each outcome.
template <class Rsp>
auto ToEither(const char* name, OnSuccess<Rsp> onSuccess, OnError onFail, const std::string& sourceTag = "") {
  // Holds copies of both callbacks and of the tag, so the caller's own may go before the reply
  // comes. The outcome is logged before either callback runs.
  return [=](const Outcome& outcome, const Rsp& reply) {
    outcome.Report(name, sourceTag);
    if (outcome.success) {
      CallIfSet(onSuccess, reply);
    } else {
      CallIfSet(onFail, outcome.code, outcome.message);
    }
  };
}

/// A reply handler for a method whose one callback takes the success flag and, if it wants it, the reply.
template <class... Rsp>
auto ToResult(const char* name, std::function<void(bool, const Rsp&...)> callback) {
  // Takes any reply type, not just Rsp, because the value passed on may be a part of the server's
  // message: GetOOTDPoster hands in a string. The reply is passed on after a failure too, as it
  // stands.
  return [=](const Outcome& outcome, const auto& reply) {
    outcome.LogAsInfo(name);
    // An OnResult<> gives an empty pack, and its callback takes the flag alone. The test must be
    // made at compile time, since a call with the reply would not compile for it.
    if constexpr (sizeof...(Rsp) == 0) {
      CallIfSet(callback, outcome.success);
    } else {
      CallIfSet(callback, outcome.success, reply);
    }
  };
}

// Starts a request for one outfit, for any message type that has an ootd_id field. Callers with
// more to send fill in the rest of the returned copy.
template <class Req>
Req About(const std::string& ootdId) {
  Req request;
  request.set_ootd_id(ootdId);
  return request;
}

}  // namespace

void GetResource(OnSuccess<ResourceRsp> onSuccess, OnError onFail, int forcePlatform) {
  RoleUtils::Log(TAG, "RoleNetwork LOG GetResource");
  ResourceReq request;
  request.set_client_version(CLIENT_VERSION);
  // The default of -1 becomes 1, as 0 would, while 2 stays 2.
  request.set_client_platform(std::max(forcePlatform, PLATFORM_ANDROID));
  request.set_total_flag(true);
  Send<ResourceRsp>("Gateway.AvatarResRead_GetResource", request, ToEither("GetResource", onSuccess, onFail));
}

void GetSequence(OnSuccess<GetSequenceRsp> onSuccess, OnError onFail) {
  RoleUtils::Log(TAG, "GetSequence");
  GetSequenceReq request;
  request.set_client_version(CLIENT_VERSION);
  // Fixed, unlike in GetResource: the caller cannot choose another platform.
  request.set_client_platform(PLATFORM_ANDROID);
  Send<GetSequenceRsp>("Gateway.AvatarResRead_GetSequence", request, ToEither("GetSequence", onSuccess, onFail));
}

void SyncGoodsList(const std::string& reqVer, OnResult<SyncGoodsListRsp> callback) {
  SyncGoodsListReq request;
  request.set_req_ver(reqVer);
  // The callback's type tells ToResult that the reply is wanted as well as the flag.
  Send<SyncGoodsListRsp>("Gateway.GoodsSvc_SyncGoodsList", request, ToResult("SyncGoodsList", callback));
}

void GetAvatar(OnSuccess<GetAvatarRsp> onSuccess, OnError onFail, const std::string& sourceTag) {
  RoleUtils::Log(TAG, sourceTag, "GetAvatar");
  // The request is sent with no field set. The source tag goes to the handler too, so that the
  // line for the reply can be matched with the one logged above.
  Send<GetAvatarRsp>("Gateway.AvatarSvc_GetAvatar", GetAvatarReq(),
                     ToEither("GetAvatar", onSuccess, onFail, sourceTag));
}

void GetAvatarByGender(Gender gender, OnSuccess<GetAvatarRsp> onSuccess, OnError onFail, const std::string& sourceTag) {
  RoleUtils::Log(TAG, sourceTag, "GetAvatarByGender");
  GetAvatarByGenderReq request;
  // The enum's number is what goes out, so renumbering Gender would change what the server is
  // asked for.
  request.set_gender(static_cast<int>(gender));
  Send<GetAvatarRsp>("Gateway.AvatarSvc_GetAvatarByGender", request,
                     ToEither("GetAvatarByGender", onSuccess, onFail, sourceTag));
}

void GetOtherAvatar(uint64_t uin, OnSuccess<GetOtherAvatarRsp> onSuccess, OnError onFail,
                    const std::string& sourceTag) {
  RoleUtils::Log(TAG, sourceTag, Format("GetOtherAvatar uin:{0}", uin));
  GetOtherAvatarReq request;
  request.set_other_uid(uin);
  Send<GetOtherAvatarRsp>("Gateway.AvatarSvc_GetOtherAvatar", request,
                          ToEither("GetOtherAvatar", onSuccess, onFail, sourceTag));
}

void GetBag(OnSuccess<GetBagRsp> onSuccess, OnError onFail) {
  const auto deliver = ToEither("GetBag", onSuccess, onFail);
  Send<GetBagRsp>("Gateway.AvatarSvc_GetBag", GetBagReq(), [=](const Outcome& outcome, const auto& reply) {
    // The outcome is logged as info here and again by the handler, so a failure leaves one info
    // line and one error line.
    outcome.LogAsInfo("GetBag");
    deliver(outcome, reply);
  });
}

void SaveAvatar(const GRoleAvatarModel& model, const std::string& avatarUrl, const std::string& ootdPreviewUrl,
                const std::string& ootdId, OnResult<std::string, std::string, int64_t> callback) {
  const SaveAvatarReq request = RoleUtils::ConvertAvatarReq(model, avatarUrl, ootdPreviewUrl, ootdId);
  // The outcome is taken by value because the next line may overwrite it.
  Send<SaveAvatarRsp>("Gateway.AvatarSvc_SaveAvatar", request, [=](Outcome outcome, const auto& reply) {
    // A save can be delivered and still be refused, and only the reply's own error tells. This
    // comes before the report, so that a refusal is logged as an error with the server's code and
    // message. When the reply's error is OK, the transport's outcome stands, failed or not.
    if (reply.error() != SaveAvatarRsp::OK) outcome = {false, reply.error(), reply.err_msg()};
    outcome.Report("SaveAvatar");
    if (outcome.success) {
      CallIfSet(callback, true, reply.ootd_id(), reply.ootd_url(), reply.version());
    } else {
      // Fixed empty values, so that nothing from a refused reply reaches the caller.
      CallIfSet(callback, false, "", "", 0);
    }
  });
}

void FetchListFavourites(uint32_t count, const std::string& cursor, OnResult<ListOOTDsRsp> callback) {
  ListFavouritesReq request;
  request.set_n(count);
  request.set_cursor(cursor);
  // The name given here is only for the log; the command is what the gateway sees.
  Send<ListOOTDsRsp>("Gateway.OOTDSvc_ListFavourites", request, ToResult("Fetch ListFavourites", callback));
}

void AddToFavourite(const std::string& ootdId, OnResult<> callback) {
  // The reply type is needed for parsing alone: an OnResult<> callback gets just the flag.
  Send<AddToFavouriteRsp>("Gateway.OOTDSvc_AddToFavourite", About<AddToFavouriteReq>(ootdId),
                          ToResult("AddToFavourite", callback));
}

void RemoveFromFavourite(const std::string& ootdId, OnResult<> callback) {
  Send<RemoveFromFavouriteRsp>("Gateway.OOTDSvc_RemoveFromFavourite", About<RemoveFromFavouriteReq>(ootdId),
                               ToResult("RemoveFromFavourite", callback));
}

void QueryOOTD(const std::string& ootdId, OnResult<QueryOOTDRsp> callback) {
  const auto deliver = ToResult("QueryOOTD", callback);
  Send<QueryOOTDRsp>("Gateway.OOTDSvc_QueryOOTD", About<QueryOOTDReq>(ootdId), [=](Outcome outcome, const auto& reply) {
    // A reply without an outfit counts as a failure. The flag must change before delivery, since
    // both the log line and the callback read it. Code and message stay as the transport gave
    // them.
    if (!reply.has_ootd()) outcome.success = false;
    deliver(outcome, reply);
  });
}

void FetchListOOTDSharedHistory(uint32_t count, const std::string& cursor, const std::string& ootdId,
                                OnResult<ListOOTDSharedHistoryRsp> callback) {
  // The outfit's id is set first, then the page: its size and where it starts.
  auto request = About<ListOOTDSharedHistoryReq>(ootdId);
  request.set_n(count);
  request.set_cursor(cursor);
  Send<ListOOTDSharedHistoryRsp>("Gateway.OOTDSvc_ListOOTDSharedHistory", request,
                                 ToResult("Fetch ListOOTDSharedHistory", callback));
}

void SetOOTDPoster(const std::string& ootdId, const std::string& posterUrl, OnResult<> callback) {
  auto request = About<SetOOTDPosterReq>(ootdId);
  request.set_poster_url(posterUrl);
  Send<SetOOTDPosterRsp>("Gateway.OOTDSvc_SetOOTDPoster", request, ToResult("SetOOTDPoster", callback));
}

void GetOOTDPoster(const std::string& ootdId, OnResult<std::string> callback) {
  const auto deliver = ToResult("GetOOTDPoster", callback);
  // Passes on the URL instead of the whole message, which is what the callback's string parameter
  // needs.
  Send<GetOOTDPosterRsp>("Gateway.OOTDSvc_GetOOTDPoster", About<GetOOTDPosterReq>(ootdId),
                         [=](const Outcome& outcome, const auto& reply) { deliver(outcome, reply.poster_url()); });
}

void SaveOOTDPreviewURL(const std::string& ootdId, const std::string& ootdPreviewUrl, OnResult<> callback) {
  auto request = About<SavePreviewReq>(ootdId);
  request.set_preview_url(ootdPreviewUrl);
  // Logged under the command's name, SavePreview, and not under this function's.
  Send<SavePreviewRsp>("Gateway.OOTDSvc_SavePreview", request, ToResult("SavePreview", callback));
}

void GetTable(OnSuccess<GetTableRsp>, OnError) { RoleUtils::Log(TAG, "GetTable"); }

void GetPhoneInfo(const std::string& model, OnSuccess<naxel::ombrel::phone_info::GetPhoneInfoRsp>, OnError) {
  RoleUtils::Log(TAG, "getPhoneInfo model:" + model);
}

}  // namespace Kivo::RoleNetwork
