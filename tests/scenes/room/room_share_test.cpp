// The room's share cards, as the host asks for them and receives them.
#include <filesystem>

#include "engine/core/device.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "kit/snapshot/shot_cameras.h"
#include "scenes/room/room_records.h"
#include "scenes/room/room_scene.h"
#include "scenes/room/room_scene_shot_manage.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

namespace fs = std::filesystem;

constexpr char LINK[] = "https://kivo.example/home/invite?id=7";
constexpr char GENERATE[] = "QRCode.generate";

// Enters a room through the bridge, asks for its cards and compares the written pictures. Open
// comes before any call to the bridge, and Enter before a share that is to yield pictures.
class RoomShare : public Standin::HostTest {
protected:
  void Open() {
    Start();
    OpenScene("RoomLoadingScene");
  }

  // The wait gives the avatars time to be placed, so that they stand in the first picture.
  void Enter() {
    ASSERT_EQ(Call("RoomSceneBridge.EnterRoom", {int64_t{10001}, int64_t{20002}, int64_t{7}, 1001, false}), "True");
    Wait(3.5f);
  }

  ShareRoomCallbackData Share(const std::string& link = LINK, const std::string& title = "我们的小窝") {
    return FromJson<ShareRoomCallbackData>(Call("RoomSceneBridge.GetShareCardFromVelmor", {link, title}));
  }

  static Ref<RoomScene> TheRoom() { return Scenes::FindComponent<RoomScene>(); }

  // A missing file makes value() throw, which fails the test here instead of comparing an empty
  // picture.
  static Image Card(const std::string& path) { return DecodeImage(ReadFile(path).value()); }

  /// The share of pixels in the card's picture that differ between two cards.
  static double PhotoDifference(const Image& a, const Image& b) {
    // Samples every fourth pixel each way from 100 to 799, 175 * 175 = 30625 in all. Both images
    // are indexed with the width of the first, so they must have the same size and reach 800
    // pixels either way.
    int differing = 0, all = 0;
    for (int y = 100; y < 800; y += 4) {
      for (int x = 100; x < 800; x += 4) {
        const size_t at = (static_cast<size_t>(y) * a.width + x) * 4;
        ++all;
        // Sums the differences in red and green; up to 24 passes as noise of drawing, such as
        // slightly different edges.
        if (std::abs(a.pixels[at] - b.pixels[at]) + std::abs(a.pixels[at + 1] - b.pixels[at + 1]) > 24) ++differing;
      }
    }
    return static_cast<double>(differing) / all;
  }
};

// Without a room the host still gets an answer it can read, with empty paths, and no file is left
// in the data folder.
TEST_F(RoomShare, BeforeARoomBothPathsAreEmptyAndNoCodeIsAskedFor) {
  Open();
  const ShareRoomCallbackData cards = Share();
  EXPECT_EQ(cards.shareCardWithInfo, "");
  EXPECT_EQ(cards.shareCardWithoutInfo, "");
  EXPECT_TRUE(Calls(GENERATE).empty());
  EXPECT_FALSE(fs::exists(fs::path(Device::Current().dataPath) / RoomScene::SHARE_CARD_WITH_INFO));
}

TEST_F(RoomShare, TwoCardsInsideTheDataFolderTheSecondWithoutThePairAndEveryLayerRestored) {
  Open();
  Enter();
  RoomSceneConfigV2& config = *TheRoom()->Config();
  // Noted before the shot, which moves the pair to a layer of its own for the picture; the checks
  // after it compare against this.
  const int roleLayer = TheRoom()->LeftRole()->GetNode().Layer();
  const Ref<Node> bubble = config.LeftRolePos->FindInSubtree("RoomRoleBubble");

  const ShareRoomCallbackData cards = Share();
  const fs::path data = Device::Current().dataPath;
  EXPECT_EQ(fs::path(cards.shareCardWithInfo), data / "RoomShareCardWithInfo.png");
  EXPECT_EQ(fs::path(cards.shareCardWithoutInfo), data / "RoomShareCardWithoutInfo.png");
  const Image withPair = Card(cards.shareCardWithInfo);
  const Image withoutPair = Card(cards.shareCardWithoutInfo);
  for (const Image* card : {&withPair, &withoutPair}) {
    EXPECT_EQ(card->width, RoomSceneShotManage::CARD_WIDTH);
    EXPECT_EQ(card->height, RoomSceneShotManage::CARD_HEIGHT);
    // Byte 3 is the alpha of the top left pixel.
    EXPECT_EQ(card->pixels[3], 0) << "a card with round corners leaves its own corners clear";
  }
  EXPECT_GT(PhotoDifference(withPair, withoutPair), 0.05) << "the pair stands in the first picture only";
  EXPECT_THAT(ArgumentsOf(GENERATE), testing::Each(testing::HasSubstr(LINK)));
  // One code for each of the two cards.
  EXPECT_EQ(Calls(GENERATE).size(), 2u);

  EXPECT_EQ(TheRoom()->LeftRole()->GetNode().Layer(), roleLayer);
  // Were the role on the shot's layer from the start, the check above would pass even if nothing
  // were restored.
  EXPECT_NE(roleLayer, Layers::Find(ROLE_LAYER));
  if (bubble) EXPECT_EQ(bubble->Layer(), Layers::Find(RoomScene::BUBBLE_LAYER));
  EXPECT_FALSE(Scenes::FindNode("RoomShareShotCamera")) << "the shot's camera is gone";
  EXPECT_FALSE(Scenes::FindNode("ShotShareCardAndSave")) << "and so is the card's layout";

  // The same again replaces the files, and an empty link leaves the card's code as it was: none.
  const ShareRoomCallbackData again = Share("", "");
  EXPECT_EQ(again.shareCardWithInfo, cards.shareCardWithInfo);
  EXPECT_EQ(Calls(GENERATE).size(), 2u);
}

