// The card shot, the operations on nodes, and turning an avatar with a finger.
#include "avatar/model/grole_card_shot_util.h"
#include "avatar/model/grole_game_object_extensions.h"
#include "avatar/model/grole_render_texture_extensions.h"
#include "avatar/model/rotate_avatar.h"
#include "engine/input/input.h"
#include "engine/ui/build.h"
#include "tests/avatar/model/avatar_test.h"

namespace Kivo {
namespace {

using Utilities = AvatarTest;

// The card is shown at half its size under a canvas, yet its picture has to come out at the full
// 600 by 960. The cell works on a copy: only the copy moves to layer 30, and the card keeps its
// layer and scale.
TEST_F(Utilities, ACardIsShotPixelForPixelAndLeftAsItWas) {
  StartOnStage();
  const auto screen = Ui::AddCanvas(nullptr, "Screen", camera);
  const auto card = Ui::AddPlate(screen, "Card", Ui::Sized(600, 960), Color::Hex(0xff0000), 60);
  Ui::AddPlate(card, "Badge", Ui::At(Ui::TopLeft, {100, 100}, {50, 50}), Color::Hex(0x0000ff));
  Ui::ElementOf(card)->SetAnchors({0.5f, 1}, {0.5f, 1});
  card->GetNode().SetLocalScale(Vec3(0.5f));

  const GRoleCardShotUtil cell = GRoleCardShotUtil::CreateCell(30, card->GetNode());
  cell.ShotObject()->Walk([](Node& node) { EXPECT_EQ(node.Layer(), 30) << node.Name(); });
  EXPECT_NE(card->GetNode().Layer(), 30);
  EXPECT_EQ(card->GetNode().LocalScale(), Vec3(0.5f));

  // The same cell is shot twice, before any frame has run and after two, and both pictures must
  // agree.
  for (const int frames : {0, 2}) {
    Step(frames);
    const std::shared_ptr<Texture> picture = cell.RenderCell();
    ASSERT_EQ(picture->Width(), 600);
    ASSERT_EQ(picture->Height(), 960);
    // The corner is transparent because the plate is rounded by 60.
    EXPECT_EQ(picture->GetPixel(0, 0).a, 0);
    EXPECT_EQ(picture->GetPixel(300, 1), (Color32{255, 0, 0}));
    // Rows count from the bottom, so the badge, 100 down from the top and 50 high, covers rows 810
    // to 860 and columns 100 to 150. Column 98 is just outside it, and (101, 858) just inside its
    // top left corner.
    EXPECT_EQ(picture->GetPixel(98, 835), (Color32{255, 0, 0}));
    EXPECT_EQ(picture->GetPixel(101, 858), (Color32{0, 0, 255}));
  }

  cell.Dispose();
  // The handles are checked a frame after the disposal, when all three must be empty.
  Step();
  EXPECT_FALSE(cell.ShotObject() || cell.ParentObject() || cell.RenderingCamera());
}

TEST_F(Utilities, ATargetIsReadBackWithOrWithoutItsTransparency) {
  StartOnStage();
  camera->target = std::make_shared<RenderTarget>(TargetSpec{.width = 4, .height = 2});
  camera->backgroundColor = {1, 1, 1, 0.5f};
  camera->Render();
  const Color32 clear = GRoleRenderTextureExtensions::ToTexture2D(*camera->target, true)->GetPixel(3, 1);
  const Color32 opaque = GRoleRenderTextureExtensions::ToTexture2D(*camera->target, false)->GetPixel(3, 1);
  EXPECT_NEAR(clear.a, 128, 1);
  // Without transparency the half transparent white comes out as grey: the colour is scaled by the
  // alpha, about 128, and the alpha becomes 255.
  EXPECT_EQ(opaque, (Color32{clear.a, clear.a, clear.a, 255}));
}

TEST_F(Utilities, ComponentsAreRemovedFromEitherEnd) {
  using namespace GRoleGameObjectExtensions;
  Start();
  Node& node = *Node::Create("Node");
  // With || the next call runs only if the one before returned false, so all three are tried on a
  // node without clips.
  EXPECT_FALSE(RemoveComponent<Clip>(node) || RemoveComponentImmediate<Clip>(node) || RemoveLastComponent<Clip>(node));

  for (int i = 0; i < 4; ++i) node.AddComponent<Clip>();
  const std::vector<Ref<Clip>> added = node.GetComponents<Clip>();
  // The calls run from left to right. The first takes out added[0] at once, while the other two
  // only mark added[1] and added[3], which stay listed until the next frame.
  EXPECT_TRUE(RemoveComponentImmediate<Clip>(node) && RemoveComponent<Clip>(node) && RemoveLastComponent<Clip>(node));
  EXPECT_THAT(node.GetComponents<Clip>(), testing::ElementsAre(added[1], added[2], added[3]));
  Step();
  EXPECT_THAT(node.GetComponents<Clip>(), testing::ElementsAre(added[2]));
}

TEST_F(Utilities, TheFirstFingerTurnsAnAvatarUntilItIsReset) {
  Start();
  const Ref<Node> avatar = Node::Create("Avatar");
  avatar->SetEuler({0, 180, 0});
  const Ref<RotateAvatar> rotator = avatar->AddComponent<RotateAvatar>();
  const auto report = [&](TouchPhase phase, float firstX, float secondX) {
    Input::ReportTouch(0, phase, firstX, 100);
    Input::ReportTouch(1, phase, secondX, 300);
    Step();
  };
  Wait(1);
  report(TouchPhase::Began, 100, 100);
  report(TouchPhase::Moved, 112, 400);
  // Three more frames without a new report must not turn the avatar further.
  Step(3);
  // Only the first finger's 12 units count, not the second's 300.
  EXPECT_NEAR(avatar->Euler().y, 180 - 12 * 25 * FRAME_SECONDS, 0.01f);

  rotator->ResetRotate();
  // The finger is still down and moves on by 88, but after the reset this no longer turns the
  // avatar.
  report(TouchPhase::Moved, 200, 400);
  EXPECT_NEAR(avatar->Euler().y, 180, 0.01f);
}

}  // namespace
}  // namespace Kivo
