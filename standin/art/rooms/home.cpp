/*
 * Builds a whole room as one bundle: meshes, materials, lights, camera, music and the component
 * that ties them together. HomeBundle first turns the row's design into a Theme, which the shape
 * functions read for their colours and for indoors or camping, day or night. The Add functions
 * write nodes and components into the bundle and pass node indices on through return values or
 * JSON arrays. Those indices go into "RoomSceneConfigV2", which is why it is added after the nodes
 * it names. The nodes listed as roots become the scene's roots at the end.
 */
#include "standin/art/rooms/home.h"

#include "standin/art/rooms/foreground.h"
#include "standin/art/rooms/furniture.h"
#include "standin/art/sound/music.h"
#include "standin/art/sound/ogg_vorbis.h"
#include "standin/art/toolkit/export.h"
#include "standin/art/toolkit/picture.h"

namespace Standin::Art {
namespace {

// WALL_Z is the front face of the back wall. What hangs on the wall or is laid on it is placed by
// small offsets from it, so it moves along when this changes.
constexpr float WALL_Z = -0.95f, HALF_WIDTH = 1.6f, WALL_HEIGHT = 3.4f;
// From here to LOOK_AT the view drops 0.22 over 4.4, or nearly 3 degrees.
constexpr Vec3 CAMERA{0, 1.2f, 4.4f};
constexpr Vec3 LOOK_AT{0, 0.98f, 0};
constexpr float FIELD_OF_VIEW = 40;
/// The album's frames hang in a row above the sofa; the calendar beside them.
constexpr float FRAME_HEIGHT = 1.5f;
constexpr float FRAME_SIDE = 0.3f;
/// Slot 1 of a mesh glows.
constexpr int GLOW = 1;

// The colours and switches of one design, worked out once and passed to everything that builds the
// room.
struct Theme {
  Decor decor;
  bool camping;
  Color sky;
  Color ambient;
};

// Reads only the start and the end of the name: "camping" in front picks the campsite and "night"
// at the end the dark colours. Any other name gives the indoor room by day, without an error.
Theme ThemeOf(std::string_view design) {
  const bool night = design.ends_with("night");
  if (design.starts_with("camping")) {
    // Decor is filled by position: wall, panelling, floor, wood, sofa, cushion, accent, rug,
    // curtain, night. Most are of the same type, so a change in the order of its members would
    // swap colours without a complaint from the compiler.
    return {{night ? Plain(0x2c3566) : Plain(0x9fd4f2), Plain(0x7a5a3c), Plain(0xc99a66), Plain(0x8a5d3b),
             night ? Plain(0x6f7fa8) : Plain(0xa7c38d), Plain(0xe8735a), Plain(0xf6c453), Plain(0xd66f57),
             Plain(0xe9d8b4), night},
            true,
            night ? Color::Hex(0x141a3a) : Color::Hex(0xa8dcf5),
            night ? Color::Hex(0x4a5080) : Color::Hex(0xc6cfd8)};
  }
  return {{night ? Plain(0x8f86c4) : Plain(0xfbe7d3), night ? Plain(0x6b5aa0) : Plain(0xe2b48c),
           night ? Plain(0xb08c78) : Plain(0xe8c49c), Plain(0xa86f4c), night ? Plain(0xd7b6e8) : Plain(0xf6b8a4),
           Plain(0xfbd87f), Plain(0x8fcfb8), night ? Plain(0xc0a6e2) : Plain(0xf8c3b4), Plain(0xf4d2c6), night},
          false,
          night ? Color::Hex(0x2a2450) : Color::Hex(0xfff1e4),
          night ? Color::Hex(0x9a8cc6) : Color::Hex(0xd8c8c0)};
}

// The shell

/// The back wall, which is the room's backdrop.
Shape BackWall(const Theme& theme) {
  const Paint wall = theme.decor.wall;
  // Reaches from y = -0.2, below the floor, up to WALL_HEIGHT. Its middle lies 0.03 behind WALL_Z
  // and it is 0.06 thick, which brings the front to WALL_Z.
  Shape back = Block({0, WALL_HEIGHT / 2 - 0.1f, WALL_Z - 0.03f}, {HALF_WIDTH, WALL_HEIGHT / 2 + 0.1f, 0.03f},
                     {0.3f, 0.3f, 0.02f});
  back.Fill(wall);
  if (theme.camping) {
    // A sky that deepens upwards, painted on the backdrop.
    back.Shade([night = theme.decor.night](Vec3 p) {
      // Factors above 1 brighten the paint: at night the sky goes from 1.25 at y = 0.6 down to
      // 0.55 at y = 3.
      return Vec3(glm::mix(night ? 1.25f : 1.05f, night ? 0.55f : 0.85f, Ramp(0.6f, 3.0f, p.y)));
    });
  } else {
    back.Add(Block({0, 0.36f, WALL_Z + 0.004f}, {HALF_WIDTH, 0.37f, 0.006f}, {0.02f, 0.02f, 0.004f})
                 .Fill(theme.decor.panelling));
    // A rail from 0.715 to 0.765 that covers the upper edge of the panelling, which ends at 0.73.
    back.Add(
        Block({0, 0.74f, WALL_Z + 0.005f}, {HALF_WIDTH, 0.025f, 0.012f}, {0.02f, 0.01f, 0.01f}).Fill(Plain(0xfffaf2)));
    // Stripes laid on, rather than paint cut in, which would split the wall's few triangles many times over.
    for (float x = -HALF_WIDTH + 0.1f; x < HALF_WIDTH; x += 0.2f) {
      // Each stripe is 0.09 wide and the step is 0.2, which makes 16 of them, from x = -1.5 to
      // 1.5.
      back.Add(
          Block({x, 2.1f, WALL_Z + 0.001f}, {0.045f, 1.3f, 0.002f}, {0.02f, 0.02f, 0.001f}).Fill(wall.Shaded(0.95f)));
    }
  }
  return back;
}

/// The side walls, each a wing hinged at an edge of the back wall and turned out towards the camera.
constexpr float WING_LENGTH = 2.4f, WING_TURN = 30, WING_THICKNESS = 0.06f;
// Half the length out from the hinge, so that the wing's inner edge lies on the axis it turns
// about. SideWalls and AddWallColliders share these measures, which keeps the colliders on the
// walls that are seen.
constexpr Vec3 WING_CENTRE{WING_LENGTH / 2, WALL_HEIGHT / 2 - 0.1f, 0};
constexpr Vec3 WING_SIZE{WING_LENGTH, WALL_HEIGHT + 0.2f, WING_THICKNESS};

Vec3 WingHinge(float side) { return {side * HALF_WIDTH, 0, WALL_Z - 0.03f}; }
// The sign of the side makes the two turns mirror each other, so that both wings come forward.
Quat WingTurn(float side) { return About(AXIS_Y, -WING_TURN * side); }

/// The two sides, which turn 30 degrees out from the back, so that the camera's upper corners meet wall while it
/// swings.
Shape SideWalls(const Theme& theme) {
  const Paint wall = theme.decor.wall;
  Shape walls;
  for (const float side : {-1.0f, 1.0f}) {
    // Block takes half sizes, whereas the collider takes WING_SIZE whole.
    Shape wing = Block(WING_CENTRE * Vec3(side, 1, 1), WING_SIZE / 2.0f, {0.3f, 0.3f, 0.02f});
    wing.Fill(theme.camping ? wall : wall.Shaded(0.92f));
    // Turned while the hinge is still at the origin, and only then moved to the wall's edge.
    walls.Add(wing.Turn(WingTurn(side)).Move(WingHinge(side)));
  }
  return walls;
}

/// A box collider on each wing, as the camera's swing casts its corner rays against colliders; the room fits boxes
/// only to the calendar, the frames and the backdrop.
void AddWallColliders(BundleData& bundle, int walls) {
  // The turn and the place belong to the node here, while SideWalls works them into the mesh. The
  // box itself can therefore stay straight. This also needs the parent node to be left unmoved.
  for (const float side : {-1.0f, 1.0f}) {
    const int wing = bundle.AddNode(
        {.name = side < 0 ? "WallLeft" : "WallRight", .position = WingHinge(side), .rotation = WingTurn(side)}, walls);
    const Vec3 centre = WING_CENTRE * Vec3(side, 1, 1);
    AddComponent(bundle, wing, "BoxCollider",
                 {{"center", Json::Array{centre.x, centre.y, centre.z}},
                  {"size", Json::Array{WING_SIZE.x, WING_SIZE.y, WING_SIZE.z}}});
  }
}

Shape Floor(const Theme& theme) {
  // Boards across a deck, which in the camping room lies on a meadow.
  constexpr float DECK = 1.35f;
  // The boards' top is at y = 0, the height on which the furniture stands.
  Shape floor = Block({0, -0.03f, 0.55f}, {theme.camping ? DECK : 2.6f, 0.03f, theme.camping ? 1.45f : 2.3f},
                      {0.1f, 0.02f, 0.1f});
  floor.Fill(theme.decor.floor);
  // Planks laid on it, rather than paint cut into it, which would split its few large triangles many times over.
  const float halfWidth = theme.camping ? DECK : 2.6f, halfDepth = theme.camping ? 1.45f : 2.3f;
  for (float x = -halfWidth + 0.12f; x < halfWidth; x += 0.24f) {
    // Planks 0.12 wide at every 0.24, so floor and plank show in equal stripes. They rise just
    // 0.003 above the boards.
    floor.Add(Block({x, 0.001f, 0.55f}, {0.06f, 0.002f, halfDepth - 0.02f}, {0.02f, 0.001f, 0.02f})
                  .Fill(theme.decor.floor.Shaded(0.94f)));
  }
  if (theme.camping) {
    // The meadow's top is at -0.015, a little below the deck, so the two surfaces don't meet.
    floor.Add(Block({0, -0.045f, 1.2f}, {3.0f, 0.03f, 2.4f}, {0.3f, 0.02f, 0.3f})
                  .Fill(Plain(theme.decor.night ? 0x3f5a4a : 0x8cc56f)));
  }
  return floor;
}

// Props

Shape Tent(const Theme& theme) {
  const Paint canvas = Plain(0xf4e6c8), flap = Plain(0xe8735a);
  // Four sides make a pyramid with its corners on the axes; the turn of 45 degrees brings a flat
  // side to the front.
  Shape tent = Loft({{0, 0.0f}, {0.55f, 0.6f, 0.45f}, {0.9f, 0.02f, 0.75f}}, {.sides = 4, .steps = 3}).Fill(canvas);
  tent.Turn(About(AXIS_Y, 45)).Scale({1, 1.2f, 1});
  tent.Add(Ball({0, 0.32f, 0.5f}, {0.22f, 0.32f, 0.02f}, 0.2f).Fill(theme.decor.night ? Plain(0xffd27a) : flap));
  // Added after the scaling, so it keeps its height of 1.3 and stands out above the canvas, which
  // ends at 0.9 * 1.2 = 1.08.
  tent.Add(Tube({{0, 0, 0}, {0, 1.3f, 0}}, {0.02f}, {.rows = 1}).Fill(Plain(0x8a5d3b)));
  return tent;
}

/// Logs, stones and flames; the flames glow.
Shape Campfire() {
  Shape fire;
  for (int stone = 0; stone < 9; ++stone) {
    // Nine stones, 40 degrees apart, close the ring.
    const float degrees = 40.0f * stone;
    fire.Add(
        Ball({0.2f * Sin(degrees), 0.03f, 0.2f * Cos(degrees)}, {0.06f, 0.04f, 0.05f}, 0.3f).Fill(Plain(0x9aa0a6)));
  }
  for (const float degrees : {20.0f, 110.0f}) {
    fire.Add(Tube({{-0.16f, 0.04f, 0}, {0.16f, 0.06f, 0}}, {0.035f}, {.rows = 1})
                 .Turn(About(AXIS_Y, degrees))
                 .Fill(Plain(0x8a5d3b)));
  }
  Paint flame = Plain(0xffa238);
  // The slot picks the mesh's material, so only the flame and its core glow, while the logs and
  // the stones stay in slot 0.
  flame.slot = GLOW;
  Paint core = Plain(0xffe07a);
  core.slot = GLOW;
  fire.Add(Loft({{0, 0.06f}, {0.12f, 0.12f}, {0.07f, 0.26f}, {0, 0.42f}}, {.sides = 10}).Fill(flame));
  fire.Add(
      Loft({{0, 0.08f}, {0.06f, 0.12f}, {0.035f, 0.2f}, {0, 0.3f}}, {.sides = 10}).Move({0.02f, 0, 0.05f}).Fill(core));
  return fire;
}

/// A low table with a teapot and two cups of tea.
Shape TeaTable(const Theme& theme) {
  // The top is at 0.28 + 0.025 = 0.305, the height to which the pot and the cups are moved.
  Shape table = Block({0, 0.28f, 0}, {0.36f, 0.025f, 0.2f}, {0.06f, 0.02f, 0.06f}).Fill(theme.decor.wood);
  for (const Vec3& leg : {Vec3(0.3f, 0, 0.14f), Vec3(-0.3f, 0, 0.14f), Vec3(0.3f, 0, -0.14f), Vec3(-0.3f, 0, -0.14f)}) {
    table.Add(Tube({leg, leg + AXIS_Y * 0.27f}, {0.02f}, {.rows = 1}).Fill(theme.decor.wood.Shaded(0.85f)));
  }
  Shape pot = Ball({0, 0.06f, 0}, {0.08f, 0.065f, 0.08f}).Fill(theme.decor.accent);
  pot.Add(Tube({{0.07f, 0.05f, 0}, {0.13f, 0.1f, 0}}, {0.012f, 0.008f}).Fill(theme.decor.accent));
  pot.Add(Tube({{-0.07f, 0.09f, 0}, {-0.11f, 0.07f, 0}, {-0.07f, 0.03f, 0}}, {0.008f}).Fill(theme.decor.accent));
  pot.Add(Ball({0, 0.13f, 0}, Vec3(0.018f)).Fill(Plain(0xfffaf2)));
  table.Add(pot.Move({-0.12f, 0.305f, 0}));
  for (const float x : {0.12f, 0.24f}) {
    Shape cup = Loft({{0, 0}, {0.035f, 0.005f}, {0.04f, 0.06f}, {0.034f, 0.058f}}).Fill(Plain(0xfffaf2));
    cup.Add(Ball({0, 0.05f, 0}, {0.033f, 0.003f, 0.033f}).Fill(Plain(0xc98a3a)));
    // Sets the nearer cup, at x = 0.12, forward by 0.05 and the other back by as much.
    table.Add(cup.Move({x, 0.305f, 0.05f * (x > 0.2f ? -1 : 1)}));
  }
  return table;
}

Shape Lantern(const Theme& theme) {
  Paint light = Plain(theme.decor.night ? 0xffd58a : 0xfff3d6);
  // By day the lantern keeps to the ordinary material and is merely a pale ball.
  if (theme.decor.night) light.slot = GLOW;
  Shape lantern = Ball(Vec3(0), {0.06f, 0.08f, 0.06f}, 0.3f).Fill(light);
  lantern.Add(Block({0, 0.085f, 0}, {0.045f, 0.01f, 0.045f}, Vec3(0.008f)).Fill(Plain(0x5a4a4a)));
  return lantern.Add(Tube({{0, 0.09f, 0}, {0, 0.5f, 0}}, {0.004f}, {.rows = 1}).Fill(Plain(0x5a4a4a)));
}

/// Strung across the back, lit at night.
Shape StringLights(const Theme& theme, Vec3 from, Vec3 to) {
  // The middle point hangs 0.18 below the line between the ends. The bulbs follow the same path,
  // so a change of the sag takes them along.
  const Path string = {from, glm::mix(from, to, 0.5f) - AXIS_Y * 0.18f, to};
  Shape lights = Tube(string, {0.004f}, {.sides = 5, .rows = 20}).Fill(Plain(0x4a3b33));
  const uint32_t bulbs[] = {0xffd27a, 0xff9fb0, 0xa8e6ff, 0xc8f59a};
  for (int i = 0; i < 11; ++i) {
    Paint bulb = Plain(bulbs[i % 4]);
    if (theme.decor.night) bulb.slot = GLOW;
    lights.Add(Ball(Spline(string, (i + 0.5f) / 11) - AXIS_Y * 0.025f, {0.018f, 0.026f, 0.018f}).Fill(bulb));
  }
  return lights;
}

Shape CatTree(const Theme& theme) {
  Shape tree = Tube({{0, 0, 0}, {0, 1.1f, 0}}, {0.05f}, {.rows = 1}).Fill(Plain(0xe9d8b4));
  // The second number is the platform's height and the third its radius. The cat lies at 1.14,
  // just above the upper one's top at 1.135.
  for (const Vec3& level : {Vec3(0, 0.45f, 0.24f), Vec3(0, 1.1f, 0.2f)}) {
    tree.Add(Ball({0, level.y, 0}, {level.z, 0.035f, level.z}, 0.6f).Fill(theme.decor.cushion));
  }
  tree.Add(Ball({0, 0.02f, 0}, {0.28f, 0.02f, 0.28f}, 0.6f).Fill(theme.decor.wood));
  return tree.Add(SleepingCat(Plain(0x6b6b6b)).Move({0, 1.14f, 0}));
}

Shape Counter(const Theme& theme) {
  Shape counter = Block({0, 0.45f, 0}, {0.5f, 0.45f, 0.22f}, Vec3(0.06f)).Fill(theme.decor.wood);
  counter.Add(Block({0, 0.92f, 0}, {0.54f, 0.025f, 0.25f}, {0.06f, 0.02f, 0.06f}).Fill(Plain(0xfffaf2)));
  for (int cake = 0; cake < 3; ++cake) {
    Shape slice = Ball({0, 0.05f, 0}, {0.05f, 0.045f, 0.05f}, 0.8f).Fill(Plain(0xfff1d6));
    // Paints over the cream from 0.08 up to the top at 0.095. The cherry is added afterwards and
    // keeps its red.
    slice.Fill(Plain(0xf28b9a), Above(0.08f));
    // The counter's top is at 0.92 + 0.025 = 0.945; the slices stand on it at x = -0.3, -0.16 and
    // -0.02.
    counter.Add(
        slice.Add(Ball({0, 0.105f, 0}, Vec3(0.012f)).Fill(Plain(0xd6334a))).Move({-0.3f + 0.14f * cake, 0.945f, 0}));
  }
  return counter;
}

// The album, the calendar and the lights

/// A square with texture coordinates, facing +z, for a photo.
Shape PhotoSheet(float side) {
  Shape sheet;
  const float half = side / 2;
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    // The corner serves twice: as the texture coordinate from 0 to 1 and, less a half, as the
    // place around the middle. With a side of 0.3 the corner (1, 0) lies at (0.15, -0.15).
    Vertex vertex{.position = {(corner - 0.5f) * side, 0}, .normal = AXIS_Z, .uv = corner, .paint = Plain(0xffffff)};
    sheet.vertices.push_back(vertex);
  }
  (void)half;
  // Both triangles go round in the same direction, so they face the same way.
  sheet.triangles = {{0, 1, 2}, {0, 2, 3}};
  return sheet;
}

// A plain head above shoulders on a light ground, so that a frame without a photo doesn't look
// broken. The ground is washed in first, as it covers the whole picture.
std::string EmptyPhoto() {
  Picture picture(128, {-1, -1, 2, 2});
  picture.Wash(Rgb(0xf3ece4), [](Vec2) { return 1.0f; });
  picture.Dab(Rgb(0xe0d4c6), {0, 0.1f}, {0.35f, 0.35f});
  picture.Dab(Rgb(0xd4c3b0), {0, -0.55f}, {0.7f, 0.3f});
  return picture.Png();
}

void AddFrames(BundleData& bundle, int root, int roomMaterial, const Theme& theme, Json::Array& frames) {
  MaterialData photo{"M_Photo", "Kivo/RoomLit"};
  const int texture = Append(bundle.textures, TextureData{"T_EmptyPhoto", EmptyPhoto(), false});
  photo.textures.emplace_back("_BaseMap", texture);
  // The photos have a material of their own, since the room's has no texture. The rims use the
  // room's.
  const int photoMaterial = Append(bundle.materials, photo);
  const float xs[] = {-0.55f, 0, 0.55f};
  for (int i = 0; i < 3; ++i) {
    // The outer frames hang slightly askew, by 3 and -2 degrees, and the middle one straight but
    // 0.12 higher.
    const float tilt = i == 1 ? 0 : (i == 0 ? 3 : -2);
    const Vec3 at{xs[i], FRAME_HEIGHT + (i == 1 ? 0.12f : 0), WALL_Z + 0.03f};
    const int frame = AddMesh(bundle, root, "Frame" + std::to_string(i), PhotoSheet(FRAME_SIDE), {{photoMaterial}});
    // The photo ends up 0.065 in front of the wall. The rim's middle is 0.025 behind it and the
    // rim 0.04 thick, so it stops 0.005 short of the photo and doesn't cover it.
    bundle.nodes[frame].position = at + AXIS_Z * 0.035f;
    bundle.nodes[frame].rotation = About(AXIS_Z, tilt);
    Shape border = Block(Vec3(0), {FRAME_SIDE / 2 + 0.045f, FRAME_SIDE / 2 + 0.045f, 0.02f}, {0.03f, 0.03f, 0.015f});
    border.Fill(i == 1 ? theme.decor.wood : Plain(0xfffaf2));
    // A child of the photo's node, so that it shares the tilt.
    const int rim = AddMesh(bundle, frame, "Rim", border, {{roomMaterial}});
    // Behind the photo, as its mount.
    bundle.nodes[rim].position = {0, 0, -0.025f};
    // The order, 0 to 2, is the order of the list "PicList".
    frames.push_back(frame);
  }
}

int AddCalendar(BundleData& bundle, int root, int roomMaterial, const Theme& theme) {
  // Changes sides with the theme: the campsite has a lantern at x = -0.72 and the indoor room a
  // clock at 0.35.
  const Vec3 at{theme.camping ? 0.72f : -0.72f, 2.2f, WALL_Z + 0.04f};
  Shape board =
      Block(Vec3(0), {0.21f, 0.27f, 0.02f}, Vec3(0.03f)).Fill(theme.camping ? Plain(0x9a6b45) : Plain(0x3d4a3f));
  board.Add(Block({0, 0.14f, 0.022f}, {0.18f, 0.065f, 0.004f}, Vec3(0.01f)).Fill(theme.decor.accent));
  board.Add(Block({0, -0.065f, 0.022f}, {0.18f, 0.125f, 0.004f}, Vec3(0.01f)).Fill(Plain(0xfffaf2)));
  board.Add(Tube({{-0.1f, 0.27f, 0.01f}, {0, 0.38f, 0.01f}, {0.1f, 0.27f, 0.01f}}, {0.005f}).Fill(Plain(0x5a4a4a)));
  const int calendar = AddMesh(bundle, root, "Calendar", board, {{roomMaterial}});
  bundle.nodes[calendar].position = at;
  const auto text = [&](const char* name, Vec3 place, const std::string& shown, float size, uint32_t ink) {
    // Half a turn about y makes the writing face the room. It stands at 0.03, just in front of the
    // coloured plates, which end at 0.026.
    const int node = bundle.AddNode({.name = name, .position = place, .rotation = About(AXIS_Y, 180)}, calendar);
    const Color color = Color::Hex(ink);
    AddComponent(
        bundle, node, "WorldText",
        {{"text", shown}, {"fontSize", size}, {"bold", true}, {"color", Json::Array{color.r, color.g, color.b, 1.0}}});
  };
  text("Title", {0, 0.14f, 0.03f}, "我们的小窝", 4.5f, 0xffffff);
  // The size tag makes the number larger than the word after it.
  text("Days", {0, -0.065f, 0.03f}, "<size=+6>1</size> 天", 6, 0x5a4a4a);
  return calendar;
}

void AddLights(BundleData& bundle, int root, const Theme& theme, Json::Array& roots) {
  const bool night = theme.decor.night;
  // Has no parent, unlike the lights below. It must therefore be listed among the roots, or the
  // scene would not take it in.
  const int sun = bundle.AddNode({.name = "Light", .rotation = FromEuler(night ? 40 : 35, night ? 150 : 200, 0)});
  AddComponent(bundle, sun, "Light",
               {{"color", night ? Json::Array{0.62, 0.68, 1.0, 1.0} : Json::Array{1.0, 0.96, 0.88, 1.0}},
                {"intensity", night ? 0.45 : 0.9},
                {"shadowStrength", 0.5}});
  roots.push_back(sun);
  // Warm from the fire or the lamps, cool from the sky, and a soft fill from the camera's side.
  struct Fake {
    const char* name;
    Vec3 euler;
    uint32_t color;
    double intensity;
  };
  // The u suffix is needed where a colour depends on the theme: a signed value that isn't known at
  // compile time can't go into a uint32_t within braces.
  const Fake fakes[] = {
      {"FakeLightWarm", {20, theme.camping ? 120 : 220, 0}, night ? 0xffa25au : 0xffd7a8u, night ? 0.55 : 0.18},
      {"FakeLightSky", {60, 20, 0}, night ? 0x6c7cffu : 0xb8d8ffu, night ? 0.18 : 0.08},
      {"FakeLightFill", {10, 180, 0}, 0xfff1e6, night ? 0.12 : 0.06}};
  for (const Fake& fake : fakes) {
    const int node = bundle.AddNode({.name = fake.name, .rotation = FromEuler(fake.euler.x, fake.euler.y, 0)}, root);
    const Color color = Color::Hex(fake.color);
    AddComponent(bundle, node, "FakeDirectionalLightV2",
                 {{"color", Json::Array{color.r, color.g, color.b, 1.0}}, {"intensity", fake.intensity}});
  }
  const int mask = bundle.AddNode({.name = "EnvMask", .scale = {2.6f, 1, 2.3f}}, root);
  AddComponent(bundle, mask, "GlobalEnvMaskV2", {{"intensity", 0.6}, {"balance", 0.5}});
}

// Night gets a stronger vignette and far more bloom (0.9 against 0.35) and a bluish filter; day
// gets a faintly warm one.
void AddPostProcessing(BundleData& bundle, int root, const Theme& theme) {
  const bool night = theme.decor.night;
  const int volume = bundle.AddNode({"Post_Processing"}, root);
  AddComponent(
      bundle, volume, "PostVolume",
      {{"profile",
        Json::Object{
            {"colorAdjustments",
             Json::Object{{"contrast", 1.04},
                          {"saturation", night ? 1.08 : 1.06},
                          {"colorFilter", night ? Json::Array{0.96, 0.95, 1.04} : Json::Array{1.02, 1.0, 0.97}}}},
            {"vignette", Json::Object{{"intensity", night ? 0.35 : 0.18}}},
            {"bloom", Json::Object{{"threshold", 0.85}, {"intensity", night ? 0.9 : 0.35}, {"scatter", 0.7}}}}}});
}

}  // namespace

