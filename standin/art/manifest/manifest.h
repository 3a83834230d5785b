// Everything the sample content has, a row each. The bundles, the resource table, the role and mall configuration and
// the goods list are all made from these rows. A row names its design; it holds no geometry, so the tables can be
// written without compiling or running the modelling code.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "avatar/records/avatar_types.h"

namespace Standin::Art {

using Kivo::Gender;
using Slot = Kivo::AvatarPartType;
using FaceSlot = Kivo::FacePartType;

struct PartRow {
  int id = 0;
  Slot slot = Slot::Hair;
  Gender gender = Gender::NoGender;
  std::string_view name;
  std::string_view design;
  // What its colour areas start as, each 0xrrggbb.
  std::vector<uint32_t> colors;
  // The slots that it empties. Socks, gloves and characters get theirs without saying so.
  std::vector<Slot> excludes;
  // A hair's variant for wearing under a cap. Left at 0, it gets an id of its own accord.
  int capVariant = 0;
  // Set in the rows that are made for those variants.
  bool underCap = false;
  // Cleared for the developers' test parts, which no goods list offers.
  bool forSale = true;
  // Marked deleted in the part table: withdrawn from the mall, though its bundle is still served.
  bool withdrawn = false;
};

struct FaceRow {
  int id = 0;
  FaceSlot slot = FaceSlot::Head;
  Gender gender = Gender::NoGender;
  std::string_view name;
  std::string_view design;
  // The colour of an iris, a brow or a make-up.
  uint32_t color = 0xffffff;
  // The areas that the mall's colour panel offers: eye shapes, brows and pupils have them.
  int colorAreas = 0;
};

// Its id is also that of its good and of its icon.
struct OutfitRow {
  int id = 0;
  Gender gender = Gender::NoGender;
  std::string_view name;
  std::vector<int> parts;
};

struct MotionRow {
  int id = 0;
  Gender gender = Gender::NoGender;
  // What the other gender plays in its place; 0 for none.
  int peer = 0;
  std::string_view design;
  // Left and right change places.
  bool mirrored = false;
};

struct RoomRow {
  int id = 0;
  std::string_view design;
  // A scene with a light of its own, rather than a template.
  bool isScene = false;
  // One of the two-person room's scenes, by day or by night.
  bool isHome = false;
};

const std::vector<PartRow>& Parts();
const std::vector<FaceRow>& FaceParts();
const std::vector<OutfitRow>& Outfits();
const std::vector<MotionRow>& Motions();
const std::vector<RoomRow>& Rooms();

// Throw std::out_of_range for an unknown id.
const PartRow& FindPart(int id);
const FaceRow& FindFacePart(int id);
const MotionRow& FindMotion(int id);

// The mall's tab for outfits, and the id of their icon atlas.
inline constexpr int OUTFIT_TAB = 2;
// The mall's tabs of single parts (hair, tops, bottoms, shoes, socks, accessories), each with an icon atlas.
inline constexpr int PART_TABS[] = {3, 5, 6, 7, 8, 9};

// The mall's tabs of face parts (eyebrows 11 … mouths 19), each with an icon atlas.
inline constexpr int FACE_TABS[] = {11, 12, 13, 14, 15, 16, 17, 18, 19};

// The mall's tab for a slot; 0 where the mall has none.
int TabOf(Slot slot);
int TabOf(FaceSlot slot);

// A bundle's entry in the resource table.
struct Resource {
  int key = 0;
  std::string name;

  static Resource Shared();
  static Resource Part(int id);
  static Resource Face(int id);
  static Resource Motion(int id);
  static Resource Icons(int tab);
  static Resource Room(int id);

  // Below the platform's folder: "109013/1/avatar9013".
  std::string Url() const;
  // Below the content server's root.
  std::string File() const;
};

// In ascending order of key.
std::vector<Resource> Resources();

inline constexpr int CONTENT_VERSION = 1;
inline constexpr std::string_view BASE_DIR = "ue-resource";
inline constexpr std::string_view PLATFORM = "Android";
inline constexpr std::string_view ROLE_CONFIG_FILE = "official-resource/avatar/mall/20231031-113143.json";

}  // namespace Standin::Art
