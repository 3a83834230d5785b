/*
 * Runs three independent cycles from the local hour: the day phase, the sun's angle and the
 * shadow. Each first settles its look for the present hour, then arms a timer for its next
 * boundary. When that fires, the change is played and a second timer arms the cycle again a little
 * later. Halt cancels the timers, and coming back goes through OnEnable, which settles everything
 * afresh, so boundaries passed in the meantime are not replayed.
 */
#include "scenes/plaza/look/gradient_backgournd_persp.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "runtime/log/log.h"
#include "scenes/plaza/look/state_plaza_scene_settings.h"

namespace Kivo {
namespace {

// Arming again waits until the boundary is surely past. SecondsUntil rounds down, so a change may
// fire just before the hour, and arming at once would find the same boundary again and make the
// change twice.
constexpr float RECHECK_SECONDS = 65;
constexpr float SUN_TURN_SECONDS = 3;
/// A phase or shadow change takes 1 / this many seconds.
constexpr double CHANGE_SPEED = 0.25;

// Each cycle has two timers: Change fires at the boundary, Check arms the cycle again after it.
// The names are what the Arm methods and Halt cancel by, so a new timer belongs in Halt's list
// too.
constexpr char SUN_CHECK[] = "SunCheck";
constexpr char SUN_CHANGE[] = "SunChange";
constexpr char PHASE_CHECK[] = "PhaseCheck";
constexpr char PHASE_CHANGE[] = "PhaseChange";
constexpr char SHADOW_CHECK[] = "ShadowCheck";
constexpr char SHADOW_CHANGE[] = "ShadowChange";

int LocalHour() { return WallClock::LocalNow().hour; }

/// Whole seconds, the rest dropped, from now until `hour` o'clock today, or tomorrow.
float SecondsUntil(int hour, bool tomorrow) {
  const int64_t now = WallClock::NowMs();
  const LocalTime local = WallClock::ToLocal(now);
  // Milliseconds since local midnight. The double remainder keeps the last part from 0 to 999 even
  // for a negative clock value. At 16:30:15.400 this is 59,415,400; 17 o'clock is 61,200,000, so
  // 1,784,600 ms remain and 1784 seconds are returned.
  const int64_t intoDay =
      (((int64_t{local.hour} * 60 + local.minute) * 60) + local.second) * 1000 + (now % 1000 + 1000) % 1000;
  const int64_t target = now - intoDay + (int64_t{hour} + (tomorrow ? 24 : 0)) * 3'600'000;
  const int64_t wholeSeconds = (target - now) / 1000;
  return static_cast<float>(wholeSeconds);
}

/// The first of the hours that is later than `hour`, or the first of them tomorrow; and its index.
template <size_t N>
std::tuple<int, bool, size_t> NextBoundary(const std::array<int, N>& hours, int hour) {
  for (size_t i = 0; i < N; ++i) {
    // Strictly later, so during a boundary's own hour the one after it is chosen. With 6, 17 and
    // 20, hour 17 gives 20 today, and hour 21 gives 6 tomorrow with index 0.
    if (hour < hours[i]) return {hours[i], false, i};
  }
  return {hours[0], true, 0};
}

/// How far the day phase's look has gone at its start.
float SceneTimeOf(StatePlazaTimeType phase) {
  switch (phase) {
    case StatePlazaTimeType::Sunset: return 0.25f;
    case StatePlazaTimeType::Evening: return 0.5f;
    default: return 0;
  }
}

}  // namespace

std::pair<StatePlazaTimeType, float> GradientBackgourndPersp::PhaseAt(int hour) {
  // Evening is the default because it spans midnight: hours 20 to 23 and 0 to 5 fail both range
  // tests.
  StatePlazaTimeType phase = StatePlazaTimeType::Evening;
  if (hour >= m_morningHourTime && hour < m_sunsetHourTime) {
    phase = StatePlazaTimeType::Morning;
  } else if (hour >= m_sunsetHourTime && hour < m_eveningHourTime) {
    phase = StatePlazaTimeType::Sunset;
  }
  return {phase, SceneTimeOf(phase)};
}

Vec3 GradientBackgourndPersp::SunAngleAt(int hour) {
  // Before the first hour it stands as after the last.
  size_t index = m_angleArray.size() - 1;
  for (size_t i = 0; i + 1 < m_angleTimeArray.size(); ++i) {
    // The last angle needs no test of its own: 20 o'clock and later match no pair and keep the
    // initial index. Hour 12 lies between 11 and 14 and gives index 1.
    if (hour >= m_angleTimeArray[i] && hour < m_angleTimeArray[i + 1]) index = i;
  }
  return m_angleArray[index];
}

float GradientBackgourndPersp::ShadowAt(int hour) {
  // 0 from 8 o'clock, and 0.2 more from each later boundary round the clock.
  const auto passed = static_cast<int>(std::ranges::count_if(m_alphaTimeArray, [&](int from) { return hour >= from; }));
  // Three boundaries, 2, 5 and 8, have passed at 8 o'clock, which is where the cycle starts.
  // Adding the array's size keeps the remainder from going negative: at hour 0 none has passed, (0
  // - 3 + 5) % 5 is 2, and the shadow stands at 0.4, as it does at 23.
  constexpr int FROM_EIGHT = 3;
  const int steps =
      (passed - FROM_EIGHT + static_cast<int>(m_alphaTimeArray.size())) % static_cast<int>(m_alphaTimeArray.size());
  return 0.2f * static_cast<float>(steps);
}

// Life

void GradientBackgourndPersp::OnEnable() {
  SetSunAngle();
  // The first enable sets only the sun; OnStart does the rest. The flag is set once SettlePhase
  // has found the scene settings.
  if (m_isInit) {
    SettlePhase();
    SetShadow();
  }
}

void GradientBackgourndPersp::OnStart() {
  SettlePhase();
  SetShadow();
}

void GradientBackgourndPersp::OnDisable() { Halt(); }

void GradientBackgourndPersp::OnPause(bool paused) {
  if (!IsPlazaActive()) return;
  if (paused) {
    Halt();
  } else {
    // Timers were cancelled on the way out, so the return counts as a fresh enable and reads the
    // clock anew.
    OnEnable();
  }
}

void GradientBackgourndPersp::Halt() {
  // The phase and shadow routines are not stopped here; SettlePhase and SetShadow stop them before
  // they write the hour's look.
  for (const char* name : {SUN_CHECK, SUN_CHANGE, PHASE_CHECK, PHASE_CHANGE, SHADOW_CHECK, SHADOW_CHANGE}) {
    CancelCalls(name);
  }
  if (directionalLight) Tween::KillAll(directionalLight);
}

bool GradientBackgourndPersp::IsPlazaActive() const {
  const Ref<Scene> active = Scenes::Active();
  return active && active->Name() == m_targetSceneName;
}

// The day phase

void GradientBackgourndPersp::SettlePhase() {
  const Ref<StatePlazaSceneSettings> settings = StatePlazaSceneSettings::Instance();
  // Without settings nothing is armed either, so the phase cycle stays idle until a later call
  // finds them.
  if (!settings) return;
  // A change under way was cut short by a pause or a cover, and would write its own end over the hour's look.
  m_phaseAnimation.Stop();
  const auto [phase, sceneTime] = PhaseAt(LocalHour());
  m_timeType = phase;
  settings->SetSceneParamsByTime(sceneTime, mainLight);
  OnChangeNightMode(phase);
  m_isInit = true;
  ArmPhaseTimer();
}

void GradientBackgourndPersp::ArmPhaseTimer() {
  // Both are cancelled so that only one chain of timers runs, however often the phase is settled.
  CancelCalls(PHASE_CHECK);
  CancelCalls(PHASE_CHANGE);
  const int hour = LocalHour();
  const std::array<int, 3> boundaries{m_morningHourTime, m_sunsetHourTime, m_eveningHourTime};
  const auto [at, tomorrow, index] = NextBoundary(boundaries, hour);
  CallAfter(SecondsUntil(at, tomorrow), [this] { ChangePhase(); }, PHASE_CHANGE);
}

void GradientBackgourndPersp::ChangePhase() {
  StatePlazaTimeType next = StatePlazaTimeType::Sunset;
  if (m_timeType == StatePlazaTimeType::Sunset) next = StatePlazaTimeType::Evening;
  if (m_timeType == StatePlazaTimeType::Evening) next = StatePlazaTimeType::Morning;
  // Read before m_timeType moves on, as the animation sets out from the old phase's look.
  const float from = SceneTimeOf(m_timeType);
  m_timeType = next;
  Log::i(Tag, "the day phase turns to {0}", static_cast<int>(next));
  // Listeners hear the new phase as the change begins, not when the animation is done.
  OnChangeNightMode(next);
  m_gradientColorStartTime = Time::RealSinceStart();
  // Night turns to morning through the rest of the cycle, to 1.0, which looks as 0 does.
  m_phaseAnimation = StartRoutine(AnimatePhase(from, from + (next == StatePlazaTimeType::Morning ? 0.5f : 0.25f)));
  CallAfter(RECHECK_SECONDS, [this] { ArmPhaseTimer(); }, PHASE_CHECK);
}

Routine GradientBackgourndPersp::AnimatePhase(float from, float to) {
  for (;;) {
    // Progress comes from real time, not from counted frames, so a slow frame does not lengthen
    // the change. At 0.25 per second it lasts 4 seconds: from morning to sunset, 2 seconds in, t
    // is 0.5 and the scene time 0.125.
    const auto t =
        static_cast<float>(std::clamp((Time::RealSinceStart() - m_gradientColorStartTime) * CHANGE_SPEED, 0.0, 1.0));
    if (const Ref<StatePlazaSceneSettings> settings = StatePlazaSceneSettings::Instance()) {
      // The last step writes `to` itself, so no rounding is left in the final look.
      settings->SetSceneParamsByTime(t >= 1 ? to : from + (to - from) * t, mainLight);
    }
    if (t >= 1) co_return;
    co_await NextFrame{};
  }
}

// The sun

void GradientBackgourndPersp::SetSunAngle() {
  // Set at once, without a turn: this is the way in after an enable or a pause, when the right
  // angle may be hours away from the last one shown.
  if (directionalLight) directionalLight->SetRotation(FromEuler(SunAngleAt(LocalHour())));
  ArmSunTimer();
}

void GradientBackgourndPersp::ArmSunTimer() {
  CancelCalls(SUN_CHECK);
  CancelCalls(SUN_CHANGE);
  const auto [at, tomorrow, index] = NextBoundary(m_angleTimeArray, LocalHour());
  // The boundary's index is also that of the angle that begins there: at hour 15 the next boundary
  // is 17, index 3, so the sun will turn to the fourth angle.
  m_targetAngle = m_angleArray[index];
  CallAfter(
      SecondsUntil(at, tomorrow),
      [this] {
        if (directionalLight) {
          Tween::Rotate(directionalLight, FromEuler(m_targetAngle), SUN_TURN_SECONDS).Eased(Ease::Linear);
        }
        CallAfter(RECHECK_SECONDS, [this] { ArmSunTimer(); }, SUN_CHECK);
      },
      SUN_CHANGE);
}

// The shadow

void GradientBackgourndPersp::SetShadow() {
  const Ref<StatePlazaShadowStrengthSettings> settings = StatePlazaShadowStrengthSettings::Instance();
  // As with the phase, no settings means no shadow timer.
  if (!settings) return;
  m_shadowAnimation.Stop();
  m_alphaNum = ShadowAt(LocalHour());
  settings->SetSceneParamsByTime(m_alphaNum, mainLight);
  ArmShadowTimer();
}

void GradientBackgourndPersp::ArmShadowTimer() {
  CancelCalls(SHADOW_CHECK);
  CancelCalls(SHADOW_CHANGE);
  const auto [at, tomorrow, index] = NextBoundary(m_alphaTimeArray, LocalHour());
  CallAfter(SecondsUntil(at, tomorrow), [this] { ChangeShadow(); }, SHADOW_CHANGE);
}

void GradientBackgourndPersp::ChangeShadow() {
  // 1.0 closes the cycle, and the next step sets out from its start.
  if (m_alphaNum == 1) m_alphaNum = 0;
  m_alphaNumStartTime = Time::RealSinceStart();
  m_shadowAnimation = StartRoutine(AnimateShadow(m_alphaNum, m_alphaNum + 0.2f));
  CallAfter(RECHECK_SECONDS, [this] { ArmShadowTimer(); }, SHADOW_CHECK);
}

Routine GradientBackgourndPersp::AnimateShadow(float from, float to) {
  for (;;) {
    const auto t =
        static_cast<float>(std::clamp((Time::RealSinceStart() - m_alphaNumStartTime) * CHANGE_SPEED, 0.0, 1.0));
    // The member is written in each frame, so AlphaNum follows the change while it runs, and the
    // exact end value is what the next ChangeShadow compares with 1.
    m_alphaNum = t >= 1 ? to : from + (to - from) * t;
    if (const Ref<StatePlazaShadowStrengthSettings> settings = StatePlazaShadowStrengthSettings::Instance()) {
      settings->SetSceneParamsByTime(m_alphaNum, mainLight);
    }
    if (t >= 1) co_return;
    co_await NextFrame{};
  }
}

}  // namespace Kivo
