// Which parts to load and which slots to empty, given what is worn and what is asked for. Plain rules on ids.
//
// A part claims its own slot and every slot that it excludes: a dress claims the top and the bottom. Asking for a
// part displaces whatever claims its slot, and an important slot that nothing claims gets its default.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "avatar/model/slot_map.h"
#include "avatar/records/avatar_types.h"
#include "engine/core/format.h"

namespace Kivo {

template <class Slot>
struct PartRules {
  std::function<Slot(int id)> slotOf;
  std::function<std::vector<Slot>(int id)> excludedBy;
  /// The important slots, which are never left bare, each with its default part.
  SlotMap<Slot, int> defaults;
};

template <class Slot>
struct PartChange {
  std::vector<int> toLoad;
  /// The worn slots, none of them important, that nothing claims any more.
  std::vector<Slot> toEmpty;
};

/// With `needRemoveUnImportantPart`, only the important parts are kept unless they are asked for again. The hair is
/// always loaded anew, since its variant depends on the cap.
PartChange<AvatarPartType> getFinalAvatarList(const PartRules<AvatarPartType>& rules,
                                              const SlotMap<AvatarPartType, int>& worn,
                                              const std::vector<int>& requested, bool needRemoveUnImportantPart);

/// Unlike a body part, a face part that is asked for does not take the slots that it excludes from their occupants.
PartChange<FacePartType> GetFinalFacePartList(const PartRules<FacePartType>& rules,
                                              const SlotMap<FacePartType, int>& worn, const std::vector<int>& requested,
                                              bool needRemoveUnImportantPart);

/// Adds to `change.toEmpty` each worn slot that is neither important nor that of a requested part.
template <class Slot>
void EmptyUnrequestedSlots(const PartRules<Slot>& rules, const SlotMap<Slot, int>& worn,
                           const std::vector<int>& requested, PartChange<Slot>& change) {
  for (const auto& [slot, id] : worn.Entries()) {
    const bool isRequested = std::ranges::count(requested, slot, rules.slotOf) > 0;
    if (!rules.defaults.Contains(slot) && !isRequested) change.toEmpty.push_back(slot);
  }
}

/// As in "7,8", for log lines.
template <class Slot>
std::string SlotNumbers(const std::vector<Slot>& slots) {
  std::vector<int> numbers;
  for (const Slot slot : slots) numbers.push_back(static_cast<int>(slot));
  return Join(numbers, ",");
}

}  // namespace Kivo
