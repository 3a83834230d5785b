// How bundles report bad content.
#pragma once

#include <stdexcept>

namespace Velmor {

/// Its message says what is wrong, and where.
class BundleError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace Velmor
