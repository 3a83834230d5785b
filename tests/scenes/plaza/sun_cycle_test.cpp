// The sun cycle: the brightness falls for 45 s, holds at nought for 150 s, and rises again, while the sun turns.
#include "engine/core/node.h"
#include "scenes/plaza/scene/plaza_quality.h"
#include "tests/engine/core/world_fixture.h"

namespace Kivo {
namespace {

using SunCycle = Velmor::WorldFixture;

TEST_F(SunCycle, FallsHoldsAndRises) {
  const Ref<Skychange> sky = Node::Create("Sun")->AddComponent<Skychange>();
  Step(1);
  EXPECT_NEAR(sky->Getcolorc(), 1 - 0.00222222f, 1e-5f);
  const Quat turned = FromEuler({5 * (90 + 0.04f), 135, 135});
  EXPECT_NEAR(std::abs(glm::dot(sky->GetNode().LocalRotation(), turned)), 1, 1e-5f);
  Step(449);  // 45 s in all
  EXPECT_LE(sky->Getcolorc(), 1e-4f);
  Step(1000);  // 100 s more: it holds
  EXPECT_LE(sky->Getcolorc(), 1e-4f);
  Step(600);  // past 150 s at nought, it rises
  EXPECT_GT(sky->Getcolorc(), 0.05f);
}

}  // namespace
}  // namespace Kivo
