/*
 * Dresses an avatar, photographs it through GRoleShotManager and judges the pictures by their
 * alpha: how far the avatar stays from the sides, and how many pixels are solid or soft. Most
 * tests go through Picture, which shoots to a texture, while those about files call Shot and read
 * the result back. Tests that count live objects first call Shots, so that whatever the manager
 * creates for itself is already in the count.
 */
#include <filesystem>

#include "avatar/assets/display_poses.h"
#include "engine/core/device.h"
#include "engine/io/files.h"
#include "engine/render/graphics.h"
#include "kit/outline/outline_feature.h"
#include "kit/snapshot/grole_shot_manager.h"
#include "kit/snapshot/share_picture.h"
#include "standin/art/manifest/manifest.h"
#include "tests/avatar/model/animation/motion_test.h"

namespace Kivo {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr uint64_t FRIEND = 20002;
constexpr int CAP = 9038, TWIN_TAILS = 9043;

/// What a picture shows, judged by its alpha.
struct Coverage {
  /// The empty pixels at each side.
  int left, right, top, bottom;
  int solid = 0;
  int soft = 0;

  // The margins start at the full width and height and shrink with each pixel that isn't empty. In
  // a picture 100 wide, drawn columns 10 to 79 give left 10 and right 100 - 1 - 79 = 20. A blank
  // picture keeps the full size as its margins, so the margins alone don't prove that something
  // was drawn.
  explicit Coverage(const Image& image) : left(image.width), right(left), top(image.height), bottom(top) {
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const uint8_t alpha = image.pixels[(y * image.width + x) * 4 + 3];
        if (alpha == 0) continue;
        ++(alpha == 255 ? solid : soft);
        left = std::min(left, x);
        right = std::min(right, image.width - 1 - x);
        top = std::min(top, y);
        bottom = std::min(bottom, image.height - 1 - y);
      }
    }
  }

  // Zero means that the avatar touches a side and may be cut off.
  int Margin() const { return std::min({left, right, top, bottom}); }
};

class Snapshots : public MotionTest {
protected:
  void StartDressed(uint64_t user = FRIEND) {
    StartOnStage();
    role = GRoleManager::Instance().CreateGRoleByUin(user);
    // A shot before the clothes have loaded would show an unfinished avatar, and comparisons
    // between pictures would depend on timing.
    AwaitDressed(role);
    file = Device::Current().dataPath + "/shot.png";
  }

  static GRoleShotManager& Shots() { return GRoleShotManager::Instance(); }
  static Image Read(const std::string& path) { return DecodeImage(ReadFile(path).value()); }

  Image Picture(const std::vector<int>& size, const char* cameraPath = ShotCameras::DEFAULT,
                const char* layer = ROLE_LAYER, float lift = 0) {
    const auto picture = Shots().ShotToTexture(role->GetNode(), size, true, cameraPath, layer, lift, false);
    if (picture) return picture->ToImage();
    // ASSERT macros return nothing and so can't be used in a function with a result. The failure
    // is recorded and an empty image handed back.
    ADD_FAILURE() << "the shot failed";
    return {};
  }

  Ref<GRole> role;
  std::string file;
};

TEST_F(Snapshots, ShowsTheAvatarAloneWithSoftEdgesOnNothing) {
  StartDressed();
  const Ref<GRole> bystander = Dressed(Model(Gender::Male));
  // Moved and turned, with another avatar close by, so the picture must follow the avatar and
  // leave its neighbour out.
  role->GetNode().SetPosition({3, 1, 2});
  role->GetNode().SetEuler({0, 90, 0});
  bystander->GetNode().SetPosition({2, 1, 2.5f});
  Shots();
  const size_t objects = ObjectTable::LiveCount();

  ASSERT_TRUE(Shots().Shot(role->GetNode(), file, {400, 660}, true, ShotCameras::AVATAR, ROLE_LAYER, 0, true));
  const Image picture = Read(file);
  const Coverage coverage(picture);
  EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(400, 660));
  EXPECT_GT(coverage.Margin(), 10);
  EXPECT_GT(coverage.solid, 30000);
  EXPECT_GT(coverage.soft, 500);
  EXPECT_EQ(picture.pixels, Picture({400, 660}, ShotCameras::AVATAR).pixels) << "a texture shows the same";
  // The shot may move the avatar to another layer only for as long as it takes.
  EXPECT_EQ(role->m_avatar->BoneRoot->Layer(), Layers::Find(ROLE_LAYER));
  // Neither shot leaves a camera, texture or other object behind.
  EXPECT_EQ(ObjectTable::LiveCount(), objects);
}

