#include "avatar/assets/config_default.h"

#include "engine/core/embedded_file.h"

namespace Kivo::GConfigDefault {

/// Defined by the build, in the order of this folder's CMakeLists.txt.
std::span<const Velmor::EmbeddedFile> Files();

std::string_view default_ResourceStr() { return Files()[0].bytes; }
std::string_view default_config() { return Files()[1].bytes; }
std::string_view defaule_faceConfig() { return Files()[2].bytes; }

}  // namespace Kivo::GConfigDefault
