// The plaza's camera controller. It moves the far target of the camera rig: a one-finger drag pans it over the
// ground, eased, gliding on after the finger lifts and bouncing back or returning when it crosses the camera border
// that the characters' slots span; a pinch moves the camera along the ray through the pinch centre, within a band of
// heights, and eases back after a pinch that went beyond the band; a tap casts a ray and reports what it hit; a
// scripted move cuts or glides the far target to a point.
//
// It sits on the node of the TouchEventManager whose gestures it takes, and finds the main camera when it starts: the
// main camera's height then is the top of the zoom band, so the scene puts it where the far view has it. The far view
// relies on the camera keeping its offset to the far target. Main thread only.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "scenes/plaza/camera/camera_border.h"
#include "scenes/plaza/camera/focus_player.h"
#include "scenes/plaza/camera/state_plaza_camera_manager.h"
#include "scenes/plaza/camera/touch_event_manager.h"

namespace Kivo {

class GestureRecognizerPersp : public Component {
public:
  enum class FocusState {
    /// The far view: gestures pan and zoom.
    None = 0,
    /// A focus, unfocus or radar sequence is running: drags, pinches and taps are refused.
    FocusIng = 1,
    /// The near camera shows a character: only taps are taken.
    Focused = 2,
  };

  static constexpr const char* TAG = "GestureRecognizerPersp";
  /// The tag of every character's node.
  static constexpr char FOCUS_TARGET_TAG[] = "Player";
  /// The design screen that the drag ratios are given for, in pixels.
  static constexpr float BaseScreenWidth = 750;
  static constexpr float BaseScreenHeight = 1624;
  /// World units per design pixel of drag, across and up the screen.
  static constexpr float MoveRatioX = 0.15f;
  static constexpr float MoveRatioZ = 0.2f;
  /// Pan easing, as a fraction a second; the second while returning to the border.
  static constexpr float MoveSpeed = 1.5f;
  static constexpr float RETURN_BORDER_SPEED = 15;
  /// Drag factor while the main camera is outside the border.
  static constexpr float OUT_OF_BORDER_DRAG = 0.5f;
  /// A pan inside the border ends this close to its target, and any pan once a frame brings it less nearer than
  /// ArrivedBorderDiff.
  static constexpr float ArrivedTargetDistance = 0.5f;
  static constexpr float ArrivedBorderDiff = 0.001f;
  /// Camera travel along the pinch ray per unit of pinch ratio above or below 1, and the share of it that applies
  /// beyond the height band.
  static constexpr float ScaleSpeed = 10.5f;
  static constexpr float BEYOND_BAND_SHARE = 0.3f;
  /// The band reaches this far below the starting height.
  static constexpr float ZoomCameraHightGap = 2;
  static constexpr float ZoomReboundDuration = 6;
  static constexpr float ZoomThresholdDistance = 0.05f;
  /// Drags are refused this long after the last pinch step while the camera eases back into the band.
  static constexpr int64_t ZOOM_DRAG_LOCK_MS = 500;
  static constexpr float LocalDuration = 0.8f;
  /// More characters than this shrink the border by BORDER_MARGIN on each side.
  static constexpr int BorderOffsetThreshold = 10;
  static constexpr Vec3 BORDER_MARGIN{0.5f, 0, 3.5f};

  /// The camera rig, and the plaza's own camera that it moves, set by the scene.
  Ref<StatePlazaCameraManager> CameraManager;
  Ref<Camera> sceneCamera;

  /// Bounds of the slots that the border spans (y always 0), and the border's corners relative to its anchor.
  Vec3 playerBottomLeftCorner{0};
  Vec3 playerTopRightCorner{0};
  Vec3 playerCenterPosition{0};
  Vec3 bottomLeftVector{0};
  Vec3 topRightVector{0};

  /// A tap's ray hit this node's collider; the state is the one at the tap.
  Event<Ref<Node>, FocusState> OnFocusEvent;
  /// Every frame in which a pan, glide or rubber band moves the far target, every drag and pinch step, and a cut.
  Event<> OnCameraMoving;
  /// A pan, rubber band or scripted move has ended; also a drag step that left no pan running.
  Event<> OnCameraMoveEnd;
  /// After every pinch step and every rubber-band frame.
  Event<> OnCameraZooming;
  /// An unfocus has ended.
  Event<> OnBlurEnd;

