/*
 * Stores shader values and keywords in small lists that are searched from the front. Setters write
 * through Slot, which finds or appends an entry, and most getters read through Find, which falls
 * back on m_defaults.
 */
#include "engine/render/shader_values.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/core/world.h"

namespace Velmor {

PropertyId::PropertyId(std::string_view name) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> names;

  const std::lock_guard lock(mutex);
  auto found = names.find(name);
  if (found == names.end()) found = names.emplace(name).first;
  // A set never moves its elements and none is erased, so equal names share one address, and
  // comparing ids is comparing pointers.
  m_name = &*found;
}

void ShaderValues::SetFloats(PropertyId id, std::span<const float> values) {
  Value& slot = Slot(id);
  // A vector that is already there is kept, so setting an array again can reuse its memory.
  if (!std::holds_alternative<std::vector<float>>(slot)) slot.emplace<std::vector<float>>();
  std::get<std::vector<float>>(slot).assign(values.begin(), values.end());
}

float ShaderValues::GetFloat(PropertyId id) const {
  // get_if gives null both for a null pointer and for a value of another kind, so one test covers
  // both.
  const auto* value = std::get_if<float>(Find(id));
  return value ? *value : 0;
}

Vec4 ShaderValues::GetVector(PropertyId id) const {
  const Value* value = Find(id);
  if (const auto* color = std::get_if<Color>(value)) return color->ToVec4();
  const auto* vector = std::get_if<Vec4>(value);
  return vector ? *vector : Vec4(0);
}

Color ShaderValues::GetColor(PropertyId id) const {
  const Vec4 vector = GetVector(id);
  return {vector.x, vector.y, vector.z, vector.w};
}

std::shared_ptr<Texture> ShaderValues::GetTexture(PropertyId id) const {
  // Looks only at what was set here, so null is the answer even where the defaults have a texture.
  const auto* texture = std::get_if<std::shared_ptr<Texture>>(FindOwn(id));
  return texture ? *texture : nullptr;
}

std::span<const float> ShaderValues::GetFloats(PropertyId id) const {
  const auto* values = std::get_if<std::vector<float>>(Find(id));
  return values ? *values : std::span<const float>();
}

void ShaderValues::SetKeyword(PropertyId keyword, bool enabled) {
  // Erasing first keeps a keyword in the list at most once, however often it is enabled.
  std::erase(m_keywords, keyword);
  if (enabled) m_keywords.push_back(keyword);
}

bool ShaderValues::HasKeyword(PropertyId keyword) const {
  return std::ranges::find(m_keywords, keyword) != m_keywords.end();
}

const ShaderValues::Value* ShaderValues::FindOwn(PropertyId id) const {
  const auto found = std::ranges::find(m_entries, id, &Entry::first);
  return found == m_entries.end() ? nullptr : &found->second;
}

const ShaderValues::Value* ShaderValues::Find(PropertyId id) const {
  const Value* own = FindOwn(id);
  // Goes one level down only: defaults of the defaults are not asked.
  return own || !m_defaults ? own : m_defaults->FindOwn(id);
}

ShaderValues::Value& ShaderValues::Slot(PropertyId id) {
  const auto found = std::ranges::find(m_entries, id, &Entry::first);
  // The 0 is a placeholder that the setter overwrites. The reference holds only until another
  // entry is appended, so it must be used at once.
  return found == m_entries.end() ? m_entries.emplace_back(id, 0.f).second : found->second;
}

ShaderValues& GlobalShaderValues() { return World::Service<ShaderValues>(); }

}  // namespace Velmor
