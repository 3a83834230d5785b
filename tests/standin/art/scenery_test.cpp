// Checks that the generated rooms and characters fit the clips and the table that drive them.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/assets/format/bundle_reader.h"
#include "engine/io/files.h"
#include "standin/art/manifest/mascot_face.h"
#include "standin/art/studio/studio.h"

namespace Standin::Art {
namespace {

TEST(FrontRooms, HaveEveryPropThatAMotionMovesOnItsOwnSide) {
  Studio studio(CDN_DIR);
  for (int room : {31001, 31002}) {
    const Ref<Node> props = studio.Instantiate(Resource::Room(room))->Find("Foreground_props");
    // An even number belongs to the left side and an odd one to the right, so 100162 may move only
    // props under "Left/" and 100163 only those under "Right/".
    for (int id : {100162, 100163, 100164, 100165, 100170, 100171, 100172, 100173, 100174, 100175, 100176, 100177}) {
      const BundleData motion = ReadBundle(ReadFile(CDN_DIR "/" + Resource::Motion(id).File()).value());
      const auto clip = std::ranges::find(motion.clips, "prop", &ClipData::name);
      // Has to stop the test, as the loop below reads through the iterator.
      ASSERT_NE(clip, motion.clips.end()) << id;
      for (const Track& track : clip->tracks) {
        // Track paths are looked up from the node of the props, so they must hold from there down
        // and not from the root of the room.
        EXPECT_TRUE(props->Find(track.path)) << id << ": " << track.path;
        EXPECT_TRUE(track.path.starts_with(id % 2 == 0 ? "Left/" : "Right/")) << id << ": " << track.path;
      }
    }
  }
}

/// Reads a row as face retargeting does, and returns how far the bone that moves most has moved.
float ApplyRow(std::istream& table, Node& face) {
  float furthest = 0;
  // The table names no bones, so the order of MascotFaceBones() alone tells which six numbers
  // belong to which bone. The stream is left at the start of the next row.
  for (std::string_view name : MascotFaceBones()) {
    Vec3 centimetres, degrees;
    table >> centimetres.x >> centimetres.y >> centimetres.z >> degrees.x >> degrees.y >> degrees.z;
    Node& bone = *face.Find(std::string(name));
    // Centimetres become metres and x changes sign, so (2, 1, 0) becomes (-0.02, 0.01, 0). The
    // angles are read to keep the stream in step but not set.
    const Vec3 position = centimetres * Vec3(-1, 1, 1) / 100.0f;
    furthest = std::max(furthest, glm::distance(position, bone.LocalPosition()));
    bone.SetLocalPosition(position);
  }
  return furthest;
}

TEST(Mascot, RestsInItsTablesNeutralPoseAndShowsEveryShape) {
  constexpr Shot PORTRAIT{.width = 160, .height = 160, .target = MASCOT_HEAD_CENTRE, .span = 0.5f};
  Studio studio(CDN_DIR);
  Node& face = *studio.Instantiate(Resource::Part(100001))->FindInSubtree("FaceBone");
  std::istringstream table(ReadFile(TABLES_DIR "/femaleBSData.txt").value());
  int rows = 0, columns = 0;
  table >> rows >> columns;
  ASSERT_EQ(std::pair(rows, columns), std::pair(52, 594));

  // The first row is the neutral face, so applying it must hardly move a bone from where the model
  // has it. It has to be read before the others, as the stream only goes forward.
  EXPECT_LT(ApplyRow(table, face), 0.0002f);
  const Image neutral = studio.Photograph(PORTRAIT);
  for (int row = 1; row < rows; ++row) {
    // Positions are set and not added, so no shape carries over into the next row.
    ApplyRow(table, face);
    EXPECT_TRUE(studio.Photograph(PORTRAIT).pixels != neutral.pixels) << "row " << row;
  }
  // Fails if the numbers ran out, which shows when the bones take more columns than a row has.
  EXPECT_TRUE(table.good());
}

}  // namespace
}  // namespace Standin::Art
