/*
 * Checks the drawing helpers by their results: a sketch by single pixels, solids by the direction
 * of their triangles, and the stage views by where points of the world land on the screen. The
 * stage tests change the screen's height and run a frame before measuring, so that the view has
 * been fitted to the new shape.
 */
#include "engine/core/device.h"
#include "kit/look/sketch.h"
#include "kit/look/solids.h"
#include "kit/look/stage.h"
#include "kit/look/theme.h"
#include "tests/engine/render/studio.h"

namespace Kivo {
namespace {

TEST(Sketch, PaintsShapesOverEachOtherWithStraightAlpha) {
  Sketch sketch({40, 20}, 2);
  sketch.Fill(Shape::RoundedBox({0, 0, 20, 20}, 8) - Shape::Disc({10, 14}, 3), RED.WithAlpha(0.5f));
  // Scaled by 2 from (15, 6), the stroke runs to x = 15 + 2 * 11 = 37 and is 4 wide, covering y
  // from 4 to 8. Its start overlaps the box, so (16, 6) shows blue on top of red, while (30, 9)
  // lies just outside.
  sketch.Fill(Shape::Stroke({{0, 0}, {11, 0}}, 2).Placed({15, 6}, 2), BLUE);
  const auto texture = sketch.ToTexture();
  const auto at = [&](int x, int y) { return texture->GetPixel(2 * x, 2 * y).ToColor(); };

  EXPECT_THAT(at(5, 8), Shows(RED.WithAlpha(0.5f)));
  EXPECT_THAT(at(16, 6), Shows(BLUE));
  EXPECT_THAT(at(37, 6), Shows(BLUE));
  EXPECT_EQ(at(0, 0).a, 0) << "a rounded corner";
  EXPECT_EQ(at(10, 14).a, 0) << "the hole";
  EXPECT_EQ(at(30, 9).a, 0);
}

TEST(Solids, EveryFaceAndNormalPointsOutwards) {
  World world;
  Solids solids;
  // Each solid encloses the origin, so the position of a corner also serves as the outward
  // direction there. The cylinder starts at y = -1 for that reason.
  solids.Box(Vec3(0), {1, 2, 3}, RED, FromEuler(20, 30, 40));
  solids.Ball(Vec3(0), {1, 2, 3}, RED);
  solids.Cylinder({0, -1, 0}, 1, 2, RED);
  const MeshData& mesh = solids.AddTo(*Node::Create("Root"), "Solids")->GetMesh()->Data();
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t n) { return mesh.positions[mesh.indices[i + n]]; };
    // The small negative bound lets triangles without area pass, whose cross product is zero apart
    // from rounding.
    ASSERT_GT(glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0)), -1e-5f) << i;
    ASSERT_GT(glm::dot(mesh.normals[mesh.indices[i]], corner(0)), 0) << i;
  }
}

TEST(Stage, AnAvatarFitsBetweenHeaderAndSheetOnAScreenOfAnyShape) {
  World world;
  Node& root = *Node::Create("Stage");
  const auto camera = Theme::AddStageCamera(root, WHITE, 0);
  Theme::AddFullLengthView(root, "View", 150, 560);
  for (const int height : {1000, 1334, 1667}) {
    Screen::Current().viewHeight = height;
    world.Frame(0.1f);
    const float soles = camera->WorldToScreenPoint({0, 0, 0}).y;
    const float hat = camera->WorldToScreenPoint({0, 1.45f, 0}).y;
    EXPECT_GT(soles, 560) << height;
    EXPECT_LT(hat, height - 150) << height;
    // At a height of 1000 the room is 1000 - 150 - 560 = 290, of which the avatar has to fill more
    // than 217.
    EXPECT_GT(hat - soles, 0.75 * (height - 150 - 560)) << height;
  }
}

TEST(Stage, AFramedViewFillsTheRoomLeftWithItsStretchOnAScreenOfAnyShape) {
  World world;
  Node& root = *Node::Create("Stage");
  const auto camera = Theme::AddStageCamera(root, WHITE, 0);
  Theme::AddFramedView(root, "Close", 260, 670, {.bottom = 0.9f, .top = 1.4f, .pitch = 4});
  for (const int height : {1334, 1667, 2000}) {
    Screen::Current().viewHeight = height;
    world.Frame(0.1f);
    // In canvas units, which are as many to the screen's width as the layouts are wide.
    const float units = Theme::SCREEN_WIDTH / static_cast<float>(Screen::Current().Width());
    const float chin = units * camera->WorldToScreenPoint({0, 0.9f, 0}).y;
    const float crown = units * camera->WorldToScreenPoint({0, 1.4f, 0}).y;
    const float screenHeight = units * static_cast<float>(Screen::Current().Height());
    EXPECT_NEAR(chin, 670, 12) << height;
    // At 1334 units the stretch from 0.9 to 1.4 has to reach from 670 up to 1334 - 260 = 1074.
    EXPECT_NEAR(crown, screenHeight - 260, 12) << height;
  }
}

}  // namespace
}  // namespace Kivo
