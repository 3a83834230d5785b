/*
 * Draws the mall's icons, badges and marks from points and shapes, and gathers them in one atlas.
 * The drawing functions return shapes on a grid centred on zero, with y pointing up; IconPicture
 * and ModePicture scale these onto a Sketch, and DrawAtlas names each result and adds it.
 * MallViewAtlas hands out the kept atlas, so its callers share the sprites. A name used here has
 * to match what a view asks for, such as "ootdSel" in GRoleModeView.
 */
#include "scenes/mall/views/mall_sprites.h"

#include <cmath>
#include <functional>
#include <string>

#include "kit/look/icons.h"
#include "kit/look/sketch.h"
#include "kit/look/theme.h"

namespace Kivo {

namespace MallDrawings {

Shape Line(std::vector<Vec2> points, float weight) { return Shape::Stroke(std::move(points), weight); }

// Renames the very sprite it is given, so one that is shared elsewhere has to be copied first.
std::shared_ptr<Sprite> Named(std::shared_ptr<Sprite> sprite, std::string name) {
  sprite->name = std::move(name);
  return sprite;
}

std::shared_ptr<Sprite> IconPicture(const Shape& icon, float side, const Color& ink, const Color* disc, float share) {
  Sketch sketch(Vec2(side), DENSITY);
  const Vec2 middle(side / 2);
  if (disc) sketch.Fill(Shape::Disc(middle, side / 2), *disc);
  // The grid is 24 wide, so side * share / 24 is the scale: a side of 88 with a share of 0.5 gives
  // about 1.83, and the drawing spans 44 units. It is filled after the disc, to lie on top of it.
  sketch.Fill(icon.Placed(middle, side * share / 24), ink);
  return sketch.ToSprite();
}

Shape Shirt() {
  return Line({{-4, 10}, {-11, 6}, {-8, 0}, {-6, 1.5f}, {-6, -10}, {6, -10}, {6, 1.5f}, {8, 0}, {11, 6}, {4, 10}}) +
         Line({{-4, 10}, {-2, 7}, {2, 7}, {4, 10}});
}

// The outline ends on its first point, which closes it; the legs part at (0, 3), and the second
// line is the waistband.
Shape Trousers() {
  return Line({{-7, 10}, {7, 10}, {8.5f, -10}, {2.5f, -10}, {0, 3}, {-2.5f, -10}, {-8.5f, -10}, {-7, 10}}) +
         Line({{-7, 6.5f}, {7, 6.5f}});
}

Shape Sock() {
  return Line({{-5, 10}, {3, 10}, {3, -1}, {9, -5}, {7, -10}, {-3, -7}, {-5, -3}, {-5, 10}}) + Line({{-5, 6}, {3, 6}});
}

Shape Shoe() {
  return Line({{-11, -6}, {-11, 3}, {-5, 3}, {-2, -1}, {7, -2}, {11, -5}, {11, -7}, {-11, -7}, {-11, -6}}) +
         Line({{-5, 3}, {-5, 7}, {-10, 7}, {-11, 3}});
}

Shape Glasses() {
  // The numbers hang together: rings of radius 4.6 around x = -6 and 6 leave a gap from -1.4 to
  // 1.4 for the bridge, and the arms start at the outer edges, 10.6 from the middle.
  return Shape::Ring({-6, -1}, 4.6f, WEIGHT) + Shape::Ring({6, -1}, 4.6f, WEIGHT) +
         Line({{-1.4f, 0.5f}, {1.4f, 0.5f}}) + Line({{-10.6f, 0}, {-11.5f, 6}}) + Line({{10.6f, 0}, {11.5f, 6}});
}

Shape Hanger() {
  return Line({{0, 4}, {0, 6}}) + Line({{0, 6}, {-2, 8.5f}, {0, 10.5f}, {2, 9}}) +
         Line({{0, 4}, {-11, -4}, {-10, -6}, {10, -6}, {11, -4}, {0, 4}});
}

Shape Face() {
  return Shape::Ring({0, 0}, 10, WEIGHT) + Shape::Disc({-3.6f, 2.2f}, 1.5f) + Shape::Disc({3.6f, 2.2f}, 1.5f) +
         Line({{-4.5f, -3.5f}, {-1.5f, -5.6f}, {1.5f, -5.6f}, {4.5f, -3.5f}});
}

Shape Bag() {
  return Line({{-9, 3}, {9, 3}, {10, -10}, {-10, -10}, {-9, 3}}) +
         Line({{-4.5f, 3}, {-4.5f, 7}, {-2, 9.5f}, {2, 9.5f}, {4.5f, 7}, {4.5f, 3}});
}

Shape Cap() {
  std::vector<Vec2> dome;
  // Thirteen points, 15 degrees apart, make a half circle of radius 8 around (-2, -2). It runs
  // from (6, -2) over (-2, 6) to (-10, -2), where the brim starts.
  for (int i = 0; i <= 12; ++i) {
    const float angle = PI * static_cast<float>(i) / 12.0f;
    dome.push_back({8 * std::cos(angle) - 2, 8 * std::sin(angle) - 2});
  }
  return Line(dome) + Line({{-10, -2}, {11, -2}, {11, -4}, {6, -4}}) + Shape::Disc({-2, 6.6f}, 1.4f);
}

Shape Glove() {
  // After the thumb come four fingers, each 2.5 wide. Between two fingers the path runs down to y
  // = 3 and up again at the same x, so that neighbours share one line.
  return Line({{-6, -10},
               {-6, -2},
               {-10, 2},
               {-8, 4},
               {-5, 2},
               {-5, 9},
               {-2.5f, 9},
               {-2.5f, 3},
               {-2.5f, 10.5f},
               {0, 10.5f},
               {0, 3},
               {0, 10},
               {2.5f, 10},
               {2.5f, 3},
               {2.5f, 8.5f},
               {5, 8.5f},
               {5, -2},
               {6, -10},
               {-6, -10}}) +
         Line({{-6, -7}, {6, -7}});
}

}  // namespace MallDrawings

namespace {

using namespace MallDrawings;
using namespace Theme;

/// An arrow that turns back on itself, drawn for undo; mirrored it is redo.
Shape TurnBack(float side) {
  std::vector<Vec2> arc;
  for (int i = 0; i <= 12; ++i) {
    // From 90 down to -90 degrees, so the bend starts at y = 7 and ends at y = -5, the heights of
    // the two straight runs added below. `side` is 1 or -1 and multiplies x alone, which mirrors
    // the arrow.
    const float angle = PI * (0.5f - static_cast<float>(i) / 12.0f);
    arc.push_back({side * (1 + 6 * std::cos(angle)), 1 + 6 * std::sin(angle)});
  }
  arc.insert(arc.begin(), Vec2(-6 * side, 7));
  arc.push_back({-6 * side, -5});
  return Line(arc) + Line({{-2 * side, 11}, {-6 * side, 7}, {-2 * side, 3}});
}

Shape Reset() {
  std::vector<Vec2> arc;
  for (int i = 0; i <= 20; ++i) {
    // From 117 degrees through 288 more, to 405, which leaves a gap of 72 degrees. The arrowhead
    // sits on the first point, and its two barbs reach into that gap.
    const float angle = PI * (0.65f + 1.6f * static_cast<float>(i) / 20.0f);
    arc.push_back({8 * std::cos(angle), 8 * std::sin(angle)});
  }
  const Vec2 tip = arc.front();
  return Line(arc) + Line({tip + Vec2(5, 0.5f), tip, tip + Vec2(0.5f, 5)});
}

/// A mode tab: an icon over its name; the selected one on an accent pill.
std::shared_ptr<Sprite> ModePicture(const Shape& icon, std::string_view label, bool selected) {
  const Vec2 size(168, 72);
  Sketch sketch(size, DENSITY);
  const Color ink = selected ? PAPER : QUIET_TEXT;
  if (selected) sketch.Fill(Shape::RoundedBox(Rect{0, 0, size.x, size.y}, size.y / 2), ACCENT);
  // The icon's square is 34 wide around x = 40, so it ends at 57; the label's box runs from 66 to
  // 158 of the 168.
  sketch.Fill(icon.Placed({40, size.y / 2}, 34.0f / 24), ink);
  sketch.Write(label, {.size = 28, .bold = selected}, Rect{66, 0, 92, size.y}, ink);
  return sketch.ToSprite();
}

/// A small label in a rounded box, for the corner of a goods cell.
std::shared_ptr<Sprite> Badge(std::string_view text, const Color& fill) {
  const Vec2 size(64, 34);
  Sketch sketch(size, DENSITY);
  sketch.Fill(Shape::RoundedBox(Rect{0, 0, size.x, size.y}, 12), fill);
  sketch.Write(text, {.size = 20, .bold = true, .alignment = Alignment::Center}, Rect{0, 0, size.x, size.y}, PAPER);
  return sketch.ToSprite();
}

std::shared_ptr<SpriteAtlas> DrawAtlas() {
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name = "MallView";
  const auto add = [&](std::string name, std::shared_ptr<Sprite> sprite) {
    atlas->sprites.push_back(Named(std::move(sprite), std::move(name)));
  };

  const std::pair<const char*, Shape> modes[] = {{"ootd", Hanger()}, {"diy", Shirt()}, {"face", Face()}};
  // In the order of `modes`, as one index walks both.
  const char* modeNames[] = {"搭配", "单品", "捏脸"};
  for (int i = 0; const auto& [name, icon] : modes) {
    add(std::string(name) + "Sel", ModePicture(icon, modeNames[i], true));
    add(std::string(name) + "Unsel", ModePicture(icon, modeNames[i], false));
    ++i;
  }

  const std::pair<const char*, Shape> tabs[] = {
      {"top", Shirt()}, {"bottom", Trousers()}, {"sock", Sock()}, {"shoes", Shoe()}, {"accessories", Glasses()}};
  for (const auto& [name, icon] : tabs) {
    add(std::string(name) + "_default", IconPicture(icon, 88, QUIET_TEXT));
    add(std::string(name) + "_select", IconPicture(icon, 88, PAPER, &ACCENT));
  }

  // A share of 0.9 in place of the default half, as these have no disc around them: 48 * 0.9 / 24
  // scales the grid by 1.8.
  add("undo", IconPicture(TurnBack(1), 48, Color::White(), nullptr, 0.9f));
  add("redo", IconPicture(TurnBack(-1), 48, Color::White(), nullptr, 0.9f));
  add("reset", IconPicture(Reset(), 48, Color::White(), nullptr, 0.9f));
  // Copies, as the kit's own stay nameless.
  add("male", std::make_shared<Sprite>(*IconSprite(Icon::Male)));
  add("female", std::make_shared<Sprite>(*IconSprite(Icon::Female)));
  add("free", Badge("免费", Color::Hex(0x2fbf71)));
  add("hot", Badge("热卖", Color::Hex(0xff6a3d)));
  add("activity", Badge("活动", Color::Hex(0xf5a623)));
  add("standby", IconPicture(Hanger(), 96, QUIET_TEXT.WithAlpha(0.35f)));

  {
    // A sliced sprite's border is shown one unit to a pixel, so this one is drawn at that scale.
    Sketch frame(Vec2(64), 1);
    // The inner box is inset by 4 on each side, which leaves a frame 4 wide.
    frame.Fill(Shape::RoundedBox(Rect{0, 0, 64, 64}, CELL_RADIUS) - Shape::RoundedBox(Rect{4, 4, 56, 56}, 24), ACCENT);
    auto sprite = frame.ToSprite();
    // Of 64 pixels, 30 on each side keep their size and the middle 4 stretch. The inner corners
    // end at 4 + 24 = 28, within the border; a CELL_RADIUS above 30 would bring the outer curve
    // into the stretched part.
    sprite->border = Vec4(30);
    add("selected", std::move(sprite));
  }
  {
    Sketch arc(Vec2(48), DENSITY);
    std::vector<Vec2> points;
    for (int i = 0; i <= 16; ++i) {
      // Three quarters of a circle, so that its turning can be seen. With a radius of 18 and half
      // the stroke, 2.5, it reaches 20.5 of the 24 units to the edge.
      const float angle = PI * 1.5f * static_cast<float>(i) / 16.0f;
      points.push_back(Vec2(24) + 18.0f * Vec2(std::cos(angle), std::sin(angle)));
    }
    arc.Fill(Shape::Stroke(points, 5), PAPER);
    add("spinner", arc.ToSprite());
  }
  {
    const Vec2 size(120, 44);
    Sketch button(size, DENSITY);
    button.Fill(Shape::RoundedBox(Rect{0, 0, size.x, size.y}, size.y / 2), ACCENT);
    button.Write("去获取", {.size = 22, .bold = true, .alignment = Alignment::Center}, Rect{0, 0, size.x, size.y},
                 PAPER);
    add("toget", button.ToSprite());
  }
  return atlas;
}

}  // namespace

// DrawnOnce has a separate Kept type for each draw function, so this atlas never shares its place
// with one drawn by another function.
std::shared_ptr<SpriteAtlas> MallViewAtlas() { return DrawnOnce<DrawAtlas>(); }

}  // namespace Kivo
