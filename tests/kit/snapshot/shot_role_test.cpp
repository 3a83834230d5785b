/*
 * Makes doubles of an avatar through one ShotRole and checks their whole life, from being made to
 * being replaced, destroyed or failing to dress. Settled only means that the waiting is over;
 * whether a double can be used is asked separately.
 */
#include "kit/snapshot/shot_role.h"

#include "tests/avatar/model/avatar_test.h"

namespace Kivo {
namespace {

constexpr int CAP = 9038, TWIN_TAILS = 9043;
const Vec3 AWAY{1000, 1000.1f, 1000};

class ShotRoles : public AvatarTest {
protected:
  /// Makes a double and steps until it has settled; returns the frames that took.
  int MakeAndSettle(const GRoleAvatarModel& model, const Ref<Node>& parent = nullptr) {
    shot.Make(model, AWAY, parent);
    // Taken after Make, so that it waits for the new double and not for the one before.
    const Until settled = shot.Settled();
    int frames = 0;
    StepUntil([&] { return ++frames, settled.condition(); }, "the double");
    return frames;
  }

  ShotRole shot;
};

TEST_F(ShotRoles, IsMadeOutOfSightUnderItsParentAndReplacesTheOneBefore) {
  StartOnStage();
  const Ref<Node> root = Node::Create("Root");
  MakeAndSettle(Model(Gender::Male, {CAP}), root);
  const Ref<GRole> first = shot.Role();
  EXPECT_TRUE(shot.IsUsable());
  EXPECT_EQ(first->GetNode().Parent(), root);
  EXPECT_EQ(first->GetNode().Position(), AWAY);
  EXPECT_THAT(first->GetAvatarIdList(), testing::Contains(CAP));

  MakeAndSettle(Model(Gender::Female, {TWIN_TAILS}));
  // Gives the replaced double a frame to go away before its reference is tested.
  Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(shot.Role()->GetGender(), Gender::Female);
  shot.Destroy();
  EXPECT_FALSE(shot.Role());
  EXPECT_FALSE(shot.IsUsable());
  // With no double left there is nothing to wait for, so a waiting caller is not held up.
  EXPECT_TRUE(shot.Settled().condition());
}

TEST_F(ShotRoles, ADoubleThatCannotBeDressedSettlesAsFailedAndTheNextOneIsUnaffected) {
  StartOnStage();
  Tolerate();
  faults.Fail(PartUrl(CAP));
  MakeAndSettle(Model(Gender::Male, {CAP}));
  EXPECT_TRUE(shot.HasFailed());
  EXPECT_FALSE(shot.IsUsable());

  faults.Restore();
  // The same model as before, so only the fault that was lifted can make the difference.
  MakeAndSettle(Model(Gender::Male, {CAP}));
  EXPECT_FALSE(shot.HasFailed());
  EXPECT_TRUE(shot.IsUsable());
}

}  // namespace
}  // namespace Kivo
