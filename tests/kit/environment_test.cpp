/*
 * Runs the scenery components of the kit through frames and checks what they leave behind: global
 * shader values, node positions, the float arrays of the fur, draw counts and pixels. The tests
 * set a component's fields and then let it act, through Step, by switching it on, or through
 * SetFeatures. The global shader values outlive the switching off of the component that sent them,
 * which is why they can be read afterwards.
 */
#include "engine/assets/bundle.h"
#include "engine/assets/format/bundle_writer.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "kit/environment/camera_shadow_distance.h"
#include "kit/environment/environment_components.h"
#include "kit/environment/fake_light.h"
#include "kit/environment/manual_instance_data_collector.h"
#include "kit/environment/rolling_quad.h"
#include "kit/environment/static_fur_shell.h"
#include "kit/shaders.h"
#include "tests/engine/render/studio.h"

namespace Kivo {
namespace {

using namespace VornaPellix::Rendering::GlobalFeatures;
using testing::ElementsAre;
using testing::FloatEq;

class Environment : public Studio {
protected:
  Environment() { Shader::Register(KitShaders()); }

  /// A ball of radius 3.
  static Ref<StaticFurShell> AddFur(int layers, float step) {
    // The scale of 6 makes radius 3 of a mesh whose own radius is 0.5, so the distances in the fur
    // tests count from 3.
    const auto fur = Node::Create("Fur")->AddComponent<StaticFurShell>();
    fur->GetNode().SetLocalScale(Vec3(6));
    fur->mesh = std::make_shared<Mesh>(BallData());
    fur->material = Paint(Color::Hex(0xf0b060), "Kivo/FurShell");
    fur->material->SetVector("_FurDensity", {200, 100, 0, 0});
    fur->layerCount = layers;
    fur->layerStep = step;
    return fur;
  }

  /// The share of a circle around the middle of the picture that is covered, between two angles.
  static float CoverAt(const Picture& picture, float radius, int from = 0, int to = 360) {
    // Takes one sample of alpha per degree, with `to` left out, so the two angles must differ.
    // Degree 0 lies on the positive x axis, and a range may start below zero to reach across it:
    // -20 to 20 is the side towards positive x.
    float sum = 0;
    for (int degrees = from; degrees < to; ++degrees) {
      const Vec3 at = AngleAxis(static_cast<float>(degrees), AXIS_Z) * AXIS_X * radius;
      sum += picture.At(at.x, at.y).a;
    }
    return sum / static_cast<float>(to - from);
  }

