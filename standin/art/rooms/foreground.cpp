#include "standin/art/rooms/foreground.h"

#include "standin/art/motion/clips.h"
#include "standin/art/rooms/sofa_measures.h"
#include "standin/art/toolkit/export.h"
#include "standin/art/toolkit/primitives.h"

namespace Standin::Art {
namespace {

// Not quite nothing, so that their matrices can still be inverted.
constexpr float HIDDEN = 1e-4f;

struct Moment {
  Vec3 position;
  float size = 1;
};

// Described for the seat on the right of the picture.
struct Actor {
  std::string name;
  std::string_view motion;
  Shape (*model)();
  std::function<Moment(float time, float seconds)> at;
};

Shape Laptop() {
  const Paint shell = Plain(0xe4e7f2);
  Shape lid = Ball({0, 0.07f, 0}, {0.125f, 0.075f, 0.006f}, 0.95f, 32).Fill(shell);
  lid.Add(Cushion(Star(0.026f), 0.004f).Move({0, 0.072f, 0.006f}).Fill(Plain(0xf5b649).Outlined(0)));
  lid.Turn(About(AXIS_X, 28)).Move({0, 0, 0.08f});
  return lid.Add(Ball(Vec3(0), {0.125f, 0.008f, 0.085f}, 0.95f, 32).Fill(shell.Shaded(0.92f)));
}

Shape Bubble() {
  return Ball(Vec3(0), {0.125f, 0.07f, 0.02f}, 0.3f, 28).Add(Ball({0, -0.1f, 0}, Vec3(0.018f))).Fill(Plain(0xffffff));
}

Shape Dot() { return Ball(Vec3(0), Vec3(0.017f)).Fill(Plain(0x45a5a2).Outlined(0)); }

Shape LetterZ() {
  const Path corners = {{0.035f, 0.04f, 0}, {-0.035f, 0.04f, 0}, {0.035f, -0.04f, 0}, {-0.035f, -0.04f, 0}};
  Shape letter;
  for (size_t i = 1; i < corners.size(); ++i) letter.Add(Tube({corners[i - 1], corners[i]}, {0.011f}, {.rows = 1}));
  return letter.Fill(Plain(0x8f9df0));
}

Shape PuffyHeart() {
  const Shape half = Cushion(Heart(0.085f), 0.035f);
  return Shape(half).Turn(About(AXIS_Y, 180)).Add(half).Smooth().Fill(Plain(0xf5637e).Glossy());
}

std::vector<Actor> Actors() {
  constexpr Vec3 BUBBLE = SEAT + Vec3(-0.37f, 1.13f, 0.1f);
  std::vector<Actor> actors = {
      {"Laptop", "type", Laptop, [](float, float) { return Moment{SEAT + KEYBOARD}; }},
      {"Bubble", "type", Bubble, [=](float, float) { return Moment{BUBBLE}; }},
      {"Heart", "poke", PuffyHeart,
       [](float time, float) {
         const float rise = Ramp(0.5f, 2.3f, time), pop = Ramp(0.68f, 0.85f, time) + 0.3f * Bump((time - 0.9f) / 0.2f);
         return Moment{{-0.1f * rise, 0.76f + 0.45f * rise, SEAT.z + 0.16f}, pop * Ramp(2.3f, 2, time)};
       }},
  };
  for (int i = 0; i < 3; ++i) {
    actors.push_back({"Dot" + std::to_string(i), "type", Dot, [=](float time, float) {
                        const float hop = std::max(Swing(time - 0.15f * i, 1.2f), 0.0f);
                        return Moment{BUBBLE + Vec3(0.055f * (1 - i), 0.022f * hop - 0.006f, 0.025f)};
                      }});
    actors.push_back({"Z" + std::to_string(i), "sleep", LetterZ, [=](float time, float seconds) {
                        const float age = Wrap(time / seconds + i / 3.0f, 1);
                        const Vec3 drift{0.2f * age + 0.02f * Swing(age, 0.6f), 0.42f * age, 0};
                        return Moment{SEAT + Vec3(-0.25f, 0.8f, 0.15f) + drift,
                                      (0.5f + 0.8f * age) * Ramp(0.02f, 0.15f, age) * Ramp(0.98f, 0.85f, age)};
                      }});
  }
  return actors;
}

}  // namespace

void AddForeground(BundleData& bundle, int room, int material) {
  const int foreground = bundle.AddNode({"Foreground_props"}, room);
  const int left = bundle.AddNode({"Left"}, foreground), right = bundle.AddNode({"Right"}, foreground);
  for (const Actor& actor : Actors()) {
    const int node = AddMesh(bundle, left, actor.name, actor.model(), {{material}});
    bundle.nodes[node].scale = Vec3(HIDDEN);
    bundle.AddNode(bundle.nodes[node], right);
  }
}

std::optional<ClipData> ForegroundClip(const MotionRow& row, float seconds) {
  ClipData clip{"prop"};
  for (const Actor& actor : Actors()) {
    if (actor.motion != row.design) continue;
    const std::string path = (row.mirrored ? "Left/" : "Right/") + actor.name;
    const auto position = [&](float time) {
      return actor.at(time, seconds).position * Vec3(row.mirrored ? -1 : 1, 1, 1);
    };
    const auto scale = [&](float time) { return Vec3(std::max(actor.at(time, seconds).size, HIDDEN)); };
    clip.tracks.push_back(VectorTrack(path, TrackProperty::Position, seconds, position));
    clip.tracks.push_back(VectorTrack(path, TrackProperty::Scale, seconds, scale));
  }
  return clip.tracks.empty() ? std::nullopt : std::optional(clip);
}

}  // namespace Standin::Art
