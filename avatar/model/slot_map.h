// A small map from a slot to what fills it. It keeps insertion order, except that a new entry takes the place of the
// one removed most recently. That order reaches the servers in a saved avatar: a part that replaces another stands
// where the other stood.
#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace Kivo {

template <class Slot, class Value>
class SlotMap {
public:
  using Entry = std::pair<Slot, Value>;

  bool Contains(Slot slot) const { return PlaceOf(slot) < m_places.size(); }

  /// A default Value for an empty slot.
  Value Get(Slot slot) const { return Contains(slot) ? m_places[PlaceOf(slot)]->second : Value(); }

  void Set(Slot slot, Value value) {
    size_t place = PlaceOf(slot);
    if (place == m_places.size() && !m_vacated.empty()) {
      place = m_vacated.back();
      m_vacated.pop_back();
    }
    m_places.resize(std::max(m_places.size(), place + 1));
    m_places[place].emplace(slot, std::move(value));
  }

  void Remove(Slot slot) {
    if (!Contains(slot)) return;
    m_vacated.push_back(PlaceOf(slot));
    m_places[m_vacated.back()].reset();
  }

  /// A snapshot, in order.
  std::vector<Entry> Entries() const {
    std::vector<Entry> entries;
    for (const auto& place : m_places) {
      if (place) entries.push_back(*place);
    }
    return entries;
  }

private:
  size_t PlaceOf(Slot slot) const {
    const auto holdsSlot = [slot](const auto& place) { return place && place->first == slot; };
    return std::ranges::find_if(m_places, holdsSlot) - m_places.begin();
  }

  std::vector<std::optional<Entry>> m_places;
  std::vector<size_t> m_vacated;
};

}  // namespace Kivo
