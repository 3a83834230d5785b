// The friend radar: the mode in which the plaza shows strangers that the servers recommend instead of the friends.
// It switches PlayerModel.IsRadar, asks for the strangers, plays the wave effect on the ground with the host's beep
// and vibration every 3.5 s, starts the orchestrator's reveal of the strangers one by one, and on leaving brings the
// friends back. The host enters and leaves it through the plaza module. A component of the plaza scene; it clears the
// radar switch when it goes, so that the next plaza opens on the friends. Main thread only.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/render/particle_system.h"
#include "runtime/namespaces.h"
#include "scenes/plaza/look/state_plaza_time_type.h"

namespace Kivo {

class StatePlazaPersp;

class StatePlazaRadarManager : public Component {
public:
  static constexpr char TAG[] = "StatePlazaRadarManager";
  static constexpr float REVEAL_DELAY = 0.7f;
  static constexpr float SIGNAL_SECONDS = 3.5f;
  static constexpr char REVEAL_CALL[] = "ShowRadarPlayer";
  static constexpr char SIGNAL_CALL[] = "PlayerEffect";
  static constexpr char TRANSPARENCY[] = "_transparency";

  /// The effect's template, by its resource name.
  std::string effectTemplate;

  void Init(Ref<StatePlazaPersp> statePlazaPersp) { m_statePlazaPersp = std::move(statePlazaPersp); }

  void EnterRadar(bool isRefresh);
  void ExitRadar();
  /// Stops the host's signal and lets the waves run out.
  void HideRadarAnim();
  /// The effect's transparency for the plaza's time of day.
  void SetStatePlazaTimeType();
  void PlayerEffect();
  void ShowRadarPlayer();

  static float TransparencyOf(StatePlazaTimeType time);

  Ref<Node> Effect() const { return m_radarParticleObj; }
  Ref<ParticleSystem> Waves() const { return m_radarParticleSystem; }
  bool IsSignalling() const { return m_signalling; }

protected:
  void OnDestroy() override;

private:
  void OnRecommendation(bool success);
  void StopSignal();

  Ref<Node> m_radarParticleObj;
  Ref<ParticleSystem> m_radarParticleSystem;
  Ref<Renderer> m_radarRenderer;
  Ref<StatePlazaPersp> m_statePlazaPersp;
  bool _isRefresh = false;
  bool m_signalling = false;
};

}  // namespace Kivo