  /// Spans the border over the first `playerSize` slots, clamped to those there are, and re-anchors it at the far
  /// target. Without slots it changes nothing.
  void SetPlayerPositionList(std::span<const Vec3> list, int playerSize);
  /// Moves the far target to the position: at once, or in a glide of LocalDuration that a drag interrupts. It takes
  /// no notice of the enable flag or the focus state.
  void DoLocalAction(const Vec3& playerPosition, bool isCut);
  /// Off refuses new drags, pinches and taps; a pan, rubber band or glide under way carries on.
  void SetEnable(bool enable);
  void SetCurrentFocusState(FocusState state) { m_currentFocusState = state; }
  FocusState GetCurrentFocusState() const { return m_currentFocusState; }

  // The close-up (gesture_focus.cpp). A focus flies the near camera to the character that was made ready, and has the
  // near volume blur what lies behind it; an unfocus flies the far camera back so that the character stays in sight.
  // Each sequence runs for FocusDuration, raising OnCameraMoving and OnCameraZooming every frame, with the state
  // FocusIng meanwhile. They do not stop each other: the one that ends last sets the state.

  static constexpr float FocusDuration = 1;

  /// Remembers the character and where it stands; in the far view, also the camera's rotation.
  void GetReadyBeforFocus(const Ref<IFocusPlayer>& playerController);
  /// The same for a bare position, without changing the character.
  void GetReadyBeforeFocusByPos(const Vec3& position);
  /// Only remembers the character.
  void SetReadyBeforFocusPlayerController(const Ref<IFocusPlayer>& playerController);
  /// `ratio` is the character's feet's height on the screen, from its bottom, as a fraction of its height. Nothing
  /// happens without a character.
  void DoFocusPosition(float ratio);
  void DoNoFocusAction();

  // The radar's wider view (gesture_radar.cpp): the far camera's lens widens in RadarWidenDuration, raising
  // OnCameraMoving on every other frame and for the last value, then OnCameraMoveEnd; going back is a cut.

  static constexpr float RadarFieldOfView = 35;
  static constexpr float FarFieldOfView = 27;
  static constexpr float RadarWidenDuration = 3;

  void SetRadarCameraFOV(float FOV);
  float GetRadarCameraFOV() const;
  /// Out to the radar's view, or back.
  void DoRadarCameraAnim(bool isFar2Radar);

  const CameraBorder& GetCameraBorder() const { return m_cameraBorder; }
  float GetMaxCameraHight() const { return m_maxCameraHight; }
  float GetMinCameraHight() const { return m_minCameraHight; }

protected:
  void OnStart() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  Routine RadarCameraAnim(bool isFar2Radar);
  void OnMove(Vec2 deltaPosition);
  void OnZoom(Vec2 centerPosition, float scaleRatio);
  void OnClick(Vec2 targetPosition);

  bool IsPanRunning() const;
  bool IsZoomThresholdSet() const;
  bool IsCanMove() const;
  void InterruptLocalAction();
  void MoveStep();
  void StopMove();
  /// True when the candidate is within the height band; stores the rubber-band position either way.
  bool UpdateZoomThreshold(const Vec3& candidate);
  void ZoomReboundStep();
  /// Moves the main camera with the far target at once, so that both agree within the frame; the camera rig would
  /// put it there when it directs the cameras.
  void MoveFarTargetTo(const Vec3& position);
  void SetCameraBorder();
  bool IsCameraOutOfBorder() const;
  Node& FarTarget() const;
  void SaveCameraData();
  /// Gives the near volume that weight at once, and the far one the rest.
  void BlendPostProcessing(float weight);
  Routine DoFocusAnim(float ratio);
  Routine DoNoFocusAnim();
  /// FocusDuration of per-frame camera events.
  Routine RaiseMovingEvents();

  float m_screenWidthRatio = 0;
  float m_screenHeightRatio = 0;
  /// Zero while no pan runs.
  Vec3 m_targetMovePosition{0};
  Ref<Camera> m_mainCamera;
  FocusState m_currentFocusState = FocusState::None;
  float m_maxCameraHight = 0;
  float m_minCameraHight = 0;
  /// Zero while no rubber band is pending.
  Vec3 m_zoomThresholdPosition{0};
  bool m_isEnableGesture = true;
  Tween m_localTweener;
  CameraBorder m_cameraBorder;
  bool m_isReturnBorderIng = false;
  bool m_isTouchMove = false;
  int64_t m_lastZoomMillisecond = 0;
  Ref<TouchEventManager> m_touchEventManager;
  ListenerToken m_moveListener{};
  ListenerToken m_zoomListener{};
  ListenerToken m_clickListener{};

  Ref<IFocusPlayer> m_focusPlayerController;
  Vec3 m_playerFocusPosition{0};
  /// The far view's, from the start: an unfocus needs it, however the focus began.
  Quat m_cameraRotationBeforFocus{1, 0, 0, 0};
  /// The radar's widening, while it runs.
  Tween m_radarCameraTweener;
};

}  // namespace Kivo
