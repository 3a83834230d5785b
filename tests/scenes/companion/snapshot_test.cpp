/*
 * Asks the shot scene for pictures of avatars over the host's bridge and judges the files it
 * answers. Ask returns a request number and Await gives that request's answer: the path of a PNG
 * in the data folder, or the empty text when there is no picture. Requests are served one after
 * another, so the tests on overlapping, hiding and closing keep the numbers and look at the
 * answers later. Pictures are judged by their size, by the outline that Silhouette finds, or by
 * their Difference from another one.
 */
#include "avatar/assets/config_manager.h"
#include "engine/assets/format/bundle_writer.h"
#include "engine/io/files.h"
#include "scenes/companion/snapshot/avatar_shot_scene.h"
#include "standin/servers/avatar_server.h"
#include "tests/scenes/companion/companion_test.h"

namespace Kivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int MALE_POSE = 100135;
constexpr int FEMALE_POSE = 100134;
constexpr char ROOM_URL[] = "*/roomscene41001";
/// Below this two pictures are the same, but for swinging hair.
constexpr float ALIKE = 0.01f;

class Snapshot : public Standin::HostTest {
protected:
  void SetUp() override {
    Start();
    OpenScene("AvatarShotScene");
  }

  int AskShot(int64_t uid, int animationId = 0) { return Ask("AvatarShotBridge.ShotAvatar", {uid, animationId}); }
  std::string Shot(int64_t uid, int animationId = 0) { return Await(AskShot(uid, animationId)).text; }
  // The size is that of the plain shot it is compared with, 400 by 660, so Difference gets two
  // pictures of one size.
  int AskQrShot(int64_t uid) { return Ask("AvatarShotBridge.ShotAvatarWithCameraInQRCode", {uid, 400, 660}); }

  /// Steps until the room of a QR-code shot is the active scene.
  void AwaitRoom() {
    StepUntil([] { return Scenes::Active()->Name() != "AvatarShotScene"; }, "the room");
  }

  std::string PathOf(const std::string& name) const { return dataFolder.Path() / name; }
  // An unreadable file is decoded as empty bytes, so the optional is never dereferenced without a
  // value.
  static Image Picture(const std::string& path) { return DecodeImage(ReadFile(path).value_or("")); }
};

TEST_F(Snapshot, EachKindAnswersAFileThatShowsTheWholeAvatar) {
  struct Case {
    std::string method;
    Standin::Arguments arguments;
    // The animation id that the file name begins with: the one asked for, or, where the method
    // chooses, 100135 for user 0 and 100134 for FRIEND.
    std::string prefix;
    int width;
    int height;
  };
  const Case cases[] = {
      {"ShotAvatar", {0, 0}, "0", 400, 660},
      {"ShotAvatar", {0, MALE_POSE}, "100135", 400, 660},
      {"ShotAvatarWithCamera", {0, MALE_POSE, "", 300, 320}, "100135", 300, 320},
      {"ShotAvatarWithCameraAndGender", {0, MALE_POSE, FEMALE_POSE, "", 200, 330}, "100135", 200, 330},
      {"ShotAvatarWithCameraInQRCode", {0, 240, 360}, "100135", 240, 360},
      {"ShotAvatarWithCameraInQRCode", {FRIEND, 240, 360}, "100134", 240, 360},
      {"ShotAvatarWithCameraAndGender",
       {FRIEND, MALE_POSE, FEMALE_POSE, "Role/GRoleAvatarShotCamera", 256, 256},
       "100134",
       256,
       256},
  };
  for (const Case& shot : cases) {
    // The first case gives 0_ShotAvatar.png. No two cases share a name, so none can pass on a file
    // that another one wrote.
    const std::string name = shot.prefix + "_" + shot.method + ".png";
    SCOPED_TRACE(name);
    ASSERT_EQ(Call("AvatarShotBridge." + shot.method, shot.arguments), PathOf(name));
    const Image picture = Picture(PathOf(name));
    EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(shot.width, shot.height));
    EXPECT_TRUE(Silhouette(picture, 1).IsWhollyIn(picture));
    // For a picture 660 high the avatar has to be taller than 440.
    EXPECT_GT(Silhouette(picture).Height(), picture.height * 2 / 3);
  }
  EXPECT_TRUE(Silhouette(Screenshot(), 1).IsEmpty()) << "nothing of it reaches the screen";
}

TEST_F(Snapshot, ASizeBeyondAScreensOrACardsIsRefusedBeforeAnythingIsDrawn) {
  // The last size has only 40,970 pixels, fewer than the 264,000 of an ordinary 400 by 660 shot,
  // so it is refused for its long side and not for its area.
  for (const auto& [width, height] : {std::pair(8192, 4096), std::pair(4096, 4096), std::pair(4097, 10)}) {
    EXPECT_EQ(Call("AvatarShotBridge.ShotAvatarWithCamera", {0, MALE_POSE, "", width, height}), "")
        << width << " x " << height;
  }
  EXPECT_THAT(Logged("Shot. input param error."), SizeIs(3));
  EXPECT_THAT(Logged("render exception"), IsEmpty()) << "no target was made";
}

