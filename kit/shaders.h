#pragma once

#include "engine/core/embedded_file.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// The files of kit/shaders/, for Shader::Register.
std::span<const EmbeddedFile> KitShaders();

}  // namespace Kivo
