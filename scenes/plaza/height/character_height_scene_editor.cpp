#include "scenes/plaza/height/character_height_scene_editor.h"

#include "avatar/model/animation/grole_animator.h"
#include "avatar/model/face/gface.h"
#include "avatar/model/grole_manager.h"
#include "engine/render/skinned_renderer.h"
#include "runtime/bridge/velmor_bridge.h"
#include "runtime/log/log.h"

namespace Kivo {

const std::vector<int> CharacterHeightSceneEditor::MALE_PARTS = {9022, 9023, 9024, 9025, 9026, 209};
const std::vector<int> CharacterHeightSceneEditor::FEMALE_PARTS = {9018, 9021, 9020, 9009, 203, 204};

void CharacterHeightSceneEditor::Expose(HostMethods<CharacterHeightSceneEditor>& methods) {
  methods.Add("SelectGRole", &CharacterHeightSceneEditor::SelectGender);
  methods.Add("PlayerAnim", &CharacterHeightSceneEditor::MeasureMotion);
}

void CharacterHeightSceneEditor::OnStart() {
  VelmorBridge::RegisterModule(MODULE, Ref<CharacterHeightSceneEditor>(this));
  CreateAvatar(Gender::Female);
  CreateAvatar(Gender::Male);
}

void CharacterHeightSceneEditor::OnDestroy() { VelmorBridge::UnregisterModule(MODULE, this); }

Ref<GRole> CharacterHeightSceneEditor::CreateAvatar(Gender gender) {
  const Ref<GRole> role = GRoleManager::Instance().CreateGRole(GRole::RoleType::Source);
  Node& node = role->GetNode();
  node.SetLocalPosition(Vec3(0));
  node.SetLocalRotation(Quat(1, 0, 0, 0));
  node.SetRotation(Quat(1, 0, 0, 0));
  node.SetLocalScale(Vec3(1));
  node.SetPosition(Vec3(0));
  if (gender == Gender::Male || gender == Gender::Female) {
    (gender == Gender::Male ? playerRoleMale : playerRoleFemale) = role;
    role->SetGender(gender);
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
  if (animID <= 0) return;
  if (!curPlayerRole) return Log::w(TAG, "PlayerAnim {0}: no avatar has been picked", animID);
  StartRoutine(PlayAndReport(animID, std::move(callBack), std::move(callBackSecond)));
}

Routine CharacterHeightSceneEditor::PlayAndReport(int animID, std::function<void(int)> callBack,
                                                  std::function<void(int)> callBackSecond) {
  const Ref<GRole> role = curPlayerRole;
  co_await Until{[role] { return !role || role->isReady(); }};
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
      if (skin->IsLive()) box.Include(skin->WorldBounds());
    }
  }
  const Vec3 size = box.Size();
  return {.animid = animID, .y = box.IsEmpty() ? 0 : box.max.y, .x = size.x, .z = size.z};
}

void CharacterHeightSceneEditor::MeasureMotion(int animID, VelmorCallback<PlayerAnimationSize> callback) {
  // A motion that is not played is measured as nothing, so that the host is not left waiting.
  if (animID <= 0 || !curPlayerRole) return callback(PlayerAnimationSize{.animid = animID});
  PlayerAnim(animID, nullptr, Guarded(this, [this, callback](int id) { callback(Measure(id)); }));
}

}  // namespace Kivo
