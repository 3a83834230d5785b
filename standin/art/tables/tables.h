// The manifest in the forms that the module and the servers read.

#pragma once

#include <string>

namespace Standin::Art {

// JSON texts.
std::string FaceConfigText();
std::string RoleConfigText();

// A serialised ResourceRsp, whose addresses lack the scheme and host.
std::string ResourceTableBytes();
// A serialised SyncGoodsListRsp.
std::string GoodsListBytes();
// A serialised GetBagRsp: what every user holds of each good.
std::string BagBytes();

}  // namespace Standin::Art
