/*
 * Drives the avatar test scene as a developer would, on a host with the debug option set. The
 * tests open the scene, step it until the expected number of avatars is ready, and then drag, tap
 * or start its loading routine. The scene's own two avatars stand under the node "Roles", while
 * those added later are roots of the scene, so a missing parent is how the tests tell them apart.
 */
#include "avatar/model/grole.h"
#include "devtools/avatar_test/avatar_test_components.h"
#include "engine/core/format.h"
#include "engine/core/scene.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class AvatarTestScene : public Standin::HostTest {
protected:
  AvatarTestScene() { options.debug = true; }

  static std::vector<Ref<GRole>> Roles() {
    std::vector<Ref<GRole>> roles;
    for (const Ref<Node>& root : Scenes::Active()->Roots()) {
      for (const Ref<GRole>& role : root->FindComponents<GRole>()) roles.push_back(role);
    }
    return roles;
  }

  void AwaitReadyRoles(size_t count) {
    StepUntil([&] {
      // The roles are collected afresh on each step, since they appear while the scene runs. The
      // count is compared first because all_of is true of an empty list.
      const auto roles = Roles();
      return roles.size() == count &&
             std::ranges::all_of(roles, [](const Ref<GRole>& role) { return role->isReady(); });
    });
  }
};

TEST_F(AvatarTestScene, ShowsTwoAvatarsThatPlayTheirOwnMotionsAndMoveTogetherUnderADrag) {
  Start();
  OpenScene("RoleTestBScene");
  AwaitReadyRoles(2);
  Step();
  const Ref<Node> roles = Scenes::FindNode("Roles");
  // Each avatar has to be playing a motion from the scene's list, whichever one that is.
  const auto played = [](const Ref<GRole>& role) { return role->animator->CurrentAnimationId(); };
  for (const Ref<GRole>& role : Roles()) {
    EXPECT_TRUE(role->GetNode().IsInside(*roles));
    EXPECT_THAT(RoleTestCom::animateIdLIst, Contains(played(role)));
  }
  EXPECT_THAT(Scenes::FindNode("RoleA")->FindComponent<GRole>()->GetAvatarIdList(), IsSupersetOf({1020, 1021, 1022}));

  const Vec3 before = roles->Position();
  // The drag goes 100 pixels to the right and 100 up, as the screen's y counts downwards. At a
  // centimetre a pixel the node can move by at most 1.0 each way.
  Drag(Standin::Point{300, 700}, Standin::Point{400, 600});
  const Vec3 moved = roles->Position() - before;
  EXPECT_GT(moved.x, 0.6f) << "a pixel of the drag is a centimetre, less the first step that tells a drag from a tap";
  EXPECT_LE(moved.x, 1.0f + 1e-4f);
  EXPECT_NEAR(moved.y, -moved.x, 1e-4) << "dragging up moves it down";
  EXPECT_EQ(moved.z, 0);
}

TEST_F(AvatarTestScene, TheButtonAddsAnAvatarInTheTestOutfitAtTheMiddle) {
  Start();
  OpenScene("RoleTestBScene");
  AwaitReadyRoles(2);
  Tap("AddRole");
  Tap("AddRole");
  // Two avatars from the scene and one for each tap.
  AwaitReadyRoles(4);
  int added = 0;
  for (const Ref<GRole>& role : Roles()) {
    // Avatars with a parent are the two that the scene started with.
    if (role->GetNode().Parent()) continue;
    ++added;
    EXPECT_EQ(role->GetNode().Position(), Vec3(0));
    EXPECT_THAT(role->GetAvatarIdList(), IsSupersetOf({1020, 1021, 1022}));
  }
  EXPECT_EQ(added, 2);
}

TEST_F(AvatarTestScene, AStreamOfTestAvatarsFollowsTheUsersOwn) {
  Start();
  OpenScene("RoleTestBScene");
  const auto scene = Scenes::FindComponent<RoleTestScene>();
  scene->StartRoutine(scene->loadRole());
  // Five are the scene's two and three from the routine. Only their number is awaited here, not
  // their being ready.
  StepUntil([] { return Roles().size() == 5; }, "the third test avatar");
  for (const Ref<GRole>& role : Roles()) {
    const Vec3 at = role->GetNode().Position();
    if (role->GetNode().Parent()) continue;
    // Each added avatar stands on the ground, somewhere in the square from 0 to 4 on x and z.
    EXPECT_TRUE(at.x >= 0 && at.x <= 4 && at.y == 0 && at.z >= 0 && at.z <= 4) << Format("{0}", at);
  }
}

}  // namespace
}  // namespace Kivo
