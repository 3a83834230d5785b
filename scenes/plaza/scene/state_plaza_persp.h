// The root of the plaza scene "StatePlaza". It turns the plaza's records into characters, one a user, each on the
// slot of the user's place in the sorted friend list (slot 0 is the user's own), and keeps them in step with the
// server client, the host module and the pushes. It owns the registry of characters and the slots, shows the
// spinner until the user's own model is built, refreshes the states every 300 s, keeps only the characters in view
// active, and lets up to two friends without a state stroll.
//
// `Instance` is the open plaza, the one opened last of two, and is empty while none is open; characters, the push
// module and the host module reach the plaza only through it. `SelfPlayerID` outlives the plaza, as does PlayerModel.
// Main thread only.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/newest.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/ui/control.h"
#include "engine/ui/element.h"
#include "runtime/util/event_caller.h"
#include "scenes/plaza/camera/gesture_recognizer_persp.h"
#include "scenes/plaza/characters/plaza_types.h"
#include "scenes/plaza/look/state_plaza_map_block.h"
#include "scenes/plaza/net/state_plaza_records.h"
#include "scenes/plaza/scene/player_model.h"
#include "scenes/plaza/state_plaza_module.h"

namespace Kivo {

class BaseController;
class GestureRecognizerPersp;
class MapController;
class MyPlayerController;
class NpcController;
class AIRoleController;
class RoleController;
class StatePlazaLoadPersp;
class StatePlazaNativeBridge;
class StatePlazaNetPersp;
class StatePlazaRadarManager;
class GettingRenderData;

class StatePlazaPersp : public Component, public IPlazaPlayers {
public:
  static constexpr char TAG[] = "StatePlazaPersp";
  static constexpr int FIRST_BORDER_SIZE = 5;
  static constexpr float FIRST_VIEW_UPDATE_DELAY = 4;
  static constexpr int STATE_REFRESH_SECONDS = 300;
  static constexpr char REFRESH_CALL[] = "RefreshState";

  static inline Newest<StatePlazaPersp> Instance;
  /// The open plaza's own camera.
  static Ref<Camera> MainCamera() { return Instance ? Instance->m_camera : nullptr; }
  /// The user's own id, from the first id of the sorted friend list; 0 until then.
  static inline uint64_t SelfPlayerID = 0;

  // Set by the scene.
  Ref<Camera> sceneCamera;
  Ref<Node> playerContainer;
  Ref<Node> npcContainer;
  Ref<Node> aiContainer;
  Ref<Node> playerTemplate;
  Ref<Node> myPlayerTemplate;
  /// The mission mascot's, and an AI character's.
  Ref<Node> npcTemplate;
  Ref<Node> aiTemplate;
  /// The bytes of one RolePosInfo.
  std::string positionTextAsset;
  Ref<GestureRecognizerPersp> gestureRecognizerPersp;
  Ref<StatePlazaLoadPersp> statePlazaLoad;
  Ref<StatePlazaNetPersp> netBridge;
  Ref<StatePlazaRadarManager> m_statePlazaRadarManager;
  Ref<Element> loadingUI;
  Ref<Element> loadingBg;
  Ref<Button> inviteButton;
  Ref<Button> changeClothesButton;
  /// The ground, laid over this square around the origin, and followed as the camera moves.
  Ref<MapController> mapController;
  float mapArea = 0;
  /// Least time between two view updates that camera moves cause.
  float m_refreshIntervalTime = 0.1f;

  int roleLayer = 0;
  /// In radar mode, the index in PlayerModel::UidList of the next stranger to reveal; -1 once radar mode has ended.
  int radarIndex = 0;

  // Characters

