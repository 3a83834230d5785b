/*
 * Works the preset row of the sign-up screen by taps and swipes, and checks its marks, icons and
 * dots and what the role wears. Several tests hold asset paths through faults before the step that
 * needs them, then call Restore() to let the load finish. The last test builds a row of dots by
 * itself.
 */
#include "engine/ui/build.h"
#include "scenes/register/picker/register_selected_view.h"
#include "tests/scenes/register/sign_up_test.h"

namespace Kivo {
namespace {

using enum Gender;
using Standin::Point;

class Picker : public SignUpTest {
protected:
  static Ref<SpriteView> IconOf(int index) {
    return Scenes::FindNode(Format("Preset{0}/Icon", index))->GetComponent<SpriteView>();
  }

  /// A letter for each dot: dark or grey.
  static std::string Dots(const Ref<Node>& row) {
    std::string dots;
    for (const auto& dot : row->FindComponents<RegisterInspectCell>()) {
      // The match with black is exact; another colour counts as grey.
      dots += dot->m_image->GetColor() == Color::Black() ? 'D' : 'g';
    }
    return dots;
  }

  /// Drags the row this many pixels to the right, and lets it come to rest.
  void Swipe(float pixels) {
    const Point from = Locate("Presets");
    Drag(from, Point{from.x + pixels, from.y});
    Wait(1);
  }
};

TEST_F(Picker, OfQuickTapsTheLastWinsAndItsCellShowsLoadingUntilItIsWorn) {
  OpenQuickStep();
  // Held before the first tap, so that no dress arrives before the marks are read.
  faults.Hold("*/avatar9*");
  for (const char* cell : {"Preset1", "Preset0", "Preset2"}) Tap(cell);
  Wait(1);
  for (const int index : {0, 1, 2}) {
    EXPECT_EQ(IsShown(Format("Preset{0}/Selected", index)), index == 2);
    EXPECT_EQ(IsShown(Format("Preset{0}/Loading", index)), index == 2);
  }

  Swipe(-300);  // The mark stays with its preset while the cells are recycled.
  // A mark kept by the cell instead of the preset could turn up here on preset 4 or 5.
  EXPECT_FALSE(IsShown("Preset4/Loading") || IsShown("Preset5/Loading"));
  Swipe(300);
  EXPECT_TRUE(IsShown("Preset2/Loading"));

  faults.Restore();
  AwaitDressed();
  EXPECT_TRUE(Wears(ShownRole(), Preset(Female, 2)));
  EXPECT_FALSE(IsShown("Preset2/Loading"));

  // The preset is already worn, yet a new tap must show the mark at once, before AwaitDressed()
  // runs.
  Tap("Preset2");
  EXPECT_TRUE(IsShown("Preset2/Loading"));
  AwaitDressed();
  EXPECT_FALSE(IsShown("Preset2/Loading"));
}

TEST_F(Picker, WhatArrivesBehindAnotherSceneIsThereAfterwards) {
  const auto arriveUnseen = [this] {
    OpenScene("AvatarShotScene");
    faults.Restore();
    Wait(1);
    CloseScene("AvatarShotScene");
  };
  faults.Hold("*/mallicon2");
  OpenSignUp();
  Tap("QuickPick");
  arriveUnseen();
  ASSERT_TRUE(IsShown("Preset2/Icon"));

  // Restore() in arriveUnseen ended the first hold, so the dress needs its own.
  faults.Hold("*/avatar9*");
  Tap("Preset2");
  arriveUnseen();
  EXPECT_FALSE(IsShown("Preset2/Loading"));
}

TEST_F(Picker, APickThatIsLeftBehindIsNotReported) {
  OpenQuickStep();
  faults.Hold("*/avatar9*");
  Tap("Preset2");
  // Leaving comes before Restore(), so the dress is still held when the step is left.
  Tap("Back");
  faults.Restore();
  AwaitDressed();
  Tap("QuickPick");
  Tap("Confirm");
  EXPECT_THAT(TakeReportLines().back(), testing::HasSubstr(R"("accessories_id":null)"));
}

TEST_F(Picker, TheRowRestsAtOneOfItsEnds) {
  OpenQuickStep();
  const auto row = Scenes::FindNode("Presets")->GetComponent<ScrollView>();
  // Each swipe starts where the last one rested: 120 to the right stays at 0, 80 to the left
  // crosses to 1, 120 more stays there, and 200 to the right returns to 0.
  const std::pair<float, int> swipes[] = {{120, 0}, {-80, 1}, {-120, 1}, {200, 0}};
  for (const auto& [pixels, end] : swipes) {
    Swipe(pixels);
    EXPECT_NEAR(row->NormalizedPosition().x, end, 1e-3) << pixels;
    EXPECT_EQ(Dots(Scenes::FindNode("Dots")), end == 0 ? "Dg" : "gD") << pixels;
  }
  EXPECT_TRUE(IsShown("Preset0/Selected")) << "a drag picks nothing";
}

TEST_F(Picker, AGenderSwitchListsTheOtherPresets) {
  OpenQuickStep();
  // The sprite's name is the preset's icon id, which tells the two lists apart.
  EXPECT_EQ(IconOf(1)->GetSprite()->name, std::to_string(Preset(Female, 1).iconId));
  Tap("Gender");
  EXPECT_EQ(IconOf(1)->GetSprite()->name, std::to_string(Preset(Male, 1).iconId));
}

TEST_F(Picker, WithoutTheAtlasTheCellsHaveNoIconsAndCanStillBePicked) {
  faults.Fail("*/mallicon2");
  OpenQuickStep();
  EXPECT_FALSE(IconOf(1)->IsEnabled());
  Pick(1);
  EXPECT_TRUE(IsShown("Preset1/Selected"));
  EXPECT_TRUE(Wears(ShownRole(), Preset(Female, 1)));
  Screenshot();
}

TEST_F(Picker, DotsFromATemplateAreCentred) {
  using namespace Ui;
  Start();
  const auto scroll = AddScrollView(AddCanvas(nullptr, "Canvas"), "Dots", Sized(200, 20), Scrolls::Horizontally);
  const auto dot = Hidden(AddPlate(Hidden(scroll), "Dot", Sized(10, 10), Color::White()));
  Attach<RegisterInspectCell>(dot)->m_image = dot;
  const auto dots = Attach<RegisterInspectViewNew>(scroll);
  dots->cellTemplate = ElementOf(dot);
  dots->spacingX = 20;
  scroll->GetNode().SetActive(true);

  dots->SetModels(5);
  // Going from five to three must leave no surplus, as ElementsAre below accepts exactly three
  // children.
  dots->SetModels(3);
  dots->SetIndex(1);
  Step();
  EXPECT_EQ(Dots(scroll->GetNode()), "gDg");
  std::vector<float> middles;
  for (const auto& node : scroll->content->GetNode().Children())
    middles.push_back(ElementOf(node)->ScreenRect().Center().x);
  // Three dots of 10 with gaps of 20 span 70, from 340 to 410 around 375, so the middles lie 30
  // apart.
  EXPECT_THAT(middles, testing::ElementsAre(345, 375, 405));
}

}  // namespace
}  // namespace Kivo
