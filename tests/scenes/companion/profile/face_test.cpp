/*
 * Feeds the mascot's face with shape weights, as a motion capture host would, and compares the
 * resulting local bone positions and rotations with values worked out by hand. Most tests build a
 * text table of bone poses, load a new mascot that reads it, send a frame of weights through
 * MotionCaptureBridge and look the bones up by name. The expected x is the negative of the
 * table's, since the bridge mirrors the pose. Refused frames and tables are recognised by their
 * log lines, which are counted.
 */
#include <algorithm>

#include "engine/assets/text_asset.h"
#include "engine/io/json.h"
#include "scenes/companion/profile/face/face_orders.h"
#include "scenes/companion/profile/face/motion_capture_bridge.h"
#include "tests/scenes/companion/profile/profile_test.h"

namespace Kivo {
namespace {

using testing::SizeIs;
using Weights = std::map<std::string_view, float>;

constexpr char FAILURE[] = "ConvertFaceAppleBSToAvatarExpressions error!!";

/// Every bone is at (1, 2, 3) cm and unturned, but for these: {shape, bone} and its six numbers.
std::string Table(const std::map<std::pair<std::string_view, std::string_view>, std::string>& moves) {
  // The header gives the number of rows and of columns. A row holds six numbers for each bone,
  // three of position and three of rotation, so 594 columns are 99 bones.
  std::string text = "52.0 594.0\r\n";
  // Row 0 is the rest pose and row n the pose of expressionOrders[n - 1] at full weight, hence the
  // <= and the test for row 0 before the lookup.
  for (size_t row = 0; row <= EXPRESSORDERSNUM; ++row) {
    for (const std::string_view bone : boneOrders) {
      const auto move = moves.find({row == 0 ? "" : expressionOrders[row - 1], bone});
      text += (move != moves.end() ? move->second : "1 2 3 0 0 0") + " ";
    }
    text += "\r\n";
  }
  return text;
}

// Compares in metres but takes and reports centimetres, the unit of the table.
MATCHER_P3(IsAt, x, y, z, "") {
  *result_listener << Format("{0}", arg->LocalPosition() * 100.0f);
  return NearlyEqual(arg->LocalPosition(), Vec3(x, y, z) / 100.0f);
}

class ProfileFace : public ProfileTest {
protected:
  void SetUp() override { Open(); }

  /// Loads a new mascot, which reads this table.
  void LoadWith(const std::string& text) {
    // Must come before Show, since the table is read when the mascot loads.
    Resources::Register<TextAsset>("femaleBSData", [text] {
      auto table = std::make_shared<TextAsset>();
      table->text = text;
      return table;
    });
    // A new user each time forces a new mascot; for the same user the one on show would be kept,
    // with its old table.
    Show(++m_user, IdentityType::NPC);
  }

  // Names must occur in expressionOrders at an index below count, as a weight's place there is its
  // place in the frame. Returns void because ASSERT_TRUE needs that.
  void Send(const Weights& named, size_t count = EXPRESSORDERSNUM) {
    Face face{std::vector<float>(count, 0)};
    for (const auto& [name, weight] : named) {
      face.expressionWeights[std::ranges::find(expressionOrders, name) - expressionOrders.begin()] = weight;
    }
    ASSERT_TRUE(Invoke("MotionCaptureBridge.UpdateAvatarInfo", {ToJson(face), ToJson(Body()), 0}));
  }

