// The host module "StatePlazaNativeBridge", the plaza's face towards the host: its methods steer the open plaza, and
// it is the one place from which the plaza calls the host's "StatePost", "NativeJump", "Network", "Contacts" and
// "VelmorTheme". It holds no state of the plaza's. The plaza makes it when it starts; it stops being a module, and
// `Instance` empties, when the plaza goes. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/newest.h"
#include "engine/render/post_volume.h"
#include "runtime/bridge/host_methods.h"
#include "runtime/bridge/velmor_callback.h"
#include "scenes/plaza/characters/plaza_types.h"
#include "scenes/plaza/focus/state_post_avatar_capturer.h"
#include "scenes/plaza/net/state_plaza_records.h"

namespace Kivo {

class StatePlazaPersp;

class StatePlazaNativeBridge : public Component {
public:
  static constexpr char TAG[] = "StatePlazaNativeBridge";
  static constexpr char MODULE[] = "StatePlazaNativeBridge";
  /// What the host's media decoding is always told.
  static constexpr int MEDIA_KIND = 256;

  static inline Newest<StatePlazaNativeBridge> Instance;

  Ref<StatePlazaPersp> _statePlaza;

  static void Expose(HostMethods<StatePlazaNativeBridge>& methods);

  // The host's calls
  void SelfRoleIsLoadFinishedAnim(VelmorCallback<bool> callback);
  void RefreshPlayerPosition();
  void SetMotionId(const std::string& motionId, std::string oneCharacter);
  void PositionMySelf();
  void PositionPlayer(uint64_t playerId);
  void UpdateStateInfo(const StateUpdateParams& newParams);
  void UpdateStateInfoDeferred(const StateUpdateParams& newParams);
  void UpdateStateId(const std::string& stateId);
  void UpdatePlayerState(uint64_t uid);
  void AddFriend(uint64_t uid);
  void DeleteFriend(uint64_t uid);
  void BlockFriend(uint64_t uid);
  void AddFriendRequest(uint64_t uid);
  void EnterRadar(bool isRefresh);
  void ExitRadar();

  // The close-up, the post page and the picture
  void SetAvatarPos(float screenPosYRatio, float avatarHeight);
  void BackToStatePlaza();
  void PostState(const std::string& recommendedMotionId);
  void FocusPlayer(uint64_t uid, VelmorCallback<std::optional<StateDetailOpenParams>> callback);
  void OnClickBubble(const std::string& uidStr);
  void ShotCurrentRole(const std::string& savePath, int width, int height, VelmorCallback<bool> callback);
  /// Pictures the avatar in `curAvatar` or below it, with the depth of field of `vp`, if it has one, off meanwhile.
  /// The avatar's layers are as before afterwards.
  void ShotAvatarRole(const Ref<Node>& curAvatar, const std::string& savePath, int width, int height,
                      const std::function<void(bool)>& callback, PostVolume* vp);

  // Calls to the host
  static void GetEmojiByte(const std::string& emojiName, std::function<void(GetEmojiResult)> callback);
  void GoStateDetail(const StateDetailOpenParams& openParams) const;
  void InviteNewFriends() const;
  void ChangeClothes() const;
  void GoPostState(const StatePostOpenParams& openParams) const;
  void SelfRoleFinish(const StateDetailOpenParams& openParams) const;
  void PressBack() const;
  /// The answer comes on the main thread.
  void GetMediaInfo(const std::string& body, std::function<void(VelmorMediaModel)> callback) const;
  void RadarSearchResult() const;
  void RadarResult() const;
  void PlayRadarEffect() const;
  void CallNativeUnreadPlayers() const;
  void OnSetTimeMode(StatePlazaTimeType timeType) const;

protected:
  void OnCreate() override;
  void OnDestroy() override;

private:
  std::unique_ptr<StatePostAvatarCapturer> _avatarCapturer;

  /// The open plaza, logged as missing when there is none.
  StatePlazaPersp* Plaza(const char* method) const;
};

}  // namespace Kivo
