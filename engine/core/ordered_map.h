// A map that keeps its entries in the order in which their keys were first inserted, for wherever that order can
// be seen: saves, lists, JSON. It reads like the standard maps. Lookups take constant time and erasing linear time;
// inserting or erasing invalidates references and iterators. Keys must not be changed through an iterator.
#pragma once

#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmor {

template <class Key, class Value>
class OrderedMap {
public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) try_emplace(key, value);
  }

  iterator begin() { return m_entries.begin(); }
  iterator end() { return m_entries.end(); }
  const_iterator begin() const { return m_entries.begin(); }
  const_iterator end() const { return m_entries.end(); }
  size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }

  bool contains(const Key& key) const { return m_positions.contains(key); }
  iterator find(const Key& key) { return begin() + PositionOf(key); }
  const_iterator find(const Key& key) const { return begin() + PositionOf(key); }
  Value& at(const Key& key) { return m_entries[m_positions.at(key)].second; }
  const Value& at(const Key& key) const { return m_entries[m_positions.at(key)].second; }
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  /// The key's value, or `fallback`.
  Value value_or(const Key& key, Value fallback = {}) const {
    const auto entry = find(key);
    return entry == end() ? std::move(fallback) : entry->second;
  }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    if (const auto entry = find(key); entry != end()) return {entry, false};
    m_entries.emplace_back(key, Value(std::forward<Args>(args)...));
    m_positions.emplace(m_entries.back().first, size() - 1);
    return {end() - 1, true};
  }

  size_t erase(const Key& key) {
    const size_t position = PositionOf(key);
    if (position == size()) return 0;
    m_positions.erase(key);
    m_entries.erase(begin() + position);
    for (size_t i = position; i < size(); ++i) m_positions[m_entries[i].first] = i;
    return 1;
  }

  void clear() {
    m_entries.clear();
    m_positions.clear();
  }

  bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
  size_t PositionOf(const Key& key) const {
    const auto position = m_positions.find(key);
    return position == m_positions.end() ? size() : position->second;
  }

  std::vector<value_type> m_entries;
  std::unordered_map<Key, size_t> m_positions;
};

}  // namespace Velmor
