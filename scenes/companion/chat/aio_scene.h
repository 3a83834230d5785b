// The component of "AIOScene": the two people of a conversation in a small room, which stands on the host's input
// panel at the foot of the chat window. The rest of the picture is transparent.
//
// The host asks for the room and for the avatars, in either order, and nothing is seen until all three are there. Only
// then is there a state animation, which motions, presence states and pokes go to.
#pragma once

#include <map>
#include <vector>

#include "avatar/model/animation/room_scene_anim.h"
#include "engine/core/newest.h"

namespace Kivo {

struct AIOAvatarModel {
  int64_t uid = 0;
  VELMOR_FIELDS(uid)
};

class AIOScene : public Component {
public:
  static constexpr char TAG[] = "AIOScene";
  /// How much of the screen's height the pair takes at full size.
  static constexpr float BAND_SHARE = 0.29f;

  Ref<Node> LeftPos;
  Ref<Node> RightPos;
  /// Holds the anchors and the room; its scale is the size mode.
  Ref<Node> MainContainer;
  Ref<Node> FrontScene;
  Ref<Node> MainCamera;
  /// The camera's height: x with the host's panel over the whole screen, y without a panel.
  Vec2 CameraLimit{0};

  // These two run on the loader, so that they answer even when the scene is closed meanwhile; hence the Ref.

  /// Replaces the front room. Answers false, and keeps the old one, when the theme's cannot be had or another theme
  /// has been asked for meanwhile.
  static Routine InitRoomScene(Ref<AIOScene> scene, int eHomeTheme, VelmorCallback<bool> callback);
  /// Replaces the pair: the right avatar comes first. Answers true once both are ready and there is a room, however
  /// long that takes; false when there are not two, when one fails to load, or when they are replaced in their turn.
  static Routine InitAvatars(Ref<AIOScene> scene, std::vector<AIOAvatarModel> avatarModels,
                             VelmorCallback<bool> callback);

  /// NoGender for a user who is not here.
  std::vector<int> GetAvatarGender(const std::vector<int64_t>& uids) const;
  void ChangeAvatars(const std::vector<AIOAvatarModel>& avatarModels);

  /// Answers once for each animation, when it has ended, is refused, or loses its avatar.
  void PlayAnimation(const std::vector<AIOAnimationModel>& animations, const VelmorCallback<bool>& callback);
  /// Answers only when there is no state animation.
  void StopAnimation(const std::vector<AIOAnimationModel>& animations, const VelmorCallback<bool>& callback);
  void SetState(int64_t uid, RoomAnimStateType stateType);

  /// Type 1 is the full size and 2 the reduced one; false for any other. Lifts the room onto a panel of that many
  /// pixels, and tells the host how many the pair now takes.
  bool ChangeAvatarSize(int type, float panelHeight);

  /// A tap that the host's own view has taken, in the device's pixels from the top left.
  void ProxyClick(int x, int y, bool isLongClick);
  /// Whether a marker shows where such taps land.
  void EnableDebugProxyClick(bool enable);

protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

private:
  enum class HostNotice { No, Yes };

  // aio_scene.cpp
  void PlaceFrontRoom(const Template& room);
  Ref<GRole> AddAvatar(int64_t uid, Node& anchor, const char* clickLog);
  void RemoveAvatars();
  bool IsStageSet() const;
  void StartStateAnimation();
  Ref<GRole> FindRole(int64_t uid, std::string_view operation) const;

  // aio_scene_taps.cpp
  void Poke(const GRole& role, HostNotice notice);
  void ShowTapMarker(const Vec3& position);

  static constexpr float m_scaleSize = 0.7f;
  /// Every chat that is open ("AIOScene#2" too): they share the rooms' bundles.
  static inline Newest<AIOScene> s_open;

  int m_screen_width = 0;
  int m_screen_height = 0;

  int m_roomSceneId = 0;
  bool m_foregroundLoaded = false;
  Ref<ForegroundAnimator> m_foregroundAnimator;

  Ref<GRole> m_left;
  Ref<GRole> m_right;
  std::map<int64_t, Ref<GRole>> m_roles;
  Ref<RoomSceneAnim> _animManager;

  bool m_enableDebugProxyClick = false;
  Ref<Node> m_proxyClickDebugCube;
};

}  // namespace Kivo