TEST_F(Snapshots, EveryCameraLeavesAMarginRoundEveryPose) {
  StartOnStage();
  // The narrowest picture that each camera takes, at a quarter of its size.
  const std::pair<const char*, std::vector<int>> cameras[] = {
      {ShotCameras::DEFAULT, {70, 128}}, {ShotCameras::AVATAR, {100, 165}}, {ShotCameras::OOTD, {91, 160}}};
  for (const Gender gender : {Gender::Male, Gender::Female}) {
    role = Dressed(Model(gender, {gender == Gender::Male ? CAP : TWIN_TAILS}));
    for (const Standin::Art::MotionRow& motion : Standin::Art::Motions()) {
      if (motion.gender != gender) continue;
      answers.clear();
      role->animator->PlayFillAnimation(motion.id, 0.9f, nullptr, Noting("posed"));
      AwaitAnswers(1);
      ASSERT_THAT(answers, ElementsAre("posed True")) << motion.id;
      for (const auto& [cameraPath, size] : cameras) {
        // Two pixels at a quarter of the size are about eight in the full picture.
        EXPECT_GE(Coverage(Picture(size, cameraPath)).Margin(), 2) << motion.id << " through " << cameraPath;
      }
    }
    role->Destroy();
  }
}

TEST_F(Snapshots, TheCameraCanBeRaisedOrPlacedForOneShot) {
  StartDressed();
  const Image plain = Picture({100, 160});
  // A higher camera sees the avatar lower in the picture, which leaves more empty rows above it.
  EXPECT_GT(Coverage(Picture({100, 160}, ShotCameras::DEFAULT, ROLE_LAYER, 0.1f)).top, Coverage(plain).top + 5);
  // From much farther away the avatar covers less than a quarter of the pixels. The placement
  // holds for the next shot only, so the one after it equals the plain picture again.
  Shots().SetCameraTransform({0, 0.7f, -20}, {0, 0, 0});
  EXPECT_THAT(Coverage(Picture({100, 160})).solid,
              testing::AllOf(testing::Gt(0), testing::Lt(Coverage(plain).solid / 4)));
  EXPECT_EQ(Picture({100, 160}).pixels, plain.pixels);
}

TEST_F(Snapshots, AFailedShotSaysWhyAndLeavesTheOlderFile) {
  StartDressed();
  Resources::RegisterTemplate("NoCamera", [](Node&) {});
  const std::string folder = Device::Current().dataPath;
  // A folder under the picture's name can't be overwritten by a file, which makes the saving fail
  // after the picture has been taken.
  std::filesystem::create_directory(folder + "/taken.png");
  WriteFile(file, "older");
  Shots();
  const size_t objects = ObjectTable::LiveCount();

  // Each case names the log line it expects and changes only what is needed; fields left out keep
  // their valid defaults. The sides of 1 << 30 have a product of 2^60, which is 0 in 32 bits, so a
  // size check in plain int would take them for tiny. Two sides of MAX_SIDE are refused too, as
  // the area has a limit of its own.
  const struct {
    std::string logged;
    std::string path;
    std::vector<int> size{40, 66};
    std::string camera = ShotCameras::DEFAULT;
  } cases[] = {
      {"Shot. input param error.", ""},
      {"Shot. input param error.", file, {40}},
      {"Shot. input param error.", file, {40, 66, 1}},
      {"Shot. input param error.", file, {0, 66}},
      {"Shot. input param error.", file, {40, -1}},
      {"Shot. input param error.", file, {1 << 30, 1 << 30}},
      {"Shot. input param error.", file, {GRoleShotManager::MAX_SIDE, GRoleShotManager::MAX_SIDE}},
      {"Shot. cameraObj is null.", file, {40, 66}, "Role/Unheard"},
      {"Shot. camera is null.", file, {40, 66}, "NoCamera"},
      {"Shot. save exception: ", folder + "/missing/shot.png"},
      {"Shot. save exception: ", folder + "/taken.png"},
  };
  for (const auto& [logged, path, size, cameraPath] : cases) {
    // Several cases log the same line, so the count is compared with the one before the shot.
    const size_t before = Logged(logged).size();
    EXPECT_FALSE(Shots().Shot(role->GetNode(), path, size, true, cameraPath, ROLE_LAYER, 0, false)) << logged;
    EXPECT_THAT(Logged(logged), SizeIs(before + 1)) << logged;
  }
  EXPECT_FALSE(Shots().ShotToTexture(nullptr, {40, 66}, true, ShotCameras::DEFAULT, ROLE_LAYER, 0, false));
  EXPECT_EQ(ReadFile(file), "older");
  EXPECT_EQ(ObjectTable::LiveCount(), objects);
}

