/*
 * Makes the sofa's props and the clips that bring them out, both from the one list that Actors
 * returns. AddForeground hangs a mesh for each actor under "Left" and under "Right", at a scale
 * too small to see. ForegroundClip picks the actors whose motion is the row's design and turns
 * their `at` functions into tracks for one of the two seats. An actor's name is both its node's
 * name and the end of its track path, so the two functions must go on sharing the list.
 */
#include "standin/art/rooms/foreground.h"

#include "standin/art/motion/clips.h"
#include "standin/art/rooms/sofa_measures.h"
#include "standin/art/toolkit/export.h"
#include "standin/art/toolkit/primitives.h"

namespace Standin::Art {
namespace {

/// Not quite nothing, so that their matrices can still be inverted.
constexpr float HIDDEN = 1e-4f;

// Where a prop is and how large, at one time of its motion.
struct Moment {
  Vec3 position;
  float size = 1;
};

/// Described for the seat on the right of the picture.
struct Actor {
  std::string name;
  // Compared with the row's design, so it must be spelt like the name of the sofa motion.
  std::string_view motion;
  Shape (*model)();
  std::function<Moment(float time, float seconds)> at;
  /// The other seat needs its mirror image.
  bool handed = false;
};

Shape Laptop() {
  const Paint shell = Plain(0xe4e7f2);
  Shape lid = Ball({0, 0.07f, 0}, {0.125f, 0.075f, 0.006f}, 0.95f, 32).Fill(shell);
  lid.Add(Cushion(Star(0.026f), 0.004f).Move({0, 0.072f, 0.006f}).Fill(Plain(0xf5b649).Outlined(0)));
  // The star is already on the lid here and tilts with it; the base is added afterwards and stays
  // flat.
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
  return letter.Fill(Plain(0xcfe4ff));
}

Shape PuffyHeart() {
  Shape heart = Cushion(Heart(0.085f), 0.02f).Fill(Plain(0xf5637e));
  // Normals that spread from a point 0.1 behind the heart shade it like one round body. The
  // highlight is added later and keeps its own.
  for (Vertex& vertex : heart.vertices) vertex.normal = Unit(vertex.position + AXIS_Z * 0.1f);
  return heart.Add(Ball({0.04f, 0.04f, 0.019f}, {0.014f, 0.01f, 0.003f}).Fill(Plain(0xffffff).Outlined(0)));
}

/// Over a sleeper from the chest down, with its top turned back.
Shape Blanket() {
  const Paint white = Plain(0xfffaf2);
  Shape blanket = Ball(Vec3(0), {0.37f, 0.33f, 0.29f}, 0.55f, 56).Keep(Above(-0.13f)).Fill(Plain(0xbfd9f7));
  blanket.Fill(white, Beyond(AXIS_X * -0.26f, -AXIS_X));
  // The stars go on before the warp, so that they bend with the cloth.
  for (const Vec2& at : {Vec2(-0.12f, 0.17f), Vec2(0.09f, 0.19f), Vec2(-0.02f, 0.05f), Vec2(0.19f, 0.05f),
                         Vec2(-0.13f, -0.04f), Vec2(0.09f, -0.05f)}) {
    blanket.Add(
        Applique(Cushion(Star(0.032f), 0.003f).Move(AXIS_Z * 0.001f), blanket, {at, 0}).Fill(white.Outlined(0)));
  }
  return blanket.Warp([](Vec3 p) {
    // The wave repeats every 0.24 along x (360 / 1500) and grows towards the cut edge at y =
    // -0.13.
    const float hem = 0.014f * Sin(1500 * p.x) * Ramp(0.1f, -0.13f, p.y);
    // Highest over the knees, where it has to clear the widest skirt.
    const float height = 0.9f + 0.1f * Bump((p.x - 0.08f) / 0.25f) - 0.2f * Ramp(0.15f, 0.37f, p.x);
    return Vec3(p.x, (p.y > 0 ? p.y * height : p.y) + hem, p.z + hem);
  });
}

std::vector<Actor> Actors() {
  constexpr Vec3 BUBBLE = SEAT + Vec3(-0.38f, 1.24f, 0.2f);
  std::vector<Actor> actors = {
      {"Laptop", "type", Laptop, [](float, float) { return Moment{SEAT + KEYBOARD}; }},
      {"Bubble", "type", Bubble, [=](float, float) { return Moment{BUBBLE}; }},
      {"Blanket", "sleep", Blanket,
       [](float time, float seconds) {
         return Moment{SEAT + Vec3(0.15f, SEAT_HEIGHT + 0.02f + 0.004f * Swing(time, seconds), 0.03f)};
       },
       true},
      {"Heart", "poke", PuffyHeart,
       [](float time, float) {
         // Starts to grow at 0.68, just before Poke's fingers touch at 0.7, and swells a little
         // past full size around 0.9. It shrinks away between 2 and 2.3, while it is still rising.
         const float rise = Ramp(0.5f, 2.3f, time), pop = Ramp(0.68f, 0.85f, time) + 0.3f * Bump((time - 0.9f) / 0.2f);
         return Moment{{-0.066f - 0.04f * rise, 0.83f + 0.42f * rise, SEAT.z + 0.3f}, 0.7f * pop * Ramp(2.3f, 2, time)};
       }},
  };
  for (int i = 0; i < 3; ++i) {
    actors.push_back({"Dot" + std::to_string(i), "type", Dot, [=](float time, float) {
                        // Negative swings are cut off, so each dot rests for half of its 1.2
                        // seconds. Four hops fill Type's loop of 4.8.
                        const float hop = std::max(Swing(time - 0.15f * i, 1.2f), 0.0f);
                        return Moment{BUBBLE + Vec3(0.055f * (1 - i), 0.022f * hop - 0.006f, 0.025f)};
                      }});
    actors.push_back({"Z" + std::to_string(i), "sleep", LetterZ, [=](float time, float seconds) {
                        // A letter's age runs from 0 to 1 once per loop, each a third behind
                        // another: at time 0 they are at 0, 1/3 and 2/3.
                        const float age = Wrap(time / seconds + i / 3.0f, 1);
                        const Vec3 drift{0.2f * age + 0.02f * Swing(age, 0.6f), 0.42f * age, 0};
                        // The two ramps bring the size to nothing at both ends of the age, which
                        // hides the jump from the top back to the sleeper.
                        return Moment{SEAT + Vec3(-0.25f, 0.84f, 0.15f) + drift,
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
    Shape model = actor.model();
    bundle.nodes[AddMesh(bundle, right, actor.name, model, {{material}})].scale = Vec3(HIDDEN);
    // The right seat's mesh has to be made first, as the warp changes the model itself. Mirroring
    // reverses the triangles' winding, and turning them inside out puts it right.
    if (actor.handed) model.Warp([](Vec3 p) { return p * Vec3(-1, 1, 1); }).TurnInsideOut();
    bundle.nodes[AddMesh(bundle, left, actor.name, model, {{material}})].scale = Vec3(HIDDEN);
  }
}

std::optional<ClipData> ForegroundClip(const MotionRow& row, float seconds) {
  ClipData clip{"prop"};
  for (const Actor& actor : Actors()) {
    if (actor.motion != row.design) continue;
    const std::string path = (row.mirrored ? "Left/" : "Right/") + actor.name;
    const auto position = [&](float time) {
      // Only the place is mirrored here; a handed model already has its mirrored mesh under
      // "Left".
      return actor.at(time, seconds).position * Vec3(row.mirrored ? -1 : 1, 1, 1);
    };
    // Never goes below HIDDEN, even where an actor's size is 0.
    const auto scale = [&](float time) { return Vec3(std::max(actor.at(time, seconds).size, HIDDEN)); };
    clip.tracks.push_back(VectorTrack(path, TrackProperty::Position, seconds, position));
    clip.tracks.push_back(VectorTrack(path, TrackProperty::Scale, seconds, scale));
  }
  return clip.tracks.empty() ? std::nullopt : std::optional(clip);
}

}  // namespace Standin::Art
