// What happened, in order: the commands that a server received, the calls that the host took. Any
// thread adds to a history, and tests and journeys read it by name.
#pragma once

#include <fnmatch.h>

#include <mutex>
#include <string>
#include <vector>

namespace Standin {

/// Whether `name` fits a shell pattern, in which `*` stands for any text, slashes included.
inline bool Matches(const std::string& pattern, const std::string& name) {
  return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

/// `Entry` has a text member `name`.
template <class Entry>
class History {
public:
  void Add(Entry entry) {
    const std::lock_guard lock(m_mutex);
    m_entries.push_back(std::move(entry));
  }

  std::vector<Entry> Matching(const std::string& pattern) const {
    const std::lock_guard lock(m_mutex);
    std::vector<Entry> found;
    for (const Entry& entry : m_entries) {
      if (Matches(pattern, entry.name)) found.push_back(entry);
    }
    return found;
  }

  /// The entries from `position` on, which is moved past them. For readers that follow along.
  std::vector<Entry> ReadOn(size_t& position) const {
    const std::lock_guard lock(m_mutex);
    std::vector<Entry> fresh(m_entries.begin() + position, m_entries.end());
    position = m_entries.size();
    return fresh;
  }

  /// For long runs that nobody follows along.
  void Clear() {
    const std::lock_guard lock(m_mutex);
    m_entries.clear();
  }

private:
  mutable std::mutex m_mutex;
  std::vector<Entry> m_entries;
};

}  // namespace Standin
