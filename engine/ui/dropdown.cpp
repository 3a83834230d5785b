/*
 * Opens a list of option buttons over the canvas and turns a tap on one into the new value. Open
 * puts two nodes under the canvas rather than under the control: first a clear blocker that fills
 * it, then the list, which therefore lies in front. Because they hang elsewhere, OnDisable has to
 * close them itself.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/ui/build.h"

namespace Velmor {
namespace {

Ref<Node> CanvasOf(Node& node) {
  for (Ref<Node> above{&node}; above; above = above->Parent()) {
    if (above->GetComponent<Canvas>()) return above;
  }
  return nullptr;
}

}  // namespace

void Dropdown::SetValue(int value) {
  // Seven becomes 2 with three options. With none, the inner max keeps the upper bound at 0
  // instead of -1, which clamp could not take.
  value = std::clamp(value, 0, std::max(static_cast<int>(options.size()) - 1, 0));
  if (std::exchange(m_value, value) == value) return;
  RefreshShownValue();
  onValueChanged(value);
}

void Dropdown::RefreshShownValue() {
  // The options may have shrunk since the value was set, so an index past their end shows no text.
  if (caption) caption->SetText(m_value < std::ssize(options) ? options[m_value] : "");
}

void Dropdown::OnClick(const PointerEvent& /*event*/) {
  if (!IsInteractable()) return;
  if (IsOpen()) return Close();
  Open();
}

void Dropdown::OnEnable() {
  Control::OnEnable();
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  Close();
  Control::OnDisable();
}

void Dropdown::Open() {
  const Ref<Node> canvas = CanvasOf(GetNode());
  const Ref<Element> element = GetNode().GetComponent<Element>();
  if (!canvas || !element || options.empty()) return;

  const Ref<Button> blocker =
      Ui::MakeControl<Button>(Ui::AddPlate(canvas, "DropdownBlocker", Ui::Fill(), Color::Clear()));
  blocker->onClick.Add(this, [this] { Close(); });
  m_blocker = blocker->GetNode();

  // In the canvas's space, whose origin is its pivot; the list is placed from the canvas's middle.
  const Rect area = canvas->GetComponent<Element>()->LocalRect();
  const Rect shown = element->RectIn(*canvas);
  // For a canvas whose bottom is at -667, a control 80 high with its bottom at -500 and three
  // options would need to reach -740, so its list opens above.
  const auto count = static_cast<float>(options.size());
  // Below the control, or above it where the canvas has no room below.
  const bool below = shown.y - shown.height * count >= area.y;
  const Vec2 corner = below ? shown.Min() : Vec2(shown.x, shown.Max().y);
  // Pivot 1 hangs the list by its top edge from the control's bottom; pivot 0 stands it on the
  // control's top.
  const Place place{.pivot = {0, below ? 1.0f : 0.0f},
                    .anchoredPosition = corner - area.Center(),
                    .sizeDelta = {shown.width, shown.height * count}};
  const auto list = Ui::AddColumn(canvas, "DropdownList", place, 0);
  m_list = list->GetNode();
  for (int i = 0; i < std::ssize(options); ++i) {
    const Ref<Button> item = Ui::AddButton(list, options[i], Ui::Sized(shown.width, shown.height), options[i],
                                           {.fill = listFill, .ink = listInk, .radius = 0, .text = listText});
    item->onClick.Add(this, [this, i] {
      Close();
      SetValue(i);
    });
  }
}

void Dropdown::Close() {
  if (m_blocker) m_blocker->Destroy();
  if (m_list) m_list->Destroy();
  // Cleared at once, so that IsOpen turns false and a second Close does nothing.
  m_blocker = nullptr;
  m_list = nullptr;
}

}  // namespace Velmor
