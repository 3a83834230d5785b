// The pieces that the module's screens are made of, in the look of theme.h. They add to the words of engine/ui/build.h
// and are used like those:
//
//   using namespace Ui;
//   using namespace Theme;
//   auto back = AddHeader(canvas, "选择形象");
//   auto sheet = AddSheet(canvas, "Sheet", 520);
//   auto done = AddMainButton(sheet, "Done", BottomButton(), "完成");
#pragma once

#include <optional>
#include <string>

#include "engine/ui/build.h"
#include "kit/look/icons.h"
#include "kit/look/theme.h"

namespace Kivo::Theme {

/// Across the foot of its parent; each further `row` lies above the one before.
Place BottomButton(int row = 0);

// Pictures. Fingers pass through them.

Ref<SpriteView> AddIcon(const Ui::Parent& parent, std::string name, const Place& place, Icon icon, const Color& color);
/// A fade from one colour to another.
Ref<SpriteView> AddGradient(const Ui::Parent& parent, std::string name, const Place& place, const Color& top,
                            const Color& bottom);
/// A round patch of light that fades towards its rim.
Ref<SpriteView> AddGlow(const Ui::Parent& parent, std::string name, const Place& place, const Color& color);
/// An arc that turns for as long as it is active.
Ref<Element> AddSpinner(const Ui::Parent& parent, std::string name, const Place& place, const Color& color = ACCENT);
/// The same arc standing still, for a screen that turns it in a way of its own.
Ref<SpriteView> AddArc(const Ui::Parent& parent, std::string name, const Place& place, const Color& color = ACCENT);
/// A small card with a spinner and a few words, a little above the middle of its parent.
Ref<Element> AddBusyCard(const Ui::Parent& parent, std::string name, std::string text);

// Surfaces

/// A rounded plate, named "Face", over a soft shadow.
Ref<Element> AddCard(const Ui::Parent& parent, std::string name, const Place& place, float radius,
                     const Color& color = PAPER, const Color& shadow = SHADOW);
/// A card that rises this far from the foot of the screen.
Ref<Element> AddSheet(const Ui::Parent& parent, std::string name, float height);

// Controls

/// The one thing that a screen asks for, and whatever else it offers.
Ref<Button> AddMainButton(const Ui::Parent& parent, std::string name, const Place& place, std::string caption,
                          std::optional<Icon> icon = {});
Ref<Button> AddOtherButton(const Ui::Parent& parent, std::string name, const Place& place, std::string caption,
                           std::optional<Icon> icon = {});
Ref<Button> AddIconButton(const Ui::Parent& parent, std::string name, const Place& place, Icon icon);

/// A title at the head of the screen, with a line below it if there is one. Returns its button, named "Back".
Ref<Button> AddHeader(const Ui::Parent& parent, std::string title, std::string subtitle = "");

}  // namespace Kivo::Theme