  static Ref<Node> Bone(std::string_view name) { return Container()->FindInSubtree(name); }

private:
  int m_user = 0;
};

TEST_F(ProfileFace, AddsTranslationsAndSquaresBlinks) {
  LoadWith(Table({{{"jawOpen", "Chin"}, "5 2 3 0 0 0"},
                  {{"jawForward", "Chin"}, "1 4 7 0 0 0"},
                  {{"eyeBlink_L", "L_EyeLid_UP"}, "1 10 3 0 0 0"}}));
  // Shapes add their weighted distance from rest. Chin: x = 1 + 0.5 * (5 - 1) = 3, mirrored to -3;
  // y = 2 + (4 - 2) = 4; z = 3 + (7 - 3) = 7. The blink's weight is squared: y = 2 + 0.25 * (10 -
  // 2) = 4.
  Send({{"jawOpen", 0.5f}, {"jawForward", 1}, {"eyeBlink_L", 0.5f}}, 52);
  Step();
  EXPECT_THAT(Bone("Chin"), IsAt(-3, 4, 7));
  EXPECT_THAT(Bone("L_EyeLid_UP"), IsAt(-1, 4, 3));

  // A frame of zeros must bring back the rest pose, so nothing may accumulate from frame to frame.
  Send({});
  for (const std::string_view bone : boneOrders) EXPECT_THAT(Bone(bone), IsAt(-1, 2, 3)) << bone;
}

TEST_F(ProfileFace, MirrorsRotationsAndBlendsThemInTurn) {
  LoadWith(Table({{{"jawOpen", "Chin"}, "1 2 3 90 90 0"}, {{"jawOpen", "TeethUp"}, "1 2 3 0 0 80"}}));
  Send({{"jawOpen", 1}});
  // The turn of 90 about x takes y to z; the one about y, mirrored to -90, takes z to -x. The
  // other order would give another axis.
  EXPECT_TRUE(NearlyEqual(Bone("Chin")->LocalRotation() * AXIS_Y, -AXIS_X)) << "about x first, then against y";
  EXPECT_NEAR(Bone("TeethUp")->LocalEuler().z, 280, 0.01);

  // Shapes are blended in the order of expressionOrders, each pulling the rotation so far towards
  // its own by its weight. From -80 (280) half way to the unturned pose of mouthPucker is -40
  // (320). browInnerUp comes before jawOpen, whose full weight then overrides it.
  Send({{"jawOpen", 1}, {"mouthPucker", 0.5f}});
  EXPECT_NEAR(Bone("TeethUp")->LocalEuler().z, 320, 0.01) << "a later shape pulls it back";
  Send({{"jawOpen", 1}, {"browInnerUp", 0.5f}});
  EXPECT_NEAR(Bone("TeethUp")->LocalEuler().z, 280, 0.01) << "an earlier one does not";
}

TEST_F(ProfileFace, KeepsTheLowerTeethWithTheLip) {
  // The teeth have no move of their own in this table, so what moves them below comes from the
  // lip. At 0.5 the lip stands at (-0.5, 2, 3), and the teeth 0.2 and 0.35 cm away from it in x
  // and y; at 0.39 they still rest.
  LoadWith(Table({{{"jawOpen", "Mouth_DOWN_MID001"}, "0 2 3 0 0 0"}}));
  Send({{"jawOpen", 0.39f}});
  EXPECT_THAT(Bone("TeethDown"), IsAt(-1, 2, 3));
  Send({{"jawOpen", 0.5f}});
  EXPECT_THAT(Bone("TeethDown"), IsAt(-0.7f, 1.65f, 3));
}

TEST_F(ProfileFace, FreezesTheShapesAndBonesOfTheEyes) {
  Scenes::FindComponent<MotionCaptureBridge>()->enableEyesFreezing = true;
  LoadWith(Table({{{"eyeWide_L", "Chin"}, "9 2 3 0 0 0"}, {{"browDown_L", "Chin"}, "1 5 3 0 0 0"}}));
  const Vec3 eyeBall = Bone("L_EyeBall")->LocalPosition();
  // Of the two shapes only the brow reaches the chin: y becomes 5, while x stays at rest instead
  // of going to 9. The eyeball is compared exactly, as it must keep its modelled place and not
  // even take the table's rest position.
  Send({{"eyeWide_L", 1}, {"browDown_L", 1}});
  EXPECT_THAT(Bone("Chin"), IsAt(-1, 5, 3));
  EXPECT_EQ(Bone("L_EyeBall")->LocalPosition(), eyeBall);
}

TEST_F(ProfileFace, RefusesFramesWithoutEnoughWeightsOrAUsableTable) {
  // Counts the refused frames so far. As it is raised before each comparison, a frame has to log
  // its failure exactly once.
  size_t failures = 0;
  Send({});
  EXPECT_THAT(Logged(FAILURE), SizeIs(++failures)) << "no mascot yet";

  const std::string good = Table({{{"jawOpen", "Chin"}, "5 2 3 0 0 0"}});
  LoadWith(good);
  Send({{"jawOpen", 1}});
  Send({}, 50);
  EXPECT_THAT(Logged(FAILURE), SizeIs(++failures));
  // The refused short frame leaves the bones as the last good one put them.
  EXPECT_THAT(Bone("Chin"), IsAt(-5, 2, 3));

  // Begins with the line break that ends the header, so that another header can be put before it.
  // The first refused table repeats the rows without that break, so it has numbers enough and
  // fails by its row count.
  const std::string rows = good.substr(good.find('\n'));
  const Texts refused = {"53 594" + rows + rows.substr(1),
                         "1 600\n" + Join(std::vector(600, 0), " "),
                         "-1 594" + rows,
                         good.substr(0, good.size() / 2),
                         "1 6\n1 2 nan 0 0 0",
                         ""};
  for (const std::string& table : refused) {
    LoadWith(table);
    Send({});
    EXPECT_THAT(Logged(FAILURE), SizeIs(++failures)) << table.substr(0, 20);
  }
  EXPECT_THAT(Logged("femaleBSData is refused"), SizeIs(refused.size()));
  EXPECT_THAT(Logged("invalid input weights"), SizeIs(failures));

  LoadWith("1 6\n4 5 6 0 0 0");
  const Vec3 chin = Bone("Chin")->LocalPosition();
  Send({{"jawOpen", 1}});
  // One row of six numbers is a rest pose for the first bone alone. There is no row for jawOpen,
  // so its weight changes nothing.
  EXPECT_THAT(Bone("L_EyeLid_UP"), IsAt(-4, 5, 6));
  EXPECT_EQ(Bone("Chin")->LocalPosition(), chin) << "a short table leaves the rest alone";
}

TEST_F(ProfileFace, HasABuiltInTableThatFitsTheMascot) {
  Show(SELF, IdentityType::NPC);
  // Taken before the first frame, which overwrites the bones. No table is registered here, so the
  // built-in one is used.
  std::vector<Vec3> modelled;
  for (const std::string_view bone : boneOrders) modelled.push_back(Bone(bone)->LocalPosition());
  Send({});
  for (size_t index = 0; index < boneOrders.size(); ++index) {
    EXPECT_LT(glm::distance(Bone(boneOrders[index])->LocalPosition(), modelled[index]), 1e-4) << boneOrders[index];
  }

  const Image neutral = Screenshot("neutral");
  Send({{"jawOpen", 1}, {"eyeBlink_L", 1}});
  EXPECT_NE(Screenshot("moved").pixels, neutral.pixels);
}

}  // namespace
}  // namespace Kivo
