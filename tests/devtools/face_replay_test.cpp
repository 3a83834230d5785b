/*
 * Checks the replay of recorded facial expressions on a small face made of six bare bones. A test
 * registers tables for the neutral pose and for each blend shape, builds a recording as JSON, and
 * steps frames until the replay has posed the bones. The tables are in centimetres with x mirrored
 * against the scene, so a bone at (1, 2, 3) in a table ends up at (-1, 2, 3) here. SetTables has
 * to come before the first frame of a replay, as that is when it sets itself up.
 */
#include <cmath>

#include "devtools/face_replay/velmor_editor_test.h"
#include "engine/core/format.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Weights = std::map<std::string, float>;

constexpr std::string_view BONES[] = {"Chin", "TeethUp", "TeethDown", "Mouth_DOWN_MID001", "L_EyeBall", "L_EyeLid_UP"};

/// A bone's entry in a table, in the authoring tool's axes: centimetres, and degrees.
struct Entry {
  std::string bone;
  Vec3 translate;
  Vec3 rotate{0};
};

std::string TableText(const std::vector<Entry>& entries) {
  std::vector<std::string> bones;
  for (const auto& [bone, t, r] : entries) {
    // Doubled braces are literal ones in the format string. Each entry is an object of its own in
    // the list, which lets a bone appear twice, as SetTables needs.
    bones.push_back(Format(R"({{"{0}": {{"translate_x": {1}, "translate_y": {2}, "translate_z": {3}, )"
                           R"("rotate_x": {4}, "rotate_y": {5}, "rotate_z": {6}}}}})",
                           bone, t.x, t.y, t.z, r.x, r.y, r.z));
  }
  return Format(R"({{"exp": [], "bone": [{0}]}})", Join(bones, ", "));
}

void RegisterText(const std::string& name, const std::string& text) {
  // The text is captured by value, because the asset is made from it later, after the caller's
  // strings are gone.
  Resources::Register<TextAsset>(name, [name, text] {
    auto asset = std::make_shared<TextAsset>();
    asset->name = name;
    asset->text = text;
    return asset;
  });
}

// Takes centimetres in the scene's axes, so an x from a table changes its sign. On a failure the
// actual position is printed in centimetres too.
MATCHER_P3(IsAt, x, y, z, "") {
  *result_listener << Format("{0}", arg->LocalPosition() * 100.0f);
  return NearlyEqual(arg->LocalPosition(), Vec3(x, y, z) / 100.0f);
}

class FaceReplay : public Standin::HostTest {
protected:
  FaceReplay() { options.debug = true; }

  void SetUp() override { Start(); }

  /// The neutral pose has every bone of BONES at (1, 2, 3), unless `mean` says otherwise; the shapes of `shapes` move
  /// what they name, and the others nothing.
  static void SetTables(const std::map<std::string, std::vector<Entry>>& shapes, const std::vector<Entry>& own = {}) {
    std::vector<Entry> mean;
    for (const std::string_view bone : BONES) mean.push_back({std::string(bone), {1, 2, 3}});
    mean.insert(mean.end(), own.begin(), own.end());  // A later entry for a bone replaces an earlier one.
    RegisterText("F_Json/mean", TableText(mean));
    for (const std::string_view name : VelmorEditorTest::BLEND_SHAPE_NAMES) {
      // Every shape gets a table, an empty one if the test names none, so that no shape fails for
      // want of its file.
      const auto shape = shapes.find(std::string(name));
      RegisterText(Format("F_Json/{0}", name), TableText(shape == shapes.end() ? std::vector<Entry>() : shape->second));
    }
  }

  /// A face with the bones of BONES, whose replay sets itself up before the next frame.
  Ref<VelmorEditorTest> Replay(const std::vector<Weights>& frames) {
    std::vector<std::string> texts;
    for (const Weights& weights : frames) {
      std::vector<std::string> named;
      for (const auto& [name, weight] : weights) named.push_back(Format(R"("{0}": {1})", name, weight));
      texts.push_back(Format(R"({{"face": {{"faceBoneMap": {{}}, "expressionWeights": {{{0}}}}}}})", Join(named, ",")));
    }
    // Bone looks only in the face made last. Earlier ones stay in the scene and keep running.
    m_face = Node::Create("Mascot");
    const Ref<Node> faceBone = Node::Create("FaceBone", m_face);
    // The bones start at zero, so a bone still at (0, 0, 0) has not been posed at all, not even by
    // the neutral pose.
    for (const std::string_view bone : BONES) Node::Create(std::string(bone), faceBone);
    const Ref<VelmorEditorTest> replay = m_face->AddComponent<VelmorEditorTest>();
    replay->aiJsonAsset = std::make_shared<TextAsset>();
    replay->aiJsonAsset->text = Format(R"({{"aiInfos": [{0}]}})", Join(texts, ","));
    return replay;
  }

  Ref<Node> Bone(std::string_view name) const { return m_face->FindInSubtree(name); }

  /// The frame that a timed replay picks at the end of an update at this moment.
  static int TimedFrame(double seconds, int count) { return static_cast<int>(std::floor(seconds * 25)) % count; }

private:
  Ref<Node> m_face;
};

