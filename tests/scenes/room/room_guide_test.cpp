// The room's camera guide and the swing, as the host and a user's hands meet them.
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/collider.h"
#include "engine/input/gyroscope.h"
#include "engine/io/json.h"
#include "engine/render/renderer.h"
#include "scenes/room/room_scene.h"
#include "scenes/room/room_scene_bridge.h"
#include "scenes/room/room_scene_guide.h"
#include "scenes/room/room_scene_rotate.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

constexpr int CAMPING = 1001;
constexpr char START[] = "RoomSceneNativeBridge.cameraStart";
constexpr char FINISH[] = "RoomSceneNativeBridge.cameraFinish";
/// One frame of the stepped clock, and a little.
constexpr double A_FRAME = 1.2 / 30;

struct Pose {
  Vec3 position;
  Quat rotation;
};

class RoomGuide : public Standin::HostTest {
protected:
  // Starts the host and its loading scene once. Later calls enter a room on the running host,
  // which lets a test have a second flight. The ASSERT leaves only this method, and the calling
  // test goes on.
  void Enter(bool isGuide, int theme = CAMPING) {
    if (!m_opened) {
      Start();
      OpenScene("RoomLoadingScene");
      m_opened = true;
    }
    ASSERT_EQ(
        Await(Ask("RoomSceneBridge.EnterRoom", {int64_t{10001}, int64_t{20002}, int64_t{7}, theme, isGuide})).text,
        "True");
  }

  static Ref<RoomScene> TheRoom() { return Scenes::FindComponent<RoomScene>(); }
  // Like Guide(), this needs the room in front: while another scene covers it the lookup finds
  // nothing, and the result is dereferenced here.
  static RoomSceneRotate& Swing() { return *TheRoom()->Rotate(); }
  static RoomSceneGuide& Guide() { return *TheRoom()->Guide(); }
  /// Found while the room is in front, and kept while it is hidden.
  Node& CameraNode() {
    // The node is looked up again each time the room can be found, so it follows a newly entered
    // room. The first call has to come before the room is hidden, or there is no node to return.
    if (const Ref<RoomScene> room = TheRoom()) m_camera = room->RoomSceneCamera()->GetNode();
    return *m_camera;
  }
  Pose CameraPose() { return {CameraNode().Position(), CameraNode().Rotation()}; }

  void ExpectAt(const Pose& pose) {
    EXPECT_LT(glm::distance(CameraNode().Position(), pose.position), 1e-4f);
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between them, so the bound allows about 0.16
    // degrees.
    EXPECT_GT(std::abs(glm::dot(CameraNode().Rotation(), pose.rotation)), 1 - 1e-6f);
  }

  /// What the host was told with the latest "cameraFinish".
  RoomSceneBridge::GuideFinishParams Finished() {
    const std::vector<Standin::HostCall> calls = Calls(FINISH);
    EXPECT_FALSE(calls.empty());
    // EXPECT does not end the method, and ASSERT cannot be used where a value is returned. This
    // return keeps back() away from an empty list.
    if (calls.empty()) return {};
    return FromJson<RoomSceneBridge::GuideFinishParams>(calls.back().arguments.at(0).AsString());
  }

  static PointerEvent Moved(float pixels) { return {.delta = {pixels, 0}}; }

  /// A drag of that many pixels to the right, in one move.
  static void DragBy(float pixels) {
    // Only leaves an angle pending. The view turns in the frames that follow, so a caller has to
    // step or wait before it reads the angle.
    Swing().BeginDrag({});
    Swing().Dragging(Moved(pixels));
    Swing().EndDrag({});
  }

  /// The swing's angle after each of that many frames.
  std::vector<float> Angles(int frames) {
    std::vector<float> angles;
    for (int i = 0; i < frames; ++i) {
      Step();
      angles.push_back(Swing().RotateAngle());
    }
    return angles;
  }

  bool m_opened = false;
  Ref<Node> m_camera;
};

