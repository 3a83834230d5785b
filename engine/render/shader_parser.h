// Reads a .glsl file's directives and splits it into passes. The GLSL itself is left to the driver.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/render/shader.h"

namespace Velmor {

/// The text of each file, by its path.
using ShaderFiles = std::map<std::string_view, std::string_view>;

/// Null for a file that names no shader. Throws std::invalid_argument, naming the file and the line's text.
std::unique_ptr<Shader> ParseShader(std::string_view path, const ShaderFiles& files);

}  // namespace Velmor