TEST_F(FaceReplay, ConvertsEachWeightByItsShapesTableOverTheNeutralPose) {
  SetTables({{"jawOpen", {{"Chin", {2, 2, 3}}}},
             {"jaw_L", {{"Chin", {1, 4, 3}}}},
             {"eyeBlink_L", {{"L_EyeLid_UP", {1, 10, 3}}}}});
  // The first frame is left empty because a pin of 0 pins nothing, so 1 is the first frame that
  // can be pinned.
  const auto replay = Replay({{}, {{"jawOpen", 1}, {"jawLeft", 0.5f}, {"eyeBlink_L", 0.5f}, {"tongueOut", 1}}});
  replay->debugI = 1;
  Step(2);
  EXPECT_EQ(replay->ShownFrame(), 1);
  // jawOpen adds (1, 0, 0) to the neutral (1, 2, 3). jawLeft uses the table of jaw_L and adds half
  // of (0, 2, 0). The sum is (2, 3, 3), shown as (-2, 3, 3).
  EXPECT_THAT(Bone("Chin"), IsAt(-2, 3, 3)) << "x mirrored; the alias's table; offsets from the neutral pose add up";
  // The weight 0.5 squared is 0.25, and 0.25 * 8 = 2 on top of 2 gives 4. Unsquared it would be 6.
  EXPECT_THAT(Bone("L_EyeLid_UP"), IsAt(-1, 4, 3)) << "a blink's weight squared";
  EXPECT_THAT(Bone("TeethUp"), IsAt(-1, 2, 3));
  // This line comes with every frame shown, here two.
  EXPECT_THAT(Logged("Not Converted BSs: tongueOut"), SizeIs(2));
  EXPECT_THAT(Logged("Not Converted BSs: jawLeft"), IsEmpty());
}

TEST_F(FaceReplay, BlendsRotationsWithTheWeightClampedAndAlongTheShorterArc) {
  SetTables({{"jawOpen", {{"Chin", {3, 2, 3}, {90, 0, 0}}}}, {"mouthClose", {{"TeethUp", {1, 2, 3}, {360, 0, 0}}}}});
  const auto replay = Replay({{}, {{"jawOpen", 2}, {"mouthClose", 0.5f}}});
  replay->debugI = 1;
  Step(2);
  // Twice the offset of 2 makes x = 1 + 4 = 5, shown as -5, while the rotation stops at the
  // table's 90 degrees.
  EXPECT_THAT(Bone("Chin"), IsAt(-5, 2, 3)) << "translations take the whole weight";
  EXPECT_TRUE(NearlyEqual(Bone("Chin")->LocalRotation() * AXIS_Y, AXIS_Z)) << "a quarter turn, and no more";
  const Quat teeth = Bone("TeethUp")->LocalRotation();
  // A turn of 360 degrees is the quaternion with w = -1, the opposite of no turn. Halfway between
  // the two there is no direction to normalize, unless the sign is changed first to take the
  // shorter arc.
  EXPECT_TRUE(std::isfinite(teeth.w));
  EXPECT_NEAR(std::abs(teeth.w), 1, 1e-5) << "a whole turn is no turn";
}

TEST_F(FaceReplay, ShowsTheFrameOfItsTimeOfTheStepOrOfThePin) {
  SetTables({});
  const std::vector<Weights> frames(3);
  const auto stepped = Replay(frames);
  // While capturing, the recording advances by one frame a step and so does not depend on the
  // clock. After one pass the clock takes over, as the next 40 steps show.
  stepped->enableScreenCapture = true;
  std::vector<int> shown;
  for (int i = 0; i < 5; ++i) {
    Step();
    shown.push_back(stepped->ShownFrame());
  }
  EXPECT_THAT(shown, ElementsAre(-1, 0, 1, 2, 0));
  for (int i = 0; i < 40; ++i) {
    const double before = Time::Now();
    Step();
    // At 0.3 seconds, for instance, 0.3 * 25 = 7.5 gives frame 7, and 7 % 3 = 1.
    ASSERT_EQ(stepped->ShownFrame(), TimedFrame(before, 3)) << before;
  }

  const auto unpinned = Replay(frames);
  unpinned->debugI = 0;
  Step();
  const double before = Time::Now();
  Step();
  EXPECT_EQ(unpinned->ShownFrame(), TimedFrame(before, 3)) << "0 pins nothing";
}

