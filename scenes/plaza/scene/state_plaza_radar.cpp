// The orchestrator's side of radar mode: clearing the plaza, revealing the strangers, and leaving.
#include "engine/core/random.h"
#include "runtime/log/log.h"
#include "scenes/plaza/camera/gesture_recognizer_persp.h"
#include "scenes/plaza/characters/base_controller.h"
#include "scenes/plaza/net/state_plaza_load_persp.h"
#include "scenes/plaza/net/state_plaza_native_bridge.h"
#include "scenes/plaza/net/state_plaza_net_persp.h"
#include "scenes/plaza/radar/state_plaza_radar_manager.h"
#include "scenes/plaza/scene/state_plaza_persp.h"

namespace Kivo {

void StatePlazaPersp::EnterRadar(bool isRefresh) {
  Log::i(TAG, "EnterRadar {0}", isRefresh);
  if (statePlazaLoad) {
    statePlazaLoad->OnClear();
    statePlazaLoad->ClearIsFirstLoadAvatar();
  }
  m_dictMovingPlayers.clear();
  // An exit still waiting out its half second must not run inside the new radar session, where it
  // would clear the loading and turn the camera back.
  CancelCalls(REAL_EXIT_CALL);
  if (m_statePlazaRadarManager) m_statePlazaRadarManager->EnterRadar(isRefresh);
  if (gestureRecognizerPersp) gestureRecognizerPersp->DoLocalAction(Vec3(0), true);
}

// Starts the visible part only: the characters shrink and their bubbles close while they stay
// registered. RealExitRadar does the rest once the delay is over.
void StatePlazaPersp::ExitRadar() {
  Log::i(TAG, "ExitRadar start");
  for (const Ref<BaseController>& player : m_playerOrder) {
    if (!player) continue;
    player->PlayBubbleAnim(false);
    player->ScaleOut();
    Log::i(TAG, "ExitRadar player {0}", player->GetUserId());
  }
  Log::i(TAG, "Invoke RealExitRadar");
  // A repeated exit restarts the delay instead of queuing a second RealExitRadar.
  CancelCalls(REAL_EXIT_CALL);
  CallAfter(REAL_EXIT_SECONDS, [this] { RealExitRadar(); }, REAL_EXIT_CALL);
}

void StatePlazaPersp::RealExitRadar() {
  Log::i(TAG, "RealExitRadar");
  if (statePlazaLoad) statePlazaLoad->OnClear();
  // The reveal chain schedules itself, so the pending link has to be cut here or it would go on
  // after radar mode.
  CancelCalls(RADAR_REVEAL_CALL);
  if (m_statePlazaRadarManager) m_statePlazaRadarManager->ExitRadar();
  if (gestureRecognizerPersp) {
    gestureRecognizerPersp->DoLocalAction(Vec3(0), true);
    gestureRecognizerPersp->DoRadarCameraAnim(false);
    gestureRecognizerPersp->SetCurrentFocusState(FocusState::None);
  }
}

void StatePlazaPersp::BeginRadarReveal() {
  // A reveal of an earlier list may still be running, or may have ended meanwhile: this one ends by itself.
  CancelCalls(RADAR_REVEAL_CALL);
  radarIndex = 0;
  // Lets EndRadarReveal do its work once more; it returns at once while this is set.
  m_radarRevealEnded = false;
}

void StatePlazaPersp::ClearPlayers() {
  std::vector<uint64_t> uids;
  // The ids are copied first because Forget erases from m_playerDict, which would invalidate the
  // iterator of a loop running over it.
  for (const auto& [uid, player] : m_playerDict) uids.push_back(uid);
  for (const uint64_t uid : uids) Forget(uid);
  m_aiRoleDic.clear();
}

// One link of a chain of delayed calls. With three ids, the third call raises radarIndex to 3 and
// ends the reveal at once; the fourth finds 3 >= 3, its EndRadarReveal does nothing, and no
// further call is scheduled. A negative index stops the chain without ending the reveal.
void StatePlazaPersp::ShowRadarPlayer() {
  const int count = static_cast<int>(PlayerModel::UidList.size());
  if (radarIndex < 0 || radarIndex >= count) {
    Log::i(TAG, "ShowRadarPlayer = this.radarIndex:{0}，PlayerModel.UidList.Count:{1}", radarIndex, count);
    // An empty list ends at once.
    if (radarIndex >= 0) EndRadarReveal();
    return;
  }
  const uint64_t uid = PlayerModel::UidList[radarIndex];
  const Ref<BaseController> player = GetPlayerAvatar(uid);
  // A stranger whose record has not come is tried again while the records may still come, and skipped after.
  if (!player && netBridge && netBridge->IsRadarStatePending()) {
    // The index stays put, so the strangers keep the order of the list and one late record holds
    // back those behind it.
    ScheduleRadarReveal();
    return;
  }
  ++radarIndex;
  if (player) {
    Log::i(TAG, "ShowRadarPlayer uid {0}", uid);
    RevealRadarPlayer(player);
  } else {
    Log::i(TAG, "ShowRadarPlayer uid {0} has no record: skipped", uid);
  }
  // The index has already moved on, so 1 means that the first stranger was just handled, even if
  // it was skipped. The camera thus widens once per reveal. With a list of one, EndRadarReveal
  // below sets the focus state back to None in this same call.
  if (radarIndex == 1 && gestureRecognizerPersp) {
    gestureRecognizerPersp->SetCurrentFocusState(FocusState::FocusIng);
    gestureRecognizerPersp->DoLocalAction(Vec3(0), true);
    gestureRecognizerPersp->DoRadarCameraAnim(true);
  }
  ScheduleRadarReveal();
  if (radarIndex == count) EndRadarReveal();
}

void StatePlazaPersp::ScheduleRadarReveal() {
  CallAfter(Random::Float(0.3f, 0.7f), [this] { ShowRadarPlayer(); }, RADAR_REVEAL_CALL);
}

void StatePlazaPersp::RevealRadarPlayer(const Ref<BaseController>& player) {
  const auto enter = [](BaseController& stranger) {
    // The flag marks a stranger still waiting for its entrance, and UpdateViewPlayers leaves its
    // node off meanwhile. Clearing it makes the entrance play once and hands the node back to the
    // view updates.
    if (!stranger.isRadarScaleIn) return;
    stranger.PlayBubbleAnim(true);
    stranger.isRadarScaleIn = false;
    stranger.ScaleIn();
  };
  if (player->isLoadedAvatar) {
    player->GetNode().SetActive(true);
    enter(*player);
    return;
  }
  // The handler needs its own token to remove itself, but the token exists only once Add has
  // returned. Both sides therefore share one that is filled in afterwards.
  auto listener = std::make_shared<ListenerToken>();
  *listener = player->OnGRoleFinish.Add(this, [player, listener, enter](const AvatarState&) {
    if (!player) return;
    player->OnGRoleFinish.Remove(*listener);
    // The camera may have moved on while the model loaded. Out of view, the node stays off until a
    // view update finds it in view.
    if (player->isInView) player->GetNode().SetActive(true);
    enter(*player);
  });
}

void StatePlazaPersp::EndRadarReveal() {
  // Both the last reveal and the call scheduled after it arrive here; exchange lets the first
  // through and stops the second.
  if (std::exchange(m_radarRevealEnded, true)) return;
  if (gestureRecognizerPersp) gestureRecognizerPersp->SetCurrentFocusState(FocusState::None);
  // The server client has told the host already of a search that found nobody.
  if (!PlayerModel::UidList.empty() && m_nativeBridge) m_nativeBridge->RadarSearchResult();
  if (m_statePlazaRadarManager) m_statePlazaRadarManager->HideRadarAnim();
}

}  // namespace Kivo
