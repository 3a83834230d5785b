/*
 * Builds icons as distance shapes on a grid centred on zero, and draws them into sprites on
 * demand. IconShape scales and moves a grid shape for a caller's sketch; IconSprite fills a sketch
 * of its own with it and keeps the result, so later requests for that icon share one sprite.
 */
#include "kit/look/icons.h"

#include <cmath>
#include <map>

#include "engine/core/world.h"

namespace Kivo {
namespace {

constexpr float GRID = 24;
constexpr float WEIGHT = 2.4f;

Shape Line(std::vector<Vec2> points) { return Shape::Stroke(std::move(points), WEIGHT); }
Shape Circle(Vec2 center, float radius) { return Shape::Ring(center, radius, WEIGHT); }

Shape Sun() {
  Shape sun = Shape::Disc({0, 0}, 5.2f);
  for (int ray = 0; ray < 8; ++ray) {
    const float angle = PI / 4 * static_cast<float>(ray);
    const Vec2 direction(std::cos(angle), std::sin(angle));
    // The round ends add half the line's weight, so a ray spans 7 to 11.4: clear of the disc and
    // within the grid's 12.
    sun = sun + Line({direction * 8.2f, direction * 10.2f});
  }
  return sun;
}

/// What four discs leave of a fifth.
Shape Sparkle() {
  Shape sparkle = Shape::Disc({0, 0}, 11);
  for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    // The corner discs come within 5.2 of the middle on the diagonals but stop 0.2 short of the
    // axes, which leaves four thin points reaching out to 11.
    sparkle = sparkle - Shape::Disc(corner * 12.0f, 11.8f);
  }
  return sparkle;
}

Shape OnGrid(Icon icon) {
  switch (icon) {
    case Icon::Back: return Line({{3, 8}, {-5, 0}, {3, -8}});
    case Icon::Check: return Shape::Stroke({{-7, 0}, {-2, -5}, {7, 5}}, WEIGHT * 1.4f);
    case Icon::Close: return Line({{-6, -6}, {6, 6}}) + Line({{-6, 6}, {6, -6}});
    case Icon::Female: return Circle({0, 4}, 5.8f) + Line({{0, -2}, {0, -10}}) + Line({{-4, -6.4f}, {4, -6.4f}});
    case Icon::Male:
      return Circle({-2.5f, -2.5f}, 5.8f) + Line({{2, 2}, {8, 8}}) + Line({{2.5f, 8}, {8, 8}, {8, 2.5f}});
    case Icon::Moon: return Shape::Disc({0, 0}, 10) - Shape::Disc({5.5f, 4.5f}, 8.5f);
    case Icon::Pencil: return Line({{-8, -8}, {-7, -2.5f}, {4, 8.5f}, {8.5f, 4}, {-2.5f, -7}, {-8, -8}});
    case Icon::Sparkle: return Sparkle();
    case Icon::Sun: return Sun();
  }
  return {};
}

struct IconSprites : std::map<Icon, std::shared_ptr<Sprite>> {};

}  // namespace

Shape IconShape(Icon icon, Vec2 center, float side) { return OnGrid(icon).Placed(center, side / GRID); }

std::shared_ptr<Sprite> IconSprite(Icon icon) {
  // A first request creates an empty entry, and its null marks the icon as not yet drawn.
  std::shared_ptr<Sprite>& sprite = World::Service<IconSprites>()[icon];
  if (!sprite) {
    Sketch sketch(Vec2(GRID), 4);
    sketch.Fill(IconShape(icon, Vec2(GRID / 2), GRID), Color::White());
    sprite = sketch.ToSprite();
  }
  return sprite;
}

}  // namespace Kivo