// The order of the steps matters: materials come before the meshes that use them, and a parent
// node before its children.
BundleData HomeBundle(const RoomRow& row) {
  const Theme theme = ThemeOf(row.design);
  const bool night = theme.decor.night;
  BundleData bundle;
  const std::string name = Resource::Room(row.id).name;
  const int root = bundle.AddNode({name});
  // Nodes without a parent, for the scene. AddLights appends the sun.
  Json::Array roots{root};

  MaterialData roomLit{"M_Room", "Kivo/RoomLit"};
  const int material = Append(bundle.materials, roomLit);
  MaterialData glowing{"M_Glow", "Kivo/RoomLit"};
  // By night the red of 1.1 lies above the bloom's threshold of 0.85; by day the strongest channel
  // is 0.5, below it.
  glowing.colors.emplace_back("_EmissionColor", night ? Color{1.1f, 0.75f, 0.4f, 1} : Color{0.5f, 0.35f, 0.2f, 1});
  const int glow = Append(bundle.materials, glowing);
  // The place in this list is the paint's slot, so the glowing material has to be second to match
  // GLOW.
  const MeshParts parts{{material, glow}};

  const int backdrop = AddMesh(bundle, root, "Backdrop", BackWall(theme), parts);
  AddWallColliders(bundle, AddMesh(bundle, root, "Walls", SideWalls(theme), parts));
  const int floor = AddMesh(bundle, root, "SM_floor", Floor(theme), parts);
  // The rug is scaled after its move, so the offset grows too: z = 0.55 becomes 0.6875. The tea
  // table is scaled first and stands at z = 1 exactly.
  Shape furniture = Sofa(theme.decor).Add(Rug(theme.decor).Move({0, 0.002f, 0.55f}).Scale(Vec3(1.25f)));
  furniture.Add(TeaTable(theme).Scale(Vec3(0.85f)).Move({0, 0, 1.0f}));
  // Scales a piece about its own middle before it goes to the wall, so that x and y remain the
  // place where it hangs.
  const auto hung = [](Shape piece, float x, float y, float scale = 1) {
    return piece.Scale(Vec3(scale)).Move({x, y, WALL_Z + 0.01f});
  };
  Shape fx;
  Shape environment;
  if (theme.camping) {
    furniture.Add(Campfire().Scale(Vec3(0.7f)).Move({0.42f, 0, 1.45f}));
    furniture.Add(Tent(theme).Move({-1.15f, 0, -0.45f}));
    furniture.Add(Lantern(theme).Move({-0.72f, 2.05f, WALL_Z + 0.12f}));
    fx.Add(StringLights(theme, {-1.5f, 2.35f, WALL_Z + 0.06f}, {1.5f, 2.35f, WALL_Z + 0.06f}));
    // Far hills, and a row of pines in front of them, flat against the sky like the scenery of a stage.
    for (const Vec3& hill : {Vec3(-0.9f, 0.55f, 1.1f), Vec3(0.7f, 0.45f, 1.3f), Vec3(1.6f, 0.6f, 0.8f)}) {
      // The middles are at y = 0, so only the upper half of each hill shows, up to 1.25, 1.15 and
      // 1.3.
      environment.Add(Ball({hill.x, 0, WALL_Z + 0.02f}, {hill.z, hill.y + 0.7f, 0.01f}, 0, 32)
                          .Fill(Plain(night ? 0x2a3560 : 0x8fc0a8)));
    }
    for (int tree = 0; tree < 9; ++tree) {
      const float x = -1.6f + 0.4f * tree + 0.08f * Jitter(tree);
      const float height = 1.5f + 0.4f * Jitter(tree + 5);
      // Three shades in turn, 1, 0.92 and 0.84, set neighbouring pines apart.
      const Paint green = Plain(night ? 0x2f5a4e : 0x5aa874).Shaded(1 - 0.08f * (tree % 3));
      Shape pine = Cushion({{-0.03f, 0}, {-0.03f, height * 0.3f}, {0.03f, height * 0.3f}, {0.03f, 0}}, 0.01f)
                       .Fill(Plain(0x7a5238));
      for (int tier = 0; tier < 3; ++tier) {
        // Each tier starts 0.24 of the height above the last but is 0.36 tall, so the tiers
        // overlap. The top one ends at 1.06 of the height.
        const float base = height * (0.22f + 0.24f * tier), half = height * (0.2f - 0.045f * tier);
        pine.Add(Cushion({{-half, base}, {0, base + height * 0.36f}, {half, base}}, 0.02f).Fill(green));
      }
      // Every second pine stands 0.01 further forward, so that neighbours that overlap don't share
      // a plane.
      environment.Add(pine.Move({x, 0, WALL_Z + 0.02f + 0.01f * (tree % 2)}));
    }
    Paint star = Plain(night ? 0xfff3c2 : 0xffffff);
    if (night) star.slot = GLOW;
    for (int i = 0; i < (night ? 18 : 5); ++i) {
      // The fraction of i * 0.618 spreads the points without a visible pattern: x is -1.5, then
      // 0.354, then -0.792. The same loop sets 18 small stars by night and 5 flat clouds by day.
      const Vec3 at{-1.5f + 3.0f * (i * 0.618f - std::floor(i * 0.618f)), 2.0f + 1.2f * Jitter(i * 3 + 1),
                    WALL_Z + 0.01f};
      environment.Add(night ? Ball(at, Vec3(0.012f + 0.006f * Jitter(i))).Fill(star)
                            : Ball(at, {0.18f, 0.07f, 0.02f}, 0.2f).Fill(star));
    }
  } else {
    furniture.Add(Counter(theme).Move({1.1f, 0, -0.55f}));
    furniture.Add(CatTree(theme).Move({-1.15f, 0, -0.5f}));
    furniture.Add(SleepingCat(Plain(0xf7b56e)).Move({0.55f, 0.002f, 0.7f}));
    furniture.Add(hung(Window(theme.decor), 1.1f, 1.55f, 1.5f));
    furniture.Add(hung(Bookshelf(theme.decor), -0.98f, 1.02f, 1.4f));
    furniture.Add(hung(Clock(theme.decor), 0.35f, 2.3f, 1.4f));
    for (const float x : {-0.32f, 0.32f}) furniture.Add(Lantern(theme).Move({x, 2.25f, -0.2f}));
    // The scaling stretches the place as well as the flags: the ends move from 0.9 to 1.44 on each
    // side.
    fx.Add(Garland(theme.decor, {-0.9f, 2.15f, WALL_Z + 0.02f}, {0.9f, 2.15f, WALL_Z + 0.02f}).Scale({1.6f, 1, 1}));
    environment.Add(Plant(theme.decor.accent).Scale(Vec3(1.3f)).Move({-0.75f, 0, 0.7f}));
  }
  AddMesh(bundle, root, "Furniture", furniture, parts);
  const int fxNode = bundle.AddNode({"FX"}, root);
  AddMesh(bundle, fxNode, "Sparkles", fx, parts);
  const int environmentNode = bundle.AddNode({"Environment"}, root);
  AddMesh(bundle, environmentNode, "Scenery", environment, parts);

  // What low quality leaves out.
  Shape grass;
  for (int tuft = 0; tuft < 26; ++tuft) {
    // Fractions of two different steps scatter the tufts in x and z, the same way in each build.
    const float x = -2.2f + 4.4f * (tuft * 0.381f - std::floor(tuft * 0.381f));
    const float z = -0.5f + 2.6f * (tuft * 0.727f - std::floor(tuft * 0.727f));
    // Keeps the middle of the room clear, where the sofa, the table and the figures are.
    if (std::abs(x) < 1.4f && z < 1.8f) continue;
    for (int blade = 0; blade < 3; ++blade) {
      // The three blades lean by -20, 0 and 20 degrees and are 0.12, 0.15 and 0.18 long. They are
      // turned at the origin, so each bends from its foot.
      grass.Add(Loft({{0.02f, 0}, {0, 0.12f + 0.03f * blade}}, {.sides = 5})
                    .Turn(About(AXIS_Z, -20.0f + 20.0f * blade))
                    .Move({x + 0.03f * blade, 0, z}));
    }
  }
  if (!theme.camping) {
    for (const float x : {-1.3f, 1.35f}) grass.Add(Plant(theme.decor.accent).Move({x, 0, 0.6f}));
  }
  // Hangs under the floor's node, in a mesh of its own, so that it can be left out without
  // touching the floor.
  AddMesh(bundle, floor, "Grass", grass.Fill(Plain(night ? 0x3c6b52 : 0x6fbf5a)), parts);

  AddForeground(bundle, root, material);
  Json::Array frames;
  AddFrames(bundle, root, material, theme, frames);
  const int calendar = AddCalendar(bundle, root, material, theme);

  const int camera = bundle.AddNode(
      {.name = "Camera", .position = CAMERA, .rotation = FacingRotation(LOOK_AT - CAMERA, AXIS_Y)}, root);
  AddComponent(bundle, camera, "Camera",
               {{"fieldOfView", FIELD_OF_VIEW},
                {"nearClip", 0.1},
                {"farClip", 250},
                {"clear", 0},
                {"backgroundColor", Json::Array{theme.sky.r, theme.sky.g, theme.sky.b, 1.0}},
                {"isMain", true}});
  // Both marks stay at the room's origin. The sofa's poses bring the way to the seat with them
  // through At(SEAT).
  const int left = bundle.AddNode({"LeftRolePos"}, root);
  const int right = bundle.AddNode({"RightRolePos"}, root);

  AddLights(bundle, root, theme, roots);
  AddPostProcessing(bundle, root, theme);
  // Names nodes by their index in the bundle. The audio clip goes by name instead, which must be
  // the same as that of the sound added below.
  AddComponent(bundle, root, "RoomSceneConfigV2",
               {{"LeftRolePos", left},
                {"RightRolePos", right},
                {"Camera", camera},
                {"PicList", frames},
                {"TimeObj", calendar},
                {"RoomSceneBackground", backdrop},
                {"audioClips", Json::Array{std::string(row.design) + "-music"}}});
  bundle.sounds.push_back(
      {std::string(row.design) + "-music", EncodeOggVorbis(RoomMusic(row.design), 1, MUSIC_RATE, 0.3f)});

  std::vector<int> sceneRoots;
  // The roots were gathered as JSON values, while the scene wants plain integers.
  for (const Json& each : roots) sceneRoots.push_back(static_cast<int>(each.AsInt64()));
  bundle.scenes.push_back({name, sceneRoots, theme.ambient});
  return bundle;
}

}  // namespace Standin::Art
