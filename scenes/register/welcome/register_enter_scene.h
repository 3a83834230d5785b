// The scene "AfterRegister", the last step of sign-up. It shows the user's new avatar, takes it out onto the plaza,
// congratulates them in the words of the day or of the evening, and tells the host that sign-up is done.
#pragma once

#include <memory>

#include "avatar/model/grole.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "scenes/plaza/look/map_controller.h"

namespace Kivo {

class RegisterEnterScene : public Component {
public:
  static constexpr char TAG[] = "RegisterEnterScene";
  static constexpr int MorningHour = 8;
  static constexpr int EveningHour = 20;
  /// How long the camera has for each of its two moves, and how long the congratulation shows between them.
  static constexpr float MOVE_SECONDS = 0.8f;
  static constexpr float TITLE_SECONDS = 1.3f;

  /// By the local clock.
  static bool IsDaytime();

  /// The parent of the avatar.
  Ref<Node> registerRoot;
  Ref<Camera> baseCamera;

  // Shown until the avatar is ready.
  Ref<Node> profileVolume;
  Ref<Node> profileLight;
  Ref<Node> shadowReceiver;

  // Shown from then on. `registerSixth` is what surrounds the map.
  Ref<Node> statePlazaVolume;
  Ref<Node> plazaLight;
  Ref<Node> registerSixth;
  Ref<MapController> mapController;
  Ref<Node> plazaMaxVCamera;
  Ref<Node> plazaMinVCamera;

  /// Holds the two titles. The upper one comes with the texture for the day.
  Ref<Node> congratulationAnimation;
  Ref<MeshRenderer> congratulationTitle;
  Ref<MeshRenderer> congratulationSubTitle;
  std::shared_ptr<Texture> eveningTitleTex;
  std::shared_ptr<Texture> dayTimeSubTitleTex;
  std::shared_ptr<Texture> eveningSubTitleTex;

protected:
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnDisable() override { ReportAnimationEnd(false); }
  void OnDestroy() override;

private:
  Routine Open();
  Routine PlayEnterAnimation();
  void ShowPlaza();
  void PlayIdleAnimation();
  void ShowCongratulation(bool daytime);
  void ReportAnimationEnd(bool complete);

  /// Three for a male avatar, and then three for any other.
  static constexpr int m_idleRangeAnim[] = {100001, 100005, 100006, 100002, 100007, 100008};

  /// The host waits for its end, so it goes on behind a scene that opens in front of this one.
  RoutineHandle m_sequence;
  Ref<GRole> m_role;
  bool m_hasRoleFailed = false;
  bool m_isStartAnimation = false;
  bool m_hasReportAnimation = false;
};

}  // namespace Kivo
