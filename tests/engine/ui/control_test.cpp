/*
 * Drives the controls as a user would, with fingers, a wheel and typed characters, and checks
 * three things: the values the controls hold, the events they report and the pixels they show.
 * Listeners append to a list, so that a test proves the order of events and also that nothing
 * extra was reported. Positions are chosen so that the expected values follow from simple
 * proportions. Time passes when the test lets it, so a wait before a release or a check decides
 * whether a movement has died down.
 */
#include "tests/engine/ui/screen_fixture.h"

namespace Velmor {
namespace {

using namespace Ui;
using testing::ElementsAre;
using Controls = ScreenFixture;

TEST_F(Controls, AButtonDarkensUnderAFingerAndClicksWhileInteractable) {
  const auto button = AddButton(canvas, "Done", Box(0, 0, 400, 100), "完成", {.fill = RED});
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  fingers.Down({200, 50});
  fingers.Wait(0.2f);
  // The pressed tint multiplies the fill: 0.82 of red's 1, while the zeros stay zero.
  EXPECT_THAT(Look().Pixel(80, 50), Shows(Color{0.82f, 0, 0, 1}));
  fingers.Up({200, 50});
  fingers.Wait(0.2f);
  EXPECT_THAT(Look().Pixel(80, 50), Shows(RED));

  button->SetInteractable(false);
  fingers.Tap({200, 50});
  fingers.Wait(0.2f);
  // Equals red at 0.4 over white: 0.4 + 0.6 = 1 in red and 0.6 in the other two.
  EXPECT_THAT(Look().Pixel(80, 50), Shows(Color{1, 0.6f, 0.6f, 1}));
  // The one click is the release above; the tap on the disabled button adds none.
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AButtonThatAGroupHasFadedOutWhollyLetsTheTapThroughToTheOneBehind) {
  std::vector<std::string> clicks;
  const auto behind = AddButton(canvas, "Behind", Box(0, 0, 400, 100), "", {.fill = RED});
  behind->onClick.Add([&] { clicks.push_back("behind"); });
  const auto group = Attach<CanvasGroup>(AddElement(canvas, "Group", Box(0, 0, 400, 100)));
  const auto front = AddButton(group, "Front", Fill(), "", {.fill = GREEN});
  front->onClick.Add([&] { clicks.push_back("front"); });
  // The order gives the expected list: at 0.01 the front button still takes the tap, and at 0 it
  // goes to the one behind.
  for (const float alpha : {0.01f, 0.0f}) {
    group->alpha = alpha;
    fingers.Tap({200, 50});
  }
  EXPECT_THAT(clicks, ElementsAre("front", "behind"));
}

TEST_F(Controls, AButtonThatHidesItselfComesBackUnpressed) {
  const auto button = AddButton(canvas, "Close", Box(0, 0, 400, 100), "", {.fill = RED});
  button->onClick.Add([&] { button->GetNode().SetActive(false); });
  fingers.Down({200, 50});
  fingers.Wait(0.2f);
  fingers.Up({200, 50});
  // No time passes between the click that hides the button and its return, so the resting colour
  // must be there at once and not be faded to.
  button->GetNode().SetActive(true);
  EXPECT_THAT(Look().Pixel(80, 50), Shows(RED));
}

TEST_F(Controls, AToggleFlipsItsMark) {
  const auto toggle = MakeControl<Toggle>(AddPlate(canvas, "Toggle", Box(0, 0, 100, 100), RED));
  // The mark starts hidden to agree with a toggle that starts off.
  toggle->mark = Hidden(AddPlate(toggle, "Mark", Fill(20), GREEN))->GetNode();
  std::vector<bool> values;
  toggle->onValueChanged.Add([&](bool on) { values.push_back(on); });
  fingers.Tap({50, 50});
  EXPECT_THAT(Look().Pixel(50, 50), Shows(GREEN));
  // The tap has already switched it on, so this changes nothing and reports nothing; the next tap
  // then switches it off.
  toggle->SetOn(true);
  fingers.Tap({50, 50});
  EXPECT_FALSE(toggle->mark->IsActive());
  EXPECT_THAT(values, ElementsAre(true, false));
}

TEST_F(Controls, ADropdownListsItsOptionsOverTheCanvasAndTakesTheOneTapped) {
  const auto dropdown = AddDropdown(canvas, "Level", Box(0, 1000, 300, 100), {"LOD 0", "LOD 1", "LOD 2"});
  const auto later = AddButton(canvas, "Later", Box(0, 700, 750, 250), "");  // Beneath the list that opens.
  int laterClicks = 0;
  later->onClick.Add([&] { ++laterClicks; });
  std::vector<int> values;
  dropdown->onValueChanged.Add([&](int value) { values.push_back(value); });
  EXPECT_EQ(dropdown->caption->Text(), "LOD 0");

  fingers.Tap({150, 1050});
  EXPECT_TRUE(dropdown->IsOpen());
  // This point is also on the later button, but the tap is used up by closing the list, so that
  // button counts no click.
  fingers.Tap({600, 850});  // Beside the list, which closes.
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_EQ(laterClicks, 0);

  fingers.Tap({150, 1050});
  const Rect second = ElementOf(Scenes::FindNode("DropdownList/LOD 2"))->ScreenRect();
  // The list hangs from the dropdown's lower edge at 1000, with rows as high as the dropdown. The
  // third option therefore starts at 1000 - 2 * 100 = 800.
  EXPECT_NEAR(second.Max().y, 800, 0.5f);
  fingers.Tap(second.Center());
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_EQ(dropdown->caption->Text(), "LOD 2");
  // 7 is past the last option and 2 is chosen already, so neither call reports a change.
  dropdown->SetValue(7);
  dropdown->SetValue(2);
  EXPECT_THAT(values, ElementsAre(2));
  EXPECT_EQ(Scenes::FindNode("DropdownList"), nullptr);

  ElementOf(dropdown)->SetAnchoredPosition({0, 10});  // Too low for the list to go below.
  fingers.Tap(MiddleOf(dropdown));
  // The list opens upwards instead, from the dropdown's upper edge at 10 + 100.
  EXPECT_NEAR(ElementOf(Scenes::FindNode("DropdownList"))->ScreenRect().y, 110, 0.5f);

  // A page that comes over it closes the list, as it would a menu; the choice stays.
  Scene& scene = *dropdown->GetNode().GetScene();
  scene.SetCovered(true);
  scene.SetCovered(false);
  fingers.Wait(0.1f);
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_EQ(Scenes::FindNode("DropdownList"), nullptr);
  EXPECT_EQ(dropdown->caption->Text(), "LOD 2");
}

class Sliding : public ScreenFixture {
protected:
  Sliding() {
    // The range is set before the listener is added, so whatever it does to the value is not among
    // the recorded changes.
    slider->SetRange(-100, 100);
    slider->onValueChanged.Add([this](float value) { changes.push_back(value); });
  }

