/*
 * Draws the pictures of the face page from lines, arcs and discs, so that the tab bar needs no
 * image files. Each icon is a Shape on a small grid with y upwards; DrawAtlas renders it twice,
 * plain and on an accent disc, under names made from the tab's key. The tab bar and the goods
 * cells find their sprites by those names, so a renamed key must be changed there too.
 */
#include "scenes/mall/face/face_sprites.h"

#include <cmath>
#include <string>

#include "kit/look/sketch.h"
#include "kit/look/theme.h"
#include "scenes/mall/views/mall_sprites.h"

namespace Pellix {
namespace {

using namespace MallDrawings;
using namespace Theme;

constexpr float SIDE = 88;

/// Points along an ellipse's arc, from `from` to `to` turns.
std::vector<Vec2> Arc(Vec2 center, Vec2 radii, float from, float to, int steps = 16) {
  std::vector<Vec2> points;
  // Both ends are included, so 16 steps give 17 points. Turns run anticlockwise from the right:
  // 0.25 is the top, 0.5 the left, and 0 to 1 closes the curve.
  for (int i = 0; i <= steps; ++i) {
    const float angle = 2 * PI * (from + (to - from) * static_cast<float>(i) / steps);
    points.push_back(center + Vec2(radii.x * std::cos(angle), radii.y * std::sin(angle)));
  }
  return points;
}

// Drawings on a grid from -12 to 12.

Shape Hair() {
  return Line(Arc({0, -1}, {9, 10}, 0.02f, 0.48f)) + Line({{-9, -1}, {-9, -9}}) + Line({{9, -1}, {9, -9}}) +
         Line({{-6, 7}, {-1, 2}, {3, 6}, {7, 1}});
}

Shape FaceShape() { return Line(Arc({0, 0}, {8, 10.5f}, 0, 1, 24)) + Line({{-3, -5}, {0, -7}, {3, -5}}); }

// The upper lid is an arc around a centre 6 below the middle, the lower lid its mirror image. They
// reach y = 4 and y = -4 and nearly meet in corners at x = 8.1 and x = -8.1.
Shape Eye() {
  return Line(Arc({0, -6}, {10, 10}, 0.1f, 0.4f)) + Line(Arc({0, 6}, {10, 10}, 0.6f, 0.9f)) + Shape::Disc({0, 0}, 3.2f);
}

Shape Eyebrow() { return Line(Arc({0, -8}, {11, 12}, 0.1f, 0.4f), 3.2f); }

Shape Nose() { return Line({{1, 9}, {-3, -3}, {-1, -5.5f}, {3, -5}}) + Line({{-6, -4}, {-5, -6}}); }

Shape Mouth() {
  return Line(Arc({0, 3}, {9, 7}, 0.55f, 0.95f)) +
         Line({{-8.5f, 0.8f}, {-3, 2.5f}, {0, 1.5f}, {3, 2.5f}, {8.5f, 0.8f}});
}

Shape Blush() {
  return Shape::Ring({-5.5f, 0}, 4.5f, WEIGHT) + Shape::Ring({5.5f, 0}, 4.5f, WEIGHT) + Line({{-7, -1}, {-5, 1}}) +
         Line({{4, -1}, {6, 1}});
}

Shape Sticker() {
  std::vector<Vec2> star;
  // Eleven points for ten corners: the last repeats the first, which closes the line. Even ones
  // lie on the outer radius and odd ones on the inner, starting with a tip straight up.
  for (int i = 0; i <= 10; ++i) {
    const float angle = PI / 2 + PI * static_cast<float>(i) / 5;
    const float radius = i % 2 == 0 ? 10.5f : 4.5f;
    star.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return Line(star);
}

std::shared_ptr<SpriteAtlas> DrawAtlas() {
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name = "FaceTabs";
  const std::pair<const char*, Shape> tabs[] = {{"hair", Hair()},       {"shape", FaceShape()}, {"eye", Eye()},
                                                {"eyebrow", Eyebrow()}, {"nose", Nose()},       {"mouth", Mouth()},
                                                {"blush", Blush()},     {"sticker", Sticker()}};
  for (const auto& [name, icon] : tabs) {
    atlas->sprites.push_back(Named(IconPicture(icon, SIDE, QUIET_TEXT), std::string(name) + "_default"));
    atlas->sprites.push_back(Named(IconPicture(icon, SIDE, PAPER, &ACCENT), std::string(name) + "_select"));
  }
  // Nothing is drawn on this small sketch, so it gives a valid sprite that shows nothing.
  atlas->sprites.push_back(Named(Sketch(Vec2(4), 1).ToSprite(), "blank"));
  return atlas;
}

}  // namespace

std::shared_ptr<SpriteAtlas> FaceTabAtlas() { return DrawnOnce<DrawAtlas>(); }

}  // namespace Pellix
