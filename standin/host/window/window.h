// The stand-in host in a window: a phone that shows the module, and beside it a panel that opens scenes and calls them.
#pragma once

#include <string>

namespace Standin {

/// Runs by the real clock until the window is closed. Without a `scene` it begins with the first that the panel lists.
void RunWindow(const std::string& scene);

}  // namespace Standin
