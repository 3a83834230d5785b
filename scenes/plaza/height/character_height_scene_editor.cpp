/*
 * Lets a host pick one of two avatars, play a motion on it and get back the box it fills.
 * SelectGRole sets curPlayerRole, which PlayerAnim needs before it starts the PlayAndReport
 * routine. MeasureMotion hooks into that routine's second callback, where Measure reads the
 * renderers. The answer object travels inside the callback, so dropping the callback at any stage
 * still answers the host.
 */
#include "scenes/plaza/height/character_height_scene_editor.h"

#include <algorithm>

#include "avatar/model/animation/grole_animator.h"
#include "avatar/model/face/gface.h"
#include "avatar/model/grole_manager.h"
#include "engine/render/skinned_renderer.h"
#include "runtime/bridge/velmor_bridge.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

/// A host's call that is answered once whatever becomes of it: by the measure, or, when the motion is never played or
/// its routine ends first (the scene closes), by the empty box.
class MeasureAnswer {
public:
  MeasureAnswer(int animID, VelmorCallback<PlayerAnimationSize> callback)
      : m_animID(animID), m_callback(std::move(callback)) {}
  // A copy would hold the host's callback too, and each destructor would answer.
  MeasureAnswer(const MeasureAnswer&) = delete;
  MeasureAnswer& operator=(const MeasureAnswer&) = delete;
  ~MeasureAnswer() { Give(PlayerAnimationSize{.animid = m_animID}); }

  void Give(const PlayerAnimationSize& size) {
    // The exchange empties the member before the call, so a second Give, or the destructor after a
    // Give, finds nothing to call.
    if (const VelmorCallback<PlayerAnimationSize> callback = std::exchange(m_callback, nullptr)) callback(size);
  }

private:
  int m_animID;
  VelmorCallback<PlayerAnimationSize> m_callback;
};

}  // namespace

const std::vector<int> CharacterHeightSceneEditor::MALE_PARTS = {9022, 9023, 9024, 9025, 9026, 209};
const std::vector<int> CharacterHeightSceneEditor::FEMALE_PARTS = {9018, 9021, 9020, 9009, 203, 204};

void CharacterHeightSceneEditor::Expose(HostMethods<CharacterHeightSceneEditor>& methods) {
  // The host's names lead to the wrappers SelectGender and MeasureMotion, not to the methods that
  // bear those names here.
  methods.Add("SelectGRole", &CharacterHeightSceneEditor::SelectGender);
  methods.Add("PlayerAnim", &CharacterHeightSceneEditor::MeasureMotion);
}

void CharacterHeightSceneEditor::OnStart() {
  VelmorBridge::RegisterModule(MODULE, Ref<CharacterHeightSceneEditor>(this));
  // Neither avatar becomes current here: a host has to pick one before it can play a motion.
  CreateAvatar(Gender::Female);
  CreateAvatar(Gender::Male);
}

void CharacterHeightSceneEditor::OnDestroy() { VelmorBridge::UnregisterModule(MODULE, this); }

Ref<GRole> CharacterHeightSceneEditor::CreateAvatar(Gender gender) {
  const Ref<GRole> role = GRoleManager::Instance().CreateGRole(GRole::RoleType::Source);
  Node& node = role->GetNode();
  node.SetLocalPosition(Vec3(0));
  node.SetLocalRotation(Quat(1, 0, 0, 0));
  // The world rotation and position are set after the local ones and so have the last word: the
  // avatar stands at the world's origin even under a parent that is moved or turned.
  node.SetRotation(Quat(1, 0, 0, 0));
  node.SetLocalScale(Vec3(1));
  node.SetPosition(Vec3(0));
  if (gender == Gender::Male || gender == Gender::Female) {
    (gender == Gender::Male ? playerRoleMale : playerRoleFemale) = role;
    role->SetGender(gender);
    // Set before the parts are requested, so that a failure while dressing is already heard.
    // PlayAndReport looks in m_undressed to end its wait.
    role->SetErrorCallback(Guarded(this, [this, role] { m_undressed.push_back(role); }));
    // A list of parts leaves the face out: the gender's default goes with it.
    role->face->ChangeFace({}, false);
    role->changeAvatar(gender == Gender::Male ? MALE_PARTS : FEMALE_PARTS, false);
  }
  return role;
}

void CharacterHeightSceneEditor::SelectGRole(Gender gender) {
  if (gender != Gender::Male && gender != Gender::Female) return;
  const Ref<GRole>& shown = gender == Gender::Male ? playerRoleMale : playerRoleFemale;
  const Ref<GRole>& hidden = gender == Gender::Male ? playerRoleFemale : playerRoleMale;
  curPlayerRole = shown;
  if (hidden) hidden->SetVisible(false);
  if (shown) shown->SetVisible(true);
}

void CharacterHeightSceneEditor::PlayerAnim(int animID, std::function<void(int)> callBack,
                                            std::function<void(int)> callBackSecond) {
  // Returning early destroys both callbacks. For a measurement that releases the last hold on its
  // MeasureAnswer, which then sends the empty box.
  if (animID <= 0) return;
  if (!curPlayerRole) return Log::w(TAG, "PlayerAnim {0}: no avatar has been picked", animID);
  StartRoutine(PlayAndReport(animID, std::move(callBack), std::move(callBackSecond)));
}

Routine CharacterHeightSceneEditor::PlayAndReport(int animID, std::function<void(int)> callBack,
                                                  std::function<void(int)> callBackSecond) {
  // A copy, so the motion plays on the avatar that was current at the call even if another is
  // picked during the wait.
  const Ref<GRole> role = curPlayerRole;
  // An avatar that failed to dress never becomes ready; without the last condition the routine
  // would wait for it forever.
  co_await Until{
      [this, role] { return !role || role->isReady() || std::ranges::find(m_undressed, role) != m_undressed.end(); }};
  if (role && !role->isReady()) Log::w(TAG, "PlayerAnim {0}: the avatar cannot be dressed", animID);
  if (!role || !role->animator) co_return;
  role->animator->PlayAnimation(animID, LOOP_FOREVER);
  co_await EndOfFrame{};
  CallIfSet(callBack, animID);
  co_await EndOfFrame{};
  CallIfSet(callBackSecond, animID);
}

PlayerAnimationSize CharacterHeightSceneEditor::Measure(int animID) const {
  Bounds box;
  if (curPlayerRole) {
    for (const Ref<SkinnedRenderer>& skin : curPlayerRole->GetNode().FindComponents<SkinnedRenderer>()) {
      // The box is the union of the live renderers' world bounds, so parts that are not live do
      // not enlarge it.
      if (skin->IsLive()) box.Include(skin->WorldBounds());
    }
  }
  const Vec3 size = box.Size();
  // y is the top edge measured from world height 0, not the box's own height: a box from 0.1 to
  // 1.8 gives 1.8. An empty box has no top, hence the 0.
  return {.animid = animID, .y = box.IsEmpty() ? 0 : box.max.y, .x = size.x, .z = size.z};
}

void CharacterHeightSceneEditor::MeasureMotion(int animID, VelmorCallback<PlayerAnimationSize> callback) {
  // Shared because std::function needs a copyable callable and MeasureAnswer is not one. All
  // copies of the lambda point to the one answer, and the last to go triggers its destructor.
  const auto answer = std::make_shared<MeasureAnswer>(animID, std::move(callback));
  PlayerAnim(animID, nullptr, Guarded(this, [this, answer](int id) { answer->Give(Measure(id)); }));
}

}  // namespace Kivo