  /// Creates the user's character or queues its new record. None for a kind that the plaza does not show.
  Ref<BaseController> UpdatePlayer(const std::shared_ptr<AvatarState>& state, UserType userType, bool isShow);
  Ref<BaseController> GetPlayerAvatar(uint64_t uid) const;
  const std::map<uint64_t, Ref<BaseController>>& PlayerDict() const { return m_playerDict; }
  /// The registered characters in the order in which they were registered.
  const std::vector<Ref<BaseController>>& PlayerOrder() const { return m_playerOrder; }
  const std::vector<Vec3>& PlayerPositionList() const { return m_playerPositionList; }
  Ref<MyPlayerController> SelfPlayer() const { return _selfPlayer; }
  /// The mission mascot created last.
  Ref<NpcController> NpcPlayer() const { return _npcPlayer; }
  /// The AI characters made since radar mode last began.
  const std::map<uint64_t, Ref<AIRoleController>>& AiRoleDic() const { return m_aiRoleDic; }
  Ref<Camera> GetCamera() const { return m_camera; }
  bool IsFocusing() const { return m_isFocusing; }
  bool SelfRoleFinish() const { return m_selfRoleFinish; }
  bool IsCameraMoving() const { return _isCameraMoving; }
  StatePlazaTimeType GetStatePlazaTimeType() const { return m_statePlazaTimeType; }
  float SmoothTime() const { return m_smoothTime; }

  void SetCameraBorder(int loadPlayerSize);
  /// The slot refresh, or, while a character is focused, a note to run it when the focus ends.
  void OnRefreshPlayer();
  void RefreshPlayer();
  void RefreshPosition();
  void AddPlayer(uint64_t uid);
  void RemovePlayer(uint64_t uid);
  void BlockFriend(uint64_t uid);
  void AddFriendRequest(uint64_t uid);
  void RemovePlayerImmediate(uint64_t uid);
  void UpdatePlayerState(const std::vector<uint64_t>& uids);
  /// Hands a record to its character, if it has one.
  void UpdatePlayerState(const AvatarState& state);
  /// The user's newly published state.
  void UpdatePlayerState(const StateUpdateParams& params);
  void SetSelfMotionId(int animID, const std::string& oneCharacter);
  void SetSelfStateId(const std::string& stateId);
  bool GetSelfRoleIsLoadFinishedAnim() const { return !m_selfRoleLoadingAnim; }
  /// The missions have changed: the mascot shows them, once it has loaded.
  void UpdateNpc(bool isPlayPrint);
  void InviteNewFriends();
  void ChangeClothes();
  void PressBack();
  /// 0 stands for the user.
  void LocatePlayer(uint64_t playerID);
  void LocateSelf() { LocatePlayer(0); }

  // Pushes
  void UpdatePlayerName(uint64_t uid, const std::string& nickName) override;
  void UpdatePlayer(uint64_t uid, const naxel::kivo::state::StateBrief& state) override;
  void UpdatePlayer(uint64_t uid, const naxel::kivo::useravatar::Avatar& avatar) override;
  void UpdateSelf() override;

  // View
  void UpdateViewPlayers();
  void StopMovingPlayer(uint64_t uid);
  Rect GetRectView() const { return m_isFocusing ? m_focusViewRect : m_viewRect; }
  bool IsWalking(uint64_t uid) const {
    return std::ranges::find(m_dictMovingPlayers, uid, &Walker::uid) != m_dictMovingPlayers.end();
  }
  /// Whether a stroller may walk straight from one point to another: that keeps STROLL_CLEARANCE from the slot of
  /// every other character, so that nobody walks through a friend or the user, and clear of the park's trees, lamps,
  /// benches and bushes.
  bool IsStrollClear(const BaseController& walker, const Vec3& from, const Vec3& to) const;
  static constexpr float STROLL_CLEARANCE = 0.7f;
  static constexpr float PARK_CLEARANCE = 0.35f;
  size_t WalkerCount() const { return m_dictMovingPlayers.size(); }

