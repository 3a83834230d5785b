#include "avatar/model/part_materials.h"

namespace Kivo {

bool IsNamed(const Material& material, std::string_view word) { return material.name.find(word) != std::string::npos; }

PropertyId TintProperty(uint32_t area) { return "_Tint_Color_0" + std::to_string(area); }

void SetColorOnAll(const MaterialList& materials, PropertyId property, const Color& color) {
  for (const auto& material : materials) material->SetColor(property, color);
}

Color ColorOfFirst(const MaterialList& materials, PropertyId property) {
  return materials.empty() ? Color::White() : materials.front()->GetColor(property);
}

void TakeLook(Material& material, const Material& look) {
  material.SetShader(look.GetShader());
  material.CopyPropertiesFrom(look);
}

}  // namespace Kivo
