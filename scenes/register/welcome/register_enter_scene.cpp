/*
 * Plays the welcome as a single routine: it creates the avatar, waits until that is ready or has
 * failed, and then moves the camera out, shows the titles and moves in again, which takes 0.8 +
 * 1.3 + 0.8 seconds. The host is told at the very end. Pausing, disabling and finishing all lead
 * to ReportAnimationEnd, where the first to come after the start decides what is reported.
 */
#include "scenes/register/welcome/register_enter_scene.h"

#include "avatar/model/grole_manager.h"
#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/bridge/orbel.h"
#include "runtime/log/log.h"
#include "runtime/objects/alive_factory.h"

namespace Kivo {
namespace {

constexpr char PROFILE_PAGE[] = "pg_kivo_set_per_info";
constexpr char HOME_PAGE[] = "pg_kivo_home";

constexpr int IDLE_CHOICES = 3;

void ReportPage(std::string event, std::string page) {
  Orbel::ReportEvent(std::move(event), {{"dt_pgid", std::move(page)}});
}

void ReportGuide(std::string event, bool complete) {
  Orbel::ReportEvent(
      std::move(event),
      {{"dt_pgid", HOME_PAGE}, {"dt_eid", "em_kivo_guide_animation"}, {"complete_guide", complete ? "1" : "0"}});
}

}  // namespace

// Hour 8 is already day, and hour 20 is already evening.
bool RegisterEnterScene::IsDaytime() {
  const int hour = WallClock::LocalNow().hour;
  return hour >= MorningHour && hour < EveningHour;
}

void RegisterEnterScene::OnStart() {
  ReportPage("pgin", PROFILE_PAGE);
  Quality::Current().Settings().shadowResolution = 4096;
  m_sequence = AliveFactory::StartLastingRoutine(Open());
  Log::i(TAG, "Start");
}

void RegisterEnterScene::OnPause(bool paused) {
  Log::d(TAG, "paused:{0}, m_isStartAnimation:{1}", paused, m_isStartAnimation);
  // A pause during the animation settles the report as incomplete, even if the sequence later
  // plays to its end.
  if (paused) ReportAnimationEnd(false);
}

void RegisterEnterScene::OnDestroy() {
  Log::d(TAG, "quit, m_isStartAnimation:{0}", m_isStartAnimation);
  // The routine uses this object's members, so it must not outlive it.
  m_sequence.Stop();
}

Routine RegisterEnterScene::Open() {
  m_role = GRoleManager::Instance().CreateGRoleSelf(false, GRole::RoleType::Source);
  // Just raises a flag that the wait below watches. The avatar is destroyed after that wait, not
  // inside its own callback.
  m_role->SetErrorCallback(Guarded(this, [this] { m_hasRoleFailed = true; }));
  m_role->GetNode().SetParent(registerRoot);
  m_role->SetVisible(true);
  // It begins only in front, since the map is laid for the scene's own camera.
  co_await Until{[this] { return IsLive() && (m_role->isReady() || m_hasRoleFailed); }};

  // The host waits for the end of the sequence, so that plays even without an avatar.
  if (m_hasRoleFailed) std::exchange(m_role, nullptr)->Destroy();
  co_await PlayEnterAnimation();
}

Routine RegisterEnterScene::PlayEnterAnimation() {
  Log::i(TAG, "Start enter animate");
  ShowPlaza();
  // Read once, so that the background and the titles agree even if the hour changes in between.
  const bool daytime = IsDaytime();
  if (!daytime) baseCamera->backgroundColor = Color::Black();
  ReportPage("pgout", PROFILE_PAGE);
  ReportPage("pgin", HOME_PAGE);
  ReportGuide("imp", true);
  // From here on an interruption is reported; one that comes earlier sends no end for a guide that
  // never began.
  m_isStartAnimation = true;
  if (m_role) PlayIdleAnimation();

  plazaMaxVCamera->SetActive(true);
  // The stage camera is built with the same constant, so the wait lasts as long as the move.
  co_await Seconds{MOVE_SECONDS};

  ShowCongratulation(daytime);
  Log::i(TAG, "before WaitForSeconds(1.3f)");
  co_await Seconds{TITLE_SECONDS};

  congratulationAnimation->SetActive(false);
  // The far view stays on, so this move depends on the view switched on last taking over.
  plazaMinVCamera->SetActive(true);
  Log::i(TAG, "before WaitForSeconds(0.8f)");
  co_await Seconds{MOVE_SECONDS};

  ReportAnimationEnd(true);
  Log::i(TAG, "enter animate end");
  ReportPage("pgout", HOME_PAGE);
  Orbel::ReportEvent("ev_suc_set_per_info", {{"suc_complete", "1"}, {"error_code", ""}});
  NativeBridge::Call("LoginModule", "setProfileDone");
}

void RegisterEnterScene::ShowPlaza() {
  for (const Ref<Node>& node : {profileLight, shadowReceiver, profileVolume}) node->SetActive(false);
  for (const Ref<Node>& node : {statePlazaVolume, plazaLight, registerSixth}) node->SetActive(true);
  mapController->GetNode().SetActive(true);
  mapController->Initialize(baseCamera, 10, 10, true);
}

void RegisterEnterScene::PlayIdleAnimation() {
  // A male avatar draws from positions 0 to 2 of the array, any other from 3 to 5. The upper bound
  // is left out.
  const int first = m_role->GetGender() == Gender::Male ? 0 : IDLE_CHOICES;
  const int id = m_idleRangeAnim[Random::Int(first, first + IDLE_CHOICES)];
  Log::i(TAG, "Start PlayAnimation:{0}", id);
  m_role->animator->PlayAnimation(id, LOOP_FOREVER);
}

// The textures are set before the node is shown. The title already wears the day's, so only the
// evening replaces it, whereas the subtitle has none and needs one either way.
void RegisterEnterScene::ShowCongratulation(bool daytime) {
  static const PropertyId MAIN_TEX("_MainTex");
  if (!daytime) congratulationTitle->OwnMaterial()->SetTexture(MAIN_TEX, eveningTitleTex);
  congratulationSubTitle->OwnMaterial()->SetTexture(MAIN_TEX, daytime ? dayTimeSubTitleTex : eveningSubTitleTex);
  congratulationAnimation->SetActive(true);
}

/// Once at most, and only when the animation has begun.
void RegisterEnterScene::ReportAnimationEnd(bool complete) {
  // The order of the test matters: before the start the second flag is left untouched, so an early
  // pause does not use up the one report.
  if (m_isStartAnimation && !std::exchange(m_hasReportAnimation, true)) ReportGuide("imp_end", complete);
}

}  // namespace Kivo
