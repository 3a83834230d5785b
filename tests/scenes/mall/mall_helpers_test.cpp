#include "scenes/mall/widgets/file_names.h"
#include "scenes/mall/widgets/grole_multi_button.h"
#include "scenes/mall/widgets/grole_text_truncation_utils.h"
#include "tests/engine/ui/screen_fixture.h"

namespace Kivo {
namespace {

using namespace Ui;

class MultiButton : public ScreenFixture {
protected:
  MultiButton() {
    button = MakeControl<GRoleMultiButton>(AddPlate(canvas, "Button", Box(0, 0, 200, 200), WHITE));
    button->onClick.Add([this] { ++clicks; });
    button->OnDoubleClick.Add([this] { ++doubles; });
    button->onLongPress.Add([this] { ++longPresses; });
  }

  /// A press held for that long, then let go where it came down, or one that slides off halfway.
  void Hold(float seconds, bool slideOff = false) {
    fingers.Down(MIDDLE);
    fingers.Wait(seconds / 2);
    if (slideOff) fingers.Move(OFF);
    fingers.Wait(seconds / 2);
    fingers.Up(slideOff ? OFF : MIDDLE);
  }

  static constexpr Vec2 MIDDLE{100, 100};
  static constexpr Vec2 OFF{400, 400};
  Ref<GRoleMultiButton> button;
  int clicks = 0;
  int doubles = 0;
  int longPresses = 0;
};

TEST_F(MultiButton, AHeldPressIsALongPressOnceAndItsTapIsNothingWhileAShorterOneIsATap) {
  Hold(0.7f);
  EXPECT_EQ(longPresses, 1);
  EXPECT_EQ(clicks, 0);
  fingers.Wait(1);
  Hold(0.7f);  // The next press may be long again.
  EXPECT_EQ(longPresses, 2);

  fingers.Wait(1);
  Hold(0.5f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(longPresses, 2);
  fingers.Wait(1);
  Hold(0.7f, true);  // Off the button before its time, the press is nothing.
  EXPECT_EQ(longPresses, 2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(MultiButton, TheSecondOfTwoQuickTapsIsADoubleClickAndAThirdIsNothing) {
  fingers.Tap(MIDDLE);
  fingers.Tap(MIDDLE);
  fingers.Tap(MIDDLE);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(doubles, 1);

  button->SetInteractable(false);
  button->Press();
  EXPECT_EQ(clicks, 1) << "Press asks whether the button works";
  button->SetInteractable(true);
  button->Press();
  EXPECT_EQ(clicks, 2);
}

class Truncation : public ScreenFixture {
protected:
  /// A label as wide as that text, plus `extra`, plus the margin of one font size.
  Ref<Label> LabelFor(const std::string& text, float extra) {
    const auto label = AddLabel(canvas, "Name", Box(0, 0, 10, 40), "", {.size = 24});
    ElementOf(label)->SetSizeDelta({label->PreferredWidth(text) + extra + 24, 40});
    return label;
  }
};

TEST_F(Truncation, ANameThatFitsStaysAndALongerOneIsCutBetweenCharactersWithThreeDots) {
  const std::string name = "小明的衣橱";
  auto label = LabelFor(name, 0);
  GRoleTextTruncationUtils::textTruncation(*label, name);
  EXPECT_EQ(label->Text(), name) << "exactly as wide as there is room";

  label = LabelFor("小明的", 1);
  GRoleTextTruncationUtils::textTruncation(*label, name);
  EXPECT_EQ(label->Text(), "小明的...");

  // A pair of code points that a reader sees as one character is kept or dropped whole.
  const std::string flag = "ab\U0001F1E8\U0001F1F3";
  label = LabelFor("ab", label->PreferredWidth("\U0001F1E8") / 2);
  GRoleTextTruncationUtils::textTruncation(*label, flag);
  EXPECT_EQ(label->Text(), "ab...");

  label = AddLabel(canvas, "Narrow", Box(0, 0, 30, 40), "", {.size = 24});
  GRoleTextTruncationUtils::textTruncation(*label, name);
  EXPECT_EQ(label->Text(), "...") << "not even the first character fits";
}

TEST(PercentEncodeId, KeepsDigitsLettersAndSafeMarksAndEncodesEveryOtherByte) {
  EXPECT_EQ(PercentEncodeId("1000101"), "1000101");
  EXPECT_EQ(PercentEncodeId("aZ-_.9"), "aZ-_.9");
  EXPECT_EQ(PercentEncodeId("../x"), "..%2Fx");
  EXPECT_EQ(PercentEncodeId("a b\\c%"), "a%20b%5Cc%25");
  EXPECT_EQ(PercentEncodeId("衣"), "%E8%A1%A3");
  EXPECT_EQ(PercentEncodeId(std::string("a\0b", 3)), "a%00b");
}

}  // namespace
}  // namespace Kivo
