/*
 * Paints the iris and make-up textures by laying shapes over one another, so later calls cover
 * earlier ones, and returns them as PNG data. A design's name picks a painting function from a
 * table. The pupil goes between the iris's washes and its glints, while make-up is painted once
 * per side, in the same spot coordinates as the face's surface.
 */
#include "standin/art/face/face_pictures.h"

#include <map>

#include "standin/art/face/head.h"
#include "standin/art/toolkit/picture.h"

namespace Standin::Art {
namespace {

constexpr Vec3 GLINT{1, 1, 0};
constexpr Vec2 CHEEK{0.122f, 1.006f};

Vec3 Tone(float tone) { return {tone, 0, 0}; }

Figure Disc(float radius) { return Oval(Vec2(radius), 0, 32); }

const std::map<std::string_view, void (*)(Picture&)> PUPILS = {
    {"plain", [](Picture& iris) { iris.Stamp(Tone(0.17f), Oval({0.44f, 0.46f}, 0, 32), {0, 0.06f}); }},
    {"slit", [](Picture& iris) { iris.Stamp(Tone(0.1f), Oval({0.17f, 0.6f}, 0, 32), {0, 0.02f}); }},
    {"star",
     [](Picture& iris) {
       iris.Stamp(Tone(0.15f), Disc(0.48f), {0, 0.04f});
       iris.Stamp(GLINT, Star(0.42f, 4, 0.33f), {0.04f, -0.08f});
     }},
    {"heart",
     [](Picture& iris) {
       iris.Stamp(Tone(0.2f), Disc(0.52f), {0, 0.02f});
       iris.Stamp({1, 0.35f, 0}, Heart(0.38f), {0.03f, -0.06f});
     }},
};

// Make-up is painted once for each side of the face: `side` is (1, 1) or (-1, 1).

void EyeShadow(Picture& face, Vec3 color, Vec2 side) {
  face.Dab(color, (EYE_SPOT + Vec2(0.012f, 0.034f)) * side, {0.066f, 0.04f}, 0.95f);
  face.Dab(color, (EYE_SPOT + Vec2(0.042f, -0.008f)) * side, {0.03f, 0.04f}, 0.7f);
}

void Blush(Picture& face, Vec3 color, Vec2 side) {
  face.Dab(color, CHEEK * side, {0.058f, 0.032f}, 0.55f);
  // Only the dash's place is mirrored, not its outline, so the strokes lean the same way on both
  // cheeks.
  const Figure dash = {{-0.004f, -0.007f}, {-0.002f, -0.007f}, {0.004f, 0.007f}, {0.002f, 0.007f}};
  for (float offset : {-0.012f, 0.0f, 0.012f}) face.Stamp(color, dash, (CHEEK + Vec2(offset, 0)) * side, 0.8f);
}

void Freckles(Picture& face, Vec3 color, Vec2 side) {
  for (int i = 0; i < 9; ++i) {
    // Nine spots run outwards from 0.045 to 0.133, alternately 5 mm above and below 1.008 before
    // the jitter is added.
    const Vec2 spot{0.045f + 0.011f * i, 1.008f + (i % 2 == 0 ? 0.005f : -0.005f) + 0.003f * Jitter(i)};
    face.Stamp(color, Disc(0.0021f + 0.0005f * Jitter(i + 9)), spot * side, 0.7f);
  }
}

void Stickers(Picture& face, Vec3 color, Vec2 side, Figure (*figure)(float)) {
  // The larger white figure goes first and leaves a border round the coloured one.
  face.Stamp(Vec3(1), figure(0.018f), CHEEK * side);
  face.Stamp(color, figure(0.014f), CHEEK * side);
  face.Stamp(color, figure(0.007f), (CHEEK + Vec2(0.028f, 0.01f)) * side);
}

void Stars(Picture& face, Vec3 color, Vec2 side) {
  // Star takes more than a radius, and a function pointer carries no default arguments, so it is
  // wrapped; Heart fits as it is.
  Stickers(face, color, side, [](float radius) { return Star(radius); });
}

void Hearts(Picture& face, Vec3 color, Vec2 side) { Stickers(face, color, side, Heart); }

const std::map<std::string_view, void (*)(Picture&, Vec3, Vec2)> MAKEUP = {
    {"eye shadow", EyeShadow}, {"blush", Blush}, {"freckles", Freckles}, {"stars", Stars}, {"hearts", Hearts},
};

}  // namespace

std::string IrisPicture(std::string_view design) {
  Picture iris(192, {-1, -1, 2, 2});
  const auto disc = [](Vec2 p, float radius) { return Ramp(radius + 0.015f, radius - 0.015f, glm::length(p)); };
  iris.Wash(Tone(0.24f), [&](Vec2 p) { return disc(p, 0.98f); });
  // Light enters at the top and gathers at the bottom.
  iris.Wash(Tone(0.8f), [&](Vec2 p) { return disc(p, 0.89f) * Ramp(0.7f, -0.8f, p.y); });
  // The glow has its full strength within 0.45 of a point near the lower rim and is gone at 0.7,
  // so it reaches no higher than y = -0.25. Pupil and glints follow because they must lie on top.
  iris.Wash(Tone(1), [&](Vec2 p) { return disc(p, 0.8f) * Ramp(0.7f, 0.45f, glm::distance(p, Vec2(0, -0.95f))); });
  PUPILS.at(design)(iris);
  iris.Stamp(GLINT, Oval({0.27f, 0.22f}, 0, 32), {-0.36f, 0.34f});
  iris.Stamp(GLINT, Oval({0.12f, 0.1f}), {0.44f, -0.36f}, 0.9f);
  return iris.Png();
}

std::string MakeupPicture(std::string_view design, Vec3 color) {
  Picture face(512, FACE_MAP_AREA);
  for (float side : {-1.0f, 1.0f}) MAKEUP.at(design)(face, color, {side, 1});
  return face.Png();
}

}  // namespace Standin::Art
