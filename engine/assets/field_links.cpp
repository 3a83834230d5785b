/*
 * Reads numbers and matrices for component fields. Matrix elements go through the float overload,
 * so its rules hold for them too.
 */
#include "engine/assets/field_links.h"

#include <cmath>
#include <limits>

namespace Velmor {

void FieldLinks::Read(const Json& json, float& field) {
  if (json.IsNull()) return;
  const double number = json.AsDouble();
  // Negated so that NaN, which fails every comparison, is refused as well.
  if (!(std::abs(number) <= std::numeric_limits<float>::max())) throw JsonError("a number is not finite");
  field = static_cast<float>(number);
}

void FieldLinks::Read(const Json& json, Mat4& field) {
  const Json::Array& numbers = json.AsArray();
  if (numbers.size() != 16) throw JsonError("a matrix needs 16 numbers");
  for (int i = 0; i < 16; ++i) Read(numbers[i], field[i / 4][i % 4]);
}

}  // namespace Velmor
