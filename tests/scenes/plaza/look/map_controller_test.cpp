/*
 * Checks which ground blocks a `MapController` shows for what its camera sees. Each test aims the
 * camera with `Look`, calls `Initialize` once for the area and `UpdateMap` after later moves, and
 * compares the active blocks by their "x,z" centres. The number of child nodes tells in addition
 * whether blocks were reused or newly made.
 */
#include "scenes/plaza/look/map_controller.h"

#include <gmock/gmock.h>

#include "engine/core/device.h"
#include "engine/core/format.h"
#include "engine/core/world.h"
#include "scenes/plaza/look/state_plaza_map_block.h"

namespace Kivo {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Blocks of 10 by 10 metres, under a camera that looks straight down.
class Map : public testing::Test {
protected:
  Map() {
    // A square screen makes the view reach equally far along x and z, so one `reach` describes it.
    Screen::Current().SetResolution(750, 750);
    Screen::Current().viewHeight = 750;
    camera->orthographic = true;
    camera->GetNode().SetEuler({90, 0, 0});

    map->blockModel = Node::Create("Block");
    map->blockModel->SetActive(false);
    const auto ground = map->blockModel->AddChild("Ground")->AddComponent<MeshRenderer>();
    ground->SetMesh(
        std::make_shared<Mesh>(MeshData{.positions = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}}, .indices = {0, 1, 2}}));
    ground->GetNode().AddComponent<StatePlazaMapBlock>()->groundMeshRenderer = ground;
  }

  /// Has the camera see the square that reaches this far around a point.
  void Look(float x, float z, float reach) {
    camera->GetNode().SetPosition({x, 10, z});
    camera->orthographicSize = reach;
  }

  std::vector<std::string> Shown() const {
    std::vector<std::string> places;
    for (const Ref<Node>& block : map->GetNode().Children()) {
      // Inactive children are skipped: blocks out of use may stay under the map.
      if (block->IsActive()) places.push_back(Format("{0:0},{1:0}", block->Position().x, block->Position().z));
    }
    return places;
  }

  World world;
  Ref<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
  Ref<MapController> map = Node::Create("Map")->AddComponent<MapController>();
};

TEST_F(Map, ShowsTheBlocksBetweenTheCornersAndReusesThoseThatLeave) {
  // The view spans 3 to 7 in x, across the edge at 5 between the blocks centred on 0 and 10.
  Look(5, 0, 2);
  map->Initialize(camera, 10, 10, false);
  EXPECT_THAT(Shown(), UnorderedElementsAre("0,0", "10,0"));
  Look(-10, -5, 2);
  map->UpdateMap(false);
  EXPECT_THAT(Shown(), UnorderedElementsAre("-10,0", "-10,-10"));
  EXPECT_EQ(map->GetNode().ChildCount(), 2);

  // From -12 to 12 the view touches the blocks at -10, 0 and 10 both ways, nine in all.
  // Initializing again must not add to them.
  Look(0, 0, 12);
  for (int time = 0; time < 2; ++time) map->Initialize(camera, 10, 10, false);
  EXPECT_EQ(Shown().size(), 9u);
  EXPECT_EQ(map->GetNode().ChildCount(), 9);
}

TEST_F(Map, EndsABlockBeyondItsAreaUntilThatGrows) {
  Look(20, 0, 2);
  map->Initialize(camera, 20, 10, false);
  EXPECT_THAT(Shown(), IsEmpty());
  // A width of 20 keeps out the block centred on 20, and 21 lets it in, once `UpdateMap` has run.
  map->Resize(21, 10);
  map->UpdateMap(false);
  EXPECT_THAT(Shown(), UnorderedElementsAre("20,0"));
}

TEST_F(Map, ACornerInTheSkyStopsTheUpdateOrCountsAsTheOrigin) {
  Look(10, 10, 2);
  map->Initialize(camera, 10, 10, false);
  // Looking straight up, the corners of the view never meet the ground. With `false` the blocks
  // stay as they were; with `true` the corners count as the origin, which moves the map to the
  // block there.
  camera->GetNode().SetEuler({-90, 0, 0});
  map->UpdateMap(false);
  EXPECT_THAT(Shown(), UnorderedElementsAre("10,10"));
  map->UpdateMap(true);
  EXPECT_THAT(Shown(), UnorderedElementsAre("0,0"));
}

}  // namespace
}  // namespace Kivo
