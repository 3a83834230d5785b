/*
 * Makes avatars through GRoleManager and dresses, places or animates them from callbacks and
 * coroutines. A new role may not be ready yet, so the coroutines that need it to be hold a Ref and
 * wait on isReady(). RegisterAvatarTestComponents ties each class to the name under which it can
 * be looked up.
 */
#include "devtools/avatar_test/avatar_test_components.h"

#include "avatar/model/animation/animation_types.h"
#include "avatar/model/grole_manager.h"
#include "engine/assets/component_types.h"
#include "engine/core/random.h"

namespace Kivo {
namespace {

/// With the default face of its gender, which a list of parts leaves out.
Ref<GRole> AddTestRole(std::vector<int> outfit, bool clothEnabled = false) {
  const Ref<GRole> role = GRoleManager::Instance().CreateGRole(GRole::RoleType::Source);
  if (clothEnabled) role->SetClothEnabled(true);
  role->face->ChangeFace({}, false);
  role->changeAvatar(std::move(outfit), false);
  return role;
}

std::vector<int> TestOutfit() { return {RoleTestScene::TEST_OUTFIT.begin(), RoleTestScene::TEST_OUTFIT.end()}; }

}  // namespace

Routine RoleTestCom::Show() {
  const Ref<GRole> role = AddTestRole(AvatarIdList);
  role->GetNode().SetParent(GetNode(), Keep::Local);
  // A role that has gone ends the wait too, or the routine would hang; the next line tells the two
  // cases apart.
  co_await Until{[role] { return !role || role->isReady(); }};
  if (!role) co_return;
  const int motion = animateIdLIst[static_cast<size_t>(Random::Int(0, animateIdLIst.size()))];
  role->animator->PlayAnimation(motion, LOOP_FOREVER);
}

void RoleTestScene::OnOpenRoleGo() {
  if (RolesGo) RolesGo->SetActive(true);
}

void RoleTestScene::OnAddRole() { AddTestRole(TestOutfit()); }

void RoleTestScene::OnAddRolePhysics() { AddTestRole(TestOutfit(), true); }

Routine RoleTestScene::loadRole() {
  const Ref<GRole> self = GRoleManager::Instance().CreateGRoleSelf(false, GRole::RoleType::Source);
  co_await Until{[self] { return !self || self->isReady(); }};
  // Starts even if `self` has gone, as nothing below uses it. The loop has no end of its own and
  // removes no role, so avatars add up while the routine runs.
  for (;;) {
    const float x = Random::Float();
    const float z = Random::Float();
    AddTestRole(TestOutfit())->GetNode().SetPosition({4 * x, 0, 4 * z});
    co_await Seconds{2};
  }
}

Routine RoleTestScene::loadReq(ResourceRequestPtr<Template> req) {
  co_await req;
  // A load that gives no asset makes no instance.
  if (const std::shared_ptr<Template> loaded = req->asset()) loaded->Instantiate();
}

void TestGrole::OnStart() { GRoleManager::Instance().CreateGRoleSelf(false, GRole::RoleType::Source); }

void MoveMain::OnDrag(const PointerEvent& event) {
  // With the default scale, a drag of (50, 20) moves the target by (0.5, -0.2, 0).
  if (GoTarget) GoTarget->SetPosition(GoTarget->Position() + Vec3(event.delta.x, -event.delta.y, 0) * MoveScale);
}

void RegisterAvatarTestComponents() {
  ComponentTypes::Register<RoleTestCom>("RoleTestCom");
  ComponentTypes::Register<RoleTestScene>("RoleTestScene");
  ComponentTypes::Register<TestGrole>("TestGrole");
  ComponentTypes::Register<MoveMain>("MoveMain");
}

}  // namespace Kivo