  /// Where the handle's middle is, in pixels from the left.
  float HandleX() const { return slider->handle->ScreenRect().Center().x; }

  // The track runs from x = 100 to 500 for values from -100 to 100, so two pixels make one unit
  // and value = (x - 300) / 2.
  Ref<Slider> slider = AddSlider(canvas, "Slider", Box(100, 0, 400, 80));
  std::vector<float> changes;
};

TEST_F(Sliding, APressOnTheTrackTakesTheValueThereAndADragFollowsIt) {
  fingers.Down({400, 40});
  // (400 - 300) / 2 = 50. The handle rested at 300, so this press was on the bare track.
  EXPECT_EQ(slider->Value(), 50);
  EXPECT_EQ(HandleX(), 400);
  // Ten pixels are too few to begin a drag: 390 would give 45, which is missing from the changes.
  // After that the height of the finger does not matter, and 20 is held at -100.
  fingers.Move({390, 40});
  fingers.Move({200, 60});
  fingers.Move({20, 40});
  fingers.Up({20, 40});
  EXPECT_THAT(changes, ElementsAre(50, -50, -100));
  EXPECT_EQ(HandleX(), 100) << "held at the end";

  slider->SetValue(-100);
  // -100 lies outside the new range and becomes 0, which is reported. The handle stays at the left
  // end, as 0 is now the minimum.
  slider->SetRange(0, 10);
  EXPECT_THAT(changes, ElementsAre(50, -50, -100, 0));
  EXPECT_EQ(HandleX(), 100);
}

TEST_F(Sliding, TheHandleGoesWhereTheFingerHoldsIt) {
  // The handle's middle is at 300, so the finger holds it 12.5 pixels to the right. The slider
  // keeps that distance: at 412.5 the middle is at 400, which is 50.
  fingers.Down({312.5f, 40});
  EXPECT_EQ(slider->Value(), 0) << "no jump";
  fingers.Move({412.5f, 40});
  EXPECT_EQ(slider->Value(), 50);
  EXPECT_EQ(HandleX(), 400);
  fingers.Up({412.5f, 40});

  slider->SetInteractable(false);
  fingers.Swipe({150, 40}, {450, 40});
  EXPECT_THAT(changes, ElementsAre(50));
}

TEST_F(Sliding, AListenerThatSetsTheValueAgainIsCalledAgainOnlyForARealChange) {
  // Setting the value inside the listener calls the listeners again. 375 gives 37.5, which is
  // recorded and rounded to 38; that is recorded too, and rounding 38 changes nothing, which ends
  // the chain. 12.5 goes to 12, as nearbyint rounds halves to even by default.
  slider->onValueChanged.Add([this](float value) { slider->SetValue(std::nearbyint(value)); });
  fingers.Down({375, 40});
  EXPECT_THAT(changes, ElementsAre(37.5f, 38));
  fingers.Move({365, 40});
  fingers.Move({325, 40});
  EXPECT_THAT(changes, ElementsAre(37.5f, 38, 12.5f, 12));
  slider->SetValue(12);
  EXPECT_EQ(changes.size(), 4);
}

TEST_F(Sliding, WholeNumbersRoundHalfToEven) {
  slider->SetWholeNumbers(true);
  fingers.Down({375, 40});
  fingers.Move({365, 40});
  fingers.Move({325, 40});
  fingers.Move({110, 40});
  // 37.5 becomes 38, 12.5 becomes 12, and 110 gives (110 - 300) / 2 = -95. The move to 365 is too
  // short to begin a drag and reports nothing.
  EXPECT_THAT(changes, ElementsAre(38, 12, -95));
  slider->SetValue(-94.5f);
  EXPECT_EQ(slider->Value(), -94);
}

class Scrolling : public ScreenFixture {
protected:
  // 2500 of content in a view of 500 leaves 2000 to scroll: the offset runs from 0 to -2000 and
  // the normalized position from 0 to 1.
  Scrolling() { view->content->SetWidth(2500); }

