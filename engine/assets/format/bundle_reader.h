// Reads bundle files, on any thread. The file may be hostile.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/format/bundle_data.h"
#include "engine/assets/format/bundle_error.h"

namespace Velmor {

/// Gives the bytes of a file that a model keeps beside itself, or nothing. The name is the model's: check it.
using SideFileReader = std::function<std::optional<std::string>(const std::string& name)>;

/// Reads a .glb or .gltf file. What comes back has passed ValidateBundle. Throws BundleError, also
/// for a file that refers to others when there is no `sideFiles`.
BundleData ReadBundle(std::string_view file, const SideFileReader& sideFiles = {});

}  // namespace Velmor
