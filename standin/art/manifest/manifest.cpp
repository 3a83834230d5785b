/*
 * Finds rows of the manifest by id, sorts slots into the mall's tabs, and derives the key, name
 * and path of a bundle. The Resource factories are the one source of these names: the generator
 * writes files by them and Resources lists them.
 */
#include "standin/art/manifest/manifest.h"

#include <algorithm>
#include <stdexcept>

namespace Standin::Art {
namespace {

template <class Row>
const Row& Find(const std::vector<Row>& rows, int id) {
  // A linear search that returns a reference into the table; an unknown id throws instead of
  // yielding an empty row.
  const auto row = std::ranges::find(rows, id, &Row::id);
  if (row == rows.end()) throw std::out_of_range("The manifest has no row " + std::to_string(id));
  return *row;
}

// Puts the decimal digits side by side: 10 and 9013 give 109013. stoi throws if the result does
// not fit an int.
int Key(int kind, int id) { return std::stoi(std::to_string(kind) + std::to_string(id)); }

}  // namespace

int TabOf(Slot slot) {
  switch (slot) {
    case Slot::Hair: return 3;
    case Slot::Top: return 5;
    case Slot::Bottom: return 6;
    case Slot::Shoes: return 7;
    case Slot::Sock: return 8;
    case Slot::Cap:
    case Slot::Glasses:
    case Slot::Glove:
    case Slot::Bag:
    case Slot::RING: return 9;
    default: return 0;
  }
}

// Relies on the numeric order of the enum, so reordering its values would move parts to other
// tabs.
int TabOf(FaceSlot slot) { return slot == FaceSlot::Head ? 0 : 10 + static_cast<int>(slot); }

const PartRow& FindPart(int id) { return Find(Parts(), id); }
const FaceRow& FindFacePart(int id) { return Find(FaceParts(), id); }
const MotionRow& FindMotion(int id) { return Find(Motions(), id); }

Resource Resource::Shared() { return {11100, "avatarcommon"}; }
Resource Resource::Part(int id) { return {Key(10, id), "avatar" + std::to_string(id)}; }
// Unlike a part's, this name carries the whole key: face 10001 becomes "face1210001".
Resource Resource::Face(int id) { return {Key(12, id), "face" + std::to_string(Key(12, id))}; }
Resource Resource::Motion(int id) { return {Key(20, id), "animation" + std::to_string(id)}; }
Resource Resource::Icons(int tab) { return {Key(30, tab), "mallicon" + std::to_string(tab)}; }
Resource Resource::Room(int id) { return {Key(40, id), "roomscene" + std::to_string(id)}; }

std::string Resource::Url() const { return std::to_string(key) + "/" + std::to_string(CONTENT_VERSION) + "/" + name; }

// Part 9013 ends up at "ue-resource/Android/109013/1/avatar9013".
std::string Resource::File() const { return std::string(BASE_DIR) + "/" + std::string(PLATFORM) + "/" + Url(); }

std::vector<Resource> Resources() {
  std::vector<Resource> resources = {Resource::Shared(), Resource::Icons(OUTFIT_TAB)};
  for (const int tab : PART_TABS) resources.push_back(Resource::Icons(tab));

  for (const int tab : FACE_TABS) resources.push_back(Resource::Icons(tab));

  for (const PartRow& row : Parts()) resources.push_back(Resource::Part(row.id));
  for (const FaceRow& row : FaceParts()) resources.push_back(Resource::Face(row.id));
  for (const MotionRow& row : Motions()) resources.push_back(Resource::Motion(row.id));
  for (const RoomRow& row : Rooms()) resources.push_back(Resource::Room(row.id));
  // The rows were appended kind by kind, so the order by key that callers are promised has to be
  // made here.
  std::ranges::sort(resources, {}, &Resource::key);
  return resources;
}

}  // namespace Standin::Art
