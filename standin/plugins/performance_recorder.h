// The native half of the stand-in's performance SDK. It has the entry points that the module looks up, and passes
// each call on to a listener.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Standin::PerformanceRecorder {

using Arguments = std::vector<std::variant<int, float, std::string>>;
using Listener = std::function<void(const std::string& entryPoint, const Arguments& arguments)>;

/// Replaces the listener; an empty one drops the calls. Not while the module runs.
void Listen(Listener listener);

}  // namespace Standin::PerformanceRecorder
