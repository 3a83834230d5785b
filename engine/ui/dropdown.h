// A control that shows one of its options and, when tapped, lists them all below itself (or above, where the canvas
// ends too soon) to choose from. The list
// lies over the rest of its canvas, with a clear sheet behind it that closes it when tapped elsewhere. Each option is
// a button named after its text. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/ui/control.h"

namespace Velmor {

class Label;

class Dropdown : public Control, public ClickHandler {
public:
  std::vector<std::string> options;
  /// Shows the chosen option's text; may be none.
  Ref<Label> caption;
  /// How the list looks: each option is as high as the control.
  Color listFill = Color::White();
  Color listInk = Color::Hex(0x1a1c22);
  TextStyle listText{.size = 28};

  /// The index of the chosen option; 0 while there is none.
  int Value() const { return m_value; }
  /// Clamped to the options, and raises onValueChanged when that is a change.
  void SetValue(int value);
  /// Shows the chosen option's text again, after a change to the options.
  void RefreshShownValue();
  bool IsOpen() const { return static_cast<bool>(m_list); }

  Event<int> onValueChanged;

  void OnClick(const PointerEvent& event) override;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void Open();
  void Close();

  int m_value = 0;
  Ref<Node> m_blocker;
  Ref<Node> m_list;
};

}  // namespace Velmor
