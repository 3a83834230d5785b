#include "standin/art/manifest/manifest.h"

namespace Standin::Art {

const std::vector<MotionRow>& Motions() {
  static const std::vector<MotionRow> rows = {};
  return rows;
}

const std::vector<RoomRow>& Rooms() {
  static const std::vector<RoomRow> rows = {};
  return rows;
}

}  // namespace Standin::Art
