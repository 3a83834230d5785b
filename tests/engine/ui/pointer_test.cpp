/*
 * Sends finger touches into scenes whose nodes write down the events they get, then compares the
 * list, order included. AddTarget puts an invisible plate with a recorder on the canvas, and the
 * recorders share the fixture's one list. Take hands that list over and empties it, while Tapped
 * boils a tap down to the name of the node that answered. Together the tests settle who gets an
 * event: what lies on top is hit, and the nearest enabled handler on it or above it in the tree
 * answers.
 */
#include "engine/input/collider.h"
#include "tests/engine/ui/screen_fixture.h"

namespace Velmor {
namespace {

using namespace Ui;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes down each event as the node's name, a space and the event.
class Recorder : public Component, public PressHandler, public ClickHandler {
public:
  // Keeps a reference, so the list has to outlive the component.
  explicit Recorder(std::vector<std::string>& events) : m_events(events) {}

  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerLeave(const PointerEvent&) override { Note("leave"); }
  void OnClick(const PointerEvent& event) override { Note("click" + std::to_string(event.clickCount)); }

protected:
  // Tapped cuts at the first space, so the names of recording nodes must not contain one.
  void Note(const std::string& event) { m_events.push_back(GetNode().Name() + " " + event); }

private:
  std::vector<std::string>& m_events;
};

// Takes drags as well. The two are separate because a node that handles drags changes which events
// its children get.
class DragRecorder : public Recorder, public DragHandler {
public:
  using Recorder::Recorder;

  void OnDragBegin(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent&) override { Note("drag"); }
  void OnDragEnd(const PointerEvent&) override { Note("end"); }
};

class Pointer : public ScreenFixture {
protected:
  template <class T = Recorder>
  Ref<Plate> AddTarget(const Parent& parent, std::string name, const Place& place) {
    // The plate has no visible colour and still takes hits, so targets can overlap freely.
    const Ref<Plate> plate = AddPlate(parent, std::move(name), place, NOTHING);
    plate->GetNode().AddComponent<T>(events);
    return plate;
  }

  std::vector<std::string> Take() { return std::exchange(events, {}); }

  /// The name of what takes a tap there.
  std::string Tapped(Vec2 point) {
    // Events left over from before would be taken for this tap's, so the list has to be empty
    // here. If nobody answers, the name is empty.
    fingers.Tap(point);
    const std::vector<std::string> taken = Take();
    return taken.empty() ? "" : taken[0].substr(0, taken[0].find(' '));
  }

