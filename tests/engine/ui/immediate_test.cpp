/*
 * Drives an immediate-mode panel whose contents are described anew by a function for each pass. A
 * test sets that function, steps or looks so that the controls get their places, finds a control
 * by its caption and puts fingers on it. A press comes back as the return value of the control's
 * call in a later pass, which is why the functions write into variables of the test. Areas count y
 * down from the top of the screen, whereas fingers, pixels and found rectangles count it up from
 * the bottom, hence the many 1334 - y.
 */
#include "engine/ui/immediate.h"

#include "tests/engine/ui/screen_fixture.h"

namespace Velmor {
namespace {

using testing::ElementsAre;

/// Says what it shows through a function that the test gives it.
class TestPanel : public ImmediatePanel {
public:
  // May be empty, and is until a test sets it. It runs many times, so what it captures by
  // reference must outlive the last step or picture.
  std::function<void(ImmediateUi&)> draw;

protected:
  void OnImmediate(ImmediateUi& ui) override {
    if (draw) draw(ui);
  }
};

class Immediate : public ScreenFixture {
protected:
  // Members are set up before this body runs, so the panel exists at this step, still without a
  // draw function.
  Immediate() { Step(); }

  Ref<TestPanel> panel = Node::Create("Panel")->AddComponent<TestPanel>();

