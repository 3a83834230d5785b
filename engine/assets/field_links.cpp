#include "engine/assets/field_links.h"

#include <cmath>
#include <limits>

namespace Velmor {

void FieldLinks::Read(const Json& json, float& field) {
  if (json.IsNull()) return;
  const double number = json.AsDouble();
  if (!(std::abs(number) <= std::numeric_limits<float>::max())) throw JsonError("a number is not finite");
  field = static_cast<float>(number);
}

}  // namespace Velmor
