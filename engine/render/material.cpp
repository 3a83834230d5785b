/*
 * Implements how a material combines its own settings with its shader's. SetShader keeps the
 * shader and its default values together, so the other methods change the shader through it.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <stdexcept>

namespace Velmor {

Material::Material(std::string_view shaderName) : Material(Shader::Find(shaderName)) {
  if (!m_shader) throw std::invalid_argument("There is no shader named " + std::string(shaderName));
}

void Material::SetShader(const Shader* shader) {
  m_shader = shader;
  m_defaults = shader ? &shader->defaults : nullptr;
}

void Material::CopyPropertiesFrom(const Material& other) {
  ShaderValues::operator=(other);
  // The assignment above also replaced the defaults with the other's; this restores those of the
  // material's own shader.
  SetShader(m_shader);
  queue = other.queue;
  transparent = other.transparent;
  doubleSided = other.doubleSided;
}

void Material::SetPassEnabled(std::string_view passName, bool enabled) {
  // Erasing first keeps a name in the list at most once, however often it is disabled.
  std::erase(m_disabledPasses, passName);
  if (!enabled) m_disabledPasses.emplace_back(passName);
}

bool Material::IsPassEnabled(std::string_view passName) const {
  return std::ranges::find(m_disabledPasses, passName) == m_disabledPasses.end();
}

int Material::Queue() const {
  const int shaderQueue = m_shader ? m_shader->queue : OPAQUE_QUEUE;
  // An explicit queue wins even over `transparent`, which otherwise only raises the shader's queue
  // and never lowers it.
  return queue.value_or(transparent ? std::max(shaderQueue, TRANSPARENT_QUEUE) : shaderQueue);
}

void Material::OnUnload() {
  ShaderValues::operator=({});
  SetShader(nullptr);
}

}  // namespace Velmor
