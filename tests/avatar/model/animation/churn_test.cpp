// Avatars are dressed, undressed, animated, hidden and destroyed at random moments, also from their own callbacks,
// while downloads stall and fail. Most of its worth is in running under the sanitizers.
#include <deque>
#include <random>

#include "avatar/assets/res_manager.h"
#include "tests/avatar/model/animation/motion_test.h"

namespace Kivo {
namespace {

// The test publishes the first three and leaves the fourth out, so some plays ask for an animation
// that it never listed.
constexpr std::array MOTIONS{700001, 700002, 700003, 700004};

class Churn : public MotionTest, public testing::WithParamInterface<uint32_t> {
protected:
  // Counts the answers to one play; neither count may pass 1.
  struct Play {
    int begins = 0;
    int completions = 0;
  };

  // The random choices in this class come through here, so a seed repeats the same sequence of
  // them. The limit must not be 0, hence `parts` has to be filled before the first draw from it.
  size_t Below(size_t limit) { return chance() % limit; }
  int AnyPart() { return parts[Below(parts.size())]->part_id; }

  int AnyFacePart() {
    const auto& faceParts = servers.catalogue->mall.faceParts;
    return faceParts[Below(faceParts.size())].part_id;
  }

  /// A callback that now and then meddles in its turn.
  auto Meddling() {
    // Accepts any arguments and so fits every kind of callback. The flag is read at the time of
    // the call, which lets ExpectRecovery silence callbacks handed out long before.
    return [this](auto&&...) {
      if (meddles && Below(3) == 0) Meddle();
    };
  }

  void Meddle() {
    Ref<GRole>& slot = roles[Below(roles.size())];
    if (!slot) {
      slot = GRoleManager::Instance().CreateGRoleByUin(20000 + Below(6));
      slot->SetSuccessCallback(Meddling());
      slot->SetErrorCallback(Meddling());
      return;
    }
    // Copied, because a callback that runs during the calls below may empty or refill the slot.
    const Ref<GRole> role = slot;
    // Ten of the sixteen values have their own case and the other six play an animation, which
    // makes playing the most frequent move.
    switch (Below(16)) {
      // The slot is emptied before the avatar goes, so a callback during Destroy finds a free slot
      // and not the dying avatar.
      case 0: return std::exchange(slot, nullptr)->Destroy();
      case 1:
      case 2: return role->changeAvatar({AnyPart(), AnyPart()}, Below(2) == 0);
      case 3: return role->DelAvatarPartByType(static_cast<AvatarPartType>(1 + Below(10)));
      case 4: return role->SetVisible(Below(3) != 0);
      case 5: return role->animator->StopAnimation();
      case 6: return role->animator->ReStart();
      case 7: return role->face->ChangeFace({AnyFacePart(), AnyFacePart()}, Below(2) == 0);
      case 8: return role->face->DelFacePartByType(static_cast<FacePartType>(Below(11)));
      case 9: return role->initWithUid(20000 + Below(6));
      default: return Animate(role);
    }
  }

  void Animate(const Ref<GRole>& role) {
    // The callbacks keep a reference to this entry. A deque does not move its elements when it
    // grows at the end, so later plays leave the reference valid, as a vector would not.
    Play& play = plays.emplace_back();
    // The count is raised before the meddling starts, so it is right even if that destroys the
    // avatar or starts another play.
    const auto begin = [&play, meddle = Meddling()](bool) { meddle(++play.begins); };
    const auto complete = [&play, meddle = Meddling()](bool) { meddle(++play.completions); };
    const int id = MOTIONS[Below(MOTIONS.size())];
    if (Below(3) == 0) return role->animator->PlayFillAnimation(id, 0.9f, begin, complete);
    role->animator->PlayAnimation(id, Below(2) == 0 ? 1 : LOOP_FOREVER, 0, begin, complete, Meddling(), Meddling());
  }

