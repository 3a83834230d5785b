#include "scenes/plaza/characters/role_controller.h"

#include "avatar/model/grole_manager.h"
#include "engine/core/engine_log.h"
#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/motion/easing.h"
#include "runtime/log/log.h"
#include "runtime/objects/alive_factory.h"
#include "runtime/quality/global_quality_manager.h"
#include "scenes/plaza/characters/grole_anim_one_character.h"
#include "scenes/plaza/net/state_plaza_load_persp.h"
#include "scenes/plaza/scene/state_plaza_persp.h"

namespace Kivo {
namespace {

constexpr float TURN_SECONDS = 0.8f;
constexpr float LOOK_FORWARD_SECONDS = 0.7f;
constexpr float STROLL_DURATION_FACTOR = 58;

float FlatDistanceSquared(const Vec3& a, const Vec3& b) {
  const Vec2 d(a.x - b.x, a.z - b.z);
  return glm::dot(d, d);
}

}  // namespace

void RoleController::InitInfo() { InitStyledInfo(false); }

void RoleController::CreateAvatar(const AvatarState& state, bool isNeedRecreate) {
  try {
    // UpdateState has kept the record; the build under way takes it up when it ends, and its end is the load's: a
    // break here would free the build's place in the load queue while it runs.
    if (_loadType == LoadType::Loading) return;
    if (!state.has_avatar()) {
      // Nothing to dress in: the avatar would wait for ever, and hold a place of the load queue.
      Log::i(TAG, "CreateAvatar uid {0} has no avatar", state.uid());
      _loadType = LoadType::None;
      SetOnGRoleFinishBreak();
      return;
    }
    // A build that starts now takes the place of a retry that was due, which would find it under way.
    CancelCalls(RETRY_CALL);
    if (isNeedRecreate || !_role) {
      if (_role) _role->Destroy();
      CreateRole();
      _role->SetGender(static_cast<Gender>(serverStateData->avatar().gender()));
    } else if (SetGender()) {
      // A new gender means a new avatar.
    }
    std::string description = state.avatar().SerializeAsString();
    if (_role->isReady() && description == m_dressedAvatar) {
      Log::i(TAG, "^^^ ChangeAvatar not change {0}", state.uid());
      ChangeAvatarSucceed();
      return;
    }
    _loadType = LoadType::Loading;
    m_dressedAvatar = std::move(description);
    Log::i(TAG, "^^^ ChangeAvatar change {0}", state.uid());
    _role->ChangeAvatarByAvatarData(state.avatar());
  } catch (...) {
    EngineLog::Error(Format("CreateAvatar uid {0}", state.uid()));
    EngineLog::Error(Describe(std::current_exception()).ToString());
  }
}

void RoleController::CreateRole() {
  _loadType = LoadType::Loading;
  _role = GRoleManager::Instance().CreateGRole(GRole::RoleType::Source);
  Node& node = _role->GetNode();
  node.SetParent(GetNode());
  node.SetLocalPosition(Vec3(0));
  node.SetLocalRotation(Quat(1, 0, 0, 0));
  _role->ForceLod(1);
  _role->SetOutlinEnabled(false);
  _role->SetSuccessCallback([self = Ref<RoleController>(this)] {
    if (!self) {
      Log::i(TAG, "ChangeAvatarSucceed player Has been destroyed");
      return;
    }
    self->ChangeAvatarSucceed();
  });
  _role->SetErrorCallback(Guarded(this, [this] { ChangeAvatarFailed(); }));
}

bool RoleController::SetGender() {
  const auto gender = static_cast<Gender>(serverStateData->avatar().gender());
  if (gender == _role->GetGender()) return false;
  _role->Destroy();
  CreateRole();
  _role->SetGender(gender);
  return true;
}

void RoleController::ChangeAvatarSucceed() {
  _loadType = LoadType::Loaded;
  if (_isMoving) {
    if (isFirstState) {
      ActiveGui(true);
      Show();
      UpdateGuiPosition();
    }
    if (StatePlazaPersp::Instance) StatePlazaPersp::Instance->StopMovingPlayer(_playerID);
  }
  BaseController::ChangeAvatarSucceed();
  // A description that came while this one was being dressed is dressed next.
  if (serverStateData && serverStateData->avatar().SerializeAsString() != m_dressedAvatar &&
      StatePlazaPersp::Instance && StatePlazaPersp::Instance->statePlazaLoad) {
    StatePlazaPersp::Instance->statePlazaLoad->Add(std::make_shared<AvatarState>(*serverStateData), false);
  }
}

void RoleController::ChangeAvatarFailed() {
  _loadType = LoadType::None;
  CallAfter(RETRY_SECONDS, [this] { ReUpdateState(); }, RETRY_CALL);
}

void RoleController::ReUpdateState() {
  if (serverStateData) UpdateState(AvatarState(*serverStateData), true, true);
}

void RoleController::OnEnable() {
  if (_isMoving && _role && _role->animator) _role->animator->SetSpeed(STROLL_SPEED);
  if (std::exchange(m_retryCancelled, false) && serverStateData && StatePlazaPersp::Instance &&
      StatePlazaPersp::Instance->statePlazaLoad) {
    StatePlazaPersp::Instance->statePlazaLoad->Add(std::make_shared<AvatarState>(*serverStateData), false);
  }
}

void RoleController::OnDisable() {
  if (_loadType == LoadType::None && serverStateData && !isLoadedAvatar && _role) {
    // The retry waits for the character to come back; the load queue need not.
    CancelCalls(RETRY_CALL);
    m_retryCancelled = true;
    SetOnGRoleFinishBreak();
  }
}

void RoleController::OnFocus(bool isFocus) {
  if (!isFocus) {
    Log::i(TAG, "OnNotFocus()-->");
  } else if (GlobalQualityManager::GetInstance().GetCurrentQualityLevel() == GlobalQualityLevel::High) {
    Log::i(TAG, "OnFocus()-->");
  }
}

void RoleController::DestroyRole() {
  if (_role) _role->Destroy();
  _role = nullptr;
}

void RoleController::CheckIsPlayIdleMotionId() { isPlayRandomAnim = !serverStateData->has_state_info(); }

void RoleController::SetIdleMotionId() {
  if (!_role) return;
  if (!serverStateData->has_state_info()) {
    serverStateData->mutable_state_info()->set_state_motion_id(GetIdleMotionId(*_role));
  }
  if (stateData && !stateData->has_state_info()) {
    stateData->mutable_state_info()->set_state_motion_id(serverStateData->state_info().state_motion_id());
  }
}

int RoleController::GetIdleMotionId(const GRole& role) const {
  const int first = role.GetGender() == Gender::Male ? 0 : 3;
  return _idleRangeAnim[first + Random::Int(0, 3)];
}

void RoleController::SetPlayAnimation(int animationID) {
  Log::i(TAG, "SetPlayAnimation {0}", animationID);
  if (!_role) return Log::i(TAG, "SetPlayAnimation this._role is null");
  if (!_role->animator) return Log::i(TAG, "SetPlayAnimation this._role.animator is null");
  GRoleAnimator& animator = *_role->animator;
  Log::i(TAG, "m_currentAnimationId {0}", animator.CurrentAnimationId());
  if (animator.IsPlaying() && animator.CurrentAnimationId() == animationID && animationID > 0) {
    Log::d(TAG, "SetPlayAnimation uid:{0} oneCharacter: {1}", _playerID, _oneCharacter);
    if (!_oneCharacter.empty()) animator.UpdateRoleAnimatorProp();
    return;
  }
  if (_animatorWithCallback != _role->animator) {
    animator.SetErrorCallback(Guarded(this, [this](Ref<GRole> role) { SetPlayAnimationErrorCallback(role); }));
    _animatorWithCallback = _role->animator;
  }
  int id = animationID;
  if (id <= 0) {
    id = _role->GetGender() == Gender::Male ? MALE_IDLE : FEMALE_IDLE;
    animator.StopAnimation();
    // The avatar stands in its pose: no motion is to start, so nothing waits for one, and only a playing animator
    // would end a wait.
    if (isMySelf) OnSetGRoleLoadingAnim(false);
  } else {
    if (isFirstState && _isMoving) return Log::i(TAG, "this.isFirstState && this._isMoving");
    if (id >= 10001 && id <= 99999) id = GetIdleMotionId(*_role);
    Log::d(TAG, "SetPlayAnimation uid:{0} animId:{1} oneCharacter: {2}", _playerID, id, _oneCharacter);
    PlayLooped(id, true);
    if (isMySelf) OnSetGRoleLoadingAnim(true);
  }
  RefreshBoxCollider(id);
}

void RoleController::PlayLooped(int animationID, bool withProp) {
  GRoleAnimator& animator = *_role->animator;
  GRoleAnimator::PropCallback prop;
  if (withProp) {
    prop = Guarded(this, [this](Ref<Node> node, int id) { AnimatorPropCallback(node, id); });
  }
  try {
    animator.PlayAnimation(animationID, LOOP_FOREVER, 0, nullptr, nullptr, std::move(prop));
  } catch (...) {
    animator.PlayAnimation(_role->GetGender() == Gender::Male ? MALE_IDLE : FEMALE_IDLE, LOOP_FOREVER);
  }
}

void RoleController::AnimatorPropCallback(const Ref<Node>& prop, int animID) {
  GRoleAnimOneCharacter::ShowOnProp(prop, animID, GetMotionId(), _playerID, _oneCharacter);
}

void RoleController::SetPlayAnimationErrorCallback(const Ref<GRole>& /*gRole*/) {
  // Played once the avatar is ready; a motion that a ready avatar cannot play is not tried again, which would call
  // back here at once, and again.
  if (!serverStateData || !_role || _role->isReady()) return;
  PlayAnimation(static_cast<int>(serverStateData->state_info().state_motion_id()), false);
}

void RoleController::PlayAnimation(int animationID, bool /*isForce*/) {
  if (animationID <= 0 || !_role) return;
  m_playRoutine = AliveFactory::StartLastingRoutine(PlayWhenReady(animationID));
}

Routine RoleController::PlayWhenReady(int animationID) {
  const Ref<RoleController> self = this;
  const Ref<GRole> role = _role;
  // It ends with the character, or when the character has another avatar by then.
  const auto gone = [self, role] { return !self || !role || self->_role != role; };
  co_await Until{[&] { return gone() || role->isReady(); }};
  if (gone()) co_return;
  self->SetPlayAnimation(animationID);
  self->OnSetGRoleLoadingAnim(true);
  if (!role->animator) co_return;
  co_await Until{[&] { return gone() || !role->animator || role->animator->IsPlaying(); }};
  if (gone()) co_return;
  self->OnSetGRoleLoadingAnim(false);
}

void RoleController::SetIsPauseAnim(bool isPause) {
  isPauseAnim = isPause;
  if (!_role || !_role->isReady()) return;
  if (!_role->animator) return Log::i(TAG, "SetIsPauseAnim _role.animator is null");
  if (isPause) {
    _role->animator->Pause();
  } else {
    _role->animator->Resume();
  }
}

void RoleController::StartMove() {
  if (!_role) return;
  _isMoving = true;
  RandomMove();
}

// The movement tweens are the character's node's, and end with it: their callbacks may take `this`. The walk's points
// are the character's own, and the tween plays them in the memory of one that has ended, so that setting out asks
// for none.
void RoleController::RandomMove() {
  if (!_role) return Log::i(TAG, "RandomMove this._role is null");
  if (!_role->animator) return Log::i(TAG, "RandomMove this._role.animator is null");
  m_moveTween.Kill();
  m_turnTween.Kill();
  _role->animator->StopAnimation();
  _role->animator->SetSpeed(STROLL_SPEED);

  const Vec3 start = GetNode().Position();
  const StatePlazaPersp* plaza = StatePlazaPersp::Instance.Get();
  // A leg that would take the stroller through a friend, or the user, is drawn again; the last point leads home too.
  const auto clear = [this, plaza](const Vec3& from, const Vec3& to) {
    return !plaza || plaza->IsStrollClear(*this, from, to);
  };
  Vec3 previous = start;
  float sum = 0;
  for (int i = 0; i < 5; ++i) {
    Vec3 point = previous;
    float distance = 0;
    for (int attempt = 0; attempt < STROLL_ATTEMPTS; ++attempt) {
      const Vec2 u = Random::InsideUnitCircle();
      const Vec3 candidate{originalPosition.x + STROLL_REACH * u.x, start.y, originalPosition.z + STROLL_REACH * u.y};
      const float candidateDistance = FlatDistanceSquared(candidate, previous);
      if (candidateDistance < STROLL_LEG * STROLL_LEG || !clear(previous, candidate)) continue;
      if (i == 4 && !clear(candidate, originalPosition)) continue;
      point = candidate;
      distance = candidateDistance;
      break;
    }
    // Hemmed in, the stroller waits where it is for that leg.
    _listMovePoint[i] = point;
    sum += distance;
    previous = point;
  }
  _listMovePoint[5] = originalPosition;
  sum += FlatDistanceSquared(_listMovePoint[4], originalPosition);

  const float seconds = Time::Delta() * STROLL_DURATION_FACTOR * sum;
  m_moveTween = Tween::Path(GetNode(), _listMovePoint, seconds, Guarded(this, [this](int index) { MoveOver(index); }))
                    .Eased(Ease::Linear)
                    .OnUpdate([this] {
                      TurnStep();
                      UpdateGuiPosition();
                    })
                    .OnComplete(Guarded(this, [this] {
                      LookForward();
                      if (_role && _role->animator && stateData) PlayLooped(GetMotionId());
                      CallAfter(static_cast<float>(Random::Int(4, 8)), [this] { RandomMove(); }, STROLL_CALL);
                    }));
}

void RoleController::MoveOver(int index) {
  if (index < 0 || index >= static_cast<int>(_listMovePoint.size())) return;
  Vec3 toward = _listMovePoint[index] - GetNode().Position();
  toward.y = 0;
  if (glm::dot(toward, toward) < 1e-8f) return;
  // The path's own updates turn the character, so that a walk makes nothing new at each corner.
  m_turnFrom = GetNode().Rotation();
  m_turnTo = FacingRotation(toward, AXIS_Y);
  m_turnElapsed = 0;
  m_isTurning = true;
}

void RoleController::TurnStep() {
  if (!m_isTurning) return;
  m_turnElapsed += Time::Delta();
  const float t = std::min(m_turnElapsed / TURN_SECONDS, 1.0f);
  GetNode().SetRotation(glm::slerp(m_turnFrom, m_turnTo, Eased(Ease::OutQuad, t)));
  m_isTurning = t < 1;
}

void RoleController::LookForward() {
  m_moveTween.Kill();
  m_turnTween.Kill();
  m_isTurning = false;
  m_turnTween =
      Tween::Rotate(GetNode(), Quat(1, 0, 0, 0), LOOK_FORWARD_SECONDS).OnUpdate([this] { UpdateGuiPosition(); });
}

void RoleController::StopMove() {
  _isMoving = false;
  m_moveTween.Kill();
  m_turnTween.Kill();
  m_isTurning = false;
  CancelCalls(STROLL_CALL);
  if (_role && stateData) SetPlayAnimation(GetMotionId());
}

void RoleController::ResetPosition() {
  StopMove();
  GetNode().SetPosition(originalPosition);
  GetNode().SetRotation(Quat(1, 0, 0, 0));
}

}  // namespace Kivo