TEST_F(RoomGuide, FliesAndComesBackThenTellsTheHostWhereTheCalendarAndTheLastFrameStand) {
  Enter(true);
  // Taken before the flight begins, as the pose it has to come back to.
  const Pose start = CameraPose();
  AwaitCall(START);
  const double startedAt = Time::Now();
  Step();
  EXPECT_FALSE(Swing().IsRotateEnabled()) << "locked from the start, whatever the swing's first frame does";

  bool moved = false;
  float widest = 0;
  // The condition runs once for each step, so it also samples the flight: the farthest way to the
  // side, and that the swing is locked throughout.
  StepUntil([&] {
    moved = moved || glm::distance(CameraNode().Position(), start.position) > 1;
    widest = std::max(widest, std::abs(CameraNode().Position().x - start.position.x));
    EXPECT_FALSE(Swing().IsRotateEnabled());
    return !Calls(FINISH).empty();
  });
  // The end can only be seen at a frame, so it may come up to 1/30 s late; 1.2/30 allows 0.04 s.
  EXPECT_NEAR(Time::Now() - startedAt, RoomSceneGuide::FLIGHT_SECONDS, A_FRAME);
  EXPECT_TRUE(moved);
  EXPECT_NEAR(widest, RoomSceneGuide::SIDE_STEP, 0.1f) << "to either side";
  ExpectAt(start);

  const RoomSceneBridge::GuideFinishParams points = Finished();
  for (const float share :
       {points.positionFirstX, points.positionFirstY, points.positionSecondX, points.positionSecondY}) {
    EXPECT_GT(share, 0);
    EXPECT_LT(share, 1);
  }
  EXPECT_LT(points.positionFirstY, points.positionSecondY) << "the calendar hangs above the frames, from the top";
  EXPECT_EQ(Calls(START).size(), 1u);

  // With an unlock after 4 s, this looks at 3.8 s and the next check at 4.1 s.
  Wait(RoomSceneGuide::UNLOCK_SECONDS - 0.2f);
  EXPECT_FALSE(Swing().IsRotateEnabled());
  Wait(0.3f);
  EXPECT_TRUE(Swing().IsRotateEnabled()) << "4 s after cameraFinish";
  EXPECT_EQ(Calls(FINISH).size(), 1u);
}

TEST_F(RoomGuide, TheHostsGuideFinishLetsTheSwingGoAtOnceBeforeOrAfterTheFlightEnds) {
  Enter(true);
  AwaitCall(FINISH);
  Wait(1);
  Invoke("RoomSceneBridge.GuideFinish");
  EXPECT_TRUE(Swing().IsRotateEnabled());
  EXPECT_FALSE(Guide().IsUnlockPending());
  // The swing is already free, so its state could not show a second unlock. The number of log
  // lines can.
  const size_t switches = Logged("SetEnableRotate").size();
  Wait(RoomSceneGuide::UNLOCK_SECONDS);
  EXPECT_EQ(Logged("SetEnableRotate").size(), switches) << "the 4-s unlock never fires";

  // A second room brings a fresh flight, this time interrupted by the host before it ends.
  Enter(true, 1002);
  AwaitCall(START);
  Wait(1.5f);
  Invoke("RoomSceneBridge.GuideFinish");
  EXPECT_TRUE(Swing().IsRotateEnabled()) << "while the camera still flies";
  EXPECT_TRUE(Guide().IsFlying());
}

TEST_F(RoomGuide, WithoutTheGuideTheHostHearsNothingAndTheSwingIsFreeFromItsFirstFrame) {
  Enter(false);
  Step();
  EXPECT_TRUE(Swing().IsRotateEnabled());
  EXPECT_TRUE(Gyroscope::IsEnabled());
  // Longer than a whole flight, so one that had started would have been reported as finished.
  Wait(4);
  EXPECT_TRUE(Calls(START).empty());
  EXPECT_TRUE(Calls(FINISH).empty());
}

