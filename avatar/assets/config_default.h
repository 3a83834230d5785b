// The tables that serve until the servers have sent newer ones. The build embeds them from KIVO_TABLES_DIR; see
// docs/avatar-content.md.
#pragma once

#include <string_view>

namespace Kivo::GConfigDefault {

/// A ResourceRsp in base64, whose two addresses lack the deployment's scheme and host.
std::string_view default_ResourceStr();
/// A GRoleConfig as JSON.
std::string_view default_config();
/// A FaceConfig as JSON.
std::string_view defaule_faceConfig();

}  // namespace Kivo::GConfigDefault
