/*
 * Fills an options panel with a toggle, a number and an action, then works it by tapping captions.
 * The panel holds no values of its own here: it reads and writes the fixture's fields through the
 * functions given with each option. Tap and Shown both draw a picture first, so they judge the
 * panel as it is after the last tap.
 */
#include "engine/ui/options_panel.h"

#include "tests/engine/ui/screen_fixture.h"

namespace Velmor {
namespace {

class Options : public ScreenFixture {
protected:
  Options() {
    // The functions capture the fixture itself, so they are good only while it lives.
    panel->Add({.name = "EnableFog",
                .label = "雾",
                .category = "开关",
                .kind = Option::Kind::Toggle,
                .isOn = [this] { return fog; },
                .setOn = [this](bool on) { fog = on; }});
    panel->Add({.name = "PartBudget",
                .category = "开关",
                .kind = Option::Kind::Number,
                .number = [this] { return budget; },
                .setNumber = [this](int value) { budget = value; }});
    panel->Add({.name = "TestThrowException", .category = "测试", .press = [this] { ++presses; }});
    Step();
  }

  void Tap(std::string_view control) {
    Look();
    const std::optional<Rect> rect = panel->FindControl(control);
    // ASSERT leaves this helper, not the test, which carries on with the failure noted.
    ASSERT_TRUE(rect) << control;
    fingers.Tap(rect->Center());
  }

  bool Shown(std::string_view control) {
    Look();
    return panel->FindControl(control).has_value();
  }

  Ref<OptionsPanel> panel = Node::Create("Console")->AddComponent<OptionsPanel>();
  bool fog = false;
  int budget = 1;
  int presses = 0;
};

// While closed, the panel offers its opening button. Once open it starts with the category added
// first, so the other one's action isn't found until its tab is tapped.
TEST_F(Options, OpenFromAButtonAndShowOneCategoryAtATime) {
  EXPECT_FALSE(Shown("雾"));
  Tap(OptionsPanel::OPEN_CAPTION);
  EXPECT_TRUE(Shown("雾"));
  EXPECT_FALSE(Shown("Test Throw Exception"));

  Tap("测试");
  EXPECT_EQ(panel->ShownCategory(), "测试");
  Tap("Test Throw Exception");
  EXPECT_EQ(presses, 1);
  Tap(OptionsPanel::CLOSE_CAPTION);
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_TRUE(Shown(OptionsPanel::OPEN_CAPTION));
}

TEST_F(Options, TogglesAndNumbersShowTheirOwnersValues) {
  panel->SetOpen(true);
  Tap("雾");
  EXPECT_TRUE(fog);
  // A toggle that is on carries this caption, and tapping it there switches it off just as tapping
  // the label does.
  EXPECT_TRUE(Shown("开"));
  Tap("开");
  EXPECT_FALSE(fog);

  // The steps are 1 + 1 + 1 - 1 = 2. The last caption is a minus sign, not a hyphen.
  Tap("+");
  Tap("+");
  Tap("−");
  EXPECT_EQ(budget, 2);
}

TEST(OptionCaption, IsTheLabelOrTheSpacedName) {
  // A space goes in where a new word starts, but a run of capitals stays whole, and a label
  // replaces the name altogether.
  EXPECT_EQ((Option{.name = "ForceCrash"}).Caption(), "Force Crash");
  EXPECT_EQ((Option{.name = "EnableMSAA"}).Caption(), "Enable MSAA");
  EXPECT_EQ((Option{.name = "Tips", .label = "提示"}).Caption(), "提示");
}

}  // namespace
}  // namespace Velmor
