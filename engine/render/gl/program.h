// One variant of one pass, compiled. It knows its uniforms, and fills them from named values.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl/object.h"
#include "engine/render/shader.h"

namespace Velmor::Gl {

/// Texture units. Those of materials follow.
enum Unit : int { SCRATCH_UNIT, MATRICES_UNIT, SHADOW_UNIT, FIRST_MATERIAL_UNIT };

/// Where a uniform's value is looked for, in order. An entry may be null.
using ValueSources = std::array<const ShaderValues*, 4>;

class Program {
public:
  /// A pass that does not compile is logged, and gives a program that is not usable.
  Program(const Shader& shader, const ShaderPass& pass, const std::string& defines);

  bool IsUsable() const { return m_usable; }

  void Use(const ValueSources& sources, const Mat4& model, int firstMatrix) const;

private:
  struct Uniform {
    PropertyId id;
    int location;
    unsigned type;
    int arraySize;
    int unit;
    bool premultiplied;
  };

  void FindUniforms(const Shader& shader);
  static void SetTexture(const Uniform& uniform, const ValueSources& sources);
  static void SetNumbers(const Uniform& uniform, const ValueSources& sources);

  Object m_program{Kind::Program};
  bool m_usable = false;
  int m_modelLocation = -1;
  int m_firstMatrixLocation = -1;
  std::vector<Uniform> m_uniforms;
};

}  // namespace Velmor::Gl