TEST_F(Snapshot, KeepsTheAvatarForTheSameUserButNotItsPose) {
  const Image idle = Picture(Shot(FRIEND));
  const Image posed = Picture(Shot(FRIEND, FEMALE_POSE));
  EXPECT_GT(Difference(idle, posed), 5 * ALIKE);
  EXPECT_LT(Difference(idle, Picture(Shot(FRIEND))), Difference(idle, posed) / 2);
  // Three shots of one user cost a single fetch, which shows that the avatar was kept between
  // them.
  EXPECT_THAT(Commands(GET_OTHER_AVATAR), SizeIs(1));

  Shot(0);
  // The shot of another user replaces the kept avatar: there is one, and it is now the man.
  ASSERT_THAT(Avatars(), SizeIs(1));
  EXPECT_EQ(Avatars()[0]->GetGender(), Gender::Male);
}

TEST_F(Snapshot, AnAnimationThatCannotBePlayedStillGivesAPicture) {
  EXPECT_EQ(Shot(FRIEND, -7), PathOf("-7_ShotAvatar.png"));
}

TEST_F(Snapshot, OverlappingCallsEachPhotographTheirOwnUser) {
  const Image woman = Picture(Shot(FRIEND, FEMALE_POSE));
  const Image man = Picture(Shot(USER, MALE_POSE));

  const int first = AskShot(FRIEND, FEMALE_POSE);
  const int second = AskShot(USER, MALE_POSE);
  EXPECT_LT(Difference(Picture(Await(first).text), woman), ALIKE);
  // The second request was made before the first had its answer. It is still open here, so the two
  // were not photographed together.
  EXPECT_THAT(Answers(second), IsEmpty());
  EXPECT_LT(Difference(Picture(Await(second).text), man), ALIKE);
  Wait(1);
  EXPECT_THAT(Answers(first), SizeIs(1));
}

// A shot asked for while another scene covers the shot scene is taken once that is in front again.
TEST_F(Snapshot, WaitsForItsSceneBehindACoverAndAnswersTheEmptyTextWithoutIt) {
  OpenScene("AiRobotScene");
  const int covered = AskShot(FRIEND);
  Wait(2);
  EXPECT_THAT(Answers(covered), IsEmpty());
  CloseScene("AiRobotScene");
  EXPECT_THAT(Await(covered).text, testing::EndsWith("0_ShotAvatar.png"));

  // Only the component goes and the scene stays loaded, so the bridge has to notice by itself that
  // nobody can take the shot.
  Scenes::FindComponent<AvatarShotScene>()->DestroyNow();
  const size_t asked = Commands(GET_OTHER_AVATAR).size();
  EXPECT_EQ(Shot(FRIEND), "");
  EXPECT_THAT(Logged("aioScene is null"), SizeIs(1));
  EXPECT_THAT(Commands(GET_OTHER_AVATAR), SizeIs(asked));
}

TEST_F(Snapshot, AnswersTheEmptyTextWhenNoFileIsWritten) {
  const std::string method = "AvatarShotBridge.ShotAvatarWithCamera";
  EXPECT_EQ(Call(method, {FRIEND, 0, "No/Camera", 100, 100}), "");
  EXPECT_EQ(Call(method, {FRIEND, 0, "", 0, 100}), "");
  // Two sides of 1,073,741,824 make 2^60 pixels, which a 32-bit product could not hold.
  EXPECT_EQ(Call(method, {FRIEND, 0, "", 1 << 30, 1 << 30}), "");
  // Seeding a file below this name makes a folder of it, and the picture cannot be written where a
  // folder stands.
  Seed("0_ShotAvatar.png/in the way", "");
  EXPECT_EQ(Shot(FRIEND), "");
  EXPECT_NE(Call(method, {FRIEND, 0, "", 100, 100}), "");
}

TEST_F(Snapshot, AnAvatarThatCannotBeFetchedIsDroppedAndTheNextCallRuns) {
  // The fault is spent on one command, so the second call, though for the same user, has to fetch
  // again and then succeeds.
  faults.Fail(GET_OTHER_AVATAR, 1);
  const int failing = AskShot(FRIEND);
  EXPECT_NE(Shot(FRIEND), "");
  EXPECT_THAT(Answers(failing), ElementsAre(testing::Field(&Standin::Answer::text, "")));
}

TEST_F(Snapshot, AnAvatarWhosePartsCannotBeLoadedIsDroppedEachTime) {
  Shot(FRIEND);
  faults.Fail("*/avatar9*");
  EXPECT_EQ(Shot(0), "");
  // By now the description, the face and the failure are all cached, so this one fails without any wait.
  EXPECT_EQ(Shot(0), "");
  Step();
  EXPECT_THAT(Avatars(), IsEmpty());
}

using SnapshotsOfTwoRuns = Standin::HostTest;

