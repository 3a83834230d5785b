/*
 * Composes line drawings from strokes, rings and discs around the origin, in units where a drawing
 * spans about 24 and y points up, then scales them onto sprites. The share targets go white onto
 * coloured discs in one atlas, and the slot drawings go faint onto an empty ground. Each set is
 * made at its first request and kept in a World service, so later calls hand out the same sprites.
 */
#include "scenes/mall/card/card_sprites.h"

#include <cmath>
#include <map>

#include "engine/core/world.h"
#include "kit/look/theme.h"
#include "scenes/mall/views/mall_sprites.h"

namespace Kivo {
namespace {

using namespace MallDrawings;

/// Of a share target's disc.
constexpr float SIDE = 88;

// Angles are in half turns, counted from the right and going up: 0.05 to 0.95 sweeps 9 to 171
// degrees, the upper half. Sixteen straight pieces stand for the curve.
Shape Arc(Vec2 center, float radius, float from, float to, float weight = WEIGHT) {
  std::vector<Vec2> points;
  for (int i = 0; i <= 16; ++i) {
    const float angle = PI * (from + (to - from) * static_cast<float>(i) / 16.0f);
    points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return Line(points, weight);
}

/// A rounded speech bubble with its tail at the lower left.
Shape Bubble(Vec2 center, float width, float height) {
  const Rect box{center.x - width / 2, center.y - height / 2, width, height};
  const Vec2 tail = center + Vec2(-width * 0.3f, -height / 2);
  return Shape::RoundedBox(box, height * 0.45f) +
         Shape::Stroke({tail + Vec2(0, 2), tail + Vec2(-2.5f, -4.5f), tail + Vec2(5, 1)}, 2.2f);
}

Shape Download() {
  return Line({{0, 9}, {0, -3}}) + Line({{-5, 2}, {0, -3}, {5, 2}}) + Line({{-9, -4}, {-9, -9}, {9, -9}, {9, -4}});
}

// Ten steps of 36 degrees from the top, with tips at radius 10 and notches at 4.4; the eleventh
// point repeats the first and closes the outline. The top tip is at 10 and the lowest at about
// -8.1, so the shift of -0.8 roughly centres the star.
Shape Star() {
  std::vector<Vec2> points;
  for (int i = 0; i <= 10; ++i) {
    const float angle = PI * (0.5f + static_cast<float>(i) / 5.0f);
    const float radius = i % 2 == 0 ? 10.0f : 4.4f;
    points.push_back(radius * Vec2(std::cos(angle), std::sin(angle)) + Vec2(0, -0.8f));
  }
  return Line(points, 2.2f);
}

Shape Feed() {
  return Shape::Ring({0, 0}, 9.5f, WEIGHT) + Arc({0, 0}, 4.2f, 0.1f, 1.6f) + Shape::Disc({0, 0}, 1.6f) +
         Shape::Disc({6.7f, 6.7f}, 1.5f);
}

Shape Book() {
  return Line({{-8, -10}, {-8, 10}, {8, 10}, {8, -10}, {-8, -10}}) + Line({{-4, 10}, {-4, -10}}) +
         Shape::Ring({2, 3}, 2.4f, 2) + Line({{-1.5f, -4}, {-1, -2}, {5, -2}, {5.5f, -4}}, 2);
}

Shape Person() { return Shape::Ring({0, 4.5f}, 4.6f, WEIGHT) + Arc({0, -9}, 9, 0.05f, 0.95f); }

/// A white drawing on a disc of its own colour, lit a little from above.
std::shared_ptr<Sprite> Target(const Shape& drawing, const Color& color, std::string name) {
  Sketch sketch(Vec2(SIDE), DENSITY);
  const Vec2 middle(SIDE / 2);
  const Color light = Lerp(color, Color::White(), 0.22f);
  sketch.Fill(Shape::Disc(middle, SIDE / 2), [&](Vec2 point) { return Lerp(color, light, point.y / SIDE); });
  // The factor maps 24 drawing units to 0.46 of the disc: 88 * 0.46 / 24 is about 1.69, so a full
  // drawing is some 40 wide on 88.
  sketch.Fill(drawing.Placed(middle, SIDE * 0.46f / 24), Color::White());
  auto sprite = sketch.ToSprite();
  sprite->name = std::move(name);
  return sprite;
}

std::shared_ptr<SpriteAtlas> DrawAtlas() {
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name = "CardShare";
  // Where a smaller bubble is cut out of a pair, the second one keeps a rim of 2: 13 x 10 less 9 x
  // 6 about the same centre.
  atlas->sprites = {
      Target(Download(), Color::Hex(0x6b5cf6), "SaveImage"),
      Target(Bubble({0, 1}, 20, 15) - Shape::Disc({-4.5f, 1}, 1.3f) - Shape::Disc({0, 1}, 1.3f) -
                 Shape::Disc({4.5f, 1}, 1.3f),
             Color::Hex(0x2f8cff), "Vorna"),
      Target(Star(), Color::Hex(0xf5b323), "Zelvan"),
      Target(Bubble({-3, 3}, 15, 11) + Bubble({4.5f, -3.5f}, 13, 10) - Bubble({4.5f, -3.5f}, 9, 6),
             Color::Hex(0x22b573), "Quessel"),
      Target(Feed(), Color::Hex(0xff7a45), "Feedlet"),
      Target(Book(), Color::Hex(0x19a7b4), "Address"),
      Target(Person(), Color::Hex(0xec5f9c), "Contact"),
  };
  return atlas;
}

std::shared_ptr<Sprite> DrawDefault(const Shape& drawing) {
  constexpr float side = 72;
  Sketch sketch(Vec2(side), DENSITY);
  sketch.Fill(drawing.Placed(Vec2(side / 2), side * 0.5f / 24), Theme::QUIET_TEXT.WithAlpha(0.35f));
  return sketch.ToSprite();
}

struct CardSprites {
  std::shared_ptr<SpriteAtlas> share;
  std::map<AvatarPartType, std::shared_ptr<Sprite>> defaults;
};

}  // namespace

std::shared_ptr<SpriteAtlas> CardShareAtlas() {
  std::shared_ptr<SpriteAtlas>& atlas = World::Service<CardSprites>().share;
  if (!atlas) atlas = DrawAtlas();
  return atlas;
}

std::shared_ptr<Sprite> CardSlotDefault(AvatarPartType type) {
  // One request draws the whole set, so a type that the filled map lacks, such as Top, is an
  // answer and not a reason to draw again.
  auto& defaults = World::Service<CardSprites>().defaults;
  if (defaults.empty()) {
    defaults = {{AvatarPartType::Bottom, DrawDefault(Trousers())}, {AvatarPartType::Sock, DrawDefault(Sock())},
                {AvatarPartType::Bag, DrawDefault(Bag())},         {AvatarPartType::Cap, DrawDefault(Cap())},
                {AvatarPartType::Glasses, DrawDefault(Glasses())}, {AvatarPartType::Glove, DrawDefault(Glove())}};
  }
  const auto found = defaults.find(type);
  return found == defaults.end() ? nullptr : found->second;
}

}  // namespace Kivo
