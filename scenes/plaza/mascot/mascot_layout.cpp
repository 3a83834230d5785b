#include "scenes/plaza/mascot/mascot_layout.h"

#include "engine/ui/build.h"
#include "engine/ui/control.h"
#include "engine/ui/row_layout.h"

namespace Kivo {
namespace {

using namespace Ui;

const Color MASCOT = *Color::Parse("#8450F6FF");
constexpr Color MARK = Color::Hex(0xffc83d);
constexpr Color MARK_TEXT = Color::Hex(0x5a3a00);

/// A round yellow "!" badge.
Ref<Plate> AddMark(const Parent& parent, std::string name, const Place& place, float size) {
  const auto mark = AddPlate(parent, std::move(name), place, MARK, Plate::ROUND);
  mark->takesHits = false;
  AddLabel(mark, "Text", Fill(), "!", {.size = size, .bold = true}, MARK_TEXT);
  return mark;
}

}  // namespace

Ref<UserState> BuildMascotBubbleTemplate(const Ref<UserState>& friendBubble, Node& parent) {
  const Ref<UserState> bubble = friendBubble->GetNode().Instantiate(parent)->GetComponent<UserState>();
  bubble->GetNode().SetName("MascotState");

  // The small form: a purple pill that fits the mark and the text, and no element of the friends' style.
  const Ref<Node> small = bubble->canvasGroupSmall->GetNode().Find("Pill");
  const Ref<Node> tail = bubble->canvasGroupSmall->GetNode().Find("Tail");
  small->GetComponent<Plate>()->SetColor(MASCOT);
  tail->GetComponent<Plate>()->SetColor(MASCOT);
  bubble->textStateSmall->SetColor(Color::White());
  // A mission says more than a post's start.
  bubble->smallTextWidth = 460;
  bubble->rtBubbleSmall = Hidden(AddElement(bubble->canvasGroupSmall, "FriendStyle", Sized(0, 0)));
  bubble->rtSighSmall->GetNode().Destroy();
  bubble->rtSighSmall = ElementOf(Hidden(AddMark(small, "Sigh", Sized(30, 30), 22)));
  bubble->rtSighSmall->GetNode().SetSiblingIndex(0);
  const auto row = Attach<RowLayout>(small);
  row->spacing = 8;
  row->paddingStart = 10;
  row->paddingEnd = 20;
  row->fitsLength = true;

  // The big form's mark, on the frame's corner.
  AddMark(bubble->rtSighBig, "Mark", Fill(), 20);
  bubble->rtSighBig->SetSize({32, 32});
  return bubble;
}

}  // namespace Kivo
