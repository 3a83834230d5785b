/*
 * Joins the sub-tabs of the five tabs into one list of copies, so changing the result leaves the
 * configuration as it was.
 */
#include "avatar/records/face_config.h"

namespace Kivo {

std::vector<FaceBoneSubTabData> FaceBoneTabData::GetAllData() const {
  std::vector<FaceBoneSubTabData> all;
  for (const auto* tab : {&Shape, &Eye, &Eyebrow, &Nose, &Mouth}) all.insert(all.end(), tab->begin(), tab->end());
  return all;
}

}  // namespace Kivo
