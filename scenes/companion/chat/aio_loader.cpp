#include "scenes/companion/chat/aio_loader.h"

#include "avatar/assets/room_utils.h"
#include "runtime/objects/alive_factory.h"
#include "scenes/companion/host_calls.h"

namespace Kivo {
namespace {

void Note(std::string_view format, const auto&... args) { RoleUtils::Log(AIOLoader::TAG, Format(format, args...)); }

/// Answers false when there is none.
Ref<AIOScene> FindScene(const VelmorCallback<bool>& callback = {}) {
  const auto aioScene = FindInActiveScene<AIOScene>(AIOLoader::targetSceneName, AIOLoader::TAG);
  if (!aioScene) CallIfSet(callback, false);
  return aioScene;
}

}  // namespace

void AIOLoader::Init() {
  if (!s_instance) s_instance = AliveFactory::KeepAlive<AIOLoader>();
}

void AIOLoader::Expose(HostMethods<AIOLoader>& methods) {
  methods.Add("InitRoomScene", &AIOLoader::InitRoomScene);
  methods.Add("InitAvatars", &AIOLoader::InitAvatars);
  methods.Add("GetAvatarGender", &AIOLoader::GetAvatarGender);
  methods.Add("ChangeAvatars", &AIOLoader::ChangeAvatars);
  methods.Add("PlayAnimation", &AIOLoader::PlayAnimation, WhileCovered::Refuse);
  methods.Add("StopAnimation", &AIOLoader::StopAnimation);
  methods.Add("ChangeAvatarSize", &AIOLoader::ChangeAvatarSize);
  methods.Add("SetState", &AIOLoader::SetState);
  methods.Add("ProxyClick", &AIOLoader::ProxyClick);
  methods.Add("EnableDebugProxyClick", &AIOLoader::EnableDebugProxyClick);
}

void AIOLoader::InitRoomScene(int eHomeTheme, VelmorCallback<bool> callback) {
  Note("InitRoomScene: {0}", eHomeTheme);
  RoomUtils::CheckRoomId(eHomeTheme);
  if (const auto scene = FindScene(callback)) StartRoutine(AIOScene::InitRoomScene(scene, eHomeTheme, callback));
}

void AIOLoader::InitAvatars(std::vector<AIOAvatarModel> avatarModels, VelmorCallback<bool> callback) {
  Note("InitAvatars: {0}", avatarModels.size());
  if (const auto scene = FindScene(callback)) StartRoutine(AIOScene::InitAvatars(scene, avatarModels, callback));
}

void AIOLoader::GetAvatarGender(const std::vector<int64_t>& uids, VelmorCallback<std::vector<int>> callback) {
  Note("GetAvatarGender: {0}", uids.size());
  const auto scene = FindScene();
  const std::vector<int> unknown(uids.size(), static_cast<int>(Gender::NoGender));
  CallIfSet(callback, scene ? scene->GetAvatarGender(uids) : unknown);
}

void AIOLoader::ChangeAvatars(const std::vector<AIOAvatarModel>& avatarModels, VelmorCallback<bool> callback) {
  Note("ChangeAvatars: {0}", avatarModels.size());
  if (const auto scene = FindScene(callback)) scene->ChangeAvatars(avatarModels);
}

void AIOLoader::PlayAnimation(const std::vector<AIOAnimationModel>& animations, VelmorCallback<bool> callback) {
  Note("PlayAnimation: {0}", animations.size());
  if (const auto scene = FindScene(callback)) scene->PlayAnimation(animations, callback);
}

void AIOLoader::StopAnimation(const std::vector<AIOAnimationModel>& animations, VelmorCallback<bool> callback) {
  Note("StopAnimation: {0}", animations.size());
  if (const auto scene = FindScene(callback)) scene->StopAnimation(animations, callback);
}

void AIOLoader::ChangeAvatarSize(int type, float panelHeight, VelmorCallback<bool> callback) {
  Note("ChangeAvatarSize: {0}, {1}", type, panelHeight);
  if (const auto scene = FindScene(callback)) CallIfSet(callback, scene->ChangeAvatarSize(type, panelHeight));
}

void AIOLoader::SetState(int64_t uid, RoomAnimStateType stateType) {
  const auto scene = FindScene();
  if (!scene) return;
  Note("SetState: {0}, {1}", uid, static_cast<int>(stateType));
  scene->SetState(uid, stateType);
}

void AIOLoader::ProxyClick(int x, int y, bool isLongClick) {
  const auto scene = FindScene();
  if (!scene) return;
  Note("ProxyClick: {0}, {1}, {2}", x, y, isLongClick);
  scene->ProxyClick(x, y, isLongClick);
}

void AIOLoader::EnableDebugProxyClick(bool enable) {
  if (const auto scene = FindScene()) scene->EnableDebugProxyClick(enable);
}

}  // namespace Kivo