  // The close-up (state_plaza_focus.cpp): one character at a time in the foreground. A tap, or the host, focuses it
  // and the host shows its state; the host's "SetAvatarPos" flies the camera to it and hides the others' labels and
  // the characters in front of it; "BackToStatePlaza" blurs it, and the plaza comes back. The post page focuses the
  // user's own character the same way.

  using FocusState = GestureRecognizerPersp::FocusState;
  /// Objects within this of the focused character's slot, and within HIDE_HALF_ANGLE of straight in front, hide.
  static constexpr float HIDE_RADIUS = 8;
  static constexpr float HIDE_HALF_ANGLE = 15;
  static constexpr float HIDE_LABEL_SECONDS = 0.7f;

  /// A tap on a node of the plaza, in the gestures' focus state at the tap.
  void OnFocus(const Ref<Node>& obj, FocusState currentFocusState);
  /// For the host. None for a uid without a character.
  std::optional<StateDetailOpenParams> FocusPlayer(uint64_t uid);
  void OnblurPlayer();
  /// `screenPositionRatio`: the feet's height on the screen as a fraction of it; `screenRectHeight` in pixels.
  void FocusPlayerByPosionRatio(float screenPositionRatio, float screenRectHeight);
  void FocusPlayerByPosition(float screenPositionY, float screenRectHeight);
  /// Opens the host's post page with the user's own character focused. Without a record, the character's.
  void GoPostState(std::optional<StatePostOpenParams> statePostOpenParams, bool isForce,
                   const std::string& recommendedMotionId);
  /// The focused character's node, or none.
  Ref<Node> GetCurrentAvatar() const;
  Ref<BaseController> CurrentPlayer() const { return m_curPlayer; }
  FocusState GetCurrentFocusState() const;
  /// The host reports a click on the focused character's bubble.
  void OnClickBubble(uint64_t uid);

  // Radar mode (state_plaza_radar.cpp): the friends go, and the strangers that the radar recommends come one by one,
  // rising out of its waves, under a wider view.

  static constexpr float REAL_EXIT_SECONDS = 0.5f;
  static constexpr char REAL_EXIT_CALL[] = "RealExitRadar";
  static constexpr char RADAR_REVEAL_CALL[] = "ShowRadarPlayer";

  void EnterRadar(bool isRefresh);
  /// The strangers shrink away, and the friends come back half a second later.
  void ExitRadar();
  /// Reveals the next stranger, and the one after that 0.3 to 0.7 s later.
  void ShowRadarPlayer();
  /// The strangers have come: the next reveal starts from the first of them.
  void BeginRadarReveal();
  /// Destroys every character and takes it out of both tables.
  void ClearPlayers();

  /// The state-detail record of a character, as the host's pages take it.
  StateDetailOpenParams GetStateDetailOpenParams(const BaseController& player) const;
  /// The loading spinner is shown.
  bool IsLoadingActive() const { return m_isLoadingActive; }

protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  Ref<BaseController> CreatePlayer(const std::shared_ptr<AvatarState>& state, UserType userType, bool isShow);
  Ref<BaseController> CreateMyPlayer(const std::shared_ptr<AvatarState>& state);
  Ref<BaseController> CreateNpc(const std::shared_ptr<AvatarState>& state);
  Ref<BaseController> CreateAIRole(const std::shared_ptr<AvatarState>& state);
  void Register(const Ref<BaseController>& player, const std::shared_ptr<AvatarState>& state);
  /// Takes a character out of every table, and destroys it.
  void Forget(uint64_t uid);
  void LoadCache();
  void ReadSlots();

  void OnSelfRoleFinish();
  void OnSelfRoleAvatarFinish();
  void UpdateLoading();
  void ShowLoading();
  void HideLoading();

  void BeginCountdown();
  void RefreshStates();
  void Recount();
  /// Paused, hidden, or both at once: one time away, from whichever began first to the first return that the plaza
  /// hears. A pause that begins or ends while the plaza is hidden does not reach it.
  void GoAway();
  void ComeBack();

