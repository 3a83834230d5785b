// The kit's shaders, built into the library from kit/shaders/. app/ registers them with Shader::Register at start-up;
// the span lasts as long as the process.
#pragma once

#include "engine/core/embedded_file.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// The files of kit/shaders/, for Shader::Register.
std::span<const EmbeddedFile> KitShaders();

}  // namespace Kivo
