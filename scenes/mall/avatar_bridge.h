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
  static void Expose(HostMethods<AvatarBridge>& methods);
  /// The mall's; while another scene covers it, the calls that act on it are answered false.
  Ref<Scene> HostScene() const;

  // Called by the host. The first two need no mall; the others act on the open mall, and answer false without one.

  /// Answers the outfit's poster address when the reply comes, the empty text when the request failed.
  void GetOOTDPreviewUrl(std::string ootdId, VelmorCallback<std::string> callback);
  /// Adds a shared outfit to the user's favourites, when it is found.
  void SaveOOTDDress(std::string ootdId, VelmorCallback<bool> callback);
  /// The user's own outfits.
  void ShowMyDress(int source, VelmorCallback<bool> callback);
  /// An official outfit; the mall acts on tab type 2 alone, and answers true all the same.
  void GotoSelectedDress(int source, ShowMyDressModel model, VelmorCallback<bool> callback);
  /// The mall's way back, which may first ask whether to save: true once it has run.
  void CloseRoleMall(VelmorCallback<bool> callback);
  /// The same for the developer's scene "RoleSceneTest".
  void CloseRoleSceneTest(VelmorCallback<bool> callback);

  // The mall's road to the host's "AvatarModule". Each answer comes on the main thread, if the host answers; a host
  // without the module answers each share false.

  /// A host that throws is logged, and leaves the callback unanswered.
  static void GetSelfInfo(const NativeCallback<SelfInfo>& callback);
  static void OpenUserCenter(int64_t uid, int source);
  static void OnShareVorna(const std::string& content, const std::string& photoPath, NativeCallback<bool> callback);
  static void OnShareZelvan(const std::string& content, const std::string& photoPath, NativeCallback<bool> callback);
  static void OnShareQuessel(const std::string& content, const std::string& photoPath, NativeCallback<bool> callback);
  static void OnShareQuesselFeedlet(const std::string& content, const std::string& photoPath,
                                    NativeCallback<bool> callback);
  static void OnSaveImage(const std::string& photoPath, NativeCallback<bool> callback);
  static void OnShareAddress(const std::string& photoPath, NativeCallback<bool> callback);
  static void OnShareContact(const std::string& photoPath, NativeCallback<bool> callback);
  static void OpenScanResultPage(const std::string& ootdId, const std::string& ootdPreviewUrl,
                                 NativeCallback<bool> callback);

private:
  /// The mall, when the active scene has that name and holds it.
  static Ref<class RoleMallScene> FindMall(std::string_view sceneName);

  static inline Ref<AvatarBridge> s_instance;
};

}  // namespace Kivo
