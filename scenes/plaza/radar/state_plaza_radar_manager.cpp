/*
 * Runs the radar mode from entry to exit, with PlayerModel::IsRadar as the switch that a late
 * answer is checked against. Entering sends a search, and its success builds or restarts the wave
 * effect, then sets two named calls going: one reveal and a repeating signal. Leaving cancels
 * both, drops the effect and asks for the friends again.
 */
#include "scenes/plaza/radar/state_plaza_radar_manager.h"

#include "engine/core/resources.h"
#include "runtime/log/log.h"
#include "scenes/plaza/net/state_plaza_native_bridge.h"
#include "scenes/plaza/net/state_plaza_net_persp.h"
#include "scenes/plaza/radar/radar_effect_layout.h"
#include "scenes/plaza/scene/player_model.h"
#include "scenes/plaza/scene/state_plaza_persp.h"

namespace Kivo {

float StatePlazaRadarManager::TransparencyOf(StatePlazaTimeType time) {
  switch (time) {
    case StatePlazaTimeType::Sunset: return 0.25f;
    case StatePlazaTimeType::Evening: return 0.03f;
    default: return 0.35f;
  }
}

void StatePlazaRadarManager::EnterRadar(bool isRefresh) {
  PlayerModel::IsRadar = true;
  _isRefresh = isRefresh;
  Log::i(TAG, "EnterRadar isRefresh {0}", isRefresh);
  // The friends go at once, from the tables and the list too, so that leaving finds nothing of theirs and a search
  // that fails tells the host of nobody found, not of the friends.
  if (!isRefresh) {
    if (m_statePlazaPersp) m_statePlazaPersp->ClearPlayers();
    PlayerModel::UidList.clear();
    PlayerModel::TypeList.clear();
  }
  if (StatePlazaNetPersp::Instance) {
    StatePlazaNetPersp::Instance->ReqRadarUid(isRefresh,
                                              Guarded(this, [this](bool success) { OnRecommendation(success); }));
  }
}

void StatePlazaRadarManager::OnRecommendation(bool success) {
  // A failure leaves the mode on until the host ends it; a late answer after the end changes nothing.
  if (!success || !PlayerModel::IsRadar || !m_statePlazaPersp) return;
  // The effect is built on the first success and kept until ExitRadar, so a refresh reuses the
  // same node.
  if (!m_radarParticleObj) {
    m_radarParticleObj = Resources::Instantiate(effectTemplate.empty() ? RADAR_EFFECT : effectTemplate, GetNode());
    m_radarParticleSystem = m_radarParticleObj->FindComponent<ParticleSystem>(Inactive::Include);
    m_radarRenderer = m_radarParticleObj->FindComponent<Renderer>(Inactive::Include);
  } else {
    // So that it starts again.
    m_radarParticleObj->SetActive(false);
  }
  // HideRadarAnim may have turned looping off on this same effect, and a restarted one would then
  // run out after one cycle.
  if (m_radarParticleSystem) m_radarParticleSystem->main.loop = true;
  // On a refresh the strangers of the search before stay in view until here, because EnterRadar
  // clears the scene only when it is not a refresh.
  m_statePlazaPersp->ClearPlayers();
  m_radarParticleObj->SetParent(GetNode());
  m_radarParticleObj->SetPosition({0, 0.01f, 0});
  m_radarParticleObj->SetActive(true);
  m_statePlazaPersp->BeginRadarReveal();
  SetStatePlazaTimeType();
  PlayerModel::UidList.clear();
  // A second answer within 0.7 s would otherwise leave two reveals waiting.
  CancelCalls(REVEAL_CALL);
  CallAfter(REVEAL_DELAY, [this] { ShowRadarPlayer(); }, REVEAL_CALL);
  StopSignal();
  m_signalling = true;
  // The repeating call waits a full period first, so this one gives the signal at once: at 0, 3.5,
  // 7 s and so on.
  PlayerEffect();
  CallRepeating(SIGNAL_SECONDS, SIGNAL_SECONDS, [this] { PlayerEffect(); }, SIGNAL_CALL);
}

void StatePlazaRadarManager::ExitRadar() {
  Log::i(TAG, "ExitRadar");
  if (m_statePlazaPersp) {
    m_statePlazaPersp->radarIndex = -1;
    m_statePlazaPersp->ClearPlayers();
  }
  if (m_radarParticleObj) m_radarParticleObj->Destroy();
  // With these null, the next success builds a new effect, and a change of the time of day finds
  // no renderer and does nothing.
  m_radarParticleObj = nullptr;
  m_radarParticleSystem = nullptr;
  m_radarRenderer = nullptr;
  StopSignal();
  // Off before RefreshState, so that the friends are asked for with the mode already ended.
  PlayerModel::IsRadar = false;
  CancelCalls(REVEAL_CALL);
  if (StatePlazaNetPersp::Instance) StatePlazaNetPersp::Instance->RefreshState(nullptr);
}

void StatePlazaRadarManager::HideRadarAnim() {
  StopSignal();
  if (m_radarParticleSystem) m_radarParticleSystem->main.loop = false;
}

void StatePlazaRadarManager::SetStatePlazaTimeType() {
  if (!m_statePlazaPersp || !m_radarRenderer || !m_radarRenderer->SharedMaterial()) return;
  m_radarRenderer->SharedMaterial()->SetFloat(TRANSPARENCY, TransparencyOf(m_statePlazaPersp->GetStatePlazaTimeType()));
}

void StatePlazaRadarManager::PlayerEffect() {
  if (StatePlazaNativeBridge::Instance) StatePlazaNativeBridge::Instance->PlayRadarEffect();
}

void StatePlazaRadarManager::ShowRadarPlayer() {
  if (m_statePlazaPersp) m_statePlazaPersp->ShowRadarPlayer();
}

void StatePlazaRadarManager::StopSignal() {
  CancelCalls(SIGNAL_CALL);
  m_signalling = false;
}

void StatePlazaRadarManager::OnDestroy() {
  if (m_radarParticleObj) m_radarParticleObj->Destroy();
  // The switch is static and outlives this component.
  PlayerModel::IsRadar = false;
}

}  // namespace Kivo
