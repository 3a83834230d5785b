/*
 * Builds one profile-update request from the nickname, birthday and gender, and sends it through
 * the host's SSO network. The reply's success flag travels back to the caller by way of the main
 * thread, while its code is only logged.
 */
#include "scenes/register/register_network.h"

#include "engine/core/ref.h"
#include "kivo/userprofile/userprofile.pb.h"
#include "runtime/dispatch/main_handler.h"
#include "runtime/log/log.h"
#include "runtime/net/sso_network.h"

namespace Kivo::RegisterNetwork {

using namespace naxel::kivo::userprofile;

void SaveNickname(const std::string& nickname, std::function<void(bool success)> callback, uint32_t gender,
                  int64_t birthday) {
  if (nickname.empty()) return;
  UpdateProfileReq request;
  Filter& filter = *request.mutable_filter();
  // Every field set in the profile below has its flag set here, so the two lists have to change
  // together.
  filter.set_filter_nickname(1);
  filter.set_filter_birthday(1);
  filter.set_filter_gender(1);
  Profile& profile = *request.mutable_profile();
  profile.set_nickname(nickname);
  profile.set_birthday(birthday);
  profile.set_gender(gender);

  const auto onReply = [callback = std::move(callback)](bool success, int32_t code, auto&&...) {
    Log::i("RegisterNetworkLOG", "Register UpdateProleResult:{0}", code);
    // The posted task holds its own copy of the callback, since it may run after this handler is
    // gone.
    MainHandler::Post([callback, success] { CallIfSet(callback, success); });
  };
  SSONetwork::SendRequest<UpdateProfileRsp>("Gateway.UserProfileSvc_UpdateProfile", std::move(request), true,
                                            SSONetwork::TIMEOUT_MS, onReply);
}

}  // namespace Kivo::RegisterNetwork
