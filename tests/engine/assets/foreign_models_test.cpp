// Files that nobody here wrote: the glTF 2 models of Debian's assimp-testmodels.
#include <gmock/gmock.h>

#include <map>

#include "engine/animation/animator.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_content.h"
#include "engine/assets/format/bundle_reader.h"
#include "engine/render/skinned_renderer.h"
#include "tests/engine/render/studio.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;

// Opens each model from disk with the real reader and puts it into the studio's scene, so the
// tests judge what arrives after reading, loading and playing together.
class ForeignModels : public Studio {
protected:
  /// `model` is below `root`: glTF 2 models by default.
  static std::shared_ptr<Bundle> Open(const fs::path& model, const fs::path& root = TEST_MODELS) {
    const fs::path path = root / model;
    // The callback owns a copy of the folder path. A name that fails IsBeside gets nullopt and is
    // never looked up on disk.
    const auto sideFiles = [folder = path.parent_path()](const std::string& name) {
      return IsBeside(name) ? ReadFile(folder / name) : std::nullopt;
    };
    // A missing model makes value() throw std::bad_optional_access, which is no BundleError, so it
    // can't pass for a refusal.
    return std::make_shared<Bundle>(std::make_shared<BundleContent>(ReadBundle(ReadFile(path).value(), sideFiles)));
  }

  /// As the reader's header asks: a model may name files beside it, or in folders below, and no others.
  static bool IsBeside(const std::string& name) {
    // Normalising first leaves ".." only at the front of a relative path, so looking at the first
    // part is enough: "a/../../b" becomes "../b" and is turned down.
    const fs::path path = fs::path(name).lexically_normal();
    // The test for an empty name must come first, since an empty path has no first part to
    // dereference. The root name is tested separately because a Windows path such as "C:x" has one
    // and is still relative.
    return !name.empty() && path.is_relative() && !path.has_root_name() && *path.begin() != "..";
  }

  /// An instance that plays the model's first clip, if it has one.
  static Ref<Node> Show(const Bundle& bundle) {
    const Ref<Node> instance = dynamic_cast<Template&>(*bundle.MainAsset()).Instantiate();
    // The template comes first in the list and clips follow it, so a single asset means there is
    // nothing to play, and index 1 below is the first clip.
    if (bundle.Assets().size() == 1) return instance;
    const Ref<Animator> animator = instance->AddComponent<Animator>();
    // The slot name here must match the one given to SetClip, which is how the clip reaches the
    // state.
    const AnimationLayer layer{.states = {{.name = "Play", .slot = "clip"}}};
    animator->SetController(std::make_shared<AnimationController>("Viewer", std::vector{layer}));
    animator->SetClip("clip", std::dynamic_pointer_cast<AnimationClip>(bundle.Assets()[1]));
    return instance;
  }
};

// The map ties a model's path to a part of the message it must be refused with. A listed model
// that loads fails the test, and so does an unlisted one that is refused.
TEST_F(ForeignModels, EachLoadsOrIsRefusedForItsFault) {
  const std::map<std::string, std::string> refused = {
      {"BoxWithInfinites-glTF-Binary/BoxWithInfinites.glb", "not finite"},
      {"IndexOutOfRange/AllIndicesOutOfRange.gltf", "index is out of range"},
      {"IndexOutOfRange/IndexOutOfRange.gltf", "index is out of range"},
      {"MissingBin/BoxTextured.gltf", "another file"},
      {"RecursiveNodes/RecursiveNodes.gltf", "cycle"},
      {"draco/2CylinderEngine.gltf", "needs the extension"},
      {"BoxTextured-glTF-techniqueWebGL/BoxTextured.gltf", "needs the extension"},
      {"IncorrectVertexArrays/Cube.gltf", "not whole triangles"},
      {"SchemaFailures/sceneWrongType.gltf", "expected an integer"},
      {"TestNoRootNode/NoScene.gltf", "scene 0 does not exist"},
      {"wrongTypes/badArray.gltf", "expected an array"},
      {"wrongTypes/badObject.gltf", "expected an object"},
      {"wrongTypes/badUint.gltf", "texture -1 does not exist"},
  };
  int loaded = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(TEST_MODELS)) {
    const fs::path& path = entry.path();
    if (path.extension() != ".gltf" && path.extension() != ".glb") continue;
    const std::string model = path.lexically_relative(TEST_MODELS);
    try {
      const Ref<Node> instance = Show(*Open(model));
      // Running a frame inside the try block means that a model counts as loaded only if it can
      // also be played, not just parsed.
      Step(0.3f);
      instance->DestroyNow();
      EXPECT_FALSE(refused.contains(model)) << model;
      ++loaded;
    } catch (const BundleError& error) {
      // For an unlisted model the text searched for is one that no real message should hold, so
      // the failure prints the reader's actual complaint.
      EXPECT_THAT(error.what(), testing::HasSubstr(refused.contains(model) ? refused.at(model) : "no complaint"))
          << model;
    }
  }
  // Without this count, a folder with no models in it would pass with nothing tested.
  EXPECT_GT(loaded, 25);
}

