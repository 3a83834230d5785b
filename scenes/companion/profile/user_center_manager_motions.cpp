// Which motion the avatar plays. The callbacks here capture the manager: the avatar that holds them goes with it.
#include "engine/core/time.h"
#include "runtime/log/log.h"
#include "scenes/companion/profile/user_center_manager.h"

namespace Kivo {
namespace {

using namespace ProfileMotions;

/// A zoom this soon after the page set off was a flick, and plays the whole transition. A slower one has been scrubbed.
constexpr double FLICK_SECONDS = 0.5;
// Above this height ratio a zoomed-in page counts as still at its top, so NoteGestureTimes keeps
// renewing the push-up time.
constexpr float FULLY_ZOOMED_RATIO = 0.9f;

}  // namespace

// At rest

void UserCenterManager::KeepIdling() {
  const bool isBusy = _isPlayingCasualAction || _isZoomIn || m_isPlayZoomAvatarAnim;
  if (!_isSceneActive || !_isLoaded || isBusy || !m_isCanPlayCasual || m_initHeightRatio == 0) return;

  // Raised before the motion starts, so that the next frame's call does not start another one over
  // it.
  _isPlayingCasualAction = true;
  // If IDLES_BEFORE_CASUAL were 3, counts 0, 1 and 2 would each play an idle, and count 3 a casual
  // motion, which sets the count back to 0.
  if (_idleActionNum < IDLES_BEFORE_CASUAL) {
    PlayAvatarFillAnimation(Idle, {}, [this](bool completed) { CountIdle(completed); });
  } else {
    // Unlike an idle, a casual motion clears the count and the mark even when it is cut short, as
    // its callback ignores the result.
    PlayAvatarFillAnimation(Casual, {}, [this](bool) {
      _idleActionNum = 0;
      _isPlayingCasualAction = false;
    });
  }
}

// An idle that was cut short is not counted and does not touch the mark, which by then belongs to
// whichever motion took its place.
void UserCenterManager::CountIdle(bool completed) {
  if (!completed) return;
  _isPlayingCasualAction = false;
  ++_idleActionNum;
}

// Following the page

void UserCenterManager::PlayAvatarAnimByHeight(const Answer& beginAction) {
  // A full transition has the avatar to itself until its callbacks lower this flag. Heights that
  // arrive meanwhile are dropped.
  if (m_isPlayZoomAvatarAnim) return;
  if (IsAtRest()) {
    if (_isPlayingCasualAction) return;
    PlayAvatarFillAnimation(Idle, beginAction, [this](bool completed) {
      if (!completed) return Log::i(Tag, "the idle motion did not complete");
      // Lifts the ban that ScrubPull sets: casual play resumes only after a whole idle at rest.
      m_isCanPlayCasual = true;
      CountIdle(true);
    });
  } else if (_heightRatio > m_initHeightRatio + PULL_BAND) {
    PlayAvatarAnimation(ZoomIn, LOOP_FOREVER, {}, {});
  } else {
    ScrubPull(beginAction);
  }
}

void UserCenterManager::ScrubPull(const Answer& beginAction) {
  // Keeps KeepIdling from starting a motion over the scrub. The manual play clears the busy mark,
  // so that mark alone would not hold it back.
  m_isCanPlayCasual = false;
  const float bandEnd = m_initHeightRatio + PULL_BAND;
  // Runs from 0 at the resting height to 1 at the end of the band. A quarter of the way up gives
  // 0.25: LyingToIdle is then shown at 0.25, or IdleToLying at 0.75 if the page was zoomed in.
  const float pull = (_heightRatio - m_initHeightRatio) / (bandEnd - m_initHeightRatio);
  // Copied into the callback, which compares it with the current state and drops its follow-up if
  // the zoom has changed since.
  const bool wasZoomIn = _isZoomIn;
  const float position = wasZoomIn ? 1 - pull : pull;

  PlayAvatarManualAnimation(wasZoomIn ? IdleToLying : LyingToIdle, position, [=, this](bool completed) {
    if (m_isPlayZoomAvatarAnim || position < bandEnd || _isZoomIn != wasZoomIn) return;
    if (wasZoomIn && !completed) return;
    PlayAvatarFillAnimation(wasZoomIn ? ZoomIn : Idle, beginAction, [this](bool filled) { CountIdle(filled); });
  });
}

// Zooming

void UserCenterManager::NoteGestureTimes() {
  // Renewed on each call while the page rests, so the stamp stops at the moment the page sets off.
  // InternalZoomAvatar measures the gesture from there.
  if (!_isZoomIn && IsAtRest()) m_countPushDownTime = Time::UnscaledNow();
  if (_isZoomIn && _heightRatio > FULLY_ZOOMED_RATIO) m_countPushUpTime = Time::UnscaledNow();
}

void UserCenterManager::InternalZoomAvatar(bool isZoomIn) {
  Log::d(Tag, "start zoom avatar isZoomIn: {0}", isZoomIn);
  // The new state is stored even if no motion follows, since ScrubPull picks its direction by it.
  // A repeated request ends here.
  if (std::exchange(_isZoomIn, isZoomIn) == isZoomIn) return;
  if (isZoomIn) {
    _isPlayingCasualAction = false;
  } else {
    InternalResetAvatarRotate();
  }
  if (!CheckIsCanPlayAnim()) return;

  const double now = Time::UnscaledNow();
  // If the page left its rest at 10.0 s, a zoom-in at 10.3 s plays the whole transition, and one
  // at 10.8 s is left to the scrubbing.
  if (now - (isZoomIn ? m_countPushDownTime : m_countPushUpTime) > FLICK_SECONDS) return;
  // Both stamps move, so that a zoom reversed at once is a flick too, even if the page never
  // reached the end where NoteGestureTimes would have renewed the other stamp.
  m_countPushDownTime = now;
  m_countPushUpTime = now;
  // Raised only if the play was accepted. A refused one drops its callbacks, and nothing would
  // lower the flag again.
  if (isZoomIn ? PlayZoomIn() : PlayZoomOut()) m_isPlayZoomAvatarAnim = true;
}

bool UserCenterManager::PlayZoomIn() {
  return PlayAvatarAnimation(LyingToIdle, 1, {}, [this](bool completed) {
    // A transition that was cut short or reversed must not go on to the zoomed-in loop.
    if (!m_isPlayZoomAvatarAnim || !_isZoomIn || !completed) return;
    m_isPlayZoomAvatarAnim = false;
    PlayAvatarAnimation(ZoomIn, LOOP_FOREVER, {}, {});
  });
}

// Plays two motions in a row, IdleToLying and then Idle. The transition flag stays up through
// both, so heights are ignored until the avatar has come to rest.
bool UserCenterManager::PlayZoomOut() {
  const auto onRested = [this](bool completed) {
    if (!completed) return;
    m_isPlayZoomAvatarAnim = false;
    m_isCanPlayCasual = true;
    CountIdle(true);
  };
  const auto onBegun = [this](bool begun) { m_needRefreshHeighting |= begun; };
  return PlayAvatarAnimation(IdleToLying, 1, onBegun, [this, onRested](bool completed) {
    // Lowered however the motion ended, as a cut-short one needs no more refreshing either.
    m_needRefreshHeighting = false;
    if (m_isPlayZoomAvatarAnim && !_isZoomIn && completed) PlayAvatarFillAnimation(Idle, {}, onRested);
  });
}

// Playing

bool UserCenterManager::CheckIsCanPlayAnim() const {
  if (!_gRole) {
    Log::d(Tag, "_gRole is null, return");
  } else if (!_isLoaded) {
    Log::d(Tag, "_isLoaded is false");
  }
  return _gRole && _isLoaded;
}

// Reads _gRole unchecked, so callers must pass CheckIsCanPlayAnim first. Any other gender has no
// id, and then no motion is started.
std::optional<int> UserCenterManager::AnimationIdFor(ProfileMotion motion) const {
  if (_gRole->GetGender() == Gender::Male) return motion.maleAnimationId;
  if (_gRole->GetGender() == Gender::Female) return motion.femaleAnimationId;
  return std::nullopt;
}

/// A motion that cannot be played makes room for the next idle.
void UserCenterManager::SetPlayAnimationErrorCallback() {
  _gRole->animator->SetErrorCallback([this](const Ref<GRole>&) { _isPlayingCasualAction = false; });
}

bool UserCenterManager::PlayAvatarAnimation(ProfileMotion motion, int loopCount, Answer begin, Answer complete) {
  if (!CheckIsCanPlayAnim()) return false;
  SetPlayAnimationErrorCallback();
  if (const std::optional<int> id = AnimationIdFor(motion)) {
    Log::d(Tag, "_gRole.GetGender() is {0}, play animation id: {1}, loop count: {2}", _gRole->GetGender(), *id,
           loopCount);
    _gRole->animator->PlayAnimation(*id, loopCount, 0, std::move(begin), std::move(complete));
  }
  // Only now: a scrub that this play ends may ask for an idle, which is refused and would stay marked as running.
  _isPlayingCasualAction = false;
  return true;
}

bool UserCenterManager::PlayAvatarFillAnimation(ProfileMotion motion, Answer begin, Answer complete) {
  if (!CheckIsCanPlayAnim()) return false;
  // Set after the check, so a refused play leaves the mark alone. Lowering it is up to the
  // complete callback, mostly through CountIdle.
  _isPlayingCasualAction = true;
  if (const std::optional<int> id = AnimationIdFor(motion)) {
    Log::d(Tag, "_gRole.GetGender() is {0}, play fill animation id: {1}", _gRole->GetGender(), *id);
    _gRole->animator->PlayFillAnimation(*id, 0, std::move(begin), std::move(complete));
  }
  return true;
}

bool UserCenterManager::PlayAvatarManualAnimation(ProfileMotion motion, float radio, Answer complete) {
  if (!CheckIsCanPlayAnim()) return false;
  _isPlayingCasualAction = false;
  SetPlayAnimationErrorCallback();
  if (const std::optional<int> id = AnimationIdFor(motion)) {
    Log::d(Tag, "_gRole.GetGender() is {0}, play manual animation id: {1}  radio：{2}", _gRole->GetGender(), *id,
           radio);
    // While the same motion is current, only its position moves. The callback is handed over just
    // once, when the motion is started.
    if (*id == _gRole->animator->CurrentAnimationId()) {
      _gRole->animator->ManualUpdateAnimation(*id, radio);
    } else {
      _gRole->animator->ManualPlayAnimation(*id, radio, {}, std::move(complete));
    }
  }
  return true;
}

void UserCenterManager::StopAvatarAnimation() {
  if (CheckIsCanPlayAnim() && m_identityType == IdentityType::GRole) _gRole->animator->StopAnimation();
}

}  // namespace Kivo
