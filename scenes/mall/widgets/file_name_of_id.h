// Ids of users and outfits come from the host and the servers, and some name the mall's picture files. Every byte but
// letters, digits, "-", "_" and "." becomes "%XX", so that no id reaches out of the data folder or into another's file;
// ids of digits stay as they are.
#pragma once

#include <string>
#include <string_view>

namespace Kivo {

std::string FileNameOfId(std::string_view id);

}  // namespace Kivo
