/*
 * Checks roles that show a single loaded model, from the request to the callback that ends it. The
 * fixture creates roles and counts their success and error callbacks in two shared counters, which
 * the tests wait on while they step frames. Loads are let through, made to fail or held back by
 * the fault rules, and those are set before the start.
 */
#include "avatar/assets/res_manager.h"
#include "avatar/model/npc_role_manager.h"
#include "tests/avatar/model/avatar_test.h"

namespace Kivo {
namespace {

constexpr int CHARACTER = 100002;

class Npc : public AvatarTest {
protected:
  Ref<NPCRole> Create(int id) {
    const Ref<NPCRole> role = NPCRoleManager::Instance().CreateNPCRole(id, false);
    role->SetSuccessCallback([this] { ++successes; });
    role->SetErrorCallback([this] { ++failures; });
    return role;
  }
};

// Sits on the animator's own node and keeps the events that arrive there, so a test can count
// them.
struct Listener : Component, AnimationEventReceiver {
  void OnAnimationEvent(const AnimationEvent& event) override { heard.push_back(event); }
  std::vector<AnimationEvent> heard;
};

TEST_F(Npc, ShowsItsModelAndPlaysItsIdleAnimation) {
  StartOnStage();
  const Ref<NPCRole> role = Create(CHARACTER);
  role->InitInfo(9014, true);
  StepUntil([&] { return successes == 1; });
  ASSERT_EQ(role->ViewRoot->ChildCount(), 1);
  // The robot's antenna hangs still: its cloth is switched off.
  const Ref<Node> clothSwitch = role->ViewRoot->Child(0)->Find("cloth_switch");
  ASSERT_TRUE(clothSwitch);
  EXPECT_FALSE(clothSwitch->IsActive());
  const Ref<Animator> animator = role->ViewRoot->FindComponent<Animator>();
  ASSERT_TRUE(animator);
  const auto listener = animator->GetNode().AddComponent<Listener>();
  Screenshot();

  role->SetIsPauseAnim(true);
  const float pausedAt = animator->NormalizedTime();
  Step(5);
  EXPECT_EQ(animator->NormalizedTime(), pausedAt);
  role->SetIsPauseAnim(false);
  StepUntil([&] { return animator->NormalizedTime() >= 1; });
  ASSERT_EQ(listener->heard.size(), 1);
  EXPECT_EQ(listener->heard[0].function, "OnAnimationComplete");

  role->PlayAnimation(100002);
  // This id does not start anything here, so the finished animation stays where it is. Playing the
  // idle animation does start it again from 0.
  EXPECT_GE(animator->NormalizedTime(), 1);
  role->PlayAnimation(NPCRole::IdleAnimId);
  EXPECT_EQ(animator->NormalizedTime(), 0);

  // Hiding the role must put a displaced model back to its origin.
  role->ViewRoot->Child(0)->SetLocalPosition({1, 2, 3});
  role->GetNode().SetActive(false);
  EXPECT_EQ(role->ViewRoot->Child(0)->LocalPosition(), Vec3(0));

  Create(CHARACTER)->GetNode().SetActive(false);  // Already loaded, and hidden: it still calls back.
  Step(2);
  EXPECT_EQ(successes, 2);
  EXPECT_EQ(failures, 0);
}

TEST_F(Npc, ShowsAModelWithoutAnAnimatorAndOnlyLogsWhenAskedToMove) {
  Start();
  const Ref<NPCRole> role = Create(9014);
  StepUntil([&] { return successes == 1; });
  role->PlayAnimation(NPCRole::IdleAnimId);
  role->SetIsPauseAnim(true);
  EXPECT_EQ(Logged("PlayAnimation m_animator is null,m_demoId:9014").size(), 1);
  EXPECT_EQ(Logged("SetIsPauseAnim m_animator is null,m_demoId:9014").size(), 1);
}

TEST_F(Npc, ReportsAFailedLoadOnceAndShowsNothing) {
  Tolerate("*id:10777");
  faults.Fail(PartUrl(CHARACTER));
  Start();
  const Ref<NPCRole> roles[] = {Create(CHARACTER), Create(777)};
  StepUntil([&] { return failures == 2; });
  // Both failures are in. The extra wait gives a repeated callback time to show up in the count.
  Wait(5);
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(successes, 0);
  for (const auto& role : roles) EXPECT_EQ(role->ViewRoot->ChildCount(), 0);
}

TEST_F(Npc, DestroyedWhileLoadingReleasesItsRequestAndNeverCallsBack) {
  faults.Hold(PartUrl(CHARACTER));
  Start();
  const Ref<NPCRole> role = Create(CHARACTER);
  // The test holds the same request as the role, which makes two holders. Once the role is
  // destroyed only this one is left, and it keeps the request alive so that the load can still
  // finish.
  const RetainedRequest request(ResManager::Instance().LoadAvatarAsync(CHARACTER));
  Step(5);
  EXPECT_EQ(request->retainCount(), 2);
  role->GetNode().Destroy();
  Step();
  EXPECT_EQ(request->retainCount(), 1);

  // The load now ends after its role has gone, which is when a late callback would be counted.
  faults.Restore();
  StepUntil([&] { return request->IsDone(); });
  Step(2);
  EXPECT_EQ(successes + failures, 0);
}

}  // namespace
}  // namespace Kivo
