// How this folder says no: each of these throws BundleError.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/format/bundle_error.h"

namespace Velmor {

inline void Require(bool condition, const char* complaint) {
  if (!condition) throw BundleError(complaint);
}

inline void RequireIndex(int index, size_t count, const char* kind) {
  if (index < 0 || static_cast<size_t>(index) >= count) {
    throw BundleError(std::string(kind) + " " + std::to_string(index) + " does not exist");
  }
}

template <typename T>
const T& At(const std::vector<T>& list, int index, const char* kind) {
  RequireIndex(index, list.size(), kind);
  return list[index];
}

/// Runs `work`, and puts the place before any complaint of its: "mesh 2: accessor 7: ...".
template <typename Work>
decltype(auto) Within(const char* kind, size_t index, Work work) {
  try {
    return work();
  } catch (const std::runtime_error& error) {
    throw BundleError(std::string(kind) + " " + std::to_string(index) + ": " + error.what());
  }
}

template <typename List, typename Visit>
void ForEach(const char* kind, List& list, Visit visit) {
  for (size_t index = 0; index < list.size(); ++index) Within(kind, index, [&] { visit(list[index]); });
}

}  // namespace Velmor