TEST_F(RoomGuide, ASecondFlightCancelsWhatTheFirstLeftPending) {
  Enter(true);
  AwaitCall(START);
  Wait(1.5f);
  // From wherever the first flight has taken it, the second flies out and back to the same place.
  Guide().PlayCameraAnimation();
  // Read before the next frame, so this is still the place where the second flight starts.
  const Pose midFlight = CameraPose();
  const double secondAt = Time::Now();
  StepUntil([&] { return !Calls(FINISH).empty(); });
  // Had the first flight gone on, its end would come 1.6 s after the second began, since 1.5 of
  // its 3.1 s were over.
  EXPECT_NEAR(Time::Now() - secondAt, RoomSceneGuide::FLIGHT_SECONDS, A_FRAME) << "not 3.1 s after the first";
  ExpectAt(midFlight);
  EXPECT_EQ(Calls(START).size(), 2u);

  // A flight started in the wait for the unlock cancels that too.
  Guide().PlayCameraAnimation();
  Wait(RoomSceneGuide::UNLOCK_SECONDS);
  // The second flight's unlock would be due by now. The third has landed after 3.1 s, and its own
  // unlock comes at about 7.1 s.
  EXPECT_FALSE(Swing().IsRotateEnabled()) << "still flying, or waiting for its own unlock";
  StepUntil([&] { return Calls(FINISH).size() == 2; });
  Wait(RoomSceneGuide::UNLOCK_SECONDS + 0.1f);
  EXPECT_EQ(Calls(FINISH).size(), 2u);
  EXPECT_TRUE(Swing().IsRotateEnabled());
}

// However short, a scene over the room holds the flight where it stands, as it holds every tween of the room's, and
// the flight goes on once the room is back: "cameraFinish" comes as much later as the cover lasted.
TEST_F(RoomGuide, AFlightThatASceneCoversHoldsWhereItStandsAndGoesOnWhenTheRoomIsBack) {
  // One cover without any wait, and one of 4.1 s that outlasts the whole flight.
  for (const float covered : {0.0f, RoomSceneGuide::FLIGHT_SECONDS + 1}) {
    SCOPED_TRACE(covered);
    Enter(true);
    const Pose start = CameraPose();
    AwaitCall(START);
    Wait(1.4f);
    // Calls of the earlier round are still in the list, so the end is recognised by growth and not
    // by a fixed number.
    const size_t finishes = Calls(FINISH).size();
    const double from = Time::Now();
    OpenScene("AvatarShotScene");
    const Pose held = CameraPose();
    EXPECT_GT(glm::distance(held.position, start.position), 1) << "not put back";
    Wait(covered);
    ExpectAt(held);
    // Measured rather than taken from the loop, because opening the other scene may take frames of
    // its own.
    const double cover = Time::Now() - from;
    CloseScene("AvatarShotScene");
    EXPECT_THAT(Calls(FINISH), testing::SizeIs(finishes)) << "the flight goes on";
    EXPECT_GT(glm::distance(CameraPose().position, held.position), 1e-3f);

    StepUntil([&] { return Calls(FINISH).size() > finishes; }, "cameraFinish");
    // Of 3.1 s, 1.4 had passed, so 1.7 s remain on top of the cover. With a cover of 4.1 s the end
    // comes after about 5.8 s. Three frames of slack allow for opening and closing the scene.
    EXPECT_NEAR(Time::Now() - from, RoomSceneGuide::FLIGHT_SECONDS - 1.4 + cover, 3 * A_FRAME);
    const RoomSceneBridge::GuideFinishParams points = Finished();
    EXPECT_GT(points.positionFirstX, 0) << "the points of the room's normal view";
    EXPECT_GT(points.positionSecondY, 0);
    ExpectAt(start);
    EXPECT_FALSE(Swing().IsRotateEnabled());
    Wait(RoomSceneGuide::UNLOCK_SECONDS + 0.1f);
    EXPECT_TRUE(Swing().IsRotateEnabled());
  }
}

