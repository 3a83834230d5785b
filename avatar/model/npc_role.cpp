/*
 * Loads a character's model, hangs it below ViewRoot and prepares its animator before reporting
 * success. The routine belongs to ResManager and not to the character, so OnDestroy has to end it.
 * A model without an animator or a controller still counts as a success; playing and pausing do
 * nothing but log when there is no animator.
 */
#include "avatar/model/npc_role.h"

#include "avatar/assets/res_manager.h"
#include "avatar/model/animation/completion_events.h"
#include "runtime/log/log.h"

namespace Kivo {

void NPCRole::InitInfo(int npcId, bool isUserCenter) {
  m_npcId = npcId;
  m_isUserCenter = isUserCenter;
  if (!m_resReq) m_loadRoutine = ResManager::Instance().StartRoutine(Load());
}

Routine NPCRole::Load() {
  m_resReq = ResManager::Instance().LoadAvatarAsync(m_npcId);
  co_await NextFrame{};  // The model may be loaded already, and the caller has yet to set its callbacks.
  co_await m_resReq.Get();

  const std::shared_ptr<Template> model = m_resReq->AssetFor(Format("npc {0}", m_npcId));
  if (model) m_viewGo = model->Instantiate(ViewRoot);
  // Load fills m_resReq, which is what marks a load as begun.
  if (!m_viewGo) {
    // Reached both when there is no template and when instantiating it gave nothing.
    Log::e(TAG, "the model failed to load,m_demoId:{0}", m_npcId);
    CallIfSet(m_eCallback);
    co_return;
  }
  PrepareView();
  if (const Ref<Node> clothSwitch = m_viewGo->Find("cloth_switch")) clothSwitch->SetActive(false);
  CallIfSet(m_successCallback);
}

void NPCRole::PrepareView() {
  m_animator = m_viewGo->FindComponent<Animator>();
  if (!m_animator) return Log::i(TAG, "the model has no animator,m_demoId:{0}", m_npcId);
  m_viewGo->GetOrAddComponent<ExternalNpcAnimEvent>()->SetGRoleAnimator(*this);
  if (!m_animator->Controller()) return Log::i(TAG, "the animator has no controller,m_demoId:{0}", m_npcId);

  ResetCompletionEvents(*m_animator, AnimationWarpType::Loop);
  m_animator->Advance(0);
  m_animator->SetFloat("Speed", 1);
}

void NPCRole::PlayAnimation(int animationId) {
  if (HasAnimator("PlayAnimation") && animationId == IdleAnimId) m_animator->Play("idle");
}

void NPCRole::SetIsPauseAnim(bool paused) {
  // A speed of 0 holds the clip where it is, and 1 lets it go on from there.
  if (HasAnimator("SetIsPauseAnim")) m_animator->speed = paused ? 0 : 1;
}

bool NPCRole::HasAnimator(std::string_view operation) const {
  if (!m_animator) Log::i(TAG, "{0} m_animator is null,m_demoId:{1}", operation, m_npcId);
  return static_cast<bool>(m_animator);
}

void NPCRole::OnDisable() {
  // The character can be hidden before its model has come, or after the load failed.
  if (!m_viewGo) return;
  m_viewGo->SetLocalPosition({});
  m_viewGo->SetLocalRotation({});
}

void NPCRole::OnDestroy() {
  m_resReq = {};
  // Load works on this object's members, so it must not resume once the character is gone.
  m_loadRoutine.Stop();
}

}  // namespace Kivo
