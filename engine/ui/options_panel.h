// The debug console's panel of options: switches, numbers, texts and actions that a debug build offers its
// developers, in categories. Closed, it is a narrow tab at the right edge of the screen; open, it shows one
// category at a time, chosen by a row of tabs, in a scrolling list. Whoever owns the options adds them; the panel
// reads their values each time it draws, so it always shows what they are. Laid out for a screen 750 units wide.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/immediate.h"

namespace Velmor {

struct Option {
  enum class Kind { Toggle, Number, Text, Button };

  /// The member's name, in PascalCase; shown, spaced out, when there is no label.
  std::string name;
  std::string label;
  std::string category;
  Kind kind = Kind::Button;

  std::function<bool()> isOn;
  std::function<void(bool)> setOn;
  std::function<int()> number;
  std::function<void(int)> setNumber;
  std::function<std::string()> text;
  std::function<void()> press;

  /// The label, or "Test Throw Exception" for "TestThrowException".
  std::string Caption() const;
};

class OptionsPanel : public ImmediatePanel {
public:
  /// What the closed panel's button says.
  static constexpr const char* OPEN_CAPTION = "调试";
  static constexpr const char* CLOSE_CAPTION = "关闭";
  static constexpr const char* TITLE = "调试选项";
  /// Above the panels that its options bring up.
  static constexpr int OPTIONS_ORDER = SORTING_ORDER + 1;

  OptionsPanel() { sortingOrder = OPTIONS_ORDER; }

  /// Categories keep the order in which their first option came.
  void Add(Option option);
  const std::vector<Option>& Options() const { return m_options; }

  bool IsOpen() const { return m_open; }
  void SetOpen(bool open) { m_open = open; }
  const std::string& ShownCategory() const { return m_category; }

protected:
  void OnImmediate(ImmediateUi& ui) override;

private:
  void DrawOption(ImmediateUi& ui, const Option& option);

  std::vector<Option> m_options;
  std::vector<std::string> m_categories;
  std::string m_category;
  bool m_open = false;
  Vec2 m_scroll{0};
};

}  // namespace Velmor