TEST_F(RoomGuide, ASwingLetGoWhileTheRoomIsHiddenLeavesThePhonesSensorOffUntilTheRoomIsBack) {
  Enter(true);
  AwaitCall(FINISH);
  // Kept from here on, because the room cannot be found while it is covered.
  const Ref<RoomSceneGuide> guide = TheRoom()->Guide();
  OpenScene("AvatarShotScene");
  EXPECT_FALSE(Gyroscope::IsEnabled());
  Wait(RoomSceneGuide::UNLOCK_SECONDS + 0.1f);
  // The unlock has run although the room is hidden, so the sensor below is off in spite of it and
  // not for want of it.
  EXPECT_FALSE(guide->IsUnlockPending());
  EXPECT_FALSE(Gyroscope::IsEnabled()) << "the 4-s unlock, while nobody sees the room";
  Invoke("RoomSceneBridge.GuideFinish");
  EXPECT_FALSE(Gyroscope::IsEnabled()) << "the host's guide ending, while nobody sees the room";

  CloseScene("AvatarShotScene");
  ASSERT_EQ(Call("RoomSceneBridge.ReActiveRoomScene"), "True");
  EXPECT_TRUE(Swing().IsRotateEnabled());
  EXPECT_TRUE(Gyroscope::IsEnabled());
}

TEST_F(RoomGuide, PointsOffTheScreenAreKeptAtItsEdgeAndARoomWithoutFramesSendsZero) {
  Enter(true);
  // The points are worked out when the flight ends, so changes made after its start still count.
  AwaitCall(START);
  RoomSceneConfigV2& config = *TheRoom()->Config();
  // Left of the view, which looks along -z, and above it.
  config.TimeObj->SetPosition(config.TimeObj->Position() + Vec3(20, 20, 0));
  config.PicList.clear();
  AwaitCall(FINISH);
  const RoomSceneBridge::GuideFinishParams points = Finished();
  // Points beyond the edge are cut to 0 instead of being sent as negative shares.
  EXPECT_EQ(points.positionFirstX, 0);
  EXPECT_EQ(points.positionFirstY, 0);
  EXPECT_EQ(points.positionSecondX, 0);
  EXPECT_EQ(points.positionSecondY, 0);
}

TEST_F(RoomGuide, DebugMarkersStandWhereThePointsWereTakenAndCatchNothing) {
  Enter(true);
  Invoke("RoomSceneBridge.EnableGuideDebug", {true});
  AwaitCall(FINISH);
  const Ref<Node> marker = Scenes::FindNode("GuideDebugTime");
  ASSERT_TRUE(marker);
  // The point is taken 0.4 above the position of the calendar's node, and the marker shows that
  // spot.
  EXPECT_LT(glm::distance(marker->Position(), TheRoom()->Config()->TimeObj->Position() + Vec3(0, 0.4f, 0)), 1e-4f);
  // With a collider the marker would catch the finger before the room does.
  EXPECT_FALSE(marker->GetComponent<Collider>());
  EXPECT_TRUE(Scenes::FindNode("GuideDebugPic"));
}

// The swing

TEST_F(RoomGuide, ADragSwingsByHalvingStepsOrByTwoDegreesAFrameAndNeverPastThirty) {
  Enter(false);
  Step();
  const struct {
    float pixels;
    std::vector<float> angles;
  } drags[] = {
      // To the left, which turns the view by a positive angle.
      {-90, {1.5f, 2.25f, 2.625f, 2.8125f}},
      {-300, {2, 4, 6, 8, 9, 9.5f, 9.75f}},
      {150, {-2, -3.5f, -4.25f, -4.625f}},
  };
  for (const auto& drag : drags) {
    SCOPED_TRACE(drag.pixels);
    // Lets the drag before come to rest, because the angles are measured from where it left the
    // view.
    Wait(1);
    const float from = Swing().RotateAngle();
    DragBy(drag.pixels);
    const std::vector<float> angles = Angles(static_cast<int>(drag.angles.size()));
    for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i] - from, drag.angles[i], 1e-4f) << i;
  }

  // At 28 of 30, a drag worth 5 is cut to 2.
  Wait(2);
  // Asks for just the degrees missing to 28. The drags above add up to 3 + 10 - 5 = 8, so this is
  // one of 600 pixels for the other 20.
  DragBy(-30 * (28 - Swing().RotateAngle()));
  Wait(2);
  ASSERT_NEAR(Swing().RotateAngle(), 28, 1e-3f);
  Swing().Dragging(Moved(-150));
  // Checked before any frame runs: the limit already cuts the pending angle, not only the turning.
  EXPECT_NEAR(Swing().PendingAngle(), 2, 1e-3f);
  Swing().EndDrag({});
  float widest = 0;
  for (const float angle : Angles(60)) widest = std::max(widest, angle);
  EXPECT_LE(widest, 30);
  EXPECT_NEAR(widest, 30, 1e-3f);
}

