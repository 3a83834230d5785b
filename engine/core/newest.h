// The newest living object of a kind, for the components that a scene has one of and that others reach without a
// reference: a scene opened a second time ("NAME#2") has two. Each adds itself as it is created; when the newest is
// destroyed, the one before it is the newest again, and with none left it reads as empty. It reads as a Ref does.
// Main thread only.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace Velmor {

template <class T>
class Newest {
public:
  void Add(T* object) {
    std::erase_if(m_all, [](const Ref<T>& one) { return !one; });
    m_all.emplace_back(object);
  }

  /// Before it is destroyed, when it should be reached no more.
  void Remove(const T* object) {
    std::erase_if(m_all, [object](const Ref<T>& one) { return !one || one.Get() == object; });
  }

  /// Null when none is alive.
  T* Get() const {
    for (auto one = m_all.rbegin(); one != m_all.rend(); ++one) {
      if (T* object = one->Get()) return object;
    }
    return nullptr;
  }

  operator Ref<T>() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *Ref<T>(Get()); }
  T* operator->() const { return &**this; }

  friend bool operator==(const Newest& newest, const Ref<T>& ref) { return Ref<T>(newest) == ref; }

private:
  std::vector<Ref<T>> m_all;
};

}  // namespace Velmor