TEST_F(SnapshotsOfTwoRuns, APartThatCannotServeFailsTheShotAndIsDownloadedAfreshByTheNextRun) {
  const auto shoot = [this] {
    OpenScene("AvatarShotScene");
    return Await(Ask("AvatarShotBridge.ShotAvatar", {FRIEND, 0})).text;
  };
  EarlierRun([&] {
    Start();
    Tolerate();
    // A sound bundle, whose one node is no part.
    const BundleData noPart{.assets = {{AssetKind::Template, 0}}, .nodes = {{.name = "NoPart"}}};
    const int partId = servers.avatars->AvatarOf(FRIEND).dresses(0).part_id();
    // GetAvatarUrl gives a whole URL; cutting off the server's own address leaves the path under
    // which Publish stores the bundle.
    servers.cdn.Publish(GConfigManager::Instance().GetAvatarUrl(partId).substr(servers.cdn.Url().size()),
                        WriteBundle(noPart));
    EXPECT_EQ(shoot(), "");
    EXPECT_THAT(Logged(Format("part {0} cannot serve, and is dropped from the cache", partId)), SizeIs(1));
  });
  Start();
  // Only a fresh download gives a picture here. Had the useless bundle stayed in the cache, this
  // run would load it again and fail like the earlier one.
  EXPECT_NE(shoot(), "");
}

TEST_F(Snapshot, CallsEndWhenTheSceneIsHiddenOrClosedUnderThem) {
  faults.Hold(GET_OTHER_AVATAR);
  const int hidden = AskShot(FRIEND);
  OpenScene("AiRobotScene");
  // Hiding ends a shot that is already running, whereas one asked for behind a cover waits until
  // the scene is in front again.
  EXPECT_EQ(Await(hidden).text, "");
  CloseScene("AiRobotScene");

  const int closed = AskShot(FRIEND);
  const int queued = AskShot(USER);
  CloseScene("AvatarShotScene");
  EXPECT_EQ(Await(closed).text, "");
  EXPECT_EQ(Await(queued).text, "");

  faults.Restore();
  OpenScene("AvatarShotScene");
  EXPECT_NE(Shot(FRIEND), "");
}

TEST_F(Snapshot, TheRoomLightsAQrCodeShotAndNoOther) {
  // A scene that was opened later lies hidden behind this one, and must not take over from the room.
  OpenScene("AiRobotScene");
  OpenScene("AvatarShotScene");
  // The user, pose and size are those of the QR-code shot, so a large difference between the two
  // comes from the room.
  const auto askPlainShot = [this] {
    return Ask("AvatarShotBridge.ShotAvatarWithCamera",
               {FRIEND, FEMALE_POSE, "DoubleNest/RoomQRCodeShotCamera", 400, 660});
  };
  const Image before = Picture(Await(askPlainShot()).text);

  const int inRoom = AskQrShot(FRIEND);
  AwaitRoom();
  // Asked for while the room is active, this shot must still look like the one before it, so the
  // room's light has to be gone by its turn.
  const int meanwhile = askPlainShot();
  EXPECT_GT(Difference(Picture(Await(inRoom).text), before), 3 * ALIKE);
  EXPECT_LT(Difference(Picture(Await(meanwhile).text), before), ALIKE);

  // The two scenes opened here and the one the module starts with; the room has been unloaded.
  EXPECT_THAT(Scenes::All(), SizeIs(3));
  const auto scene = Scenes::FindComponent<AvatarShotScene>();
  EXPECT_TRUE(scene->mainLight->IsEnabled() && scene->volume->IsEnabled());
}

TEST_F(Snapshot, ASceneThatIsOpenedDuringAQrCodeShotStaysActive) {
  // This is the pose that a QR-code shot of FRIEND plays, so holding it keeps the shot waiting
  // inside the room.
  faults.Hold("*/animation100134");
  const int shot = AskQrShot(FRIEND);
  AwaitRoom();
  OpenScene("AiRobotScene");
  EXPECT_EQ(Await(shot).text, "");
  EXPECT_EQ(Scenes::Active()->Name(), "AiRobotScene");
  EXPECT_THAT(Scenes::All(), SizeIs(3));
}

TEST_F(Snapshot, ClosingTheSceneDuringAQrCodeShotUnloadsTheRoom) {
  faults.Hold("*/animation100134");
  const int shot = AskQrShot(FRIEND);
  AwaitRoom();
  CloseScene("AvatarShotScene");
  EXPECT_EQ(Await(shot).text, "");
  EXPECT_THAT(Scenes::All(), SizeIs(1));
}

TEST_F(Snapshot, ARoomThatCannotBeHadEndsTheShot) {
  faults.Fail(ROOM_URL);
  EXPECT_EQ(Await(AskQrShot(FRIEND)).text, "");
  // The download is tried 20 times before the shot gives up.
  EXPECT_THAT(Downloads(ROOM_URL), SizeIs(20));
  EXPECT_THAT(Scenes::All(), SizeIs(2));
  EXPECT_NE(Shot(FRIEND), "");
}

}  // namespace
}  // namespace Kivo