TEST_F(RoomGuide, AFingerOnTheRoomSwingsItThroughTheRelaysAndTheFarQuad) {
  Enter(false);
  Wait(3.5f);
  const Ref<Node> quad = CameraNode().Find(RoomScene::m_RoomSceneDragQuad);
  ASSERT_TRUE(quad);
  EXPECT_FALSE(quad->GetComponent<Renderer>()) << "a collider only";
  EXPECT_TRUE(quad->GetComponent<RoomSceneDragEvent>());

  // Over an avatar, and over the sky, where only the quad is.
  for (const Standin::Point from : {Standin::Point{560, 900}, Standin::Point{375, 80}}) {
    SCOPED_TRACE(from.y);
    const float before = Swing().RotateAngle();
    Drag(from, Standin::Point{from.x - 240, from.y});
    Wait(1);
    // 240 pixels at 30 to the degree.
    EXPECT_NEAR(Swing().RotateAngle() - before, 8, 0.5f) << "240 pixels to the left";
    Drag(Standin::Point{from.x - 240, from.y}, from);
    Wait(1);
    EXPECT_NEAR(Swing().RotateAngle(), before, 0.5f);
  }
}

TEST_F(RoomGuide, WhereTheTopCornersLookPastTheWallsTheLimitComesDownButNotBelowTwentyFive) {
  Enter(false);
  Step();
  // Without the side walls the upper corners of the view look past the room, which is what lowers
  // the limit.
  for (const char* wall : {"WallLeft", "WallRight"}) Scenes::FindNode(wall)->SetActive(false);
  // Asks for 40 degrees, more than even the full limit of 30 allows.
  DragBy(-30 * 40);
  Wait(2);
  EXPECT_LT(Swing().MaxRotateAngle(), RoomSceneRotate::MAX_ROTATE_ANGLE);
  EXPECT_GE(Swing().MaxRotateAngle(), RoomSceneRotate::StartBorderCheckAngle);
  EXPECT_LE(Swing().RotateAngle(), Swing().MaxRotateAngle());
  EXPECT_GE(Swing().RotateAngle(), RoomSceneRotate::StartBorderCheckAngle);
  EXPECT_FALSE(Logged("RotateCamera but exceed the scene").empty());
}

TEST_F(RoomGuide, TheTiltOfThePhoneSwingsTheViewAndAStillPhoneLeavesIt) {
  Enter(false);
  Wait(1);
  Tilt({0, 0.5f, 0}, 0.5f);
  const float tilted = Swing().RotateAngle();
  // Half a second is 15 frames, which makes 7.5 degrees. The tolerance is a little more than one
  // frame's share.
  EXPECT_NEAR(tilted, 0.5f * 15, 0.6f) << "half a degree a frame for half a second";
  Wait(1);
  // Compared exactly: a phone at rest must not let the view drift at all.
  EXPECT_EQ(Swing().RotateAngle(), tilted);
  Tilt({0, -4, 0}, 1);
  // Thirty frames of 4 degrees would be 120, so the view must stop exactly at the limit on the
  // other side.
  EXPECT_EQ(Swing().RotateAngle(), -RoomSceneRotate::MAX_ROTATE_ANGLE);
}

TEST_F(RoomGuide, ALockedSwingKeepsDragsPendingAndIgnoresThePhone) {
  Enter(false);
  Step();
  Swing().SetEnableRotate(false);
  EXPECT_FALSE(Gyroscope::IsEnabled());
  Tilt({0, 1, 0}, 0.5f);
  DragBy(-90);
  Wait(1);
  EXPECT_EQ(Swing().RotateAngle(), 0);
  // 90 pixels are worth 3 degrees. The tilt before them has added nothing, so it is dropped and
  // not saved up like the drag.
  EXPECT_EQ(Swing().PendingAngle(), 3);
  Swing().SetEnableRotate(true);
  Wait(1);
  EXPECT_NEAR(Swing().RotateAngle(), 3, 1e-3f) << "what was pending";
}

}  // namespace
}  // namespace Kivo
