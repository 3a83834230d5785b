// The companion views on a machine where EGL finds no driver: what needs a picture refuses, and the host's log is told
// what to install. Each test runs the module in a child process, since EGL looks for its drivers once in a process.
#include "engine/render/camera.h"
#include "scenes/companion/robot/avatar_shot_for_ai_robot.h"
#include "tests/scenes/companion/companion_test.h"

namespace Kivo {
namespace {

using testing::SizeIs;

class WithoutDrawing : public Standin::HostTest {
protected:
  void StartWithoutDrawing() {
    setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nowhere.json", 1);
    Start();
  }

  /// The module's error lines that say what drawing needs.
  size_t Refusals() { return std::ranges::count(Logged("install libegl-mesa0"), 'e', &Standin::LogLine::level); }
};

TEST_F(WithoutDrawing, EverySnapshotAnswersTheEmptyText) {
  struct Case {
    std::string method;
    Standin::Arguments arguments;
  };
  const Case cases[] = {
      {"ShotAvatar", {0, 0}},
      {"ShotAvatarWithCamera", {FRIEND, 100135, "", 300, 320}},
      {"ShotAvatarWithCameraAndGender", {0, 100135, 100134, "Role/GRoleAvatarShotCamera", 256, 256}},
      {"ShotAvatarWithCameraInQRCode", {FRIEND, 240, 360}},
  };
  EarlierRun([&] {
    StartWithoutDrawing();
    OpenScene("AvatarShotScene");
    for (size_t i = 0; i < std::size(cases); ++i) {
      SCOPED_TRACE(cases[i].method);
      EXPECT_EQ(Call("AvatarShotBridge." + cases[i].method, cases[i].arguments), "");
      EXPECT_EQ(Refusals(), i + 1);
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
      EXPECT_NE(file.path().extension(), ".png") << file.path();
    }
  });
}

TEST_F(WithoutDrawing, TheRobotRevealsNothing) {
  EarlierRun([&] {
    StartWithoutDrawing();
    OpenScene("AiRobotScene");
    const Ref<AvatarShotForAiRobot> robot = Scenes::FindComponent<AvatarShotForAiRobot>();
    for (const size_t entry : {1u, 2u}) {
      SCOPED_TRACE(entry);
      Invoke("AvatarShotForAiRobot.StartEnter", {7});
      StepUntil([&] { return Refusals() == entry; }, "the refusal");
      Step();
      EXPECT_FALSE(robot->m_rawImage->GetNode().IsActive());
      EXPECT_FALSE(robot->m_rawImage->GetTexture());
      const std::vector<Ref<GRole>> avatars = Avatars();
      ASSERT_THAT(avatars, SizeIs(1));
      EXPECT_FALSE(avatars[0]->GetNode().FindComponent<Camera>(Inactive::Include));
    }
  });
}

}  // namespace
}  // namespace Kivo
