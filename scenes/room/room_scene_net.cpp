/*
 * Sends the enter-home request and repeats it after a failure, so callBack hears of success only.
 */
#include "scenes/room/room_scene_net.h"

#include "kivo/friend_home/friend_home.pb.h"
#include "runtime/log/log.h"
#include "runtime/net/sso_network.h"

namespace Kivo {

using namespace naxel::kivo::friend_home;

void RoomSceneNet::ReqEnterHome(uint64_t friendUid, EnterHomeCallBack callBack) {
  EnterHomeReq request;
  request.set_friend_uid(friendUid);
  SSONetwork::SendRequest<EnterHomeRsp>(
      COMMAND, std::move(request), false, SSONetwork::TIMEOUT_MS,
      Guarded(this, [this, friendUid, callBack](bool success, int32_t, const std::string&, const EnterHomeRsp& reply) {
        if (success) {
          if (callBack) callBack(reply);
          return Log::d(TAG, "EnterHomeReq Success\n");
        }
        // A further ReqEnterHome does not stop this chain; both go on side by side, each with its
        // own friendUid and callBack.
        CallAfter(RETRY_SECONDS, [this, friendUid, callBack] { ReqEnterHome(friendUid, callBack); });
      }));
}

}  // namespace Kivo
