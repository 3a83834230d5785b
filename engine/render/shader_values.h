// Named values and keywords for shaders. A material has a set of them, a single draw may have one, and one is global.
// A uniform takes the draw's value, else the material's, else the global one, else the shader's default, else zero
// (for a texture, white).
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Velmor {

class Texture;

/// The name of a uniform or a keyword, interned so that it compares at once. Keep one where it is used every frame.
class PropertyId {
public:
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  const std::string& Name() const { return *m_name; }
  bool operator==(const PropertyId&) const = default;

private:
  const std::string* m_name;
};

class ShaderValues {
public:
  using Value = std::variant<float, Vec4, Color, std::shared_ptr<Texture>, std::vector<float>>;
  using Entry = std::pair<PropertyId, Value>;

  /// Also serves `int` and `bool` uniforms.
  void SetFloat(PropertyId id, float value) { Slot(id) = value; }
  /// Also serves `vec2` and `vec3` uniforms, and a `mat2`, column by column.
  void SetVector(PropertyId id, const Vec4& value) { Slot(id) = value; }
  void SetColor(PropertyId id, const Color& value) { Slot(id) = value; }
  /// Null brings the shader's default back.
  void SetTexture(PropertyId id, std::shared_ptr<Texture> value) { Slot(id) = std::move(value); }
  /// For an array of `float` or of `vec4`.
  void SetFloats(PropertyId id, std::span<const float> values);

  /// The getters give zero or null for a name that has no value of their kind.
  float GetFloat(PropertyId id) const;
  Vec4 GetVector(PropertyId id) const;
  Color GetColor(PropertyId id) const;
  std::shared_ptr<Texture> GetTexture(PropertyId id) const;
  std::span<const float> GetFloats(PropertyId id) const;
  bool Has(PropertyId id) const { return Find(id) != nullptr; }

  void SetKeyword(PropertyId keyword, bool enabled);
  bool HasKeyword(PropertyId keyword) const;

  /// What has been set, in the order in which it first was.
  std::span<const Entry> Entries() const { return m_entries; }
  /// Null unless the value was set here.
  const Value* FindOwn(PropertyId id) const;

protected:
  /// What the getters answer for a value that was not set.
  const ShaderValues* m_defaults = nullptr;

private:
  const Value* Find(PropertyId id) const;
  Value& Slot(PropertyId id);

  std::vector<Entry> m_entries;
  std::vector<PropertyId> m_keywords;
};

/// The values and keywords that every shader sees. They last until the world stops.
ShaderValues& GlobalShaderValues();

}  // namespace Velmor
