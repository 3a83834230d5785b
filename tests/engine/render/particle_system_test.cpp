/*
 * Steps a particle system through its cycles at a fixed rate and checks how many particles live,
 * when it emits and what it draws. The fixture sets a cycle of 2 s, a life of 1.5 s, 2 particles a
 * second and a burst of 3 at 0.5 s, and the expected counts follow from these. Times are chosen
 * half a step or more away from events, so rounding does not decide a result.
 */
#include "engine/render/particle_system.h"

#include "tests/engine/render/studio.h"

namespace Velmor {
namespace {

using testing::SizeIs;

/// A system at the origin whose particles face the studio's camera.
class Particles : public Studio {
protected:
  Particles() {
    node->SetEuler({-90, 0, 0});
    system->main.duration = 2;
    system->main.startLifetime = 1.5f;
    system->rateOverTime = 2;
    system->bursts = {{.time = 0.5f, .count = 3}};
    system->SetSharedMaterials({material});
  }

  void Run(float seconds) {
    // Rounding matters: a quotient just below 11 would lose a step if it were cut off.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / STEP)); ++i) Step(STEP);
  }

  static constexpr float STEP = 0.05f;
  // The order of these members counts, as the system is made from the node.
  Ref<Node> node = Node::Create("Effect");
  Ref<ParticleSystem> system = node->AddComponent<ParticleSystem>();
  std::shared_ptr<Material> material = Paint(WHITE);
};

TEST_F(Particles, EmitByRateAndBurstsCycleAfterCycleAndDieOfAge) {
  Run(0.55f);
  EXPECT_THAT(system->Particles(), SizeIs(4)) << "the rate's first, and the burst";
  // At 1.9 s the rate has added one each at 0.5, 1 and 1.5 s, and the burst 3. The oldest live
  // until 2 s.
  Run(1.35f);
  EXPECT_THAT(system->Particles(), SizeIs(6));
  EXPECT_TRUE(system->IsEmitting());
  Run(0.65f);
  EXPECT_NEAR(system->Time(), 0.55f, 1e-3f) << "the second cycle";
  // The first second's four have lived their 1.5 s; the burst comes again.
  EXPECT_THAT(system->Particles(), SizeIs(6));
}

TEST_F(Particles, RunOutWhenLoopingStopsAtTheEndOfTheCycle) {
  Run(1);
  system->main.loop = false;
  Run(0.95f);
  EXPECT_TRUE(system->IsEmitting()) << "the cycle under way goes on";
  Run(0.1f);
  // The cycle ended at 2 s. Nothing can be born later, so all are dead by 3.5 s, before the last
  // check at 3.65 s.
  EXPECT_FALSE(system->IsEmitting());
  EXPECT_TRUE(system->IsAlive());
  const size_t left = system->Particles().size();
  Run(1);
  EXPECT_LT(system->Particles().size(), left);
  Run(0.6f);
  EXPECT_FALSE(system->IsAlive());
  EXPECT_FALSE(system->GetMesh()) << "nothing is drawn";

  system->Play();
  Run(0.55f);
  EXPECT_THAT(system->Particles(), SizeIs(4)) << "a new first cycle";
}

TEST_F(Particles, StartAfreshOnEachActivation) {
  Run(1.2f);
  node->SetActive(false);
  Step(STEP);
  node->SetActive(true);
  EXPECT_FLOAT_EQ(system->Time(), 0);
  EXPECT_THAT(system->Particles(), SizeIs(0));
  Run(0.55f);
  EXPECT_THAT(system->Particles(), SizeIs(4));

  system->main.playOnAwake = false;
  node->SetActive(false);
  node->SetActive(true);
  EXPECT_THAT(system->Particles(), SizeIs(4)) << "without playOnAwake it is left alone";
}

TEST_F(Particles, GrowAndFadeAsTheirCurvesSayWithTheMaterialsOfTheRenderer) {
  system->rateOverTime = 0;
  system->bursts = {{.time = 0, .count = 1}};
  system->main.startSize = 2;
  system->main.startColor = RED;
  // At half its life the factor is 2.5, which makes the particle 5 wide and takes its edge from 1
  // past the point at 1.8.
  system->sizeOverLifetime = Curve::Linear(0, 1, 1, 4);
  system->colorOverLifetime.alphaKeys = {{.time = 0, .alpha = 1}, {.time = 1, .alpha = 0}};
  material->transparent = true;
  const Ref<ParticleSystem> twin = node->Instantiate()->GetComponent<ParticleSystem>();
  twin->GetNode().SetPosition({0, 3, 0});

  Step(0.05f);
  Picture picture = Shoot().Keep("particles-young");
  EXPECT_THAT(picture.At(0, 0).r, testing::Gt(0.9f));
  EXPECT_THAT(picture.At(1.8f, 0), Shows(NOTHING)) << "2 wide";
  Run(0.7f);
  picture = Shoot().Keep("particles-older");
  // Half its life: twice as wide, and half faded.
  EXPECT_THAT(picture.At(1.8f, 0).a, testing::AllOf(testing::Gt(0.35f), testing::Lt(0.65f)));
  EXPECT_THAT(picture.At(0, 3).a, testing::Gt(0.35f)) << "the copy too";

  // One material, one change: both follow.
  material->SetColor("_BaseColor", GREEN);
  picture = Shoot();
  EXPECT_THAT(picture.At(0, 0).r, testing::Lt(0.1f));
  EXPECT_THAT(picture.At(0, 3).r, testing::Lt(0.1f));
}

}  // namespace
}  // namespace Velmor
