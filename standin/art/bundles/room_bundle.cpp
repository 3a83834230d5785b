/*
 * Builds a room as one mesh with one material, joined from a shell, furniture and wall pieces in
 * the colours of a Decor. RoomBundle then goes one of two ways: a scene has a plain root node and
 * gets a light and a scene entry, while another room is a template and gets a foreground in the
 * same material. Shell and hangings both take their depth from WALL_Z, so they move together when
 * it changes.
 */
#include "standin/art/bundles/avatar_bundles.h"
#include "standin/art/rooms/foreground.h"
#include "standin/art/rooms/furniture.h"

namespace Standin::Art {
namespace {

constexpr float HALF_WIDTH = 1.2f, WALL_HEIGHT = 1.32f;
constexpr float WALL_Z = -0.86f, FRONT_Z = 0.36f;

/// Wall, panelling, floor, wood; sofa, cushion, accent, rug, curtain.
const std::map<std::string_view, Decor> DECORS = {
    {"sunny",
     {Plain(0xfdeedb), Plain(0xf6d9bd), Plain(0xeac397), Plain(0xcf9a68), Plain(0x9fd6c6), Plain(0xfbd87f),
      Plain(0xf5957f), Plain(0xf8c3b4), Plain(0xf9b9b0)}},
    {"starry",
     {Plain(0xaaa8de), Plain(0x9290cc), Plain(0xd0ab92), Plain(0x9a7160), Plain(0xf6cf8e), Plain(0x8fc9e8),
      Plain(0xf29bb2), Plain(0xb4a8e6), Plain(0xd9cdf7), true}},
};

/// A floor of boards and one panelled wall, like a stage.
Shape Shell(const Decor& decor) {
  constexpr float MIDDLE_Z = (WALL_Z + FRONT_Z) / 2, HALF_DEPTH = (FRONT_Z - WALL_Z) / 2;
  // The block runs from z = -1.26 to 0.36, further back than the wall, and is then cut at -0.88.
  // That removes its rounded back corners and leaves a straight edge there, while the front ones
  // stay round. Its top lies at y = 0.
  Shape floor = Block({0, -0.025f, MIDDLE_Z - 0.2f}, {HALF_WIDTH, 0.025f, HALF_DEPTH + 0.2f}, {0.3f, 0.015f, 0.3f});
  floor.Keep(InFront(WALL_Z - 0.02f)).Fill(decor.floor);
  // Shades every other board: the centres run from x = -1.0 to 1.0 in steps of 0.4, and each strip
  // is 0.2 wide.
  for (int board = -5; board <= 5; board += 2) {
    const Vec3 middle = AXIS_X * (0.2f * board), halfWidth = AXIS_X * 0.1f;
    floor.Fill(decor.floor.Shaded(0.965f), Beyond(middle - halfWidth, AXIS_X) & Beyond(middle + halfWidth, -AXIS_X));
  }

  // It reaches down to y = -0.4 so that the cut at -0.02 takes off the rounded lower corners; only
  // the upper ones, below 1.32, remain.
  Shape wall = Block({0, WALL_HEIGHT / 2 - 0.2f, WALL_Z - 0.02f}, {HALF_WIDTH, WALL_HEIGHT / 2 + 0.2f, 0.02f},
                     {0.22f, 0.22f, 0.015f});
  wall.Keep(Above(-0.02f)).Fill(decor.wall).Fill(decor.panelling, Below(0.72f));
  wall.Add(Block({0, 0.72f, WALL_Z}, {HALF_WIDTH, 0.012f, 0.01f}, Vec3(0.008f)).Fill(Plain(0xfffaf2)));
  return floor.Add(wall);
}

Shape Room(const Decor& decor) {
  const auto hung = [](Shape piece, float x, float y) { return piece.Move({x, y, WALL_Z}); };
  // The starry room is laid out the other way round.
  const float side = decor.night ? -1 : 1;
  Shape room = Shell(decor).Add(Sofa(decor)).Add(Rug(decor).Move({0, 0, 0.02f}));
  room.Add(SideTable(decor).Move({-1.0f * side, 0, 0.08f}))
      .Add(Plant(decor.accent).Scale(Vec3(0.85f)).Move({1.03f * side, 0, 0.1f}));
  room.Add(SleepingCat(Plain(decor.night ? 0xf4f1f7 : 0xf7b56e)).Move({0, 0.006f, 0.08f}));
  room.Add(hung(Window(decor), 0, 0.96f)).Add(hung(Bookshelf(decor), 0.9f * side, 0.84f));
  room.Add(hung(Painting(decor, {0.09f, 0.115f}, decor.night ? Star(0.06f) : Flower(0.055f)), -1.0f * side, 0.92f));
  room.Add(hung(Clock(decor), -0.79f * side, 0.98f));
  // Mirror applies to the garland alone, before it joins the room. The extra 0.004 holds it just
  // in front of the wall.
  return room.Add(Garland(decor, {0.44f, 1.26f, WALL_Z + 0.004f}, {1.1f, 1.22f, WALL_Z + 0.004f}).Mirror());
}

/// Only the light of the snapshot room gets into pictures: warm, soft, and from beside the camera.
void MakeScene(BundleData& bundle, int root) {
  const int light = bundle.AddNode({.name = "Light", .rotation = FromEuler(28, 205, 0)});
  AddComponent(bundle, light, "Light",
               {{"color", Json::Array{1.0, 0.96, 0.9, 1.0}}, {"intensity", 0.85}, {"shadowStrength", 0.6}});
  // The light has no parent, so the scene lists it as a second root beside the room.
  bundle.scenes.push_back({bundle.nodes[root].name, {root, light}, Color::Hex(0xc6bfc2)});
}

}  // namespace

BundleData RoomBundle(const RoomRow& row) {
  BundleData bundle;
  const std::string name = Resource::Room(row.id).name;
  const int root = row.isScene ? bundle.AddNode({name}) : AddTemplate(bundle, name);
  const int material = Append(bundle.materials, ToonMaterial("M_Room"));
  // A design that is missing from DECORS throws std::out_of_range.
  AddMesh(bundle, root, "Room", Room(DECORS.at(row.design)), {{material}});
  if (row.isScene) {
    MakeScene(bundle, root);
  } else {
    AddForeground(bundle, root, material);
  }
  return bundle;
}

}  // namespace Standin::Art
