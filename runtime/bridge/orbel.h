// The one sender of analytics events. The host takes them from there.
#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "runtime/namespaces.h"

namespace Kivo {

class Orbel {
public:
  /// Numbers and flags are written as decimal text.
  using Parameters = OrderedMap<std::string, std::string>;

  /// For any thread. Returns at once: events reach the host in order, on the worker thread.
  static void ReportEvent(std::string ev, Parameters parameters);
};

}  // namespace Kivo
