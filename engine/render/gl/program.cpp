/*
 * Compiles a pass into a program, finds out which uniforms it uses, and fills them in before a
 * draw. Construction compiles both stages from one source, and a failure is logged and leaves the
 * program unusable instead of throwing. FindUniforms settles locations and texture units once, and
 * Use then only looks up values. Sources are searched in order, so an earlier one takes precedence
 * over a later one.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/engine_log.h"
#include "engine/core/format.h"
#include "engine/core/to_integer.h"
#include "engine/render/gl/texture_copy.h"

namespace Velmor::Gl {
namespace {

// The version has to be the very first thing in a shader, so this text goes ahead of the defines
// and begins right after the bracket. Fragment shaders have no default precision for floats, which
// is why it is given here.
constexpr const char* PREAMBLE = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
)";

/// Attaches the stage, and gives the compiler's complaints if it failed.
std::string AttachStage(GLuint program, GLenum stage, const std::string& defines, const std::string& source) {
  const char* name = stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n";
  const char* texts[] = {PREAMBLE, name, defines.c_str(), source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(texts), texts, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char complaints[2048] = "";
  // The log is fetched only on failure, so warnings from a stage that compiled are dropped.
  if (!compiled) glGetShaderInfoLog(shader, sizeof complaints, nullptr, complaints);
  glAttachShader(program, shader);
  // Only marks the shader for deletion: it lives on for as long as it is attached to the program.
  glDeleteShader(shader);
  return complaints;
}

// The span points into the value and copies nothing, so the value has to outlive it. A texture
// gives an empty span.
std::span<const float> NumbersOf(const ShaderValues::Value& value) {
  if (const auto* number = std::get_if<float>(&value)) return {number, 1};
  if (const auto* vector = std::get_if<Vec4>(&value)) return {&vector->x, 4};
  if (const auto* color = std::get_if<Color>(&value)) return {&color->r, 4};
  if (const auto* numbers = std::get_if<std::vector<float>>(&value)) return *numbers;
  return {};
}

}  // namespace

Program::Program(const Shader& shader, const ShaderPass& pass, const std::string& defines) {
  const GLuint program = m_program.Name();
  std::string complaints = AttachStage(program, GL_VERTEX_SHADER, defines, pass.source);
  complaints += AttachStage(program, GL_FRAGMENT_SHADER, defines, pass.source);
  // Linking goes ahead even if a stage failed to compile. It then fails too, so the link status
  // alone covers both cases.
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  m_usable = linked;
  if (m_usable) {
    FindUniforms(shader);
    return;
  }
  char linkComplaints[2048] = "";
  glGetProgramInfoLog(program, sizeof linkComplaints, nullptr, linkComplaints);
  EngineLog::Error(Format("Pass \"{0}\" of shader \"{1}\" does not compile:\n{2}{3}", pass.name, shader.name,
                          complaints, std::string(linkComplaints)));
}

void Program::FindUniforms(const Shader& shader) {
  const GLuint program = m_program.Name();
  // glUniform1i writes to the program in use, and the program keeps the units set below for all
  // later draws.
  glUseProgram(program);
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);

  int nextUnit = FIRST_MATERIAL_UNIT;
  for (GLint i = 0; i < count; ++i) {
    char text[128];
    GLint arraySize = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, sizeof text, nullptr, &arraySize, &type, text);
    const GLint location = glGetUniformLocation(program, text);
    // The view's block has no locations, and binding 0 from the start.
    if (location < 0) continue;

    std::string_view name = text;
    // Arrays are reported with their first index, so a uniform listed as "_Colors[0]" is looked up
    // as "_Colors".
    name = name.substr(0, name.find('['));
    if (name == "_Model") {
      m_modelLocation = location;
    } else if (name == "_FirstMatrix") {
      m_firstMatrixLocation = location;
    } else if (name == "_Matrices") {
      glUniform1i(location, MATRICES_UNIT);
    } else if (name == "_ShadowMap") {
      glUniform1i(location, SHADOW_UNIT);
    } else {
      const PropertyId id(name);
      m_uniforms.push_back({id, location, type, arraySize, nextUnit, std::ranges::count(shader.premultiplied, id) > 0});
      // Only samplers use up a unit: with two samplers and a float between them, the second
      // sampler gets FIRST_MATERIAL_UNIT + 1.
      if (type == GL_SAMPLER_2D) glUniform1i(location, nextUnit++);
    }
  }
}

void Program::Use(const ValueSources& sources, const Mat4& model, int firstMatrix) const {
  glUseProgram(m_program.Name());
  // A location that was not found is negative, which means that this pass does not use the
  // uniform.
  if (m_modelLocation >= 0) glUniformMatrix4fv(m_modelLocation, 1, GL_FALSE, &model[0][0]);
  if (m_firstMatrixLocation >= 0) glUniform1i(m_firstMatrixLocation, firstMatrix);
  for (const Uniform& uniform : m_uniforms) {
    if (uniform.type == GL_SAMPLER_2D) {
      SetTexture(uniform, sources);
    } else {
      SetNumbers(uniform, sources);
    }
  }
}

void Program::SetTexture(const Uniform& uniform, const ValueSources& sources) {
  // White stands in when no source has a loaded texture.
  const Texture* chosen = Texture::White().get();
  for (const ShaderValues* source : sources) {
    const auto* texture = source ? std::get_if<std::shared_ptr<Texture>>(source->FindOwn(uniform.id)) : nullptr;
    // A texture that is null or not loaded does not end the search, so a later source can still
    // supply one.
    if (texture && *texture && (*texture)->IsLoaded()) {
      chosen = texture->get();
      break;
    }
  }
  // Binding a texture affects the active unit, so the unit has to be chosen first.
  glActiveTexture(GL_TEXTURE0 + uniform.unit);
  BindTexture(*chosen, uniform.premultiplied);
}

void Program::SetNumbers(const Uniform& uniform, const ValueSources& sources) {
  std::span<const float> numbers;
  for (const ShaderValues* source : sources) {
    if (const ShaderValues::Value* value = source ? source->FindOwn(uniform.id) : nullptr) {
      numbers = NumbersOf(*value);
      // The first source with any value decides, even one that holds no numbers. The uniform then
      // becomes zero.
      break;
    }
  }
  const GLsizei available = static_cast<GLsizei>(numbers.size());
  float padded[4] = {};
  // Up to four numbers are padded with zeros, so 0.5 given to a vec4 arrives as (0.5, 0, 0, 0). No
  // value at all gives zeros. Longer lists are read where they are.
  std::copy_n(numbers.begin(), std::min(available, 4), padded);
  const float* values = available > 4 ? numbers.data() : padded;

  switch (uniform.type) {
    // Sends no more than the array holds and at least one: ten numbers for an array of eight send
    // eight, and none send a single zero. With four numbers or fewer the count stays within the
    // padding.
    case GL_FLOAT: glUniform1fv(uniform.location, std::clamp(available, 1, uniform.arraySize), values); break;
    case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, values); break;
    case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, values); break;
    // Counts whole vectors, so twelve numbers fill three elements, and two left over from six are
    // not sent.
    case GL_FLOAT_VEC4: glUniform4fv(uniform.location, std::clamp(available / 4, 1, uniform.arraySize), values); break;
    case GL_FLOAT_MAT2: glUniformMatrix2fv(uniform.location, 1, GL_FALSE, values); break;
    // Types without a case above are set as one integer, rounded so that 2.6 becomes 3.
    default: glUniform1i(uniform.location, ToInteger<GLint>(std::round(values[0]))); break;
  }
}

}  // namespace Velmor::Gl