TEST_F(FaceReplay, AnEmptyRecordingOrAPinPastItsEndShowsNothingAndSaysSoOnce) {
  SetTables({{"jawOpen", {{"Chin", {2, 2, 3}}}}});
  const auto empty = Replay({});
  Step(10);
  EXPECT_EQ(empty->ShownFrame(), -1);
  EXPECT_THAT(Bone("Chin"), IsAt(0, 0, 0));
  EXPECT_THAT(Logged("the recording has no frames"), SizeIs(1));

  const auto pinned = Replay({{}, {{"jawOpen", 1}}});
  // Two frames have the indices 0 and 1, so 2 is already past the end.
  pinned->debugI = 2;
  Step(10);
  EXPECT_EQ(pinned->ShownFrame(), -1);
  EXPECT_THAT(Logged("pins a frame"), SizeIs(1));
  // A valid pin in between resets the warning, so the next bad one is reported again, but once and
  // not on each of its five steps.
  pinned->debugI = 1;
  Step();
  EXPECT_THAT(Bone("Chin"), IsAt(-2, 2, 3));
  pinned->debugI = 7;
  Step(5);
  EXPECT_THAT(Logged("pins a frame"), SizeIs(2)) << "once more, when it holds again";
  // A pin past the end leaves the last pose in place.
  EXPECT_THAT(Bone("Chin"), IsAt(-2, 2, 3));
}

TEST_F(FaceReplay, LeavesOutABoneThatTheNeutralPoseLacksWithOneLineForItsShape) {
  SetTables({{"jawOpen", {{"Ghost", {5, 5, 5}}, {"Chin", {2, 2, 3}}, {"Phantom", {5, 5, 5}}}}});
  Replay({{{"jawOpen", 1}}, {{"jawOpen", 1}}});
  Step(8);
  EXPECT_THAT(Bone("Chin"), IsAt(-2, 2, 3));
  // Both missing bones share one line, and eight steps over two frames that use the shape do not
  // repeat it.
  EXPECT_THAT(Logged("the neutral pose has no Ghost, Phantom, which jawOpen moves"), SizeIs(1));
}

TEST_F(FaceReplay, FreezingTheEyesKeepsTheirBonesAndShapes) {
  SetTables({{"eyeBlink_L", {{"Chin", {9, 2, 3}}}}, {"browDown_L", {{"Chin", {1, 5, 3}}, {"L_EyeBall", {7, 7, 7}}}}});
  const auto replay = Replay({{}, {{"eyeBlink_L", 1}, {"browDown_L", 1}}});
  replay->debugI = 1;
  replay->enableEyesFreezing = true;
  Step();
  // Had the blink counted, x would be -9. Only the 3 that browDown_L adds to y arrives.
  EXPECT_THAT(Bone("Chin"), IsAt(-1, 5, 3));
  // The eyeball stays where it was created: neither the neutral pose nor browDown_L's entry for it
  // is applied.
  EXPECT_THAT(Bone("L_EyeBall"), IsAt(0, 0, 0));
  EXPECT_THAT(Logged("Not Converted BSs: eyeBlink_L"), SizeIs(1));
}

TEST_F(FaceReplay, KeepsTheLowerTeethWithTheLip) {
  SetTables({{"jawOpen", {{"Mouth_DOWN_MID001", {-0.5f, 2, 3}}}}},
            {{"TeethDown", {0, 2, 3}}, {"Mouth_DOWN_MID001", {0, 2, 3}}});
  const auto replay = Replay({{}, {{"jawOpen", 0.7f}}, {{"jawOpen", 1}}});
  replay->debugI = 1;
  Step(2);
  // At a weight of 0.7 the lip shifts by 0.35 and the teeth stay in their neutral place.
  EXPECT_THAT(Bone("TeethDown"), IsAt(0, 2, 3));
  replay->debugI = 2;
  Step();
  // At full weight the lip shifts by 0.5, and the teeth follow it to 0.3 and sink by 0.35,
  // although no table moves them.
  EXPECT_THAT(Bone("TeethDown"), IsAt(0.3f, 1.65f, 3));
}

TEST_F(FaceReplay, FindsTheProfilePagesManagerOnItsFirstFrame) {
  SetTables({});
  const auto alone = Replay({{}});
  // This is the replay's first frame, and no page is open yet. Opening one afterwards does not
  // help it, while the second replay is created with the page already there.
  Step();
  OpenScene("UserCenterScene");
  alone->LoadTuvik();
  Step();
  EXPECT_THAT(Logged("start init npc"), IsEmpty()) << "none was open on its first frame";

  const auto withPage = Replay({{}});
  Step();
  withPage->LoadTuvik();
  Step();
  EXPECT_THAT(Logged("start init npc"), SizeIs(1));
}

TEST_F(FaceReplay, WithoutFaceBonesOrANeutralPoseNothingIsReplayed) {
  Tolerate();
  SetTables({});
  // Registered after SetTables, this takes the place of the good table under the same name. Three
  // steps must report it once.
  RegisterText("F_Json/mean", "not a table");
  const auto unposed = Replay({{}});
  Step(3);
  EXPECT_FALSE(unposed->IsSetUp());
  EXPECT_THAT(Logged("ReadBSTranInfo failed:"), SizeIs(1));
  EXPECT_THAT(Logged("Not Read Jsons: mean"), SizeIs(1));

  SetTables({});
  const auto boneless = Replay({{}});
  // The node is removed at once and before the first step, so the set-up already finds no face
  // bones.
  Bone("FaceBone")->DestroyNow();
  Step(3);
  EXPECT_FALSE(boneless->IsSetUp());
}

}  // namespace
}  // namespace Kivo
