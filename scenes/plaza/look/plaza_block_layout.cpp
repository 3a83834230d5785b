// The model of a block of the plaza's ground.
#include "kit/look/solids.h"
#include "scenes/plaza/look/state_plaza_map_block.h"

namespace Kivo {
namespace {

constexpr float SIDE = PLAZA_BLOCK_SIDE;

constexpr Color LAWN = Color::Hex(0xa9dc8f);
constexpr Color PAVING = Color::Hex(0xfbf0e1);
constexpr Color INLAY = Color::Hex(0xf3dcc6);
constexpr Color ROSETTE = Color::Hex(0xd9d1ff);
constexpr Color WOOD = Color::Hex(0xc99a72);
constexpr Color IRON = Color::Hex(0x5f5a86);
constexpr Color LAMPLIGHT = Color::Hex(0xfff1bd);
constexpr Color LEAVES = Color::Hex(0x7ccb86);
constexpr Color DARK_LEAVES = Color::Hex(0x5db987);
constexpr Color BLOSSOM = Color::Hex(0xf2afc8);
constexpr Color PETALS[] = {Color::White(), Color::Hex(0xffd966), Color::Hex(0xff9dbd)};

/// On the ground, so many degrees round from the far side of the circle.
Vec3 Around(float degrees, float distance) { return AngleAxis(degrees, AXIS_Y) * Vec3(0, 0, -distance); }

/// Each layer lies a little above the one before, and the last at y = 0.
Solids Ground() {
  constexpr float LAYER = 0.004f;
  constexpr std::pair<float, Color> RINGS[] = {{3.3f, INLAY}, {3.1f, PAVING},   {2.1f, INLAY},
                                               {2, PAVING},   {1.05f, ROSETTE}, {0.9f, Color::White()}};
  // With six rings the lawn starts at -0.004 * 7 = -0.028, the paths lie at -0.024, and the six
  // rings climb to 0. A ring added to the list lowers the start by itself.
  float top = -LAYER * (std::size(RINGS) + 1);
  Solids ground;
  // Boxes are placed by their middle, so half the height of 0.1 is taken off to put the upper face
  // at `top`.
  ground.Box({0, top - 0.05f, 0}, {SIDE, 0.1f, SIDE}, LAWN);
  top += LAYER;
  for (const float turn : {0.0f, 90.0f})
    ground.Box({0, top - 0.05f, 0}, {1.5f, 0.1f, SIDE}, PAVING, AngleAxis(turn, AXIS_Y));
  // The widest comes first: each ring covers the middle of the one below and leaves a band of it,
  // such as 3.3 - 3.1 = 0.2 of inlay.
  for (const auto& [radius, color] : RINGS) {
    top += LAYER;
    ground.Cylinder({0, top - LAYER, 0}, radius, LAYER, color, 72);
  }
  return ground;
}

void AddTree(Solids& park, const Vec3& foot, float size, const Color& leaves) {
  park.Lathe(foot, {{0.11f * size, -0.05f}, {0.07f * size, 0.2f * size}, {0.06f * size, size}}, WOOD, 10);
  park.Ball(foot + Vec3(0, 1.45f, 0) * size, Vec3(0.62f, 0.6f, 0.62f) * size, leaves, 32);
  park.Ball(foot + Vec3(0.4f, 1.12f, 0.12f) * size, Vec3(0.42f, 0.38f, 0.42f) * size, leaves, 32);
  park.Ball(foot + Vec3(-0.38f, 1.16f, 0.08f) * size, Vec3(0.45f, 0.4f, 0.45f) * size, leaves, 32);
}

void AddFloweringBush(Solids& park, const Vec3& foot, const Color& petals) {
  const Vec3 radii(0.42f, 0.32f, 0.36f);
  const Vec3 center = foot + Vec3(0, 0.1f, 0);
  park.Ball(center, radii, DARK_LEAVES, 16);
  for (float flower = 0; flower < 12; ++flower) {
    // Each flower turns by the golden angle from the last, so none sits straight above another,
    // while the pitch runs from -14 to -74.5 degrees. A unit vector times the radii lands on the
    // bush's surface, so every flower is half sunk in the leaves.
    park.Ball(center + FromEuler(-14 - 5.5f * flower, 137.5f * flower, 0) * AXIS_Z * radii, Vec3(0.04f), petals, 8);
  }
}

// The glass goes into its own Solids because BuildPlazaBlock gives it an unlit shader. Its ball
// starts at 1.9 - 0.15 = 1.75, below the post's top at 1.78, so the two join.
void AddLamp(Solids& park, Solids& lights, const Vec3& foot) {
  park.Lathe(foot, {{0.09f, -0.05f}, {0.08f, 0.14f}, {0.03f, 0.24f}, {0.025f, 1.72f}, {0.08f, 1.78f}}, IRON, 12);
  lights.Ball(foot + Vec3(0, 1.9f, 0), Vec3(0.15f), LAMPLIGHT);
}

/// It faces the middle of the circle.
void AddBench(Solids& park, float degrees) {
  const auto addPiece = [&](const Vec3& center, const Vec3& size, const Color& color) {
    const Quat turn = AngleAxis(degrees, AXIS_Y);
    // Pieces are given in the bench's own frame, where +z points to the middle of the circle. The
    // backrest at z = -0.17 therefore lies 2.97 from the middle, behind the seat.
    park.Box(Around(degrees, 2.8f) + turn * center, size, color, turn);
  };
  addPiece({0, 0.3f, 0}, {1, 0.05f, 0.34f}, WOOD);
  for (const float height : {0.44f, 0.57f}) addPiece({0, height, -0.17f}, {1, 0.1f, 0.04f}, WOOD);
  // The front legs end at 0.28, inside the seat, and the rear ones go on to 0.58 to meet the
  // backrest.
  for (const float side : {-0.4f, 0.4f}) {
    addPiece({side, 0.13f, 0.12f}, {0.05f, 0.3f, 0.05f}, IRON);
    addPiece({side, 0.28f, -0.2f}, {0.05f, 0.6f, 0.04f}, IRON);
  }
}

// These angles, the two below and TREES feed both the model and PlazaBlockObstacles. The distances
// 3.55, 2.8 and 3.85 are written out in both functions and must be changed together.
constexpr float BUSH_ANGLES[] = {29, 43, 57, 123, 140};
constexpr float LAMP_ANGLE = 19;
constexpr float BENCH_ANGLE = 42;

struct TreeSpot {
  Vec2 foot;  // x for the right-hand side, z
  float size;
};
constexpr TreeSpot TREES[] = {{{2.45f, -5.4f}, 1.15f},
                              {{2.15f, -8.1f}, 0.9f},
                              {{3.7f, -7.7f}, 1.35f},
                              {{5.4f, -4.6f}, 1.2f},
                              {{6.8f, -7.4f}, 1.1f}};

}  // namespace

std::vector<PlazaObstacle> PlazaBlockObstacles() {
  std::vector<PlazaObstacle> obstacles;
  for (const float side : {-1.0f, 1.0f}) {
    obstacles.push_back({Around(side * LAMP_ANGLE, 3.55f), 0.35f});
    obstacles.push_back({Around(side * BENCH_ANGLE, 2.8f), 0.7f});
    for (const float degrees : BUSH_ANGLES) obstacles.push_back({Around(side * degrees, 3.85f), 0.5f});
    for (const TreeSpot& tree : TREES) obstacles.push_back({{side * tree.foot.x, 0, tree.foot.y}, 0.75f * tree.size});
  }
  return obstacles;
}

bool IsClearOfObstacles(Vec2 point, std::span<const PlazaObstacle> obstacles, float margin) {
  // The blocks repeat, so each obstacle stands in every one of them.
  const Vec2 inBlock = point - PLAZA_BLOCK_SIDE * glm::round(point / PLAZA_BLOCK_SIDE);
  for (const PlazaObstacle& obstacle : obstacles) {
    // Neighbours count because a margin can cross the edge. At (2.15, 8.9) the next block's tree
    // at z = -8.1 + 18 = 9.9 is 1 away, nearer than its radius of 0.675 plus a margin of 0.5.
    for (const float dx : {-PLAZA_BLOCK_SIDE, 0.0f, PLAZA_BLOCK_SIDE}) {
      for (const float dz : {-PLAZA_BLOCK_SIDE, 0.0f, PLAZA_BLOCK_SIDE}) {
        const Vec2 foot(obstacle.foot.x + dx, obstacle.foot.z + dz);
        if (glm::distance(inBlock, foot) < obstacle.radius + margin) return false;
      }
    }
  }
  return true;
}

void BuildPlazaBlock(Node& root) {
  const auto ground = Ground().AddTo(root, "Ground");
  ground->castsShadows = false;
  // MapController takes its tile size from the bounds of this mesh, so nothing in Ground may reach
  // beyond the lawn's box.
  root.AddComponent<StatePlazaMapBlock>()->groundMeshRenderer = ground;

  // The near side stays low, so that nothing stands between a camera and the circle.
  Solids park;
  Solids lights;
  for (const float side : {-1.0f, 1.0f}) {
    AddLamp(park, lights, Around(side * LAMP_ANGLE, 3.55f));
    AddBench(park, side * BENCH_ANGLE);
    for (int bush = 0; const float degrees : BUSH_ANGLES) {
      // Five bushes share three petal colours, so the fourth begins again with the first.
      AddFloweringBush(park, Around(side * degrees, 3.85f), PETALS[bush++ % std::size(PETALS)]);
    }
    // One colour for each entry of TREES, in the same order. A tree added there needs another
    // colour here, or the index runs past the end.
    const Color leaves[] = {side < 0 ? BLOSSOM : LEAVES, side < 0 ? DARK_LEAVES : BLOSSOM,
                            side < 0 ? LEAVES : DARK_LEAVES, LEAVES, BLOSSOM};
    for (int i = 0; const TreeSpot& tree : TREES) {
      AddTree(park, {side * tree.foot.x, 0, tree.foot.y}, tree.size, leaves[i++]);
    }
  }
  park.AddTo(root, "Park");
  lights.AddTo(root, "Lamps", UNLIT_SHADER);
}

}  // namespace Kivo
