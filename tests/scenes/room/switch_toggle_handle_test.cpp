/*
 * Runs a switch through world frames and checks the handle position, track tint, label text and
 * callback calls it produces, then samples one easing curve. The switch's nodes are built and its
 * fields filled while the screen is inactive. Activating the screen and running one frame gives
 * the off state, and flipping the toggle starts the slide.
 */
#include "scenes/room/switch_toggle_handle.h"

#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "engine/motion/easing.h"
#include "engine/ui/build.h"

namespace Kivo {
namespace {

using namespace Ui;

TEST(RoomSwitch, SlidesItsHandleAcrossAndTintsItsTrack) {
  World world;
  // Its hooks wait until the scene is laid out, as a builder's do.
  const Ref<Node> screen = Node::Create("Screen");
  screen->SetActive(false);
  const Ref<Canvas> canvas = AddCanvas(screen, "Canvas");
  const Ref<Plate> track = AddPlate(canvas, "Track", Sized(120, 60), Color::Hex(0xcccccc), 30);
  const Ref<Plate> handle = AddPlate(track, "Handle", At(Center, {-30, 0}, {52, 52}), Color::White(), 26);
  const Ref<Toggle> toggle = MakeControl<Toggle>(track);
  const Ref<Label> label = AddLabel(canvas, "Label", Sized(300, 40), "");
  std::vector<bool> heard;

  const auto handleSwitch = track->GetNode().AddComponent<SwitchToggleHandle>();
  handleSwitch->uiHandleRectTransform = ElementOf(handle);
  handleSwitch->backgroundActiveColor = Color::Hex(0x6b5cf6);
  handleSwitch->textMesh = label;
  screen->SetActive(true);
  world.Frame(0.1f);
  EXPECT_EQ(label->Text(), SwitchToggleHandle::OFF_TEXT);

  // Expecting false and then true below means that setting the callback must itself report the
  // current off state, before the toggle reports on.
  handleSwitch->SetSwitchChangeCallback([&](bool on) { heard.push_back(on); });
  toggle->SetOn(true);
  // Thirty frames of 1/60 s make half a second. The slide and tint must have ended by then, since
  // the checks below compare exact end values.
  for (int frame = 0; frame < 30; ++frame) world.Frame(1.f / 60);
  EXPECT_EQ(ElementOf(handle)->AnchoredPosition(), Vec2(30, 0)) << "mirrored through the anchor";
  EXPECT_EQ(track->GetColor(), Color::Hex(0x6b5cf6));
  EXPECT_EQ(handle->GetColor(), Color::White()) << "the handle keeps its own";
  EXPECT_EQ(label->Text(), SwitchToggleHandle::ON_TEXT);
  EXPECT_THAT(heard, testing::ElementsAre(false, true));
}

TEST(Easing, InOutBackOvershootsAtBothEndsAndMeetsThem) {
  EXPECT_EQ(Eased(Ease::InOutBack, 0), 0);
  EXPECT_NEAR(Eased(Ease::InOutBack, 1), 1, 1e-6);
  EXPECT_NEAR(Eased(Ease::InOutBack, 0.5f), 0.5f, 1e-6);
  EXPECT_LT(Eased(Ease::InOutBack, 0.1f), 0) << "backs off first";
  EXPECT_GT(Eased(Ease::InOutBack, 0.9f), 1) << "and overshoots at the end";
}

}  // namespace
}  // namespace Kivo
