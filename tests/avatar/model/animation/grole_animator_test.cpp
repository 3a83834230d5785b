/*
 * Plays published animations on an avatar and checks the pose, the prop, the cache and the order
 * of callbacks. Noting writes each callback into `answers` as its name and True or False: a
 * completion is True when the play ran to its end, and False when it was refused, replaced or
 * stopped. AwaitAnswers counts from the start of the test or the last clear, so its numbers grow
 * from play to play. Publishing and faults come before the load they are meant for, and an avatar
 * has to be dressed before it can play.
 */
#include <thread>

#include "avatar/assets/res_manager.h"
#include "avatar/model/animation/prop_components.h"
#include "avatar/model/animation/role_controller.h"
#include "engine/assets/bundle_request.h"
#include "engine/io/json.h"
#include "tests/avatar/model/animation/motion_test.h"

namespace Kivo {
namespace {

using testing::ElementsAre;

constexpr int PLAIN = 700001, OTHER = 700002, SMILING = 700003, WITH_PROP = 700004, FACE_ONLY = 700005;
constexpr int UNKNOWN = 799999;
/// The share of a clip that one frame plays.
constexpr float FRAME = 1.0f / 60;

class Playing : public MotionTest {
protected:
  void SetUp() override {
    Publish(PLAIN, {});
    Publish(OTHER, {});
    Publish(SMILING, {.expression = true});
    Publish(WITH_PROP, {.prop = true});
    Publish(FACE_ONLY, {.body = false, .expression = true});
  }

  // `player` is the animator of `role`, so a test that replaces the avatar has to set both again.
  void StartDressed() {
    StartOnStage();
    role = Dressed(Model(Gender::Female));
    player = role->animator;
  }

  // The name is put in front of both answers, which tells apart plays that overlap.
  void Play(int id, int loopCount = 1, const std::string& name = "") {
    player->PlayAnimation(id, loopCount, 0, Noting(name + "begin"), Noting(name + "complete"));
  }

  void AwaitPlaying() {
    StepUntil([&] { return player->IsPlaying(); }, "playback");
  }

  Animator& Skeleton() { return *role->GetNode().FindComponent<Animator>(); }
  // Searches anew on each call and passes over inactive nodes, so it is empty as soon as the prop
  // is hidden or gone.
  Ref<Node> Prop() { return role->GetNode().FindInSubtree("Prop", Inactive::Skip); }