  void RealExitRadar();
  void ScheduleRadarReveal();
  /// Once for each reveal: gestures back, the waves run out, and the host hears who was found.
  void EndRadarReveal();
  /// Shows a stranger with its bubble, scaling it up out of the ground.
  void RevealRadarPlayer(const Ref<BaseController>& player);

  void OnCameraChange();
  /// The day phase: the names, the host's theme and the close-up's depth of field follow it.
  void OnSetTimeMode(StatePlazaTimeType t);
  void OnCameraMoveEnd();
  void OrthoStateTextSize();
  void SwitchBubbles();
  void FollowWithMap();
  bool IsInView(const Vec3& viewportPoint) const;
  /// Places the character on its slot when the slot differs from the one it stands on.
  void MoveToSlot(BaseController& player, int index);
  void CallNativeUnreadPlayers() const;

  // The close-up
  void SetFocus(BaseController& player);
  void FocusTapped(BaseController& player);
  /// The record that the host's detail page shows; building it marks the focused character's state read.
  StateDetailOpenParams DetailOpenParams(BaseController& player);
  void ReadState(BaseController& player);
  void HideOthers();
  void ShowOthers();
  void UpdateLoadingPosition(float screenY, float screenRectHeight);

  Ref<StatePlazaNativeBridge> m_nativeBridge;
  Ref<Camera> m_camera;
  std::map<uint64_t, Ref<BaseController>> m_playerDict;
  /// The registry's characters in the order of creation, which the view walks.
  std::vector<Ref<BaseController>> m_playerOrder;
  Ref<MyPlayerController> _selfPlayer;
  Ref<NpcController> _npcPlayer;
  std::map<uint64_t, Ref<AIRoleController>> m_aiRoleDic;
  bool m_radarRevealEnded = false;
  std::vector<Vec3> m_playerPositionList;
  bool m_isFocusing = false;
  Ref<BaseController> m_curPlayer;
  bool m_isGoPostStateNoActive = false;
  std::string m_postStateRecommendedMotionId;
  bool m_isGoPostStateNonePlayer = false;
  bool m_isDeferredRefresh = false;
  Rect m_viewRect{-0.1f, -0.1f, 1.2f, 1.0f};
  Rect m_focusViewRect{-0.2f, 0.1f, 1.4f, 0.65f};
  float m_smoothTime = 0.22222222f;

  bool _isCameraMoving = false;
  std::vector<Ref<RoleController>> m_listNewPlayers;
  struct Walker {
    uint64_t uid;
    Ref<RoleController> role;
  };
  /// The walkers: two at most, in a list that keeps its memory from walk to walk.
  std::vector<Walker> m_dictMovingPlayers;
  std::vector<Walker>::iterator FindWalker(uint64_t uid) {
    return std::ranges::find(m_dictMovingPlayers, uid, &Walker::uid);
  }
  float m_cameraRefreshTime = 0;

  bool m_selfRoleFinish = false;
  bool m_selfRoleAvatarFinish = false;
  bool m_selfRoleLoadingAnim = false;
  bool m_isLoadingActive = false;
  int m_selfMotionId = 0;
  std::string m_oneCharacter;
  /// The block of the ground below the camera's target.
  std::optional<glm::ivec2> m_mapBlock;
  /// What stands on each block of the park, where strollers do not go.
  std::vector<PlazaObstacle> m_parkObstacles;

  int m_freshStateCountdown = STATE_REFRESH_SECONDS;
  float m_lastSinceStartupTime = 0;
  bool m_isAway = true;  // Since the app started, until the first enable.
  StatePlazaTimeType m_statePlazaTimeType{};
  EventCaller::HandlerId m_selfChangeListener{};
  std::vector<ListenerToken> m_selfListeners;
  /// Added to the drawing while the plaza is open.
  std::shared_ptr<GettingRenderData> m_renderData;
};

}  // namespace Kivo
