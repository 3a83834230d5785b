// What the storm knows of the module from the host's reference (docs/host-reference.md): which calls answer and how
// often, the scenes, the server commands, the CDN's folders and the host's methods that can be made to fail, and the
// values that a careless host passes. The calls' right arguments come from the journeys (standin/journeys/), which
// are known to work.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/java/value.h"

namespace Storm {

using Random = std::mt19937;

/// How many answers an accepted call gets, once everything has settled.
enum class Answers {
  Once,
  /// "once for each" entry of its list; or once, false, when there is nothing to play them on.
  OncePerEntry,
  /// Once, when its scene has its room as well, or closes: the chat's avatars wait for the host's `InitRoomScene`.
  OnceWithItsRoom,
  /// Answers false where the reference says so, and otherwise never.
  AtMostOnce,
  /// Takes a callback, but never answers.
  Never,
};

/// How a call answers: Once when it is among those that take a callback, nullopt when it takes none.
std::optional<Answers> AnswersOf(const std::string& name);

/// The names of every call that takes a callback, "Module.Method".
std::vector<std::string> AnsweringCalls();

/// The scenes that "SceneLoader" opens; the developers' come last and are there only where the build has them.
const std::vector<std::string>& SceneNames();
bool IsDevelopersScene(const std::string& name);

/// What can be made to fail, to come back cut short or not at all: commands, the CDN's paths, the host's methods.
const std::vector<std::string>& FaultNames();

/// Whether the host leaves the answer to this method of its own to the user: a dialog, an action sheet, a share, a
/// scan. The stand-in's other methods answer by themselves.
bool AwaitsTheUser(const std::string& name);

/// Callback ids that are no int, and so must refuse the call.
const std::vector<Velmor::Java::Value>& BadCallbacks();

/// A value that a careless host might pass: numbers at their extremes, texts, JSON, bytes, null.
Velmor::Java::Value AnyValue(Random& random);

/// What a careless user types: letters, emoji, deletions and submissions.
std::string AnyTyping(Random& random);

template <class Item>
const Item& Pick(Random& random, const std::vector<Item>& items) {
  return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(random)];
}

inline int Between(Random& random, int low, int high) { return std::uniform_int_distribution(low, high)(random); }

/// True with that chance.
inline bool Chance(Random& random, double chance) { return std::bernoulli_distribution(chance)(random); }

}  // namespace Storm