  Ref<GRole> role;
  Ref<GRoleAnimator> player;
};

TEST_F(Playing, APlayCompletesAt95PercentAndReturnsToIdle) {
  StartDressed();
  Play(SMILING);
  AwaitAnswers(1);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(Skeleton().CurrentState(1), "PlayOnceEmo");
  AwaitAnswers(2);
  // Completion comes on the first frame at or past 0.95, which lies between 0.95 and 0.967. Half a
  // frame is added to centre the tolerance on that range.
  EXPECT_NEAR(Progress(role), 0.95f + FRAME / 2, FRAME);
  EXPECT_FALSE(player->IsPlaying());

  Wait(1);
  EXPECT_THAT(answers, ElementsAre("begin True", "complete True"));
  // A play that ran to its end leaves its id in place, while stopping one resets it to 0, as the
  // loop test shows.
  EXPECT_EQ(player->CurrentAnimationId(), SMILING);
  EXPECT_EQ(Progress(role), 0);
  EXPECT_EQ(Skeleton().CurrentState(1), "Idle");
}

TEST_F(Playing, AFillHoldsItsPoseAndPropUntilItIsStopped) {
  StartDressed();
  // Starts at 0.9 of the clip, so a tenth is left to play. The completion is answered when that is
  // over, but the pose and the prop stay until the stop, which clears both without waiting for a
  // frame.
  player->PlayFillAnimation(WITH_PROP, 0.9f, nullptr, Noting("complete"));
  StepUntil([&] { return !answers.empty(); }, "the last tenth", 0.5f);
  Wait(3);
  EXPECT_THAT(answers, ElementsAre("complete True"));
  EXPECT_GE(Progress(role), 0.99f);
  EXPECT_TRUE(Prop());

  player->StopAnimation();
  EXPECT_EQ(Progress(role), 0);
  EXPECT_FALSE(Prop());
  Step(3);
  EXPECT_GT(Skeleton().NormalizedTime(), 0) << "idling, not frozen";
}

TEST_F(Playing, ALoopBeginsOnceAndEndsOnlyByBeingStopped) {
  StartDressed();
  Play(SMILING, LOOP_FOREVER);
  AwaitAnswers(1);
  Wait(5);
  EXPECT_NEAR(Progress(role), 0.5f, 2 * FRAME);
  EXPECT_THAT(answers, ElementsAre("begin True"));
  Wait(20);
  EXPECT_THAT(answers, ElementsAre("begin True")) << "the rounds after the first answer nothing";

  // Ends an ordinary loop as well as a fill. The loop's completion arrives only now, and as False,
  // because it never came to an end by itself.
  player->StopFillAnimation();
  Wait(0.5f);
  EXPECT_THAT(answers, ElementsAre("begin True", "complete False"));
  EXPECT_EQ(player->CurrentAnimationId(), 0);
  EXPECT_EQ(Progress(role), 0);
  // The stop resets the body but leaves the expression in its state. The next animation, which has
  // no expression, is what returns it to idle.
  EXPECT_EQ(Skeleton().CurrentState(1), "PlayLoopEmo");

  Play(PLAIN);
  AwaitPlaying();
  EXPECT_EQ(Skeleton().CurrentState(1), "Idle") << "an animation without a face does not keep the last one's";
}

TEST_F(Playing, TheOldClipDoesNotAnswerForAPlayThatIsStillLoading) {
  StartDressed();
  Play(SMILING, 1, "never ");
  // Replaces the first play before its bundle has loaded, so that one is refused with both
  // answers. The second had already begun when OTHER replaces it, and so it gets a False
  // completion alone.
  Play(PLAIN, LOOP_FOREVER, "old ");
  AwaitPlaying();
  faults.Hold(MotionUrl(OTHER));
  Play(OTHER);
  // The new play's download is held all this time, while the old clip is still at hand. Its
  // progress must not be taken for that of the new play.
  Wait(5);
  EXPECT_THAT(answers,
              ElementsAre("never begin False", "never complete False", "old begin True", "old complete False"));

  answers.clear();
  faults.Restore();
  AwaitAnswers(2);
  EXPECT_THAT(answers, ElementsAre("begin True", "complete True"));
}

TEST_F(Playing, WhatCannotBePlayedIsRefusedOnce) {
  faults.Fail(MotionUrl(OTHER));
  Tolerate();
  StartDressed();
  int errors = 0;
  player->SetErrorCallback([&](Ref<GRole> reported) { errors += reported == role; });
  // Three ways to fail: an id that is not listed, a download that fails, and a bundle without a
  // body clip. Each gives one begin, one completion and one error, and stopping afterwards adds no
  // further answer.
  for (const int id : {UNKNOWN, OTHER, FACE_ONLY}) {
    SCOPED_TRACE(id);
    answers.clear();
    errors = 0;
    Play(id);
    AwaitAnswers(2);
    EXPECT_FALSE(player->IsPlaying());
    player->StopAnimation();
    Step();
    EXPECT_THAT(answers, ElementsAre("begin False", "complete False"));
    EXPECT_EQ(errors, 1);
  }
  EXPECT_THAT(Logged("fail to play animation :799999"), testing::SizeIs(1));
}

TEST_F(Playing, AnAnimationWithoutItsClipIsDroppedFromTheCache) {
  Tolerate();
  StartDressed();
  const auto cached = [](int id) {
    return std::filesystem::exists(
        BundleRequest::CachePath(GConfigManager::Instance().GetAnimationUrl(std::to_string(id))));
  };
  Play(PLAIN);
  AwaitAnswers(2);
  EXPECT_TRUE(cached(PLAIN));

  Play(FACE_ONLY);
  AwaitAnswers(4);
  EXPECT_THAT(
      Logged(Format("animation {0} cannot serve, and is dropped from the cache: it has no clip \"anim\"", FACE_ONLY)),
      testing::SizeIs(1));
  EXPECT_FALSE(cached(FACE_ONLY));
  // Leaves time for the sweep to take the finished request from memory. With the file gone from
  // the disk too, the next play has to download again.
  Wait(10);
  Play(FACE_ONLY);
  AwaitAnswers(6);
  EXPECT_THAT(Downloads(MotionUrl(FACE_ONLY)), testing::SizeIs(2)) << "the next play fetches it afresh";
}

TEST_F(Playing, NothingPlaysBeforeTheFirstDressingOrFromAnotherThread) {
  StartOnStage();
  role = GRoleManager::Instance().CreateGRoleByModel(Model(Gender::Male));
  player = role->animator;
  player->SetSpeed(WALK_SPEED);
  Play(PLAIN, 1, "early ");
  AwaitDressed(role);
  // The thread is joined at once, so its refusal is noted before the wait begins.
  std::thread([this, &animator = *player] { animator.PlayAnimation(PLAIN, 1, 0, {}, Noting("foreign")); }).join();
  Wait(1);
  // Before the first dressing a play gets just its completion; the begin that was passed along
  // stays silent, unlike in other refusals.
  EXPECT_THAT(answers, ElementsAre("early complete False", "foreign False"));
  EXPECT_EQ(player->CurrentAnimationId(), 0);
  EXPECT_THAT(Logged("is not in mainThread"), testing::SizeIs(1));
  // A speed set before the skeleton exists is kept and applied once the avatar is dressed.
  EXPECT_EQ(Skeleton().GetFloat("Speed"), WALK_SPEED);
}

TEST_F(Playing, AnAnimationForTheOtherGenderGivesWayToItsTwin) {
  auto& table = servers.catalogue->resources;
  GRoleConfig config{servers.catalogue->mall};
  // Each entry gives an id, its gender and its twin. The avatar is female, so PLAIN, which is
  // male, gives way to OTHER; OTHER fits and stays; SMILING has no gender and stays although it
  // names a twin.
  config.mall.anim = {{PLAIN, Gender::Male, OTHER}, {OTHER, Gender::Female, PLAIN}, {SMILING, Gender::NoGender, PLAIN}};
  table.set_avatar_conf_url(servers.cdn.Publish("/twins.json", ToJson(config)));
  // The sequence number goes up along with the new address, so that the start takes the changed
  // configuration.
  table.set_avatar_conf_url_seq(table.avatar_conf_url_seq() + 1);
  StartDressed();
  for (const auto& [asked, played] : {std::pair(PLAIN, OTHER), {OTHER, OTHER}, {SMILING, SMILING}}) {
    player->PlayFillAnimation(asked);
    EXPECT_EQ(player->CurrentAnimationId(), played);
  }
}

TEST_F(Playing, AnIdleAvatarStandsWalksOrRunsByItsSpeed) {
  StartDressed();
  const Ref<Node> thigh = role->GetNode().FindInSubtree("thigh_L");
  // Measures how far the thigh swings: the spread of its direction over 45 frames at the given
  // speed. Standing stays under 0.2, walking passes 0.3 and running swings wider still.
  const auto strideAt = [&](float speed) {
    player->SetSpeed(speed);
    std::vector<float> reach;
    for (int frame = 0; frame < 45; ++frame) {
      Step();
      reach.push_back(thigh->Up().z);
    }
    return std::ranges::max(reach) - std::ranges::min(reach);
  };
  EXPECT_LT(strideAt(0), 0.2f);
  const float walking = strideAt(WALK_SPEED);
  EXPECT_GT(walking, 0.3f);
  EXPECT_GT(strideAt(RUN_SPEED), walking);
  EXPECT_EQ(Skeleton().Clip("GAnimIdleRsc")->name, "femaleIdle");
}

TEST_F(Playing, AManualPlayStaysWhereItIsPut) {
  StartDressed();
  player->ManualPlayAnimation(PLAIN, 0.25f);
  Wait(1);
  EXPECT_FLOAT_EQ(Progress(role), 0.25f);
  player->ManualUpdateAnimation(PLAIN, 0.6f);
  // Names an animation other than the one placed, so it is ignored and the pose stays at 0.6.
  player->ManualUpdateAnimation(OTHER, 0.1f);
  Wait(1);
  EXPECT_FLOAT_EQ(Progress(role), 0.6f);
}

TEST_F(Playing, APropIsHeldMovedAndPausedWithItsAnimation) {
  StartDressed();
  std::vector<int> reported;
  player->PlayAnimation(WITH_PROP, 1, 0.25f, nullptr, Noting("complete"), [&](Ref<Node> prop, int id) {
    if (prop->GetComponent<GRoleAnimConfigComponent>()->IsOneCharacter()) reported.push_back(id);
  });
  AwaitPlaying();
  const Ref<Node> prop = Prop();
  // One play reports its prop twice, both times with the same id.
  EXPECT_THAT(reported, ElementsAre(WITH_PROP, WITH_PROP));
  EXPECT_EQ(prop->Parent(), role->m_avatar->ViewRoot);
  EXPECT_EQ(prop->GetComponent<LodGroup>()->forcedLevel, 0);
  // The level must reach a prop that is already held, not just the body.
  role->ForceLod(1);
  EXPECT_EQ(prop->GetComponent<LodGroup>()->forcedLevel, 1);

  const auto config = prop->GetComponent<GRoleAnimConfigComponent>();
  ASSERT_THAT(config->oneTMPs, testing::SizeIs(1));
  ASSERT_THAT(config->oneImgs, testing::SizeIs(1));
  const Ref<WorldText> sign = config->oneTMPs.front();
  // Compared by address: a link that still led into the bundle's template would change that and
  // leave the prop in the scene as it was.
  EXPECT_EQ(&sign->GetNode(), prop->Find("one_text").Get()) << "a link within the instance";
  const float questionMark = sign->Size().x;
  sign->SetText("福气");
  EXPECT_GT(sign->Size().x, questionMark) << "the text stands on the prop in the world";

  Step(5);
  const float progress = Progress(role);
  player->Pause();
  Wait(3);
  EXPECT_EQ(Progress(role), progress);
  // The ball's position follows the progress of the clip, so this shows that the prop stopped at
  // the same point as the body.
  EXPECT_FLOAT_EQ(prop->Find("Ball")->LocalPosition().x, progress);
  player->Resume();
  AwaitAnswers(1);
  EXPECT_FALSE(prop);
}

TEST_F(Playing, AnAvatarThatIsShownAgainStartsOver) {
  StartDressed();
  Play(WITH_PROP);
  Wait(1);
  const Ref<Node> firstProp = Prop();
  role->SetVisible(false);
  Wait(3);
  role->SetVisible(true);
  Step();
  // Showing the avatar starts the play over with a new prop. Even so the begin is not answered
  // again: the list below has one begin and one completion for both rounds.
  EXPECT_NEAR(Progress(role), FRAME, FRAME);
  EXPECT_TRUE(Prop() && !firstProp);
  AwaitAnswers(2);
  EXPECT_THAT(answers, ElementsAre("begin True", "complete True"));
}

TEST_F(Playing, ACompletionMayStartTheNextPlay) {
  StartDressed();
  // The second time round, the bundle is at hand and plays from inside the callback.
  player->PlayFillAnimation(PLAIN, 0.9f, nullptr, [&](bool) { Play(PLAIN); });
  AwaitAnswers(1);
  // The one answer so far is the begin of the play started inside the callback, since the fill
  // notes nothing itself.
  EXPECT_TRUE(player->IsPlaying());
  AwaitAnswers(2);
  EXPECT_THAT(answers, ElementsAre("begin True", "complete True"));
}

TEST_F(Playing, ACallbackThatAlwaysPlaysAgainNeitherRecursesNorOutranksTheCaller) {
  StartDressed();
  int attempts = 0;
  std::function<void(bool)> again = [&](bool) {
    ++attempts;
    player->PlayAnimation(UNKNOWN, 1, 0, nullptr, again);
  };
  again(false);
  Step(10);
  // The first call makes one attempt and each of the ten steps one more. A refusal is thus
  // answered in a later frame and not inside PlayAnimation, which would recurse without end.
  EXPECT_EQ(attempts, 11);

  // Replacing the pending play calls `again`, which asks for another play from inside this call.
  // The one the caller asked for has to win.
  Play(PLAIN);
  AwaitAnswers(2);
  EXPECT_THAT(answers, ElementsAre("begin True", "complete True"));
}

TEST_F(Playing, AnyCallbackMayDestroyTheAvatar) {
  StartDressed();
  role->Destroy();
  Step();
  const size_t objects = ObjectTable::LiveCount();
  // Takes any arguments, so the same lambda can stand in each of the four callback positions.
  const auto destroy = [&](auto&&...) { role->Destroy(); };
  const std::function<void()> plays[] = {
      [&] { player->PlayAnimation(WITH_PROP, 1, 0, destroy); },
      [&] { player->PlayAnimation(WITH_PROP, 1, 0, {}, destroy); },
      [&] { player->PlayAnimation(WITH_PROP, 1, 0, {}, {}, destroy); },
      [&] { player->PlayAnimation(WITH_PROP, 1, 0, {}, {}, {}, destroy); },
      [&] {
        // The second play replaces the first, whose completion destroys the avatar while
        // PlayFillAnimation is still running. The replacing play must then be answered with False
        // and not begin.
        player->PlayAnimation(WITH_PROP, 1, 0, {}, destroy);
        player->PlayFillAnimation(PLAIN, 0, {}, Noting("replacing"));
      },
  };
  for (const auto& play : plays) {
    role = Dressed(Model(Gender::Female));
    player = role->animator;
    play();
    // The reference turns empty once the avatar is destroyed. After one more step the objects must
    // be back at the baseline and the animation's request without holders.
    StepUntil([&] { return !role; }, "the avatar's end");
    Step();
    EXPECT_EQ(ObjectTable::LiveCount(), objects);
    EXPECT_EQ(ResManager::Instance().LoadAnimationAsync(WITH_PROP)->retainCount(), 0);
  }
  EXPECT_THAT(answers, ElementsAre("replacing False"));
}

}  // namespace
}  // namespace Kivo
