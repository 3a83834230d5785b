/*
 * Paints the plaza's thumbnails and emoji and writes them out with a table of motion sizes. The
 * pictures are kept as named recipes that run only when WritePlazaContent asks for them, and each
 * name becomes a file name. A recipe works from back to front, washing a colour through a mask
 * that gives the cover at a point, from 0 to 1. Below, Disc and Box make those masks on a unit
 * square with y pointing up.
 */
#include "standin/art/plaza/plaza_content.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/io/files.h"
#include "engine/io/json_value.h"
#include "standin/art/toolkit/picture.h"

namespace Standin::Art {
namespace {

constexpr int PIXELS = 192;

Vec3 Hex(uint32_t rgb) { return Vec3((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255) / 255.0f; }

/// A sky that fades from `top` to `bottom`.
Picture Sky(uint32_t top, uint32_t bottom) {
  Picture picture(PIXELS, {0, 0, 1, 1});
  // The bottom colour covers everything first; the top colour then goes over it with a weight
  // equal to the height, so halfway up the two are mixed evenly.
  picture.Wash(Hex(bottom), [](Vec2) { return 1.0f; });
  picture.Wash(Hex(top), [](Vec2 p) { return p.y; });
  return picture;
}

/// Everything below a wavy line.
std::function<float(Vec2)> Below(float height, float wave, float frequency, float phase = 0) {
  // Captures by value, because the mask outlives this call. The frequency is in radians over the
  // picture's width, so 20 gives a little over three waves.
  return [=](Vec2 p) {
    const float line = height + wave * std::sin(p.x * frequency + phase);
    // Cover rises from 0 on the line to 1 at 1/192 below it, which softens the edge by about a
    // pixel.
    return Clamp01((line - p.y) * PIXELS);
  };
}

std::function<float(Vec2)> Disc(Vec2 centre, float radius) {
  return [=](Vec2 p) { return Clamp01((radius - glm::distance(p, centre)) * PIXELS); };
}

// Unlike the other masks this one has hard edges, and its borders count as inside.
std::function<float(Vec2)> Box(Vec2 min, Vec2 max) {
  return [=](Vec2 p) { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y ? 1.0f : 0.0f; };
}

const std::map<std::string, std::function<Picture()>>& Designs() {
  // Built on the first call and then shared. It holds functions, not pictures, so looking up a
  // design paints nothing.
  static const std::map<std::string, std::function<Picture()>> designs = {
      {"sea",
       [] {
         Picture p = Sky(0x7cc8f2, 0xd9f1fb);
         p.Dab(Hex(0xffffff), {0.3f, 0.8f}, {0.18f, 0.05f}, 0.9f);
         p.Dab(Hex(0xffffff), {0.72f, 0.72f}, {0.14f, 0.04f}, 0.8f);
         // Each wash fills everything below its line, so the highest line must come first. What
         // stays visible is a dark band from about 0.48 to 0.38, a lighter one down to 0.2, and
         // the sand.
         p.Wash(Hex(0x2f8fd1), Below(0.48f, 0.01f, 20));
         p.Wash(Hex(0x55b3e6), Below(0.38f, 0.015f, 26, 1));
         p.Wash(Hex(0xf3dca6), Below(0.2f, 0.03f, 7, 2));
         return p;
       }},
      {"sunset",
       [] {
         Picture p = Sky(0x5a4b9c, 0xff9a62);
         p.Wash(Hex(0xffd36b), Disc({0.5f, 0.42f}, 0.17f));
         p.Dab(Hex(0xfff1b8), {0.5f, 0.42f}, {0.4f, 0.3f}, 0.4f);
         // Painted after the sun, whose disc reaches down to 0.25, so that the sun sinks behind
         // this ridge.
         p.Wash(Hex(0x3b3266), Below(0.35f, 0.04f, 9));
         p.Wash(Hex(0x241d45), Below(0.2f, 0.05f, 6, 2));
         return p;
       }},
      {"shell",
       [] {
         Picture p = Sky(0xf7e3c0, 0xefcf9c);
         p.Wash(Hex(0xf6a5a0), Disc({0.5f, 0.45f}, 0.28f));
         for (int i = 0; i < 5; ++i) {
           const float x = 0.3f + 0.1f * i;
           // A rib passes through its own x at y = 0.45 and leans away from the middle as it
           // rises. The first, at 0.3, has reached 0.25 at y = 0.7, while the one at 0.5 stays
           // upright.
           p.Wash(Hex(0xe27d7b),
                  [x](Vec2 q) { return std::abs(q.x - x - (q.y - 0.45f) * (x - 0.5f)) < 0.012f ? 1.0f : 0.0f; });
         }
         // A wave of 0 makes the line flat. It buries the bottom of the shell, which reaches 0.17,
         // in the sky's lower colour.
         p.Wash(Hex(0xefcf9c), Below(0.22f, 0, 1));
         p.Dab(Hex(0xffffff), {0.4f, 0.58f}, {0.08f, 0.04f}, 0.5f);
         return p;
       }},
      {"coffee",
       [] {
         Picture p = Sky(0xf4e6d8, 0xe8cdb3);
         // Three discs share one centre and shrink from 0.32 to 0.24 to 0.2, so each leaves a ring
         // of the one before. Painted the other way round, the largest would hide the rest.
         p.Wash(Hex(0xffffff), Disc({0.5f, 0.42f}, 0.32f));
         p.Wash(Hex(0xe9e2dc), Disc({0.5f, 0.42f}, 0.24f));
         p.Wash(Hex(0x7b4a2e), Disc({0.5f, 0.42f}, 0.2f));
         p.Dab(Hex(0xf2dcc2), {0.5f, 0.44f}, {0.08f, 0.06f}, 0.9f);
         p.Dab(Hex(0xf2dcc2), {0.46f, 0.39f}, {0.05f, 0.04f}, 0.8f);
         p.Dab(Hex(0xffffff), {0.4f, 0.82f}, {0.03f, 0.1f}, 0.5f);
         p.Dab(Hex(0xffffff), {0.55f, 0.86f}, {0.03f, 0.09f}, 0.4f);
         return p;
       }},
      {"cake",
       [] {
         Picture p = Sky(0xffe3ec, 0xffc7d9);
         p.Wash(Hex(0xfff7f0), Box({0.22f, 0.18f}, {0.78f, 0.5f}));
         p.Wash(Hex(0xf58fb1), Box({0.22f, 0.42f}, {0.78f, 0.5f}));
         p.Wash(Hex(0xf58fb1), Below(0.42f, 0.03f, 30));
         p.Wash(Hex(0xe8425f), Disc({0.5f, 0.58f}, 0.06f));
         p.Wash(Hex(0x6bb36a), Disc({0.55f, 0.66f}, 0.025f));
         return p;
       }},
      {"hills",
       [] {
         Picture p = Sky(0x8fd3ff, 0xe8f7ff);
         p.Wash(Hex(0xfff3a6), Disc({0.78f, 0.8f}, 0.08f));
         p.Wash(Hex(0x86c97a), Below(0.5f, 0.08f, 5));
         p.Wash(Hex(0x5fae60), Below(0.36f, 0.07f, 7, 2));
         p.Wash(Hex(0x3f8f4d), Below(0.2f, 0.05f, 9, 4));
         return p;
       }},
      {"flowers",
       [] {
         Picture p = Sky(0xbfe8c4, 0x8ccf8f);
         const Vec2 spots[] = {{0.25f, 0.3f}, {0.6f, 0.65f}, {0.7f, 0.28f}, {0.35f, 0.72f}, {0.5f, 0.45f}};
         const uint32_t colours[] = {0xff7aa2, 0xffd54a, 0xffffff, 0xb48cff, 0xff9c55};
         // The count of flowers must match both arrays above.
         for (int i = 0; i < 5; ++i) {
           for (int petal = 0; petal < 5; ++petal) {
             // Five steps of 1.2566 radians make one full turn, so the petals are evenly spread.
             // They overlap, and the disc painted after them covers the middle.
             const float angle = petal * 1.2566f;
             p.Wash(Hex(colours[i]), Disc(spots[i] + 0.06f * Vec2(std::cos(angle), std::sin(angle)), 0.05f));
           }
           p.Wash(Hex(0xffe08a), Disc(spots[i], 0.03f));
         }
         return p;
       }},
      {"city",
       [] {
         Picture p = Sky(0x1d2a5c, 0x6a4c8c);
         p.Wash(Hex(0xfff6d5), Disc({0.8f, 0.8f}, 0.06f));
         // Each row is a tower's left side, right side and top; all of them stand on the bottom
         // edge.
         const float towers[][3] = {{0.02f, 0.2f, 0.45f},
                                    {0.2f, 0.36f, 0.62f},
                                    {0.38f, 0.52f, 0.5f},
                                    {0.54f, 0.72f, 0.7f},
                                    {0.74f, 0.98f, 0.4f}};
         for (const auto& tower : towers) p.Wash(Hex(0x161d3f), Box({tower[0], 0}, {tower[1], tower[2]}));
         for (int i = 0; i < 24; ++i) {
           // Windows move right with i while their row climbs and starts again after six, which
           // scatters them in slanting lines. For i = 7, x is 0.05 + 0.28 + 0.01 = 0.34 and y is
           // 0.13. The highest window ends at 0.35, below the lowest tower's top at 0.4.
           const float x = 0.05f + 0.04f * static_cast<float>(i % 23) + (i % 2) * 0.01f;
           const float y = 0.08f + 0.05f * static_cast<float>(i % 6);
           p.Wash(Hex(0xffd77a), Box({x, y}, {x + 0.015f, y + 0.02f}));
         }
         return p;
       }},
  };
  return designs;
}

/// The emoji that a state can put on a sign, as the host's "StatePost.getEmoji" hands them over: "emoji:NAME".
const std::map<std::string, std::function<Picture()>>& Emojis() {
  // These recipes start from a new picture without a sky, so nothing is painted around the shape.
  static const std::map<std::string, std::function<Picture()>> emojis = {
      {"smile",
       [] {
         Picture p(PIXELS, {0, 0, 1, 1});
         p.Wash(Hex(0xf0a630), Disc({0.5f, 0.5f}, 0.46f));
         // Smaller and slightly higher than the disc behind it, so the darker rim is 0.05 thick at
         // the bottom and only 0.01 at the top, like a shadow.
         p.Wash(Hex(0xffd25a), Disc({0.5f, 0.52f}, 0.43f));
         p.Dab(Hex(0xfff1a8), {0.38f, 0.7f}, {0.14f, 0.08f}, 0.6f);
         for (const float x : {0.35f, 0.65f}) p.Wash(Hex(0x5b3a1e), Disc({x, 0.6f}, 0.055f));
         p.Wash(Hex(0x5b3a1e), [](Vec2 q) {
           const float r = glm::distance(q, Vec2(0.5f, 0.5f));
           // The mouth is a ring of radius 0.2, 0.07 thick, of which only the part below 0.42 is
           // kept; that leaves an arc whose middle is lowest.
           return q.y < 0.42f ? Clamp01((0.035f - std::abs(r - 0.2f)) * PIXELS) : 0.0f;
         });
         for (const float x : {0.26f, 0.74f}) p.Dab(Hex(0xff8a7a), {x, 0.42f}, {0.07f, 0.045f}, 0.7f);
         return p;
       }},
      {"heart",
       [] {
         Picture p(PIXELS, {0, 0, 1, 1});
         // Two lobes and the point below them.
         const auto heart = [](float grow) {
           return [grow](Vec2 q) {
             // Positive inside either circle and negative outside, so the larger of the two values
             // joins them.
             const float lobes = std::max(0.21f + grow - glm::distance(q, Vec2(0.34f, 0.6f)),
                                          0.21f + grow - glm::distance(q, Vec2(0.66f, 0.6f)));
             // The smaller value keeps what is in both: a wedge that widens upwards from its tip
             // at 0.14, and the area below 0.6. There the wedge is about 0.36 wide on each side,
             // close to the lobes' 0.37.
             const float point = std::min(0.78f * (q.y - 0.14f + grow) - std::abs(q.x - 0.5f), 0.6f + grow - q.y);
             return Clamp01(std::max(lobes, point) * PIXELS);
           };
         };
         // The grown heart goes first, so that the plain one on top leaves a darker outline around
         // it.
         p.Wash(Hex(0xc9304a), heart(0.035f));
         p.Wash(Hex(0xff5a76), heart(0));
         p.Dab(Hex(0xffc2cc), {0.33f, 0.66f}, {0.08f, 0.05f}, 0.8f);
         return p;
       }},
      {"sun",
       [] {
         Picture p(PIXELS, {0, 0, 1, 1});
         for (int i = 0; i < 8; ++i) {
           const float angle = glm::radians(45.0f * static_cast<float>(i));
           // The rays span 0.29 to 0.45 from the centre and so stay just clear of the disc, which
           // ends at 0.28.
           p.Wash(Hex(0xffb13b), Disc(Vec2(0.5f) + 0.37f * Vec2(std::cos(angle), std::sin(angle)), 0.08f));
         }
         p.Wash(Hex(0xffc84a), Disc({0.5f, 0.5f}, 0.28f));
         p.Dab(Hex(0xfff0b0), {0.44f, 0.57f}, {0.12f, 0.1f}, 0.7f);
         return p;
       }},
  };
  return emojis;
}

/// How much room a character takes while it plays each motion that states name: its length x, height y (to the top
/// of the hair, where the bubble begins) and width z (in front of the feet, where the name goes).
std::string AnimationSizes() {
  constexpr int MOTIONS[] = {100001, 100002, 100005, 100006, 100007, 100008, 100031, 100032, 100033, 100035,
                             100040, 100046, 100057, 100058, 100059, 100060, 100132, 100133, 100190, 100191};
  Velmor::Json::Array sizes;
  for (const int motion : MOTIONS) {
    // The last test takes in every id from 100190 up, so a higher one added to the list is also
    // given the taller box. For example, 100132 gets 1.5 and 100133 gets 1.62.
    const bool raisesArms = motion == 100046 || motion == 100031 || motion == 100133 || motion >= 100190;
    sizes.emplace_back(
        Velmor::Json::Object{{"animid", motion}, {"y", raisesArms ? 1.62f : 1.5f}, {"x", 0.6f}, {"z", 0.3f}});
  }
  // The mission mascot's idle, dance and talk: a cub is shorter than a person.
  for (const int motion : {10217, 10218, 10219}) {
    sizes.emplace_back(Velmor::Json::Object{{"animid", motion}, {"y", 1.05f}, {"x", 0.7f}, {"z", 0.3f}});
  }
  return Velmor::Json(sizes).Text();
}

}  // namespace

// Renaming an entry in either map renames its file, so whatever refers to the picture by name must
// change with it.
void WritePlazaContent(const std::filesystem::path& cdn) {
  for (const auto& [name, design] : Designs()) WriteFile(cdn / "plaza" / "thumbs" / (name + ".png"), design().Png());
  for (const auto& [name, emoji] : Emojis()) WriteFile(cdn / "plaza" / "emoji" / (name + ".png"), emoji().Png());
  WriteFile(cdn / "config" / "kivo_animation_size.json", AnimationSizes());
}

}  // namespace Standin::Art