  float Position() const { return view->NormalizedPosition().x; }
  float Offset() const { return view->content->AnchoredPosition().x; }

  Ref<ScrollView> view = AddScrollView(canvas, "List", Box(0, 0, 500, 200), Scrolls::Horizontally);
};

TEST_F(Scrolling, FollowsTheFingerAlongItsAxisAtAnyScale) {
  // At this size two pixels make one unit of the canvas. The move to 850 merely begins the drag;
  // the 400 pixels from there to 450 make 200 units, and 200 / 2000 = 0.1.
  Resize(1500, 2668);
  float reported = -1;
  view->onValueChanged.Add([&](Vec2 position) { reported = position.x; });
  fingers.Down({900, 100});
  fingers.Move({850, 100});
  fingers.Move({450, 300});
  // Resting before the release lets the speed die down, so the content does not coast on and the
  // offset stays exact.
  fingers.Wait(1);
  fingers.Up({450, 300});
  fingers.Wait(1);
  EXPECT_EQ(view->content->AnchoredPosition(), Vec2(-200, 0));
  EXPECT_FLOAT_EQ(reported, 0.1f);

  reported = -1;
  fingers.Wait(1);
  EXPECT_EQ(reported, -1) << "silent at rest";
}

TEST_F(Scrolling, CoastsAfterAFlingUntilAFingerStopsIt) {
  fingers.Swipe({450, 100}, {250, 100});
  const float released = Offset();
  fingers.Wait(0.3f);
  EXPECT_LT(Offset(), released - 100);
  fingers.Tap({100, 100});
  const float stopped = Offset();
  fingers.Wait(1);
  EXPECT_EQ(Offset(), stopped);
}

TEST_F(Scrolling, StretchesPastAnEndAndSpringsBack) {
  fingers.Pull({50, 100}, {450, 100});
  EXPECT_LT(Position(), 0);
  // Past the end the content yields less than the finger moves: 400 pixels pull it only about 142.
  EXPECT_NEAR(Offset(), 142, 5);
  fingers.Wait(1);
  fingers.Up({450, 100});
  fingers.Wait(0.05f);

  // The content is on its way back when the finger lands. The move of 20 begins a drag and must
  // take over from the caught offset.
  fingers.Down({100, 100});
  const float caught = Offset();
  fingers.Move({120, 100});
  EXPECT_NEAR(Offset(), caught, 0.1) << "caught without a jump";
  fingers.Up({120, 100});
  fingers.Wait(1);
  EXPECT_NEAR(Offset(), 0, 0.02);

  // 0.95 leaves 100 units before the end, so the swipe runs past it.
  view->SetHorizontalPosition(0.95f);
  fingers.Swipe({450, 100}, {50, 100}, 3);
  // A single frame of five seconds must not throw the spring off; the content still settles at the
  // end.
  world.Frame(5);
  fingers.Wait(2);
  EXPECT_NEAR(Position(), 1, 1e-4);
}

TEST_F(Scrolling, WithoutElasticityItStopsAtTheEnds) {
  view->movementType = ScrollView::MovementType::Clamped;
  fingers.Swipe({50, 100}, {450, 100});
  EXPECT_EQ(Offset(), 0);
  // 0.8 leaves 400 units and the finger covers 200, so coasting has to bring the rest and stop at
  // exactly 1.
  view->SetHorizontalPosition(0.8f);
  fingers.Swipe({450, 100}, {250, 100}, 5);
  fingers.Wait(0.5f);
  EXPECT_FLOAT_EQ(Position(), 1);
}

TEST_F(Scrolling, UnrestrictedContentStaysWhereItIsPulled) {
  view->movementType = ScrollView::MovementType::Unrestricted;
  fingers.Pull({50, 100}, {450, 100});
  fingers.Wait(1);
  fingers.Up({450, 100});
  const float released = Offset();
  fingers.Wait(1);
  EXPECT_GT(released, 300) << "followed the finger past the start";
  EXPECT_EQ(Offset(), released) << "and stayed";
}

TEST_F(Scrolling, AWheelMovesTheContentAlongTheViewsAxis) {
  view->scrollSensitivity = 20;
  view->SetHorizontalPosition(0.5f);
  const float middle = Offset();
  fingers.Scroll({250, 100}, {0, -3});
  // 3 * 20 = 60. In the next turn the sideways 2 is larger than the 1, so it alone counts and adds
  // 2 * 20 = 40.
  EXPECT_FLOAT_EQ(Offset(), middle + 60) << "a turn stands for a tilt: towards the user, towards the start";
  fingers.Scroll({250, 100}, {2, 1});
  EXPECT_FLOAT_EQ(Offset(), middle + 100) << "a tilt outweighs the turn";
  fingers.Scroll({250, 300}, {0, 5});
  EXPECT_FLOAT_EQ(Offset(), middle + 100) << "not over the view";

  const auto column = AddScrollView(canvas, "Column", Box(0, 400, 500, 500), Scrolls::Vertically);
  column->content->SetHeight(2000);
  column->movementType = ScrollView::MovementType::Clamped;
  column->scrollSensitivity = 100;
  fingers.Scroll({100, 600}, {0, -4});
  EXPECT_FLOAT_EQ(column->content->AnchoredPosition().y, 400);
  // 400 - 9 * 100 would be -500, which is held at 0.
  fingers.Scroll({100, 600}, {0, 9});
  EXPECT_FLOAT_EQ(column->content->AnchoredPosition().y, 0) << "clamped at the top";
}

TEST_F(Scrolling, AfterAWheelTheContentSpringsBackMoreSlowly) {
  view->scrollSensitivity = 100;
  fingers.Scroll({250, 100}, {0, -1});
  const float pulled = Offset();
  ASSERT_NEAR(pulled, 100, 1) << "past the start";
  world.Frame(Fingers::FRAME);
  const float afterWheel = pulled - Offset();

  // Puts the content back in the same place, now without a wheel turn before it. Two frames from
  // there are compared with twice the one frame after the wheel, so both stand for the same time.
  view->StopMovement();
  view->content->SetAnchoredPosition({pulled, 0});
  world.Frame(Fingers::FRAME);
  world.Frame(Fingers::FRAME);
  const float afterRelease = pulled - Offset();
  EXPECT_LT(afterWheel * 2, afterRelease);
  fingers.Wait(3);
  EXPECT_NEAR(Offset(), 0, 0.02);
}

TEST_F(Scrolling, ANormalizedPositionWithinAHundredthOfAUnitChangesNothing) {
  fingers.Swipe({450, 100}, {250, 100});
  const float offset = Offset();
  // With 2000 units to scroll this asks for a shift of 0.001 units, which must neither move the
  // content nor stop its coasting. The jump to 0.5 further down does stop it.
  view->SetHorizontalPosition(view->NormalizedPosition().x + 0.001f / 2000);
  world.Frame(Fingers::FRAME);
  EXPECT_LT(Offset(), offset - 1) << "still coasting";
  view->SetHorizontalPosition(0.5f);
  const float placed = Offset();
  world.Frame(Fingers::FRAME);
  EXPECT_EQ(Offset(), placed);
}

TEST_F(Scrolling, ShortContentRestsAtItsPivot) {
  const auto column = AddScrollView(canvas, "Column", Box(0, 400, 500, 500), Scrolls::Vertically);
  column->content->SetHeight(100);
  fingers.Swipe({100, 500}, {100, 800});
  EXPECT_GT(column->content->AnchoredPosition().y, 50);
  fingers.Wait(2);
  // The view's upper edge is at 400 + 500 = 900, and content of 100 hanging from it has its lower
  // edge at 800.
  EXPECT_NEAR(column->content->ScreenRect().y, 800, 0.02);
  column->content->SetHeight(1000);
  EXPECT_NEAR(column->NormalizedPosition().y, 1, 1e-4);
}

class Typing : public ScreenFixture {
protected:
  Ref<TextField> field = AddTextField(canvas, "Name", Box(0, 0, 300, 80), "昵称", {.size = 40});
};

TEST_F(Typing, GoesToTheFieldThatWasTappedLast) {
  const auto other = AddTextField(canvas, "Other", Box(0, 100, 300, 80), "");
  std::vector<std::string> events;
  field->onValueChanged.Add([&](const std::string& text) { events.push_back(text); });
  field->onSubmit.Add([&](const std::string& text) { events.push_back("submit " + text); });
  // No field has the focus yet, so these characters go nowhere.
  fingers.Type("lost");
  fingers.Tap(MiddleOf(field));
  // The first backspace finds empty text and reports nothing. The accent arrives on its own and
  // joins the e, and one backspace then removes both. The control character is ignored, and the
  // line break submits.
  fingers.Type("\b小e\u0301\b\x01明\n");
  EXPECT_THAT(events, ElementsAre("小", "小e", "小e\u0301", "小", "小明", "submit 小明"));
  EXPECT_FALSE(field->placeholder->IsEnabled());

  fingers.Tap(MiddleOf(other));
  fingers.Type("x");
  // Switching the field off takes its focus, and switching it on does not give it back, so y is
  // lost.
  other->GetNode().SetActive(false);
  other->GetNode().SetActive(true);
  fingers.Type("y");
  EXPECT_EQ(other->Text(), "x");
  EXPECT_EQ(field->label->Text(), "小明");
}

TEST_F(Typing, EditingBeginsOnceAndEndsOnSubmitATapOutsideAnotherFieldOrDisabling) {
  const auto other = AddTextField(canvas, "Other", Box(0, 100, 300, 80), "");
  AddPlate(canvas, "Elsewhere", Box(0, 300, 300, 80), GREEN);
  std::vector<std::string> events;
  const auto note = [&](const Ref<TextField>& which, std::string what) {
    // what is captured by value because the listeners outlive this call.
    which->onSelect.Add([&events, what](const std::string& text) { events.push_back(what + " selected " + text); });
    which->onEndEdit.Add([&events, what](const std::string& text) { events.push_back(what + " ended " + text); });
  };
  note(field, "name");
  note(other, "other");
  field->onSubmit.Add([&](const std::string& text) { events.push_back("submit " + text); });

  fingers.Tap(MiddleOf(field));
  // A tap on the field that has the focus already must not report a second selection.
  fingers.Tap(MiddleOf(field));
  fingers.Type("ab\n");
  fingers.Type("lost");
  EXPECT_FALSE(field->HasFocus());

  fingers.Tap(MiddleOf(field));
  fingers.Tap({150, 340});
  fingers.Tap(MiddleOf(field));
  // The field left behind ends its editing before the other reports its selection.
  fingers.Tap(MiddleOf(other));
  other->GetNode().SetActive(false);
  EXPECT_THAT(events, ElementsAre("name selected ", "submit ab", "name ended ab", "name selected ab", "name ended ab",
                                  "name selected ab", "name ended ab", "other selected ", "other ended "));
  EXPECT_EQ(field->Text(), "ab");
}

TEST_F(Typing, ACoverEndsTheEditingButKeepsTheTextAndTheFieldHasTheFocusAgainWhenShown) {
  std::vector<std::string> events;
  field->onSelect.Add([&](const std::string& text) { events.push_back("selected " + text); });
  field->onEndEdit.Add([&](const std::string& text) { events.push_back("ended " + text); });
  field->onSubmit.Add([&](const std::string& text) { events.push_back("submit " + text); });
  Scene& scene = *field->GetNode().GetScene();
  const auto cover = [&](const std::function<void()>& meanwhile = [] {}) {
    scene.SetCovered(true);
    fingers.Type("lost");  // The page in front has the keyboard.
    meanwhile();
    scene.SetCovered(false);
    // The focus comes back as time passes after the page is shown, not inside SetCovered, so the
    // test must wait before typing.
    fingers.Wait(0.1f);
  };

  fingers.Tap(MiddleOf(field));
  fingers.Type("ab");
  cover();
  fingers.Type("c\n");
  EXPECT_THAT(events, ElementsAre("selected ", "ended ab", "selected ab", "submit abc", "ended abc"));

  // Not when it was switched off or its editing ended meanwhile, nor when another field has the focus then.
  const Ref<Canvas> page = AddCanvas(nullptr, "Page");  // Of no scene, so that no cover hides it.
  page->GetNode().KeepAlive();
  const auto front = AddTextField(page, "Front", Box(0, 500, 300, 80), "");
  const std::function<void()> meanwhile[] = {
      [&] { field->GetNode().SetActive(false); },
      [&] { field->EndEdit(); },
      [&] { front->Focus(); },
  };
  for (const auto& what : meanwhile) {
    field->GetNode().SetActive(true);
    fingers.Tap(MiddleOf(field));
    ASSERT_TRUE(field->HasFocus());
    cover(what);
    // In the first case the field was switched off. It is switched on again so that the check
    // below is about the focus and not about a field that is merely off.
    field->GetNode().SetActive(true);
    fingers.Wait(0.1f);
    EXPECT_FALSE(field->HasFocus());
  }
  // The front field still has the focus from the last case.
  fingers.Type("d");
  EXPECT_EQ(field->Text(), "abc");
  EXPECT_EQ(front->Text(), "d");
}

TEST_F(Typing, TheValidatorJudgesTypedCharactersAtTheCaret) {
  // Returns the character to insert, or 0 to refuse it. A # turns into the digit of the caret's
  // position, which makes that position visible in the text.
  field->validator = [](const std::string&, size_t position, char32_t added) -> char32_t {
    if (added == U' ') return 0;
    return added == U'#' ? U'0' + position : added;
  };
  field->SetText("一二 三");
  // Sets the caret after the first character, which is 40 wide. The position there is 1, though 一
  // takes three bytes in UTF-8. The first # becomes 1, the space is refused and the second #
  // becomes 2. The space set through SetText stays, as the validator does not judge it.
  fingers.Tap({45, 40});
  fingers.Type("# #");
  EXPECT_EQ(field->Text(), "一12二 三");
}

TEST_F(Typing, LongTextSlidesToKeepTheCaretInView) {
  field->Focus();
  // Twenty characters of 40 make 800 in a field 300 wide, so the text must slide until the caret
  // shows at the right edge.
  fingers.Type("一二三四五六七八九十一二三四五六七八九十");
  EXPECT_THAT(Look().Pixel(298, 40), Shows(INK));
  EXPECT_THAT(Look().Pixel(277, 45), testing::Not(Shows(WHITE))) << "the last character's upright";
  fingers.Wait(0.6f);
  EXPECT_THAT(Look().Pixel(298, 40), Shows(WHITE)) << "blinking";
  field->SetText("一");
  // Shorter text slides back, and the caret stands right after one character of 40.
  EXPECT_EQ(field->caret->GetElement().ScreenRect().x, 40);
}

}  // namespace
}  // namespace Velmor
