/*
 * Merges another set of slider values into this one; keys that only this one has stay.
 */
#include "avatar/records/face_data.h"

namespace Kivo {

void FaceData::Union(const FaceData& other) {
  for (const auto& [name, shape] : other.bs) bs[name] = shape;
  for (const auto& [key, slider] : other.bone) bone[key] = slider;
}

}  // namespace Kivo
