/*
 * Draws small scenes and reads single points of the picture to pin down where a material's values
 * come from, when it is copied, and how passes and blending behave; curves and gradients are
 * evaluated directly. The scene tests share a fixture that registers two small shaders. They add
 * renderers, take a picture, change something and take another, so the order of changes and
 * pictures within a test matters.
 */
#include <thread>

#include "engine/render/curve.h"
#include "tests/engine/render/studio.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The second pass of Test/Halo doubles the world position and moves it 1 further back, so it shows
// only around the body. The directives of Test/Broken are accepted at registration; it is the last
// line that cannot be compiled.
constexpr EmbeddedFile TEST_SHADERS[] = {
    {"test/halo.glsl", R"(
#pragma shader "Test/Halo"
#pragma keywords _DIM
#pragma default _Tint 0 0 1 1
#include "engine/render/shaders/surface.glsl"
#pragma pass Body
#ifdef VERTEX
void main() { EmitVertex(WorldVertex()); }
#else
uniform vec4 _Tint;
void main() {
#ifdef _DIM
  Output(_Tint * 0.5);
#else
  Output(_Tint);
#endif
}
#endif
#pragma pass Halo
#ifdef VERTEX
void main() { EmitVertex(Vertex(WorldVertex().position * 2.0 + vec3(0, 0, 1), vec3(0))); }
#else
void main() { Output(vec4(1)); }
#endif
)"},
    {"test/broken.glsl", "#pragma shader Test/Broken\n#pragma pass\nnot a shader\n"},
};

class Materials : public Studio {
protected:
  // Runs for each test of the fixture, so registering the same files again has to be harmless.
  Materials() { Shader::Register(TEST_SHADERS); }
};

TEST_F(Materials, OwnCopiesAreMadeOnceAndLeaveTheSharedOneAlone) {
  const auto shared = Paint(RED);
  shared->name = "Body_Skin";
  const auto left = Add(Mesh::Quad(), {shared, nullptr}, {-2, 0, 0});
  Add(Mesh::Quad(), {shared});

  const auto own = left->OwnMaterial();
  own->SetColor("_BaseColor", GREEN);
  EXPECT_EQ(own->name, "Body_Skin");
  // Setting the list that is already in place must keep the copy made above, and the empty slot
  // stays empty instead of getting a copy.
  left->SetSharedMaterials(left->SharedMaterials());
  EXPECT_THAT(left->OwnMaterials(), ElementsAre(own, nullptr));

  const Ref<Node> copy = left->GetNode().Instantiate();
  copy->SetPosition({2, 0, 0});
  copy->GetComponent<Renderer>()->OwnMaterial()->SetColor("_BaseColor", BLUE);
  const Picture picture = Shoot();
  EXPECT_THAT(picture.At(-2, 0), Shows(GREEN));
  EXPECT_THAT(picture.At(0, 0), Shows(RED));
  EXPECT_THAT(picture.At(2, 0), Shows(BLUE));
}

TEST_F(Materials, ValuesComeFromTheMaterialThenTheGlobalsThenTheShader) {
  const auto material = std::make_shared<Material>("Test/Halo");
  Add(Mesh::Quad(), {material});
  EXPECT_EQ(material->GetColor("_Tint"), BLUE);
  EXPECT_THAT(Shoot().At(0, 0), Shows(BLUE));

  GlobalShaderValues().SetColor("_Tint", GREEN);
  EXPECT_THAT(Shoot().At(0, 0), Shows(GREEN));
  material->SetColor("_Tint", RED);
  EXPECT_THAT(Shoot().At(0, 0), Shows(RED));
  GlobalShaderValues().SetKeyword("_DIM", true);
  EXPECT_THAT(Shoot().At(0, 0), Shows(Color{0.5f, 0, 0, 1}));
}

TEST_F(Materials, APassThatIsSwitchedOffStaysOffThroughAChangeOfLook) {
  const auto material = std::make_shared<Material>("Test/Halo");
  Add(Mesh::Quad(), {material}, {}, Vec3(2));
  // At scale 2 the quad reaches x = 1 and its halo x = 2, so 1.5 meets the halo alone.
  EXPECT_THAT(Shoot().At(1.5f, 0), Shows(WHITE));

  material->SetPassEnabled("Halo", false);
  Material other(UNLIT_SHADER);
  other.SetColor("_Tint", GREEN);
  // Only values come over, not the shader: the unlit one ignores _Tint, as the white at the end
  // shows, and would not draw green here.
  material->CopyPropertiesFrom(other);
  const Picture picture = Shoot();
  EXPECT_THAT(picture.At(1.5f, 0), Shows(NOTHING));
  EXPECT_THAT(picture.At(0, 0), Shows(GREEN));

  material->SetShader(other.GetShader());
  EXPECT_THAT(Shoot().At(0, 0), Shows(WHITE));
}

