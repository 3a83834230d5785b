/*
 * Works out which parts to load and which slots to empty for a requested outfit. Claims starts
 * from the worn parts, takes in the requested ones in order, so later ones win, and then the
 * defaults for slots left over; Change compares the outcome with what was worn. A requested body
 * part also claims the slots it excludes, which a requested face part does not.
 */
#include "avatar/model/part_list.h"

namespace Kivo {
namespace {

/// Who claims each slot, as a request is worked through.
template <class Slot>
class Claims : public SlotMap<Slot, int> {
public:
  Claims(const PartRules<Slot>& rules, const SlotMap<Slot, int>& worn, bool importantOnly)
      : m_rules(rules), m_worn(worn.Entries()) {
    for (const auto& [slot, id] : m_worn) {
      // Worn parts outside the default slots get no claim here, so Change empties their slots
      // unless a requested part claims them.
      if (importantOnly && !rules.defaults.Contains(slot)) continue;
      for (const Slot excluded : rules.excludedBy(id)) this->Set(excluded, id);
      // Set after the exclusions, so that a part keeps its own slot even if its rules list it.
      this->Set(slot, id);
    }
  }

  /// Frees the slots that a part excludes, whoever claims them.
  void removeOldPart(int id) {
    for (const Slot excluded : m_rules.excludedBy(id)) this->Remove(excluded);
  }

  /// Gives a part its own slot, and takes every claim from the part that held it.
  void Wear(int id) {
    const Slot slot = m_rules.slotOf(id);
    if (this->Contains(slot)) Displace(this->Get(slot));
    this->Set(slot, id);
  }

  bool IsExcluded(Slot slot) const {
    return std::ranges::any_of(this->Entries(), [&](const auto& claim) {
      return std::ranges::count(m_rules.excludedBy(claim.second), slot) > 0;
    });
  }

  /// What it takes to get from the worn parts to these claims.
  PartChange<Slot> Change(std::optional<Slot> alwaysLoaded = std::nullopt) const {
    PartChange<Slot> change;
    for (const auto& [slot, id] : this->Entries()) {
      // Worn is judged by id and not by slot, so a part that is already on is not loaded again for
      // claiming another slot.
      const bool isWorn = std::ranges::count(m_worn, id, &std::pair<Slot, int>::second) > 0;
      // A part may claim several slots but is listed once. With 1 worn as Top and 2 as Bottom, a
      // request for Top part 9 that excludes Bottom puts 9 in both slots, and toLoad gets a single
      // 9.
      if ((!isWorn || slot == alwaysLoaded) && std::ranges::count(change.toLoad, id) == 0) change.toLoad.push_back(id);
    }
    for (const auto& [slot, id] : m_worn) {
      // Default slots are never reported as empty, nor is a slot that another part claims by
      // exclusion.
      if (!m_rules.defaults.Contains(slot) && !this->Contains(slot)) change.toEmpty.push_back(slot);
    }
    return change;
  }

private:
  void Displace(int id) {
    for (const auto& [slot, claimant] : this->Entries()) {
      // An earlier pass may have freed this slot already through removeOldPart.
      if (claimant != id || !this->Contains(slot)) continue;
      this->Remove(slot);
      removeOldPart(id);
    }
  }

  const PartRules<Slot>& m_rules;
  // A copy of the starting state, needed because the claims themselves change before Change
  // compares the two.
  const std::vector<std::pair<Slot, int>> m_worn;
};

}  // namespace

PartChange<AvatarPartType> getFinalAvatarList(const PartRules<AvatarPartType>& rules,
                                              const SlotMap<AvatarPartType, int>& worn,
                                              const std::vector<int>& requested, bool needRemoveUnImportantPart) {
  Claims claims(rules, worn, needRemoveUnImportantPart);
  for (const int id : requested) {
    claims.Wear(id);
    for (const AvatarPartType slot : rules.excludedBy(id)) {
      // The holder's exclusions are freed before its slot is taken, or a part that has lost its
      // place would go on blocking others.
      if (claims.Contains(slot)) claims.removeOldPart(claims.Get(slot));
      claims.Set(slot, id);
    }
  }
  // Tested against a copy, so that a default added in this loop cannot keep out a later default by
  // its exclusions.
  const Claims beforeDefaults = claims;
  for (const auto& [slot, id] : rules.defaults.Entries()) {
    if (!claims.Contains(slot) && !beforeDefaults.IsExcluded(slot)) claims.Set(slot, id);
  }
  // Hair is listed for loading even when the same part is already worn.
  return claims.Change(AvatarPartType::Hair);
}

PartChange<FacePartType> GetFinalFacePartList(const PartRules<FacePartType>& rules,
                                              const SlotMap<FacePartType, int>& worn, const std::vector<int>& requested,
                                              bool needRemoveUnImportantPart) {
  Claims claims(rules, worn, needRemoveUnImportantPart);
  for (const int id : requested) {
    claims.Wear(id);
    for (const FacePartType slot : rules.excludedBy(id)) {
      if (claims.Contains(slot)) claims.removeOldPart(claims.Get(slot));
    }
  }
  for (const auto& [slot, id] : rules.defaults.Entries()) {
    // Unlike the body's defaults, these fill every unclaimed slot without asking whether a claimed
    // part excludes it.
    if (!claims.Contains(slot)) claims.Set(slot, id);
  }
  return claims.Change();
}

}  // namespace Kivo
