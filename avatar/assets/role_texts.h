// How the avatar code writes colours and bytes as text: colours as the servers take them, and bytes as two hexadecimal
// digits each. Plain functions of their arguments, for any thread.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "runtime/namespaces.h"

namespace Kivo::RoleUtils {

/// As in "0A FF".
std::string ByteToHex(std::string_view bytes);

/// As in "#ff8000". Channels are clamped, and alpha is dropped.
std::string ConvertColorHex(const Color& color);

}  // namespace Kivo::RoleUtils