  void UpsetTheNetwork() {
    // Hits the paths that end in the drawn digit, so the other downloads go on undisturbed. Two of
    // the five draws below restore the network.
    const std::string pattern = Format("/*{0}", Below(10));
    switch (Below(5)) {
      case 0: return faults.Hold(pattern);
      case 1: return faults.Fail(pattern, 2);
      case 2: return faults.Corrupt(pattern, 1);
      default: return faults.Restore();
    }
  }

  /// Whatever they have been through, a description makes them whole and visible.
  void ExpectRecovery() {
    // Comes first, or callbacks during the wait would go on changing the avatars that are about to
    // be checked.
    meddles = false;
    faults.Restore();
    Wait(15);  // For downloads to be tried again, and failed ones to be swept.
    for (const Ref<GRole>& role : roles) {
      if (!role) continue;
      role->ChangeAvatarByAvatarModel(Model(Gender::Male, GRole::s_defaultIdList.at(Gender::Male)));
      AwaitDressed(role);
      EXPECT_THAT(role->GetAvatarIdList(), testing::UnorderedElementsAreArray(GRole::s_defaultIdList.at(Gender::Male)));
      for (const auto& renderer : role->GetNode().FindComponents<Renderer>()) EXPECT_TRUE(renderer->IsEnabled());
    }
  }

  void DestroyAll() {
    // The slots are empty before the first avatar is destroyed, and the last references held here
    // go with the loop, ahead of the steps and the object count.
    for (const Ref<GRole>& role : std::exchange(roles, {})) {
      if (role) role->Destroy();
    }
    Step(2);
  }

  std::mt19937 chance{GetParam()};
  std::vector<std::shared_ptr<const AvatarPartConfig>> parts;
  std::array<Ref<GRole>, 3> roles;
  std::deque<Play> plays;
  bool meddles = true;
};

TEST_P(Churn, NothingIsAnsweredTwiceOrLeftBehind) {
  Publish(MOTIONS[0], {});
  Publish(MOTIONS[1], {.expression = true, .prop = true});
  Publish(MOTIONS[2], {.body = false, .prop = true});
  Start();
  Dressed(Model(Gender::Male))->Destroy();  // The managers that it brings about are there to stay.
  Step();
  // The baseline for the leak check at the end, taken when one avatar has already come and gone.
  const size_t objects = ObjectTable::LiveCount();
  parts = GConfigManager::Instance().GetAllAvatarPartConfig();
  std::erase_if(parts, [](const auto& part) { return part->type == AvatarPartType::NPC; });

  for (int turn = 0; turn < 600; ++turn) {
    Meddle();
    if (Below(15) == 0) UpsetTheNetwork();
    // Zero to five frames. With zero, the next move falls into the same frame, before anything has
    // had time to settle.
    Step(static_cast<int>(Below(6)));
  }
  ExpectRecovery();
  DestroyAll();

  EXPECT_EQ(ObjectTable::LiveCount(), objects);
  // Proves that the run was not empty: more than twenty plays must really have been answered with
  // a begin.
  EXPECT_GT(std::ranges::count(plays, 1, &Play::begins), 20);
  for (const Play& play : plays) ASSERT_LE(std::max(play.begins, play.completions), 1);
  ResManager& resources = ResManager::Instance();
  // Loading returns the cached request or a new one. Either way a count above 0 would mean that a
  // destroyed avatar had failed to release it.
  for (const int id : MOTIONS) EXPECT_EQ(resources.LoadAnimationAsync(id)->retainCount(), 0) << id;
  for (const auto& part : parts) EXPECT_EQ(resources.LoadAvatarAsync(part->part_id)->retainCount(), 0) << part->part_id;
  for (const auto& part : servers.catalogue->mall.faceParts) {
    EXPECT_EQ(resources.LoadFaceAsync(part.part_id)->retainCount(), 0) << part.part_id;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Churn, testing::Values(1, 2, 3));

}  // namespace
}  // namespace Kivo
