// The host module "AIOLoader", through which the chat window drives its pair of avatars. It lives on the kept-alive
// object and outlives "AIOScene": a call that finds no chat open does nothing, and answers false. While another scene
// covers the chat, calls wait for it, but for PlayAnimation, which is answered false.
// aio_scene.h says what each call does in the scene.
#pragma once

#include "runtime/bridge/velmor_bridge.h"
#include "runtime/scenes/scene_helper.h"
#include "scenes/companion/chat/aio_scene.h"

namespace Kivo {

class AIOLoader : public Component {
public:
  static constexpr char TAG[] = "AIOLoader";
  static constexpr char targetSceneName[] = "AIOScene";

  static void Init();
  static AIOLoader& Instance() { return *s_instance; }
  static void Expose(HostMethods<AIOLoader>& methods);
  Ref<Scene> HostScene() const { return SceneHelper::NewestScene(targetSceneName); }

  void InitRoomScene(int eHomeTheme, VelmorCallback<bool> callback);
  void InitAvatars(std::vector<AIOAvatarModel> avatarModels, VelmorCallback<bool> callback);
  /// Outside the scene, every user has no gender.
  void GetAvatarGender(const std::vector<int64_t>& uids, VelmorCallback<std::vector<int>> callback);
  /// Answers only outside the scene.
  void ChangeAvatars(const std::vector<AIOAvatarModel>& avatarModels, VelmorCallback<bool> callback);
  void PlayAnimation(const std::vector<AIOAnimationModel>& animations, VelmorCallback<bool> callback);
  void StopAnimation(const std::vector<AIOAnimationModel>& animations, VelmorCallback<bool> callback);
  void ChangeAvatarSize(int type, float panelHeight, VelmorCallback<bool> callback);
  void SetState(int64_t uid, RoomAnimStateType stateType);
  void ProxyClick(int x, int y, bool isLongClick);
  void EnableDebugProxyClick(bool enable);

private:
  static inline Ref<AIOLoader> s_instance;
};

}  // namespace Kivo
