// The mall's host module, "AvatarBridge". Start-up creates it on the kept-alive object, so the host can reach it
// whether or not the mall is open. Its static helpers are the mall's road to the host's "AvatarModule"; the mall
// uploads its pictures through kit/snapshot/photo_upload.h.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "runtime/bridge/native_callback.h"
#include "runtime/bridge/velmor_bridge.h"

namespace Kivo {

/// Who the user is, as the host answers "getSelfInfo".
struct SelfInfo {
  std::string uid;
  std::string nickName;

  std::string ToString() const { return "SelfInfo : uid:" + uid + ", nickName:" + nickName; }

  VELMOR_FIELDS(uid, nickName)
};

/// The good that the host asks the mall to show.
struct ShowMyDressModel {
  int64_t goodId = 0;
  /// Only the official outfits, 2, are shown.
  int32_t tabType = 0;

  VELMOR_FIELDS(goodId, tabType)
};

class AvatarBridge : public Component {
public:
  static constexpr char TAG[] = "AvatarBridge";

  static void Init();
  static AvatarBridge& Instance() { return *s_instance; }
  static void Expose(HostMethods<AvatarBridge>& /*methods*/) {}

  /// Answers on the main thread, if the host answers.
  static void GetSelfInfo(const NativeCallback<SelfInfo>& callback);

private:
  static inline Ref<AvatarBridge> s_instance;
};

}  // namespace Kivo
