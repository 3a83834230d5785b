// Ids that the host and the servers hand the mall become parts of file names: an outfit's preview and its card are
// written under the data folder, and then uploaded. This keeps such an id from naming anything but one file there.
#pragma once

#include <string>
#include <string_view>

#include "runtime/namespaces.h"

namespace Kivo {

/// Every byte other than an ASCII letter, a digit, "-", "_" and "." becomes "%" and two upper-case hexadecimal digits,
/// "%" itself among them; so "/" and ".." lose their meaning, and ids of digits stay as they are. The empty id stays
/// empty, and "." and ".." come out whole, so a caller puts the id between a prefix and a suffix of its own.
std::string PercentEncodeId(std::string_view id);

}  // namespace Kivo
