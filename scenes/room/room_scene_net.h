// The room's client for entering a friend's home on the server. It asks until a reply succeeds, once a second after
// each failure, for as long as it exists. The room itself takes its members from the host and does not start it.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/newest.h"
#include "runtime/namespaces.h"

namespace naxel::kivo::friend_home {
class EnterHomeRsp;
}

namespace Kivo {

class RoomSceneNet : public Component {
public:
  static constexpr char TAG[] = "RoomSceneNet LOG";
  static constexpr char COMMAND[] = "Gateway.EnterHome_EnterHomeReq";
  static constexpr float RETRY_SECONDS = 1;

  using EnterHomeCallBack = std::function<void(const naxel::kivo::friend_home::EnterHomeRsp&)>;

  /// The one made last; empty when there is none.
  static Ref<RoomSceneNet> Instance() { return s_instance; }

  void ReqEnterHome(uint64_t friendUid, EnterHomeCallBack callBack);

protected:
  void OnCreate() override { s_instance.Add(this); }

private:
  static inline Newest<RoomSceneNet> s_instance;
};

}  // namespace Kivo