TEST_F(Materials, AShaderThatDoesNotCompileIsLoggedOnceAndTheRestIsDrawn) {
  Add(Mesh::Quad(), {std::make_shared<Material>("Test/Broken")});
  AddSquare(RED, {3, 0, 0});
  Shoot();
  EXPECT_THAT(Shoot().At(3, 0), Shows(RED));
  // Two pictures were taken, yet one message is expected. The exchange also empties the list.
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("Test/Broken")));
}

TEST(Shader, ADirectiveThatMakesNoSenseNamesItsFile) {
  static constexpr EmbeddedFile FILES[] = {
      {"test/a.glsl", "#pragma shader A\n#pragma pass cull=sideways\n"},
      {"test/b.glsl", "#pragma shader B\n#include \"test/nowhere.glsl\"\n"},
      {"test/c.glsl", "#pragma shader C\n#pragma default _X 1 two\n"},
      {"test/d.glsl", "#pragma shader D\n"},
  };
  for (const EmbeddedFile& file : FILES) {
    EXPECT_THAT([&] { Shader::Register({&file, 1}); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr(std::string(file.path))));
  }
  EXPECT_EQ(Shader::Find("A"), nullptr);
}

TEST_F(Materials, TransparentObjectsAreBlendedFromBackToFrontUnlessOrdered) {
  const auto near = AddSquare(RED.WithAlpha(0.5f), {0, 0, -1});
  AddSquare(GREEN.WithAlpha(0.5f));
  AddSquare(BLUE, {0, 0, 1});
  // Blue, then green, then red: (0, 0, 1) becomes (0, 0.5, 0.5) and then (0.5, 0.25, 0.25).
  EXPECT_THAT(Shoot().At(0, 0), Shows(Color{0.5f, 0.25f, 0.25f, 1}));
  // Red now goes first although it is nearer: (0.5, 0, 0.5), then (0.25, 0.5, 0.25). Green can
  // cover it only if red has written no depth.
  near->sortingOrder = -1;
  EXPECT_THAT(Shoot().At(0, 0), Shows(Color{0.25f, 0.5f, 0.25f, 1}));
}

TEST_F(Materials, AssetsMadeOnAnotherThreadAreDrawnAndLeaveNothingOnTheDevice) {
  AddSquare(WHITE, {-3, 0, 0});
  Shoot();
  // Counted after a first picture, so that what drawing any square needs is already included.
  const size_t before = Graphics::GetStatistics().gpuObjects;

  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  std::thread([&] {
    mesh = std::make_shared<Mesh>(Mesh::Quad()->Data());
    material = Paint(WHITE);
    material->SetTexture("_BaseMap",
                         std::make_shared<Texture>(Image{1, 1, {0, 255, 0, 255}}, Sampling{.mipmaps = true}));
  }).join();
  const auto renderer = Add(mesh, {material});
  EXPECT_THAT(Shoot().At(0, 0), Shows(GREEN));
  material->GetTexture("_BaseMap")->SetPixel(0, 0, Color32::From(BLUE));
  EXPECT_THAT(Shoot().At(0, 0), Shows(BLUE));
  EXPECT_GT(Graphics::GetStatistics().gpuObjects, before);

  renderer->GetNode().Destroy();
  Step();
  // The last references end with the thread's closure, away from the thread that draws, so the
  // device objects may only be gone after the next Step.
  std::thread([mesh = std::move(mesh), material = std::move(material)] {}).join();
  Step();
  EXPECT_EQ(Graphics::GetStatistics().gpuObjects, before);
}

TEST(Curve, FollowsItsSlopesAndHoldsItsEnds) {
  EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
  const Curve eased = Curve::EaseInOut(0, 0, 2, 32);
  // A quarter of the way along: 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, and 32 times that is 5.
  EXPECT_FLOAT_EQ(eased.Evaluate(0.5f), 5);
  EXPECT_FLOAT_EQ(eased.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(eased.Evaluate(9), 32);
  EXPECT_FLOAT_EQ(Curve().Evaluate(1), 0);
}

TEST(Gradient, ColourAndAlphaHaveKeysOfTheirOwn) {
  const Gradient gradient{{{0, RED}, {0.5f, GREEN}, {1, BLUE}}, {{0.5f, 1}, {1, 0}}};
  EXPECT_THAT(gradient.Evaluate(0.25f), Shows(Color{0.5f, 0.5f, 0, 1}));
  EXPECT_THAT(gradient.Evaluate(0.75f), Shows(Color{0, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(Gradient().Evaluate(0.3f), WHITE);
}

}  // namespace
}  // namespace Velmor
