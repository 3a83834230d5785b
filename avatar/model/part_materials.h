// What a part's materials are for is told by their names and their shaders' names, which artists choose.
#pragma once

#include <string_view>

#include "engine/render/renderer.h"
#include "runtime/namespaces.h"

namespace Kivo {

inline constexpr std::string_view SKIN_MATERIAL = "_Skin";

bool IsNamed(const Material& material, std::string_view word);

/// Colour areas count from 1.
PropertyId TintProperty(uint32_t area);

void SetColorOnAll(const MaterialList& materials, PropertyId property, const Color& color);

/// White when there are no materials.
Color ColorOfFirst(const MaterialList& materials, PropertyId property);

/// Gives a material the shader and the values of another, and leaves it its name and so its role.
void TakeLook(Material& material, const Material& look);

}  // namespace Kivo
