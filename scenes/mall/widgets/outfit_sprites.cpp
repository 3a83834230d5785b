#include "scenes/mall/widgets/outfit_sprites.h"

#include <string>

#include "kit/look/sketch.h"
#include "kit/look/theme.h"
#include "scenes/mall/views/mall_sprites.h"

namespace Kivo {
namespace {

using namespace MallDrawings;
using namespace Theme;

/// Of an icon's side, for the drawing.
constexpr float SHARE = 0.55f;

// Drawings on a grid from -12 to 12, y up.

Shape Plus() { return Line({{-7, 0}, {7, 0}}, 3) + Line({{0, -7}, {0, 7}}, 3); }

Shape ShareArrow() {
  return Line({{-8, -2}, {-8, -9}, {8, -9}, {8, -2}}) + Line({{0, -4}, {0, 9}}) + Line({{-5, 4}, {0, 9}, {5, 4}});
}

Shape Clock() { return Shape::Ring({0, 0}, 9, WEIGHT) + Line({{0, 5}, {0, 0}, {4, -2}}); }

Shape Scan() {
  Shape corners = Line({{-10, 4}, {-10, 10}, {-4, 10}}) + Line({{4, 10}, {10, 10}, {10, 4}}) +
                  Line({{10, -4}, {10, -10}, {4, -10}}) + Line({{-4, -10}, {-10, -10}, {-10, -4}});
  return corners + Line({{-7, 0}, {7, 0}}, 2.8f);
}

Shape Magnifier() { return Shape::Ring({-2, 2}, 6.5f, WEIGHT) + Line({{2.8f, -2.8f}, {9, -9}}, 3); }

/// A pill with a word, for a corner of a cell.
std::shared_ptr<Sprite> Pill(std::string_view text, const Color& fill, const Color& ink, Vec2 size) {
  Sketch sketch(size, DENSITY);
  sketch.Fill(Shape::RoundedBox(Rect{0, 0, size.x, size.y}, size.y / 2), fill);
  sketch.Write(text, {.size = size.y * 0.56f, .bold = true, .alignment = Alignment::Center}, Rect{0, 0, size.x, size.y},
               ink);
  return sketch.ToSprite();
}

/// The first cell: a plus on a soft disc, over what it does.
std::shared_ptr<Sprite> Keep() {
  const Vec2 size(160, 200);
  Sketch sketch(size, DENSITY);
  const Vec2 middle(size.x / 2, 124);
  sketch.Fill(Shape::Disc(middle, 44), ACCENT.WithAlpha(0.12f));
  sketch.Fill(Shape::Ring(middle, 44, 3), ACCENT.WithAlpha(0.45f));
  sketch.Fill(Plus().Placed(middle, 2.2f), ACCENT);
  sketch.Write("收藏当前装扮", {.size = 24, .bold = true, .alignment = Alignment::Center}, Rect{0, 30, size.x, 36},
               TEXT);
  sketch.Write("穿上的整套搭配", {.size = 19, .alignment = Alignment::Center}, Rect{0, 2, size.x, 28}, QUIET_TEXT);
  return sketch.ToSprite();
}

/// An empty cell's frame, sliced so that any cell may have it. It is drawn one unit to a pixel, as slices are shown.
std::shared_ptr<Sprite> EmptyFrame() {
  Sketch frame(Vec2(96), 1);
  frame.Fill(
      Shape::RoundedBox(Rect{0, 0, 96, 96}, CELL_RADIUS) - Shape::RoundedBox(Rect{3, 3, 90, 90}, CELL_RADIUS - 3),
      QUIET_TEXT.WithAlpha(0.22f));
  auto sprite = frame.ToSprite();
  sprite->border = Vec4(32);
  return sprite;
}

std::shared_ptr<SpriteAtlas> DrawAtlas() {
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name = "Outfits";
  const auto add = [&](std::string name, std::shared_ptr<Sprite> sprite) {
    atlas->sprites.push_back(Named(std::move(sprite), std::move(name)));
  };
  add("keep", Keep());
  add("share", IconPicture(ShareArrow(), 40, PAPER, &ACCENT, SHARE));
  add("sharedUp", Pill("已领完", QUIET_TEXT.WithAlpha(0.85f), PAPER, {84, 32}));
  add("expired", Pill("已过期", Color::Hex(0xb9b6c9), PAPER, {84, 32}));
  add("clock", IconPicture(Clock(), 26, Color::Hex(0xff6a3d), nullptr, SHARE));
  add("scan", IconPicture(Scan(), 64, ACCENT, nullptr, SHARE));
  add("search", IconPicture(Magnifier(), 44, QUIET_TEXT, nullptr, SHARE));
  add("empty", EmptyFrame());
  add("officialBadge", Pill("官方", ACCENT, PAPER, {64, 30}));
  return atlas;
}

}  // namespace

std::shared_ptr<SpriteAtlas> OutfitAtlas() { return DrawnOnce<DrawAtlas>(); }

}  // namespace Kivo