  std::vector<std::string> events;
};

TEST_F(Pointer, ATapGoesToTheNearestEnabledHandlerAboveWhatItHits) {
  const auto outer = AddTarget(canvas, "Outer", Box(0, 0, 400, 400));
  const auto inner = AddTarget(outer, "Inner", Box(0, 0, 200, 200));
  // The icon lies outside its parent's rectangle and has no handler. The tap hits it all the same
  // and climbs to the parent. The 5 pixels the finger moves are too few to spoil the click.
  AddPlate(inner, "Icon", Box(500, 500, 50, 50), RED);
  fingers.Down({520, 520});
  fingers.Up({525, 525});
  EXPECT_THAT(Take(), ElementsAre("Inner down", "Inner up", "Inner click1"));

  EXPECT_EQ(ClickTargetAt({520, 520}), Ref<Node>(&inner->GetNode())) << "what code that reads touches itself asks";

  inner->GetNode().GetComponent<Recorder>()->SetEnabled(false);
  EXPECT_EQ(Tapped({100, 100}), "Outer");
  // A label lets taps through, but a plate stops them even without colour or handler, as the veil
  // shows.
  AddLabel(canvas, "Words", Fill(), "文字");
  EXPECT_EQ(Tapped({100, 100}), "Outer");
  EXPECT_EQ(ClickTargetAt({100, 100}), Ref<Node>(&outer->GetNode()));
  AddPlate(canvas, "Veil", Fill(), NOTHING);
  EXPECT_EQ(Tapped({100, 100}), "");
  EXPECT_FALSE(ClickTargetAt({100, 100}));
}

TEST_F(Pointer, WhatAGroupHasFadedOutTakesNoTap) {
  AddTarget(canvas, "Behind", Fill());
  const auto front = AddTarget(canvas, "Front", Box(0, 0, 200, 200));
  AddTarget(front, "Inner", Box(0, 0, 100, 100));
  CanvasGroup& group = *front->GetNode().AddComponent<CanvasGroup>();
  // The group fades its children too. At 0 and below the tap falls through to what is behind,
  // while 0.01 is enough to catch it.
  for (const auto& [alpha, tapped] : {std::pair{0.0f, "Behind"}, {0.01f, "Inner"}, {-1.0f, "Behind"}}) {
    group.alpha = alpha;
    EXPECT_EQ(Tapped({50, 50}), tapped) << alpha;
    EXPECT_EQ(ClickTargetAt({50, 50})->Name(), tapped) << alpha;
  }
  group.alpha = 0;
  group.SetEnabled(false);
  EXPECT_EQ(Tapped({50, 50}), "Inner") << "a disabled group fades nothing";
}

TEST_F(Pointer, QuickTapsAreCounted) {
  AddTarget(canvas, "A", Fill());
  // Each pause follows its tap. Gaps of 0.1 s continue the count, and the 0.5 s after the third
  // tap starts it again at 1.
  for (const float pause : {0.1f, 0.1f, 0.5f, 0.0f}) {
    fingers.Tap({10, 10});
    fingers.Wait(pause);
  }
  std::erase_if(events, [](const std::string& event) { return !event.starts_with("A click"); });
  EXPECT_THAT(events, ElementsAre("A click1", "A click2", "A click3", "A click1"));
}

TEST_F(Pointer, ADragOrACancelledTouchIsNoClick) {
  const auto list = AddTarget<DragRecorder>(canvas, "List", Box(0, 0, 400, 400));
  AddTarget(list, "Cell", Box(0, 0, 200, 200));
  AddTarget(canvas, "Alone", Box(500, 0, 100, 100));

  // The cell takes no drags, so its press ends before the list's drag begins, and no click
  // follows. The swipe's two moves make two drag events.
  fingers.Swipe({50, 50}, {150, 50}, 2);
  EXPECT_THAT(Take(), ElementsAre("Cell down", "Cell up", "List begin", "List drag", "List drag", "List end"));
  // Here one node is both pressed and dragged, so its press lasts until the finger lifts.
  fingers.Swipe({300, 300}, {350, 300}, 1);
  EXPECT_THAT(Take(), ElementsAre("List down", "List begin", "List drag", "List up", "List end"));
  // With no drag handler about, the node keeps its press. It is left once the finger passes y 100,
  // and still gets its up, but no click.
  fingers.Swipe({550, 50}, {550, 250}, 4);
  EXPECT_THAT(Take(), ElementsAre("Alone down", "Alone leave", "Alone up"));
  fingers.Down({550, 50});
  fingers.Cancel({550, 50});
  EXPECT_THAT(Take(), ElementsAre("Alone down", "Alone up"));
}

TEST_F(Pointer, ANodeAnswersToOneFingerAtATime) {
  AddTarget(canvas, "A", Box(0, 0, 100, 100));
  AddTarget(canvas, "B", Box(100, 0, 100, 100));
  // The first two points both lie on A. The second finger finds it taken, so neither its down nor
  // its up is reported.
  const Vec2 points[] = {{20, 20}, {80, 80}, {150, 50}};
  for (int finger = 0; finger < 3; ++finger) fingers.Down(points[finger], finger);
  for (int finger = 0; finger < 3; ++finger) fingers.Up(points[finger], finger);
  EXPECT_THAT(events, ElementsAre("A down", "B down", "A up", "A click1", "B up", "B click1"));
}

TEST_F(Pointer, HitsFollowClipsTurnsAndTheDrawingOrder) {
  const auto window = AddElement(canvas, "Window", Box(0, 0, 100, 100));
  const auto clip = Attach<Clip>(window);
  AddTarget(window, "Clipped", Box(0, 0, 200, 100));
  EXPECT_EQ(Tapped({50, 50}), "Clipped");
  // The target is 200 wide, but the clip ends at 100. What is cut from view can't be tapped until
  // the clip is disabled.
  EXPECT_EQ(Tapped({150, 50}), "");
  clip->SetEnabled(false);
  EXPECT_EQ(Tapped({150, 50}), "Clipped");

  // The bar turns about the screen's centre, (375, 667). The first point is 141 along its slanted
  // axis, within its half length of 200. The second would lie on the bar if it weren't turned, but
  // is now 71 off the axis.
  AddTarget(canvas, "Turned", Sized(400, 20))->GetNode().SetLocalEuler({0, 0, 45});
  EXPECT_EQ(Tapped({475, 767}), "Turned");
  EXPECT_EQ(Tapped({475, 667}), "");

  const auto second = AddCanvas(nullptr, "Second");
  AddTarget(second, "Later", Fill());
  // Of two canvases, the later one lies on top until its sorting order puts it below.
  EXPECT_EQ(Tapped({50, 50}), "Later");
  second->sortingOrder = -1;
  EXPECT_EQ(Tapped({50, 50}), "Clipped");
}

TEST_F(Pointer, CollidersLieBetweenOverlaysAndABackdrop) {
  const auto backdrop = AddCanvas(nullptr, "Backdrop", camera);
  backdrop->planeDistance = 50;
  AddTarget(backdrop, "Wall", Fill());
  const Ref<Node> avatar = Node::Create("Avatar");
  avatar->AddComponent<Recorder>(events);
  // The collider sits on a child, so the hit has to climb to the recorder on the avatar.
  avatar->AddChild("Pelvis")->AddComponent<CapsuleCollider>();
  AddTarget(canvas, "Badge", Sized(20, 20));

  // The badge reaches 10 from the centre. At 83 above it the capsule is hit, and at 233 the ray
  // passes the capsule and reaches the wall, 50 from the camera.
  EXPECT_EQ(Tapped({375, 667}), "Badge");
  EXPECT_EQ(Tapped({375, 750}), "Avatar");
  EXPECT_EQ(Tapped({375, 900}), "Wall");
  // Both the collider and the backdrop are seen through the camera, so without it neither can be
  // hit.
  camera->SetEnabled(false);
  EXPECT_EQ(Tapped({375, 750}), "");
}

TEST_F(Pointer, AHandlerMayThrowOrDestroyEverything) {
  const auto trigger = Attach<ClickTrigger>(AddPlate(canvas, "Faulty", Fill(), RED));
  trigger->onClick.Add([](const PointerEvent&) { throw Error("broken"); });
  fingers.Tap({10, 10});
  // The exception doesn't escape from the tap but ends up in the fixture's errors, from which it
  // is taken here.
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre(testing::HasSubstr("broken")));

  AddTarget<DragRecorder>(canvas, "Doomed", Fill());
  // The finger is still down in the middle of a drag when its target goes. Take drops what was
  // recorded up to then, so an event sent to the destroyed node would be the one thing left in the
  // list.
  fingers.Pull({10, 10}, {100, 100});
  canvas->GetNode().DestroyNow();
  Take();
  fingers.Move({200, 200});
  fingers.Up({200, 200});
  EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace Velmor
