// What one of a pair of avatars should be doing, given all that is known of its user. A motion or a poke outranks
// typing, typing a voice call, and a voice call being offline. Plain data and rules: RoomSceneAnim acts on them.
#pragma once

#include <optional>

#include "avatar/records/avatar_types.h"
#include "runtime/bridge/velmor_callback.h"

namespace Kivo {

/// The numbers are the host's.
enum class RoomAnimStateType {
  None = 0,
  OnLine = 1,
  OffLine = 2,
  Voicing = 3,
  EndVoice = 4,
  Typing = 5,
  EndType = 6,
  Speaking = 7,
  EndSpeak = 8,
  Motion = 9,
  EndMotion = 10,
  Poke = 11,
};

/// A transient action plays once; the others loop.
enum class StatePriority { Continuous = 0, ShortContinuous = 1, Transient = 2 };

/// The other user stands on the left.
enum class RolePosition { Left = 0, Right = 1 };

/// What a motion brings with it.
struct ExtraAnimationInfo {
  int ActionId = 0;
  /// Learns whether the motion was played to its end. May be empty.
  VelmorCallback<bool> BizCallback;
};

/// Nothing for a state that avatars do not show.
std::optional<StatePriority> PriorityOf(RoomAnimStateType type);

struct StateInfo {
  RoomAnimStateType Type = RoomAnimStateType::None;
  ExtraAnimationInfo ExtraActionInfo;

  StatePriority Priority() const { return PriorityOf(Type).value_or(StatePriority::Continuous); }
  /// The animation that shows this state; 0 for none.
  int TargetAction(Gender gender, RolePosition side) const;
};

/// The states that last until another ends them.
struct ContinuousStateRecord {
  bool IsTyping = false;
  bool IsOffLine = false;
  bool IsVoicing = false;

  void Refresh(RoomAnimStateType type);
  /// The one that shows while no transient action does.
  RoomAnimStateType Foremost() const;
};

/// What an avatar plays now, or is loading in order to play.
struct CurActionRecord {
  RoomAnimStateType Type = RoomAnimStateType::None;
  int ActionId = 0;
};

enum class TransientVerdict {
  /// Not a poke, nor a motion that names an animation.
  NotTransient,
  Accepted,
  /// Nothing interrupts a poke.
  DuringPoke,
  SameMotion,
};

TransientVerdict JudgeTransient(const StateInfo& state, const CurActionRecord& current);

enum class ActionVerdict { Play, NoAction, PriorityLess, SameAction };

/// Whether `next` takes the place of `current`.
ActionVerdict JudgeAction(const CurActionRecord& next, const CurActionRecord& current);

}  // namespace Kivo