  /// Where a picture drawn now shows the control; the test fails when it does not.
  Rect Control(std::string_view text) const {
    // The picture comes first because the places found are those of the latest drawing. A missing
    // control yields an empty rectangle, so the test goes on with the failure noted.
    Look();
    const std::optional<Rect> rect = panel->FindControl(text);
    EXPECT_TRUE(rect) << text;
    return rect.value_or(Rect{});
  }
};

TEST_F(Immediate, AButtonIsPressedByAFingerThatLiftsOverItAndHidesWhatIsBelow) {
  // Covers the same strip as the panel's area: y 1034 to 1334 from below is 0 to 300 from above. A
  // touch the panel lets through would be counted here.
  const auto below = Ui::AddButton(canvas, "Below", Box(0, 1034, 750, 300), "");
  int belowClicks = 0;
  below->onClick.Add([&] { ++belowClicks; });
  std::vector<std::string> pressed;
  panel->draw = [&](ImmediateUi& ui) {
    ui.BeginArea({0, 0, 750, 300});
    if (ui.Button("first")) pressed.emplace_back("first");
    if (ui.Button("second")) pressed.emplace_back("second");
    ui.EndArea();
  };
  Step();
  const Vec2 first = Control("first").Center();
  const Vec2 second = Control("second").Center();

  fingers.Tap(first);
  fingers.Down(second);
  fingers.Move(first);
  fingers.Up(first);  // It came down on another.
  // A cancelled touch presses nothing, even though it was over the button it came down on.
  fingers.Down(second);
  fingers.Cancel(second);
  EXPECT_THAT(pressed, ElementsAre("first"));
  EXPECT_EQ(belowClicks, 0);

  // Looks again before the tap. The point is 290 down in an area 300 high, so the area alone
  // doesn't hold touches back, only what is drawn in it.
  Look();
  fingers.Tap({375, 1334 - 290});  // Below the buttons, in the same area: nothing is drawn there.
  EXPECT_EQ(belowClicks, 1);
}

TEST_F(Immediate, AFingerThatComesDownOnAPanelOverAnotherIsThatPanelsAlone) {
  const Ref<TestPanel> above = Node::Create("Above")->AddComponent<TestPanel>();
  above->sortingOrder = panel->sortingOrder + 1;
  int pressedBelow = 0;
  int pressedAbove = 0;
  panel->draw = [&](ImmediateUi& ui) {
    ui.BeginArea({0, 0, 750, 300});
    if (ui.Button("below", {.width = -1, .height = 200})) ++pressedBelow;
    ui.EndArea();
  };
  // Passed by address on each pass, so it has to live as long as the panel is drawn.
  const ImmediateStyle sheet{.fill = RED};
  above->draw = [&](ImmediateUi& ui) {
    // The sheet starts 100 down and the button below reaches to about 200, so the button's lower
    // half is covered and its upper half is free.
    ui.BeginArea({0, 100, 750, 600}, &sheet);
    if (ui.Button("above")) ++pressedAbove;
    ui.EndArea();
  };
  Step();
  const Rect below = Control("below");
  fingers.Tap({below.Center().x, below.y + 20});  // Where the sheet lies over it.
  EXPECT_EQ(pressedBelow, 0);
  fingers.Tap({below.Center().x, below.Max().y - 20});  // Above the sheet.
  EXPECT_EQ(pressedBelow, 1);
  // Control searches the lower panel only, so this one is asked directly.
  fingers.Tap(above->FindControl("above").value_or(Rect{}).Center());
  EXPECT_EQ(pressedAbove, 1);
}

TEST_F(Immediate, AButtonShowsItsFillAndItsPressedFill) {
  panel->skin.button.fill = RED;
  panel->skin.button.pressedFill = GREEN;
  panel->skin.button.radius = 0;
  panel->draw = [](ImmediateUi& ui) {
    ui.BeginArea({100, 100, 300, 200});
    ui.Button("", {.width = -1, .height = 100});
    ui.EndArea();
  };
  // The button runs from about 100 to 200 below the top, so this point is at half its height, near
  // its left end.
  EXPECT_THAT(Look().Pixel(110, 1334 - 150), Shows(RED));
  fingers.Down({200, 1334 - 150});
  EXPECT_THAT(Look().Pixel(110, 1334 - 150), Shows(GREEN));
  // The finger is still down but off the button, which is enough for the plain fill to return.
  fingers.Move({700, 100});
  EXPECT_THAT(Look().Pixel(110, 1334 - 150), Shows(RED));
}

TEST_F(Immediate, ARowSharesItsLineAndBreaksWhenItsControlsDoNotFit) {
  int count = 2;
  panel->draw = [&](ImmediateUi& ui) {
    ui.BeginArea({0, 0, 600, 1000});
    ui.BeginRow();
    for (int i = 0; i < count; ++i) ui.Button("button " + std::to_string(i));
    ui.EndRow();
    ui.Button("natural", {.width = 0});
    ui.Button("wide");
    ui.EndArea();
  };
  Step();
  EXPECT_FLOAT_EQ(Control("button 0").width, Control("button 1").width);
  // Controls keep a margin of 4, so the last one in a line ends at 596, and one that fills the
  // line is 600 - 8 = 592 wide. A width of 0 asks for the caption's own width.
  EXPECT_NEAR(Control("button 1").Max().x, 600 - 4, 0.5f);
  EXPECT_FLOAT_EQ(Control("button 0").y, Control("button 1").y);
  EXPECT_NEAR(Control("wide").width, 600 - 8, 0.5f);
  EXPECT_LT(Control("natural").width, 300);

  // Twelve buttons no longer fit side by side. Later lines have a smaller y.
  count = 12;
  Step();
  EXPECT_LT(Control("button 11").y, Control("button 0").y);
  EXPECT_LE(Control("button 11").Max().x, 600);
  EXPECT_LT(Control("natural").Max().y, Control("button 11").y);  // The stack below moved down.
}

TEST_F(Immediate, ARowThatWrapsLinesItsControlsUpInColumnsWhenEachFitsOne) {
  std::vector<std::string> captions{"On", "Culling: Off", "MSAA: On", "Samples: 8"};
  panel->draw = [&](ImmediateUi& ui) {
    ui.BeginArea({0, 0, 420, 1000});
    ui.BeginRow();
    for (const std::string& caption : captions) ui.Button(caption);
    ui.EndRow();
    ui.EndArea();
  };
  Step();
  // The checks that follow compare the columns of two lines, so they mean nothing unless the row
  // has broken after two.
  ASSERT_LT(Control("MSAA: On").y, Control("On").y);  // Two lines of two.
  for (const char* caption : {"Culling: Off", "MSAA: On", "Samples: 8"}) {
    EXPECT_FLOAT_EQ(Control(caption).width, Control("On").width) << caption;
  }
  EXPECT_FLOAT_EQ(Control("MSAA: On").x, Control("On").x);
  EXPECT_FLOAT_EQ(Control("Samples: 8").x, Control("Culling: Off").x);

  // One that is too wide for a column keeps the lines as they come.
  captions[1] = "Occlusion culling: Off";
  Step();
  EXPECT_GT(Control(captions[1]).width, Control("On").width);
}

TEST_F(Immediate, AScrollViewTakesWhatIsLeftAndIsDraggedWithinItsContents) {
  // The caller keeps the scroll position and the view writes to it, so it has to last from pass to
  // pass.
  Vec2 position{0};
  panel->draw = [&](ImmediateUi& ui) {
    ui.BeginArea({0, 334, 750, 1000});
    ui.Button("top");
    ui.BeginScrollView(position);
    // Each item takes 100 plus margins of 4 above and below, so item 12 starts 12 * 108 = 1296
    // down, past the area's 1000.
    for (int i = 0; i < 30; ++i) ui.Button("item " + std::to_string(i), {.width = -1, .height = 100});
    ui.EndScrollView();
    ui.EndArea();
  };
  const Rect top = Control("top");
  EXPECT_FALSE(panel->FindControl("item 12"));  // Out of view, and not drawn.
  const Rect first = Control("item 0");
  EXPECT_NEAR(first.Max().y, top.y - 10, 1);  // The margins of the three.

  // Pull leaves the finger down, so it is lifted separately. Dragging up by 500 scrolls by 500,
  // and item 5, 540 below the first, ends up 40 below where the first one was.
  fingers.Pull(first.Center(), first.Center() + Vec2(0, 500));
  fingers.Up(first.Center() + Vec2(0, 500));
  EXPECT_NEAR(position.y, 500, 1);
  EXPECT_NEAR(Control("item 5").Max().y, first.Max().y - 5 * 108 + 500, 1);

  fingers.Swipe(first.Center(), first.Center() + Vec2(0, 9000));
  // The contents are 30 * 108 = 3240 high. The view has what is left of 1000 after the button, its
  // margins of 8 and the view's own 4. A drag of 9000 stops at the difference.
  const float end = 30 * 108 - (1000 - top.height - 8 - 4);
  EXPECT_NEAR(position.y, end, 2);
  // Control fails the test by itself if the last item isn't in view.
  Control("item 29");
}

TEST_F(Immediate, TheTransformScalesWhatIsDrawnAndWhereFingersPress) {
  bool pressed = false;
  panel->draw = [&](ImmediateUi& ui) {
    // Scales first and shifts second, so the area's left edge stays at 100. In the other order the
    // shift would be halved to 50.
    ui.SetTransform(glm::translate(Mat4(1), Vec3(100, 0, 0)) * glm::scale(Mat4(1), Vec3(0.5f)));
    ui.BeginArea({0, 0, 400, 400});
    // Later passes return false again, so the result is gathered and not overwritten.
    pressed |= ui.Button("half", {.width = 400, .height = 200});
    ui.EndArea();
  };
  Step();
  const Rect rect = Control("half");
  // The margin of 4 shrinks to 2, and the width is (400 - 8) / 2 = 196.
  EXPECT_NEAR(rect.x, 100 + 2, 0.5f);
  EXPECT_NEAR(rect.width, 196, 0.5f);
  EXPECT_NEAR(rect.Max().y, 1334 - 2, 0.5f);
  fingers.Tap({110, 1334 - 10});
  EXPECT_TRUE(pressed);
}

TEST_F(Immediate, ABoxedGroupShowsItsTextureBehindItsContents) {
  const auto grey = std::make_shared<Texture>(1, 1);
  grey->SetPixel(0, 0, Color32::From(BLUE));
  ImmediateStyle boxed = panel->skin.box;
  boxed.texture = grey;
  boxed.fill = Color::White();
  panel->draw = [&](ImmediateUi& ui) {
    // The area covers the whole screen but the column only its two labels, so the texture must
    // show near the top and not at y 600.
    ui.BeginArea({0, 0, 750, 1334});
    ui.BeginColumn(&boxed);
    ui.Label("");
    ui.Label("");
    ui.EndColumn();
    ui.EndArea();
  };
  EXPECT_THAT(Look().Pixel(375, 1334 - 40), Shows(BLUE));
  EXPECT_THAT(Look().Pixel(375, 600), Shows(WHITE));
}

TEST_F(Immediate, CallsThatDifferFromTheLayoutDrawNothingFurther) {
  bool open = false;
  panel->draw = [&](ImmediateUi& ui) {
    ui.BeginArea({0, 0, 750, 600});
    // The press flips the value in the middle of a pass, which then asks for one button more than
    // the pass before. That must do no harm, and the next picture has to show both buttons.
    if (ui.Button("open")) open = !open;
    if (open) ui.Button("shown when open");
    ui.Button("last");
    ui.EndArea();
  };
  Step();
  fingers.Tap(Control("open").Center());
  EXPECT_TRUE(open);
  Control("shown when open");
  Control("last");
}

}  // namespace
}  // namespace Velmor
