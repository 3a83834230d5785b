// From an animation's id to a moving avatar: its bundle, its clips and its prop.
#include <algorithm>

#include "avatar/assets/config_manager.h"
#include "avatar/assets/res_manager.h"
#include "avatar/assets/role_utils.h"
#include "avatar/model/animation/grole_anim_event_componet.h"
#include "avatar/model/animation/grole_animator.h"
#include "avatar/model/animation/role_controller.h"
#include "avatar/model/grole.h"

namespace Pellix {

using namespace Kivo;
using namespace RoleController;
using enum AnimationWarpType;

/// What an animation's bundle holds. Any of it may be missing.
struct GRoleAnimator::Contents {
  std::shared_ptr<AnimationClip> body;
  std::shared_ptr<AnimationClip> emo;
  std::shared_ptr<AnimationClip> scenery;
  std::shared_ptr<Template> prop;

  explicit Contents(const Bundle& bundle)
      : body(bundle.Find<AnimationClip>("anim")),
        emo(bundle.Find<AnimationClip>("bsEmo")),
        scenery(bundle.Find<AnimationClip>("prop")),
        prop(bundle.Find<Template>("Prop")) {}
};

void GRoleAnimator::InnerPlayAnimation() {
  m_loadRoutine.Stop();
  const uint64_t serial = ++m_playSerial;
  // A bundle that is at hand plays inside this call, and its callbacks may have started another load by then.
  const RoutineHandle routine = m_grole->GetFriendGo()->StartRoutine(LoadAnimation());
  if (serial == m_playSerial) m_loadRoutine = routine;
}

Routine GRoleAnimator::LoadAnimation() {
  const uint64_t serial = m_playSerial;
  const int id = m_currentAnimationId;
  if (GConfigManager::Instance().GetAnimationUrl(std::to_string(id)).empty()) {
    AnimErrLog(Format("fail to play animation :{0}", id));
  } else {
    const Request request = Retain(ResManager::Instance().LoadAnimationAsync(id));
    co_await request;
    if (request->getErrCode() == GResourceRequestBase::CODE_SUCCESS) {
      const Contents contents(*request->GetAb());
      PlayAnimationClip(contents);
      if (contents.body) co_return;
      AnimErrLog(Format("fail to play animation :{0}", id));
      request->Refuse(Format("animation {0}", id), "it has no clip \"anim\"");
    } else {
      RoleUtils::ErrorLog(TAG, Format("load failed errorCode:{0}", request->getErrCode()));
    }
  }

  ReportError();
  co_await NextFrame{};  // A caller that tries again from its callback must not recurse without end.
  if (serial != m_playSerial) co_return;
  m_isPlaying = false;
  std::exchange(m_answers, {}).Refuse();
}

GRoleAnimator::Request GRoleAnimator::Retain(Request request) {
  std::erase_if(m_reqs, [&](const auto& held) { return held.Get() == request || held->IsDestroy(); });
  m_reqs.emplace_back(request);
  return request;
}

void GRoleAnimator::PlayAnimationClip(const Contents& contents) {
  const auto isCurrent = [this, serial = m_playSerial] { return serial == m_playSerial && CanPlay(); };

  if (contents.prop) {
    m_prop = contents.prop->Instantiate();
    AnimLog(Format("Instantiate animator:{0}", m_currentAnimationId));
    CallIfSet(m_propCallback, m_prop, m_currentAnimationId);
    if (isCurrent()) UpdateRoleAnimatorProp();
    if (!isCurrent()) return;
    AddProp();
  }
  if (!contents.body && !contents.emo && !contents.scenery) return;

  m_isPlaying = true;
  CallIfSet(m_play, contents.scenery);
  if (!isCurrent()) return;
  m_animator->ClearEvents();
  m_animator->Advance(0);  // Spends the triggers that a stop has left, which would end this play.
  SetCurrentAnimation(contents);
  StartPlayAnimation(contents);
}

void GRoleAnimator::SetCurrentAnimation(const Contents& contents) {
  if (contents.emo) m_animator->SetClip(EMO.For(m_warpType).slot, contents.emo);
  if (!contents.body) return;

  const char* slot = BODY.For(m_warpType).slot;
  const float completeTime = contents.body->Length() * CompletionShare(m_warpType);
  m_animator->SetClip(slot, contents.body);
  m_animator->AddEvent(slot, {.time = 0, .function = GRoleAnimEventComponet::START_EVENT});
  m_animator->AddEvent(slot, {.time = completeTime, .function = COMPLETE_EVENT});
  AnimLog(Format("completeEvent time: {0}", completeTime));
}

void GRoleAnimator::StartPlayAnimation(const Contents& contents) {
  m_animator->speed = m_warpType == Manual ? 0 : 1;
  if (contents.body) m_animator->Play(BODY.For(m_warpType).state, m_startNormalizedTime, BODY.index);
  if (contents.emo) {
    m_animator->Play(EMO.For(m_warpType).state, m_startNormalizedTime, EMO.index);
  } else if (m_animator->CurrentState(EMO.index) != IDLE_STATE) {
    m_animator->Play(IDLE_STATE, 0, EMO.index);  // The last animation's face goes with its body.
  }
  if (const Ref<Animator> propAnimator = PropAnimator()) {
    propAnimator->culling = m_cullingMode;
    propAnimator->Play("PlayAction", m_startNormalizedTime);
  }
  if (m_startNormalizedTime > 0) SettleCloth();
}

/// A jump into the middle of a clip is no movement. Hair that took it for one would still be flying when the picture
/// is taken, so it starts afresh from the new pose.
void GRoleAnimator::SettleCloth() {
  for (const Ref<Cloth>& cloth : GetNode().FindComponents<Cloth>()) {
    if (!cloth->IsEnabled()) continue;
    cloth->SetEnabled(false);
    cloth->SetEnabled(true);
  }
  m_animator->Advance(0);
}

// The prop

void GRoleAnimator::UpdateRoleAnimatorProp() {
  AnimLog(Format("UpdateRoleAnimatorProp animation:{0}", m_currentAnimationId));
  CallIfSet(m_propCallback, m_prop, m_currentAnimationId);
}

void GRoleAnimator::AddProp() {
  if (!m_prop) return;
  m_propLod = m_prop->GetComponent<LodGroup>();
  ForceLod(m_forLodIndex);
  m_prop->SetParent(m_grole->m_avatar->ViewRoot);
}

void GRoleAnimator::RemoveProp() {
  if (m_prop) m_propCallback = nullptr;
  DestroyProp();
}

void GRoleAnimator::DestroyProp() {
  const Ref<Node> prop = std::exchange(m_prop, nullptr);
  if (!prop) return;
  prop->SetActive(false);  // Out of this frame's pictures too.
  prop->Destroy();
}

Ref<Animator> GRoleAnimator::PropAnimator() const { return m_prop ? m_prop->GetComponent<Animator>() : nullptr; }

}  // namespace Pellix