TEST_F(ForeignModels, TheReaderOfSideFilesStaysInTheModelsFolder) {
  EXPECT_TRUE(IsBeside("BoxTextured.bin"));
  EXPECT_TRUE(IsBeside("textures/./CesiumLogoFlat.png"));
  for (const char* name : {"/etc/hostname", "../../etc/passwd", "a/../../b", "", "..", "//server/share"}) {
    EXPECT_FALSE(IsBeside(name)) << name;
  }
}

TEST_F(ForeignModels, FilesOfTheFirstVersionAreRefusedForTheirVersion) {
  const fs::path firstVersion = fs::path(TEST_MODELS).parent_path() / "glTF";
  int refused = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(firstVersion)) {
    const fs::path& path = entry.path();
    if (path.extension() != ".gltf" && path.extension() != ".glb") continue;
    // Open alone is called, without Show, so the refusal has to come from reading.
    EXPECT_THAT([&] { Open(path.lexically_relative(firstVersion), firstVersion); },
                testing::ThrowsMessage<BundleError>(testing::HasSubstr("only glTF 2.0 is read")))
        << path;
    ++refused;
  }
  EXPECT_GT(refused, 5);
}

TEST_F(ForeignModels, StripsAndFansMakeTheSameSquareAsTriangles) {
  camera->GetNode().SetPosition({0, 0, 10});
  // From z = 10 the camera is turned half round to look back at the origin.
  camera->GetNode().SetEuler({0, 180, 0});
  for (const std::string number : {"04", "05", "06", "11", "12", "13", "14", "15"}) {
    const Ref<Node> square =
        Show(*Open("glTF-Asset-Generator/Mesh_PrimitiveMode/Mesh_PrimitiveMode_" + number + ".gltf"));
    const Picture picture = Shoot();
    // Either diagonal of the square leaves two of these points on each side. With the diagonal y =
    // x, (0.3, 0) and (0, -0.3) lie in one triangle and the other two points in its neighbour, so
    // a triangle that is missing or faces away shows as a hole.
    for (const Vec2& point : {Vec2(0.3f, 0), Vec2(-0.3f, 0), Vec2(0, 0.3f), Vec2(0, -0.3f)}) {
      EXPECT_EQ(picture.At(point.x, point.y).a, 1) << number;
    }
    // A square left standing would cover a hole in the next one.
    square->DestroyNow();
  }
}

TEST_F(ForeignModels, ASkinBends) {
  const Ref<SkinnedRenderer> skin = Show(*Open("simple_skin/simple_skin.gltf"))->FindComponent<SkinnedRenderer>();
  Step(1);
  // A quarter turn about z, the other way round since x is mirrored.
  EXPECT_NEAR(skin->bones.at(1)->Euler().z, 270, 0.5f);
  EXPECT_GT(skin->WorldBounds().max.x, 0.4f);
}

TEST_F(ForeignModels, MorphTargetsTakeTurns) {
  const Ref<Node> cube = Show(*Open("glTF-Sample-Models/AnimatedMorphCube-glTF/AnimatedMorphCube.gltf"));
  const Ref<SkinnedRenderer> renderer = cube->FindComponent<SkinnedRenderer>();
  Vec2 highest;
  for (int frame = 0; frame < 50; ++frame) {
    Step(0.1f);
    // The maximum is taken for each weight by itself, so the two peaks may come at different times
    // within the 5 seconds.
    highest = glm::max(highest, Vec2(renderer->GetBlendShapeWeight(0), renderer->GetBlendShapeWeight(1)));
  }
  // Full weight is 100 in the renderer. The tolerance allows for a peak that falls between two
  // steps.
  EXPECT_NEAR(highest.x, 100, 2);
  EXPECT_NEAR(highest.y, 100, 2);
}

}  // namespace
}  // namespace Velmor
