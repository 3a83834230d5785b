/*
 * Carries calls both ways between the mall and the host. The host's calls are listed in Expose and
 * either go to RoleNetwork or act on the mall that FindMall returns. The mall's own calls go to
 * the host's "AvatarModule", and their answers come back through Relay; AskHost adds an answer of
 * false where the module is missing. Init has to run before Instance is used.
 */
#include "scenes/mall/avatar_bridge.h"

#include "avatar/assets/role_network.h"
#include "engine/core/scene.h"
#include "kivo/useravatar/ootd.pb.h"
#include "runtime/bridge/host_texts.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/bridge/native_ui.h"
#include "runtime/dispatch/main_handler.h"
#include "runtime/log/log.h"
#include "runtime/objects/alive_factory.h"
#include "runtime/scenes/scene_helper.h"
#include "scenes/mall/role_mall_scene.h"

namespace Kivo {
namespace {

constexpr char MALL_SCENE[] = "RoleMallScene";
constexpr char TEST_SCENE[] = "RoleSceneTest";

/// The host's answer, moved to the main thread before the caller hears it.
template <class T>
NativeCallback<T> Relay(NativeCallback<T> callback) {
  // The callback is copied into every posted task, so it stays alive however late the host
  // answers. It may be empty: CallIfSet tests it when the task runs.
  return [callback = std::move(callback)](T answer) {
    MainHandler::Post([callback, answer = std::move(answer)] { CallIfSet(callback, answer); });
  };
}

/// Asks the host, whose answer comes as Relay says: false from a host without the module.
template <class... Args>
void AskHost(const char* method, NativeCallback<bool> callback, const Args&... args) {
  // The relayed callback serves twice: it goes to the host as the last argument, and it takes the
  // false when the call does not get through. A refusal therefore reaches the caller by way of
  // MainHandler, just as a real answer does.
  const NativeCallback<bool> answer = Relay(std::move(callback));
  if (!NativeBridge::Call("AvatarModule", method, args..., answer)) answer(false);
}

}  // namespace

void AvatarBridge::Expose(HostMethods<AvatarBridge>& methods) {
  methods.Add("GetOOTDPreviewUrl", &AvatarBridge::GetOOTDPreviewUrl);
  methods.Add("SaveOOTDDress", &AvatarBridge::SaveOOTDDress);
  // From here on the calls act on the mall and are refused while it is covered. The two above only
  // use RoleNetwork and toasts, so they need no such check.
  methods.Add("ShowMyDress", &AvatarBridge::ShowMyDress, WhileCovered::Refuse);
  methods.Add("GotoSelectedDress", &AvatarBridge::GotoSelectedDress, WhileCovered::Refuse);
  methods.Add("CloseRoleMall", &AvatarBridge::CloseRoleMall, WhileCovered::Refuse);
  methods.Add("CloseRoleSceneTest", &AvatarBridge::CloseRoleSceneTest, WhileCovered::Refuse);
}

Ref<Scene> AvatarBridge::HostScene() const {
  // The real mall wins when both scenes are open.
  const Ref<Scene> mall = SceneHelper::NewestScene(MALL_SCENE);
  return mall ? mall : SceneHelper::NewestScene(TEST_SCENE);
}

Ref<RoleMallScene> AvatarBridge::FindMall(std::string_view sceneName) {
  const Ref<Scene> active = Scenes::Active();
  // The name has to be checked first, because both scenes hold a RoleMallScene and the component
  // alone does not tell them apart. With "RoleSceneTest" active, CloseRoleMall gets null here and
  // answers false instead of closing the test scene.
  if (!active || active->Name() != sceneName) return nullptr;
  const Ref<RoleMallScene> mall = Scenes::FindComponent<RoleMallScene>();
  if (!mall) Log::d(TAG, "mallScene is null");
  return mall;
}

void AvatarBridge::GetOOTDPreviewUrl(std::string ootdId, VelmorCallback<std::string> callback) {
  RoleNetwork::GetOOTDPoster(ootdId, [ootdId, callback](bool success, const std::string& posterUrl) {
    Log::d(TAG, "GetOOTDPoster. {0}:{1}:{2}", ootdId, success, posterUrl);
    // The success flag is only logged; the host has just the text to go by.
    callback(posterUrl);
  });
}

void AvatarBridge::SaveOOTDDress(std::string ootdId, VelmorCallback<bool> callback) {
  // Two requests in a row: the outfit is looked up, and only one that exists is added to the
  // favourites. Each path answers the host once. An unknown id gives false and a toast, while a
  // failed addition gives false without one.
  RoleNetwork::QueryOOTD(ootdId, [ootdId, callback](bool found, const auto& /*reply*/) {
    if (!found) {
      callback(false);
      return NativeUI::ShowToast("OOTD编码错误，搜索无结果");
    }
    RoleNetwork::AddToFavourite(ootdId, [callback](bool added) {
      callback(added);
      if (added) NativeUI::ShowToast("收藏OOTD成功");
    });
  });
}

void AvatarBridge::ShowMyDress(int source, VelmorCallback<bool> callback) {
  const Ref<RoleMallScene> mall = FindMall(MALL_SCENE);
  if (mall) mall->ShowMyOutfits(source);
  // Tells whether there was a mall to act on, not what the mall made of the call.
  callback(bool{mall});
}

void AvatarBridge::GotoSelectedDress(int source, ShowMyDressModel model, VelmorCallback<bool> callback) {
  const Ref<RoleMallScene> mall = FindMall(MALL_SCENE);
  if (mall) {
    Log::i(TAG, "GotoSelectedDress goodId:{0} type:{1}", model.goodId, model.tabType);
    mall->GotoSelectedDress(source, model);
  }
  callback(bool{mall});
}

void AvatarBridge::CloseRoleMall(VelmorCallback<bool> callback) {
  const Ref<RoleMallScene> mall = FindMall(MALL_SCENE);
  if (mall) mall->BackButtonClick();
  callback(bool{mall});
}

void AvatarBridge::CloseRoleSceneTest(VelmorCallback<bool> callback) {
  const Ref<RoleMallScene> mall = FindMall(TEST_SCENE);
  if (mall) {
    Log::d(TAG, "CloseRoleSceneTest");
    mall->BackButtonClick();
  }
  callback(bool{mall});
}

void AvatarBridge::OpenUserCenter(int64_t uid, int source) {
  // No answer is expected, so this bypasses AskHost, and a host without the module goes unnoticed.
  NativeBridge::Call("AvatarModule", "openUserCenter", uid, int32_t{source});
}

// The four calls that take a content differ only in the host's method. The text goes before the
// picture's path, an order the host's side has to share.
void AvatarBridge::OnShareVorna(const std::string& content, const std::string& photoPath,
                                NativeCallback<bool> callback) {
  AskHost("onShareVorna", std::move(callback), content, photoPath);
}

void AvatarBridge::OnShareZelvan(const std::string& content, const std::string& photoPath,
                                 NativeCallback<bool> callback) {
  AskHost("onShareZelvan", std::move(callback), content, photoPath);
}

void AvatarBridge::OnShareQuessel(const std::string& content, const std::string& photoPath,
                                  NativeCallback<bool> callback) {
  AskHost("onShareQuessel", std::move(callback), content, photoPath);
}

void AvatarBridge::OnShareQuesselFeedlet(const std::string& content, const std::string& photoPath,
                                         NativeCallback<bool> callback) {
  AskHost("onShareQuesselFeedlet", std::move(callback), content, photoPath);
}

// This call and the next two send the picture's path alone.
void AvatarBridge::OnSaveImage(const std::string& photoPath, NativeCallback<bool> callback) {
  AskHost("onSaveImage", std::move(callback), photoPath);
}

void AvatarBridge::OnShareAddress(const std::string& photoPath, NativeCallback<bool> callback) {
  AskHost("onShareAddress", std::move(callback), photoPath);
}

void AvatarBridge::OnShareContact(const std::string& photoPath, NativeCallback<bool> callback) {
  AskHost("onShareContact", std::move(callback), photoPath);
}

void AvatarBridge::OpenScanResultPage(const std::string& ootdId, const std::string& ootdPreviewUrl,
                                      NativeCallback<bool> callback) {
  // Sends the outfit's id and preview address rather than a local picture; the answer takes the
  // same way back as a share's.
  AskHost("openScanResultPage", std::move(callback), ootdId, ootdPreviewUrl);
}

void AvatarBridge::Init() {
  // Later calls keep the first bridge, so Init may run more than once.
  if (!s_instance) s_instance = AliveFactory::KeepAlive<AvatarBridge>();
}

void AvatarBridge::GetSelfInfo(const NativeCallback<SelfInfo>& callback) {
  // The mall goes on without the user's identity when the host cannot give it.
  // The card's labels show a name and an id no longer than a title. The first answer is the user's; another is only
  // logged, so that the card does not change hands halfway.
  const NativeCallback<SelfInfo> fitted = [callback, answered = std::make_shared<bool>(false)](SelfInfo info) {
    // The exchange sets the flag and returns its old value: the first answer sees false and goes
    // on, a second sees true and stops here. The flag is shared through a pointer because Relay
    // copies the callback into each task; a plain bool would be copied along, and every copy would
    // take itself for the first.
    if (std::exchange(*answered, true)) return Log::w(TAG, "getSelfInfo answered again, and the first answer stands");
    info.uid = FitHostText(std::move(info.uid), MAX_TITLE_CHARACTERS, "getSelfInfo's uid");
    info.nickName = FitHostText(std::move(info.nickName), MAX_TITLE_CHARACTERS, "getSelfInfo's nickName");
    CallIfSet(callback, std::move(info));
  };
  // Relay is the outer layer, so the flag and the fitting are only touched on the main thread. The
  // result of the call is not looked at: without the module the callback stays silent, unlike
  // those of AskHost.
  NativeBridge::Call("AvatarModule", "getSelfInfo", Relay(fitted));
}

}  // namespace Kivo
