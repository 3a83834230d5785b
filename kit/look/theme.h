// The look that all of the module's screens share: its colours, its type and its measures, in canvas units. A layout
// takes them from here and from widgets.h, and spells out none of its own.
#pragma once

#include "engine/core/color.h"
#include "engine/text/text_layout.h"
#include "runtime/namespaces.h"

namespace Kivo::Theme {

/// What is to be tapped next, and what is selected.
inline constexpr Color ACCENT = Color::Hex(0x6b5cf6);
inline constexpr Color MALE = Color::Hex(0x3d9bff);
inline constexpr Color FEMALE = Color::Hex(0xff6b9d);

inline constexpr Color TEXT = Color::Hex(0x221e3a);
inline constexpr Color QUIET_TEXT = Color::Hex(0x77738f);
/// Sheets and cards, and the cells and fields that lie in them.
inline constexpr Color PAPER = Color::White();
inline constexpr Color WELL = Color::Hex(0xf4f3f9);
inline constexpr Color SHADOW = Color::Hex(0x3b2f80, 0.14f);
/// Multiplies the colour of a control while a finger is on it.
inline constexpr Color PRESSED_TINT{0.88f, 0.87f, 0.93f, 1};
/// Behind an avatar.
inline constexpr Color BACKDROP_TOP = Color::Hex(0xdcd9ff);
inline constexpr Color BACKDROP_BOTTOM = Color::Hex(0xfff3ef);

inline const TextStyle TITLE{.size = 44, .bold = true};
inline const TextStyle HEADING{.size = 32, .bold = true};
inline const TextStyle BODY{.size = 28};
inline const TextStyle CAPTION{.size = 24};

inline constexpr float SCREEN_WIDTH = 750;
/// From the screen's sides, and between neighbours.
inline constexpr float MARGIN = 40;
inline constexpr float GAP = 20;
/// What the phone's status bar and its home indicator take.
inline constexpr float SAFE_TOP = 72;
inline constexpr float SAFE_BOTTOM = 52;
inline constexpr float BUTTON_HEIGHT = 96;
/// The side of a round button, which is also the height of a header.
inline constexpr float ICON_BUTTON_SIDE = 80;
inline constexpr float HEADER_BOTTOM = SAFE_TOP + ICON_BUTTON_SIDE;
inline constexpr float CELL_RADIUS = 28;
inline constexpr float SHEET_RADIUS = 48;

inline TextStyle Aligned(TextStyle style, Alignment alignment) {
  style.alignment = alignment;
  return style;
}

}  // namespace Kivo::Theme