TEST_F(Snapshots, ABlankPictureIsRefusedOnlyOnRequest) {
  StartDressed();
  WriteFile(file, "older");
  const auto shootTheSky = [&](bool needCheckValid) {
    // Raising the camera by 50 leaves the avatar far below the view, and the picture comes out
    // blank.
    return Shots().Shot(role->GetNode(), file, {40, 66}, true, ShotCameras::DEFAULT, ROLE_LAYER, 50, needCheckValid);
  };
  EXPECT_FALSE(shootTheSky(true));
  EXPECT_EQ(ReadFile(file), "older");
  EXPECT_TRUE(shootTheSky(false));
  EXPECT_FALSE(GRoleShotManager::CheckIsValidlImage(Read(file)));
  // A single pixel with an alpha of 1 is enough to count as a picture.
  EXPECT_TRUE(GRoleShotManager::CheckIsValidlImage({1, 1, {0, 0, 0, 1}}));
}

TEST_F(Snapshots, TheOutlineLayerGetsAnOutlineOfTheWidthAskedFor) {
  StartDressed();
  const auto outline = std::make_shared<OutlineFeature>();
  outline->OutlineSettings = std::make_shared<OutlineStyle>(Color::White(), 8, Layers::Mask(ROLE_OUTLINE_LAYER));
  Graphics::AddFeature(outline);
  // Also taken with the feature on, but on the ordinary layer, so the difference in margins is the
  // outline alone.
  const Coverage plain(Picture({280, 510}));
  const Coverage outlined(Picture({280, 510}, ShotCameras::DEFAULT, ROLE_OUTLINE_LAYER));
  EXPECT_NEAR(plain.top - outlined.top, 8, 1);
  EXPECT_NEAR(plain.bottom - outlined.bottom, 8, 1);
}

TEST_F(Snapshots, TheSharePictureIsTakenInItsPoseAndAFailureGivesNoPath) {
  Publish(RoleUtils::GetAvatarShareAnimationId(Gender::Female), {});
  StartDressed();
  const std::string path = Device::Current().dataPath + "/roleShareShot.png";
  const auto save = [&] { RoleUtils::SaveAvatarSharePng(*role, [&](const auto& saved) { answers.push_back(saved); }); };
  save();
  AwaitAnswers(1);
  EXPECT_GE(Progress(role), 0.99f);
  // The share picture equals a shot through the avatar camera raised by the shoe offset. It is
  // compared while the avatar still holds the pose.
  EXPECT_EQ(Read(path).pixels, Picture({880, 880}, ShotCameras::AVATAR, ROLE_LAYER, role->GetShoeOffset()).pixels);

  std::filesystem::remove(path);
  // The folder blocks the path for the second picture, whose answer is then an empty path.
  std::filesystem::create_directory(path);
  save();
  // The first answer is still in the list, so the second one makes two.
  AwaitAnswers(2);
  EXPECT_THAT(answers, ElementsAre(path, ""));
}

}  // namespace
}  // namespace Kivo
