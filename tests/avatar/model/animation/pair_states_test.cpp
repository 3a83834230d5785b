/*
 * Checks the rules that choose what an avatar of a pair shows: which lasting state is foremost,
 * which action that state means, and whether a new action may take the place of the current one.
 * They are called directly with small values, so no avatar is loaded and no time passes.
 */
#include "avatar/model/animation/pair_states.h"

#include <gtest/gtest.h>

namespace Kivo {
namespace {

using enum RoomAnimStateType;

TEST(PairStates, TypingShowsOverAVoiceCallAndThatOverBeingOffline) {
  // Each pair is the state told and the one expected to show after it, and one record lives
  // through them all. EndVoice ends the call beneath the typing, so EndType then falls to OffLine,
  // not back to Voicing.
  const std::pair<RoomAnimStateType, RoomAnimStateType> steps[] = {
      {Motion, OnLine}, {Voicing, Voicing}, {OffLine, Voicing},   {Typing, Typing}, {EndVoice, Typing},
      {Poke, Typing},   {EndType, OffLine}, {EndMotion, OffLine}, {OnLine, OnLine}};
  ContinuousStateRecord record;
  for (const auto& [told, shown] : steps) {
    record.Refresh(told);
    EXPECT_EQ(record.Foremost(), shown) << "after " << static_cast<int>(told);
  }
}

TEST(PairStates, AnActionGoesBySideAndGender) {
  EXPECT_EQ(StateInfo{Typing}.TargetAction(Gender::Male, RolePosition::Right), 100173);
  EXPECT_EQ(StateInfo{Poke}.TargetAction(Gender::Female, RolePosition::Left), 100162);
  EXPECT_EQ(StateInfo{Poke}.TargetAction(Gender::NoGender, RolePosition::Left), 0);
  EXPECT_EQ(StateInfo{EndType}.TargetAction(Gender::Male, RolePosition::Left), 0);
  EXPECT_EQ((StateInfo{Motion, {7}}.TargetAction(Gender::NoGender, RolePosition::Left)), 7);
}

TEST(PairStates, OnlyAPokeOrAnotherMotionInterruptsAMotionAndNothingAPoke) {
  using enum TransientVerdict;
  // The request comes first and what is playing second: motion 7 may replace motion 8.
  EXPECT_EQ(JudgeTransient({Motion, {7}}, {Motion, 8}), Accepted);
  EXPECT_EQ(JudgeTransient({Poke}, {Motion, 8}), Accepted);
  EXPECT_EQ(JudgeTransient({Motion, {7}}, {Motion, 7}), SameMotion);
  EXPECT_EQ(JudgeTransient({Motion, {7}}, {Poke, 8}), DuringPoke);
  EXPECT_EQ(JudgeTransient({Poke}, {Poke, 8}), DuringPoke);
  EXPECT_EQ(JudgeTransient({Motion}, {}), NotTransient);
  EXPECT_EQ(JudgeTransient({EndMotion}, {Motion, 7}), NotTransient);

  using enum ActionVerdict;
  EXPECT_EQ(JudgeAction({Typing, 1}, {Motion, 2}), PriorityLess);
  EXPECT_EQ(JudgeAction({OnLine, 1}, {Typing, 2}), Play);
  EXPECT_EQ(JudgeAction({Voicing, 1}, {OnLine, 1}), SameAction);
  // An equal action id is refused only between lasting states. A motion plays even when its id is
  // the one already looping.
  EXPECT_EQ(JudgeAction({Motion, 1}, {OnLine, 1}), Play);
  EXPECT_EQ(JudgeAction({Motion, -1}, {}), NoAction);
}

}  // namespace
}  // namespace Kivo
