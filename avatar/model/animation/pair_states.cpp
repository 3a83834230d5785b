/*
 * Turns what is known of a user into an animation id and judges whether that may replace the
 * current one. Refresh keeps the lasting states, Foremost picks the one to show, and TargetAction
 * finds its id. The two Judge functions only compare records and change nothing.
 */
#include "avatar/model/animation/pair_states.h"

#include <array>

namespace Kivo {

using enum RoomAnimStateType;

namespace {

/// Left male, right male, left female, right female.
std::array<int, 4> ActionsOf(RoomAnimStateType type) {
  switch (type) {
    case OnLine:
    case Voicing: return {100168, 100169, 100166, 100167};
    case OffLine: return {100176, 100177, 100174, 100175};
    case Typing: return {100172, 100173, 100170, 100171};
    case Poke: return {100164, 100165, 100162, 100163};
    default: return {};
  }
}

}  // namespace

std::optional<StatePriority> PriorityOf(RoomAnimStateType type) {
  switch (type) {
    case Poke:
    case Motion:
    case EndMotion: return StatePriority::Transient;
    case Typing:
    case EndType: return StatePriority::ShortContinuous;
    case OnLine:
    case OffLine:
    case Voicing:
    case EndVoice: return StatePriority::Continuous;
    default: return std::nullopt;
  }
}

int StateInfo::TargetAction(Gender gender, RolePosition side) const {
  if (Type == Motion) return ExtraActionInfo.ActionId;
  if (gender != Gender::Male && gender != Gender::Female) return 0;
  // A female on the right has index 2 + 1 = 3, so Typing gives 100171. A type without a row gives
  // 0, which JudgeAction answers with NoAction.
  return ActionsOf(Type)[(gender == Gender::Female ? 2 : 0) + (side == RolePosition::Right ? 1 : 0)];
}

void ContinuousStateRecord::Refresh(RoomAnimStateType type) {
  if (type == Typing || type == EndType) IsTyping = type == Typing;
  if (type == OffLine || type == OnLine) IsOffLine = type == OffLine;
  if (type == Voicing || type == EndVoice) IsVoicing = type == Voicing;
}

// With IsTyping and IsOffLine both set this gives Typing; once EndType has come, OffLine.
RoomAnimStateType ContinuousStateRecord::Foremost() const {
  if (IsTyping) return Typing;
  if (IsVoicing) return Voicing;
  return IsOffLine ? OffLine : OnLine;
}

TransientVerdict JudgeTransient(const StateInfo& state, const CurActionRecord& current) {
  const int motionId = state.Type == Motion ? state.ExtraActionInfo.ActionId : 0;
  if (state.Type != Poke && motionId == 0) return TransientVerdict::NotTransient;
  if (current.Type == Poke) return TransientVerdict::DuringPoke;
  if (current.Type == Motion && current.ActionId == motionId) return TransientVerdict::SameMotion;
  return TransientVerdict::Accepted;
}

ActionVerdict JudgeAction(const CurActionRecord& next, const CurActionRecord& current) {
  if (next.ActionId <= 0) return ActionVerdict::NoAction;
  const bool samePriority = PriorityOf(next.Type) == PriorityOf(current.Type);
  // Only a transient action holds its place: Typing cannot replace a Poke, but OnLine can replace
  // Typing.
  if (!samePriority && PriorityOf(current.Type) == StatePriority::Transient) return ActionVerdict::PriorityLess;
  // OnLine and Voicing share their ids, so going from one to the other lets the loop run on.
  if (samePriority && next.ActionId == current.ActionId) return ActionVerdict::SameAction;
  return ActionVerdict::Play;
}

}  // namespace Kivo
