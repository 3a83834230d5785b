/*
 * Describes the debug panel afresh in each run, from the open flag, the chosen category and the
 * scroll position that it keeps between runs. Closed, it makes one button and returns; open, it
 * makes a title row, a row of category tabs and a scroll view, in which each option of the chosen
 * category draws its own controls and calls its owner's functions when pressed.
 */
#include "engine/ui/options_panel.h"

#include <algorithm>
#include <cctype>

#include "engine/core/device.h"
#include "engine/core/format.h"

namespace Velmor {
namespace {

constexpr float WIDTH = 750;
const Color ACCENT{0.2f, 0.48f, 0.95f, 1};
const Color ON{0.16f, 0.62f, 0.4f, 1};

}  // namespace

std::string Option::Caption() const {
  if (!label.empty()) return label;
  std::string spaced;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto letter = static_cast<unsigned char>(name[i]);
    // Only a capital after something other than a capital starts a word, so "ShowFPS" becomes
    // "Show FPS". The casts matter because isupper is undefined for negative chars.
    const bool wordStarts = i > 0 && std::isupper(letter) && !std::isupper(static_cast<unsigned char>(name[i - 1]));
    if (wordStarts) spaced += ' ';
    spaced += name[i];
  }
  return spaced;
}

void OptionsPanel::Add(Option option) {
  if (std::ranges::find(m_categories, option.category) == m_categories.end()) m_categories.push_back(option.category);
  // The first option added decides which category is shown at the start.
  if (m_category.empty()) m_category = option.category;
  m_options.push_back(std::move(option));
}

void OptionsPanel::OnImmediate(ImmediateUi& ui) {
  // A screen 1500 pixels wide gives a scale of 2, and all lengths below are then in units of two
  // pixels.
  const float scale = ui.ScreenSize().x / WIDTH;
  const float height = ui.ScreenSize().y / scale;
  ui.SetTransform(glm::scale(Mat4(1), Vec3(scale, scale, 1)));
  const ImmediateSkin& skin = ui.Skin();

  if (!m_open) {
    ImmediateStyle handle = skin.button;
    handle.fill = skin.box.fill;
    handle.radius = 12;
    handle.fontSize = 22;
    handle.padding = {6, 10, 6, 10};
    // A narrow tab at the very edge, clear of what screens put there.
    ui.BeginArea({WIDTH - 66, height * 0.45f, 62, 76});
    if (ui.Button(OPEN_CAPTION)) m_open = true;
    return ui.EndArea();
  }

  ImmediateStyle sheet = skin.box;
  sheet.fill.a = 1;  // Over a busy scene, text stays legible.
  ui.BeginArea({16, 96, WIDTH - 32, height - 192}, &sheet);
  ui.BeginRow();
  ImmediateStyle title = skin.label;
  title.fontSize = 32;
  title.bold = true;
  title.stretches = true;
  ui.Label(TITLE, {}, &title);
  // Closing only sets the flag. The rest of this run still makes the calls that were laid out and
  // closes its groups; the tab replaces the sheet from the next run.
  if (ui.Button(CLOSE_CAPTION, {.width = 0})) m_open = false;
  ui.EndRow();

  ui.BeginRow();
  for (const std::string& category : m_categories) {
    ImmediateStyle tab = skin.button;
    tab.fontSize = 21;
    tab.padding = {10, 12, 10, 12};
    if (category == m_category) tab.fill = ACCENT;
    if (ui.Button(category, {}, &tab)) {
      m_category = category;
      // One scroll position serves all categories, so a newly chosen one starts at its top.
      m_scroll = Vec2(0);
    }
  }
  ui.EndRow();

  ui.BeginScrollView(m_scroll);
  for (const Option& option : m_options) {
    if (option.category == m_category) DrawOption(ui, option);
  }
  ui.EndScrollView();
  ui.EndArea();
}

// Values are read before the controls are made, and setters run after the row has ended. A missing
// getter shows as off, 0 or no text, and a missing setter or action leaves a press without effect.
void OptionsPanel::DrawOption(ImmediateUi& ui, const Option& option) {
  const ImmediateSkin& skin = ui.Skin();
  ImmediateStyle name = skin.button;
  name.alignment = Alignment::Left;
  name.bold = false;
  name.fill = name.fill.WithAlpha(0.5f);
  const std::string caption = option.Caption();
  switch (option.kind) {
    case Option::Kind::Toggle: {
      const bool on = option.isOn && option.isOn();
      ImmediateStyle state = skin.button;
      state.fill = on ? ON : skin.button.fill;
      ui.BeginRow();
      bool pressed = ui.Button(caption, {}, &name);
      // The caption and the switch both toggle. With || instead of |=, a press on the caption
      // would skip this call, and the run would no longer match its layout.
      pressed |= ui.Button(on ? "开" : "关", {.width = 110}, &state);
      ui.EndRow();
      if (pressed && option.setOn) option.setOn(!on);
      return;
    }
    case Option::Kind::Number: {
      const int value = option.number ? option.number() : 0;
      ImmediateStyle shown = skin.label;
      shown.alignment = Alignment::Center;
      shown.bold = true;
      ImmediateStyle label = name;
      // The caption takes up the slack, so the two buttons and the value keep their fixed widths
      // at the right however many digits there are.
      label.stretches = true;
      ui.BeginRow();
      ui.Label(caption, {}, &label);
      const bool less = ui.Button("−", {.width = 72});
      ui.Label(Format("{0}", value), {.width = 96}, &shown);
      const bool more = ui.Button("+", {.width = 72});
      ui.EndRow();
      if ((less || more) && option.setNumber) option.setNumber(value + (more ? 1 : -1));
      return;
    }
    case Option::Kind::Text: {
      ImmediateStyle heading = skin.label;
      heading.bold = true;
      ImmediateStyle text = skin.label;
      text.wrap = true;
      text.fontSize = 22;
      ui.BeginColumn(&skin.textArea);
      ui.Label(caption, {}, &heading);
      ui.Label(option.text ? option.text() : "", {}, &text);
      ui.EndColumn();
      return;
    }
    case Option::Kind::Button:
      // The button must come first in the condition, or an option without an action would not be
      // drawn.
      if (ui.Button(caption) && option.press) option.press();
      return;
  }
}

}  // namespace Velmor