TEST_F(RoomShare, TheRoomIsTakenFromWhereItsCameraStoodAtTheSetUpWhereverItHasSwungSince) {
  Open();
  Enter();
  const Image still = Card(Share().shareCardWithoutInfo);
  Node& camera = TheRoom()->RoomSceneCamera()->GetNode();
  // Swings the camera 20 degrees about the vertical through the origin, as a drag by the user
  // would. The share must not follow it, since it uses the pose stored at the set-up.
  camera.TurnAbout(Vec3(0), Vec3(0, 1, 0), 20);
  const Image swung = Card(Share().shareCardWithoutInfo);
  EXPECT_LT(PhotoDifference(still, swung), 0.01);

  // The counter-check: once the swung pose is stored, the same measure does report a difference,
  // so the small value above is not blindness to the camera.
  RoomSceneShotManage::Instance().SetCameraTransform(camera.Position(), camera.Rotation());
  EXPECT_GT(PhotoDifference(still, Card(Share().shareCardWithoutInfo)), 0.05) << "from the swung pose, it differs";
}

// Upright, the side is the width and y is a quarter of the spare height: (2340 - 1080) / 4 = 315
// and (1334 - 750) / 4 = 146. On a wide screen the side is the height and x centres it: (2340 -
// 1080) / 2 = 630.
TEST_F(RoomShare, TheSquareIsAQuarterOfTheSpareHeightUpOrOnAWideScreenAsHighAsItAndCentred) {
  using Square = RoomSceneShotManage::Square;
  const struct {
    int width, height;
    Square square;
  } screens[] = {
      {1080, 2340, {.x = 0, .y = 315, .side = 1080}},
      {750, 1334, {.x = 0, .y = 146, .side = 750}},
      {800, 800, {.x = 0, .y = 0, .side = 800}},
      {2340, 1080, {.x = 630, .y = 0, .side = 1080}},
  };
  for (const auto& screen : screens) {
    EXPECT_EQ(RoomSceneShotManage::ShotSquare(screen.width, screen.height), screen.square) << screen.width;
  }
}

TEST_F(RoomShare, AWideScreenGetsAWholeSquareAndBadInputNoPicture) {
  // The screen's size is read when the host starts, so it has to be set before Open.
  options.width = 1334;
  options.height = 750;
  Open();
  Enter();
  RoomSceneShotManage& shots = RoomSceneShotManage::Instance();
  const Ref<Camera> camera = TheRoom()->RoomSceneCamera();
  const std::shared_ptr<Texture> picture = shots.ShotTexture2D(nullptr, nullptr, {552, 554}, camera, false, ROLE_LAYER);
  ASSERT_TRUE(picture);
  const Screen& screen = Screen::Current();
  // Makes sure that the wide case is really the one under test. The picture then has the screen's
  // height as its side, not the 552 by 554 asked for.
  ASSERT_GT(screen.Width(), screen.Height());
  EXPECT_EQ(picture->Width(), screen.Height());
  EXPECT_EQ(picture->Height(), screen.Height());

  // A size needs exactly two positive numbers. Each of these five breaks that in another way and
  // logs one line.
  for (const std::vector<int>& size : {std::vector<int>{}, {552}, {0, 554}, {552, -1}, {1, 2, 3}}) {
    EXPECT_FALSE(shots.ShotTexture2D(nullptr, nullptr, size, camera, false, ROLE_LAYER)) << size.size();
  }
  EXPECT_EQ(Logged("Shot. input param error.").size(), 5u);
}

TEST_F(RoomShare, ACardThatCannotBeWrittenIsLoggedAndAnsweredFalse) {
  Open();
  Enter();
  // A folder already stands where the file should go, so the write fails whatever rights the test
  // runs with.
  const fs::path folder = fs::path(Device::Current().dataPath) / "taken";
  fs::create_directories(folder);
  const std::shared_ptr<Texture> picture = std::make_shared<Texture>(8, 8);
  EXPECT_FALSE(RoomSceneShotManage::Instance().SaveShareCardTexture(folder.string(), "t", LINK, picture));
  EXPECT_FALSE(Logged("Shot. save exception: ").empty());
  // The failed save must not clear away what was in its place.
  EXPECT_TRUE(fs::is_directory(folder));
}

}  // namespace
}  // namespace Kivo