  // Member initialisers run before the constructor's body, so this component exists before the
  // kit's shaders are registered.
  Ref<EnvironmentFeatures> features = Node::Create("Features")->AddComponent<EnvironmentFeatures>();
  ShaderValues& globals = GlobalShaderValues();
};

TEST_F(Environment, DisablingEndsTheLightsButLeavesTheWind) {
  // Off while the fields change, so that switching it on again sends them together.
  features->SetEnabled(false);
  features->lightDistAttenFeature = features->windAreaEnable = features->characterSpecialLightEnable = true;
  features->startDist = 5;
  features->minIntensity = 0.5f;
  features->windForce = 1;
  features->windRollSpeed = 2;
  features->windNoiseForce = 3;
  features->windNoiseScale = 4;
  features->SetEnabled(true);
  // The switch comes first, then startDist and minIntensity.
  EXPECT_EQ(globals.GetVector("_LightDistAttenParams"), Vec4(1, 5, 0.5f, 0));
  // No windForceDirObj is set, so the wind has no direction even though it is on.
  EXPECT_EQ(globals.GetVector("_WindForceDir"), Vec4(0));
  EXPECT_EQ(globals.GetVector("_CharacterSpecialLightDirAtten"), Vec4(0, 0, 1, 0));
  EXPECT_TRUE(globals.HasKeyword("_CHARACTER_LIGHT"));

  features->SetEnabled(false);
  // The first value drops to 0, and 10 and 0.15 replace the 5 and 0.5 sent above.
  EXPECT_EQ(globals.GetVector("_LightDistAttenParams"), Vec4(0, 10, 0.15f, 0));
  EXPECT_FALSE(globals.HasKeyword("_CHARACTER_LIGHT"));
  EXPECT_TRUE(globals.HasKeyword("_USE_WINDAREA"));
  // Packed in the order force, roll speed, noise force, noise scale, and still as they were sent.
  EXPECT_EQ(globals.GetVector("_WindParam"), Vec4(1, 2, 3, 4));
}

TEST_F(Environment, TheScenesClockHasItsOwnScaleOrTheEngines) {
  Time::SetScale(0.5f);
  Step(0.1f);
  // The engine's scale applies while the component has none of its own: 0.1 x 0.5 = 0.05.
  EXPECT_FLOAT_EQ(globals.GetVector("_CustomTime").x, 0.05f);
  features->customTimeScaleEnable = true;
  features->timeScale = 3;
  Step(0.1f);
  // The component's scale replaces the engine's instead of multiplying it: x is 0.1 x 3 = 0.3. The
  // third value is the running total, 0.05 + 0.3 = 0.35.
  EXPECT_TRUE(NearlyEqual(globals.GetVector("_CustomTime"), Vec4(0.3f, 0.06f, 0.35f, 0)));
}

TEST_F(Environment, QuadsRollAheadAndStartAgain) {
  const auto conveyor = Node::Create("Conveyor")->AddComponent<RollingQuad>();
  for (int i = 0; i < 4; ++i) conveyor->quadList.push_back(Node::Create("Quad"));
  conveyor->dir = Node::Create("Direction");
  conveyor->intervalDist = 2;
  conveyor->speed = 8;
  const auto distances = [&] {
    std::vector<float> result;
    for (const Ref<Node>& quad : conveyor->quadList) result.push_back(quad->Position().z);
    return result;
  };
  Step(0.125f);
  // Four quads at intervals of 2 start from 6, 4, 2 and 0, and a step moves each by 8 x 0.125 = 1.
  EXPECT_THAT(distances(), ElementsAre(7, 5, 3, 1));
  Step(0.125f);
  // The belt is 4 x 2 = 8 long, so the first quad, arriving at 8, goes back to 0.
  EXPECT_THAT(distances(), ElementsAre(0, 6, 4, 2));

  conveyor->parentMode = true;
  conveyor->lfoAmplitude = 0.5f;
  conveyor->lfoSpeed = PI;
  Step(0.125f);
  Step(0.125f);
  EXPECT_THAT(distances(), ElementsAre(2, 0, 6, 4));
  // Four steps make 0.5 seconds, and the sine of PI x 0.5 is 1, so the swing is at its full
  // amplitude. The two steps before parentMode count towards that time.
  EXPECT_FLOAT_EQ(conveyor->GetNode().Position().y, 0.5f);
  EXPECT_FLOAT_EQ(conveyor->quadList[1]->Position().y, 0.5f);
}

TEST_F(Environment, ShellsAreSpreadOverTheLayersThereAre) {
  const auto four = AddFur(4, 1);
  const auto tooMany = AddFur(500, 1);
  tooMany->noDegestion = true;
  Step();
  // The fifth value lies past the four layers, and so shows what an unused place holds: 2 for the
  // sharpness and 0 for the percentage.
  const auto firstFive = [](std::span<const float> values) { return std::vector(values.begin(), values.begin() + 5); };
  // Layer i gets (i + 1) / 4, so the outermost one reaches 1.
  EXPECT_THAT(firstFive(four->Block()->GetFloats("_Furshell_Sharpness")), ElementsAre(0.25f, 0.5f, 0.75f, 1, 2));
  EXPECT_THAT(firstFive(four->Block()->GetFloats("_Furshell_PercentID")), ElementsAre(0.25f, 0.5f, 0.75f, 1, 0));
  // The distance counts from layer 0 in hundredths: 3 x 1 x 0.01 = 0.03.
  EXPECT_THAT(four->Block()->GetFloats("_Furshell_Step")[3], FloatEq(0.03f));
  EXPECT_THAT(firstFive(tooMany->Block()->GetFloats("_Furshell_Sharpness")), testing::Each(0));
  Shoot();
  // 4 shells from the first fur and 20 from the second, whose 500 layers are cut down to 20.
  EXPECT_EQ(Graphics::GetStatistics().instances, 24u);
}

TEST_F(Environment, FurThinsOutwardsAndLeansWithTheWind) {
  AddLight({35, 30, 0});
  AddFur(20, 4);
  Step();
  const Picture still = Shoot({500, 500, 4}).Keep("fur");
  // The ball itself ends at 3. The last of the 20 shells stands 19 x 4 x 0.01 = 0.76 further out,
  // so 3.85 is past the fur.
  EXPECT_EQ(CoverAt(still, 2.9f), 1);
  EXPECT_GT(CoverAt(still, 3.2f), CoverAt(still, 3.55f) + 0.2f);
  EXPECT_GT(CoverAt(still, 3.55f), 0.02f);
  EXPECT_EQ(CoverAt(still, 3.85f), 0);

  features->windAreaEnable = true;
  features->windForce = 1;
  features->windForceDirObj = Node::Create("Wind");
  features->windForceDirObj->LookAt(AXIS_X);
  // The component stays enabled here, so the new fields are sent by this call.
  features->SetFeatures();
  const Picture windy = Shoot({500, 500, 4}).Keep("fur_in_wind");
  // Downwind, the fur now reaches a radius that was empty in still air. On the opposite side it
  // has drawn back from 3.4.
  EXPECT_GT(CoverAt(windy, 3.85f, -20, 20), 0.1f);
  EXPECT_EQ(CoverAt(windy, 3.4f, 160, 200), 0);
}

TEST_F(Environment, FurShowsTheFadingAndTheCharacterLight) {
  // A single shell with no step lies on the ball, and white lets the light's own colour show.
  AddFur(1, 0)->material->SetColor("_BaseColor", WHITE);
  Step();
  const float plain = Shoot().At(0, 0).r;
  features->lightDistAttenFeature = features->characterSpecialLightEnable = true;
  features->startDist = 1;
  features->minIntensity = 0.5f;
  features->characterSpecialLightColor = BLUE;
  features->SetFeatures();
  // Fading to minIntensity halves red and green, while the blue character light fills the blue
  // channel.
  EXPECT_THAT(Shoot().At(0, 0), Shows(Color{plain / 2, plain / 2, 1, 1}));
}

TEST_F(Environment, InstancesGoInBatchesAndNoneIsLost) {
  const auto collector = Node::Create("Grass")->AddComponent<ManualInstanceDataCollector>();
  collector->datas = {{Mesh::Quad(), Paint(GREEN), std::vector<Mat4>(2045)}, {Mesh::Quad(), Paint(RED), {}}};
  // Only the last matrix is moved, so the pixel at 3, 3 is green only if the end of the last batch
  // is drawn.
  collector->datas[0].TRSMatrix.back() = Compose({3, 3, 0}, Quat(), Vec3(1));
  Step();
  EXPECT_THAT(Shoot().At(3, 3), Shows(GREEN));
  // Two batches cannot hold 2045 instances, so there is a third. The red entry has no matrices and
  // adds no draw.
  EXPECT_EQ(Graphics::GetStatistics().drawCalls, 3u);
  EXPECT_EQ(Graphics::GetStatistics().instances, 2045u);
}

TEST_F(Environment, ABundleCanCarryEveryComponent) {
  // The bundle names its components by strings, which must be registered before it is opened.
  RegisterEnvironmentComponents();
  BundleData data{.assets = {{AssetKind::Template, 0}}};
  data.meshes = {{.name = "Blade", .positions = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}}, .subMeshes = {{{0, 1, 2}}}}};
  data.materials = {{.name = "Green", .shader = std::string(UNLIT_SHADER), .colors = {{"_BaseColor", GREEN}}}};
  const auto grassAt = [](const std::string& matrix) {
    return R"({"datas": [{"mesh": "Blade", "mat": "Green", "TRSMatrix": [)" + matrix + "]}]}";
  };
  // Meadow refers to Wave, which is added after it, and also to itself, so names must resolve
  // regardless of order. The matrix is given column by column: its last four numbers are the
  // position 3, 3, 0.
  data.AddNode(
      {.name = "Meadow",
       .components = {{"ManualInstanceDataCollector", grassAt("[1,0,0,0, 0,1,0,0, 0,0,1,0, 3,3,0,1]")},
                      {"StaticFurShell", R"({"mesh": "Blade", "material": "Green"})"},
                      {"EnvironmentFeatures", R"({"windAreaEnable": true, "windForceDirObj": "Wave"})"},
                      {"RollingQuad", R"({"quadList": ["Wave"], "dir": "Meadow", "intervalDist": 9, "speed": 4})"},
                      {"CameraShadowDistance", R"({"TargetGO": "Meadow", "OffsetDistance": 7})"},
                      {"FakeDirectionalLight", R"({"mask": "Meadow"})"},
                      {"GlobalEnvMask", R"({"balance": 2})"}}});
  data.AddNode({.name = "Wave"}, 0);

