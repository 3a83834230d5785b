// The shaders in runtime/shaders/, for Shader::Register.
#pragma once

#include <span>

#include "engine/core/embedded_file.h"
#include "runtime/namespaces.h"

namespace Kivo {

std::span<const EmbeddedFile> RuntimeShaders();

}  // namespace Kivo
