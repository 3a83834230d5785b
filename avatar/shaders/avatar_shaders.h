// The shaders that avatar content names in its materials; docs/avatar-content.md says what each is for. Pass them to
// Shader::Register before the first bundle is opened.
#pragma once

#include <span>

#include "engine/core/embedded_file.h"

namespace Kivo {

std::span<const Velmor::EmbeddedFile> AvatarShaders();

}  // namespace Kivo