  const Ref<Node> meadow = Bundle::Open(WriteBundle(data))->Find<Template>("Meadow")->Instantiate();
  Step(0.125f);
  EXPECT_THAT(Shoot().At(3, 3), Shows(GREEN));
  // This is the fur, which wears the same blade at the meadow's own place.
  EXPECT_THAT(Shoot().At(0, 0), Shows(GREEN));
  EXPECT_EQ(globals.GetVector("_WindForceDir"), Vec4(0, 0, 1, 0));
  // One step of the belt: 4 x 0.125 = 0.5.
  EXPECT_EQ(meadow->Find("Wave")->Position().z, 0.5f);
  // The target is the node that carries the component, so the distance is 0 and only the offset of
  // 7 remains.
  EXPECT_EQ(Quality::Current().Settings().shadowDistance, 7);
  EXPECT_EQ(meadow->GetComponent<FakeDirectionalLight>()->mask->balance, 2);

  // Three numbers are no matrix, and opening the bundle already fails, before anything is
  // instantiated.
  data.nodes[0].components[0].fields = grassAt("[1, 0, 0]");
  EXPECT_THROW(Bundle::Open(WriteBundle(data)), BundleError);
}

TEST_F(Environment, TheShadowDistanceFollowsTheTargetAlongTheGround) {
  const auto follower = camera->GetNode().AddComponent<CameraShadowDistance>();
  camera->GetNode().SetPosition({3, 10, 4});
  Step();
  // Without a target the level's own distance stays in force.
  EXPECT_EQ(Quality::Current().Settings().shadowDistance, QualityLevel().shadowDistance);
  follower->TargetGO = Node::Create("Target");
  Step();
  // Along the ground the camera is 5 away, from 3 and 4, and its height of 10 does not count. The
  // other 4.61 is the offset that the component starts with.
  EXPECT_FLOAT_EQ(Quality::Current().Settings().shadowDistance, 9.61f);
}

}  // namespace
}  // namespace Kivo
