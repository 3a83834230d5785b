// The enabled components of one kind, in the order in which they were enabled: what an engine system walks each
// frame. A component joins in OnEnable and leaves in OnDisable, which is why plain pointers are safe here. The
// list may change while it is being walked; whoever joins meanwhile is visited next time.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Velmor {

template <class T>
class ActiveList {
public:
  void Add(T* item) {
    if (m_items.size() > 2 * m_positions.size()) CloseGaps();
    if (m_positions.try_emplace(item, m_items.size()).second) m_items.push_back(item);
  }

  void Remove(T* item) {
    if (const auto position = m_positions.extract(item)) m_items[position.mapped()] = nullptr;
  }

  size_t Size() const { return m_positions.size(); }
  bool IsEmpty() const { return m_positions.empty(); }

  template <class Visitor>
  void ForEach(Visitor&& visit) {
    ForEach(visit, [](const T&, int) {});
  }

  /// The same, with `ahead(item, distance)` called on the items from 1 to `AHEAD` places on before each is visited:
  /// for a system whose items each begin with a wait for memory, to ask for that memory while it works on others.
  template <int AHEAD = 0, class Visitor, class Ahead>
  void ForEach(Visitor&& visit, Ahead&& ahead) {
    CloseGaps();
    struct Walk {
      int& depth;
      ~Walk() { --depth; }
    } walk{++m_walkDepth};
    for (size_t i = 0, count = m_items.size(); i < count; ++i) {
      for (int distance = AHEAD; distance > 0; --distance) {
        if (i + distance < count && m_items[i + distance]) ahead(*m_items[i + distance], distance);
      }
      if (T* item = m_items[i]) visit(*item);
    }
  }

private:
  void CloseGaps() {
    if (m_walkDepth > 0 || m_items.size() == m_positions.size()) return;
    std::erase(m_items, nullptr);
    for (size_t i = 0; i < m_items.size(); ++i) m_positions[m_items[i]] = i;
  }

  std::vector<T*> m_items;  // Null where one has left.
  std::unordered_map<T*, size_t> m_positions;
  int m_walkDepth = 0;
};

}  // namespace Velmor
