/*
 * Drives the nickname entry through taps, drags and typing, and reads back the field and its
 * counter as one string. Show() starts the host and creates the entry from its template, so a test
 * sets the platform or the suggested name before calling it. The last test calls the validator
 * directly.
 */
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/input/soft_keyboard.h"
#include "scenes/register/layouts.h"
#include "scenes/register/nickname/register_custom_input_validator.h"
#include "scenes/register/nickname/register_nickname.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

std::string Times(int count, const std::string& text) {
  std::string repeated;
  while (count-- > 0) repeated += text;
  return repeated;
}

class Nickname : public Standin::HostTest {
protected:
  void Show() {
    Start();
    entry = Resources::Instantiate(NICKNAME_TEMPLATE)->FindComponent<RegisterNickname>();
    Step();
  }

  // An emptied field reads " 0/36", with the joining space in front.
  std::string Shown() const { return entry->field->label->Text() + " " + entry->numberOfCharTxt->Text(); }

  Ref<RegisterNickname> entry;
};

TEST_F(Nickname, StartsFocusedOnTheHostsSuggestionAndSubmitsWhatIsTyped) {
  Show();
  std::vector<std::string> submitted;
  entry->field->onSubmit.Add([&](const std::string& text) { submitted.push_back(text); });
  EXPECT_EQ(Shown(), "小柚子 6/36");
  const Standin::Point field = Locate("Field");
  Tap(Standin::Point{70, field.y});  // The caret stays at the end.
  Drag(field, Standin::Point{70, field.y});
  // The backspace takes 子 off the end; a caret moved by the tap or drag would give another name.
  Type("\bab");
  Screenshot();
  Tap("Finish");
  EXPECT_THAT(submitted, testing::ElementsAre("小柚ab"));
  Tap("Clear");
  EXPECT_EQ(Shown(), " 0/36");
}

TEST_F(Nickname, TakesThirtySixUnitsAndNoSpaces) {
  Show();
  // A 字 counts two units and a letter one. After 35 letters 字 would make 37 and is refused, yet b
  // still fits as the 36th.
  const std::pair<std::string, std::string> cases[] = {
      {Times(19, "字") + "a", Times(18, "字") + " 36/36"},
      {Times(35, "a") + "字bc", Times(35, "a") + "b 36/36"},
      {" a b", "ab 2/36"},
      {"😀☺é", "😀☺é 8/36"},
      {Times(33, "a") + "😀", Times(33, "a") + " 33/36"},
  };
  for (const auto& [typed, shown] : cases) {
    Tap("Clear");
    Type(typed);
    EXPECT_EQ(Shown(), shown);
  }
}

TEST_F(Nickname, ALongSuggestionLosesItsWhiteSpaceButIsNotCut) {
  // 19 + 19 letters make 38, past the limit that stops typing.
  modules.Define("LoginModule.getThirdPartyNickName", [] { return Times(19, "a") + " \u3000" + Times(19, "b"); });
  Show();
  EXPECT_EQ(Shown(), Times(19, "a") + Times(19, "b") + " 38/36");
}

TEST_F(Nickname, OnAnIPhoneThePanelRisesPastTheKeyboardOnce) {
  options.platform = "iOS";
  Show();
  // The second, lower keyboard must leave the height at 500 + 224 = 724.
  for (const float keyboard : {500.0f, 300.0f}) {
    World::Service<SoftKeyboard>().height = keyboard;
    Step();
    EXPECT_NEAR(entry->panel->ScreenRect().y, 0, 0.01);
    EXPECT_NEAR(entry->panel->ScreenRect().height, 500 + 224, 0.01);
  }
}

TEST(CustomInputValidator, InsertsAtTheCaret) {
  // Validate changes both arguments: b goes in at index 1 and the caret moves to 2.
  std::u32string text = U"ac";
  size_t caret = 1;
  EXPECT_EQ(RegisterCustomInputValidator().Validate(text, caret, U'b'), U'b');
  EXPECT_EQ(text, U"abc");
  EXPECT_EQ(caret, 2u);
}

}  // namespace
}  // namespace Kivo
