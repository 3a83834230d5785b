// A shader with its values. A material is plain data that renderers share; copying it gives one that can be changed
// alone, under the same name. It can be built on any thread; once drawn it belongs to the main thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/render/shader.h"
#include "engine/render/shader_values.h"
#include "engine/render/texture.h"

namespace Velmor {

class Material : public Asset, public ShaderValues {
public:
  /// A material without a shader draws nothing.
  explicit Material(const Shader* shader) { SetShader(shader); }
  /// Throws std::invalid_argument when no shader has this name.
  explicit Material(std::string_view shaderName);

  const Shader* GetShader() const { return m_shader; }
  /// Empty without a shader.
  std::string_view ShaderName() const { return m_shader ? std::string_view(m_shader->name) : std::string_view(); }
  /// The values stay.
  void SetShader(const Shader* shader);

  /// Takes the other's values, keywords, queue and surface. Its own name, shader and switched-off passes stay.
  void CopyPropertiesFrom(const Material& other);

  void SetPassEnabled(std::string_view passName, bool enabled);
  bool IsPassEnabled(std::string_view passName) const;

  int Queue() const;

  /// Replaces the shader's queue.
  std::optional<int> queue;
  /// Draws an otherwise opaque shader blended, among the transparent objects, with TRANSPARENT defined.
  bool transparent = false;
  /// Passes that would cull back faces draw them.
  bool doubleSided = false;

protected:
  /// An unloaded material has no shader and no values.
  void OnUnload() override;

private:
  const Shader* m_shader = nullptr;
  std::vector<std::string> m_disabledPasses;
};

}  // namespace Velmor
