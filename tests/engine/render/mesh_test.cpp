/*
 * Checks what a mesh accepts and how renderers place it: by sub-mesh and material, by bones and
 * blend shapes, by level of detail, as instances and as sprites. A two-part strip built by Limb
 * serves many of the tests, either as a plain mesh or hung on a shoulder and an elbow by the
 * fixture. Scenes are changed, drawn with Shoot and probed at world positions chosen just inside
 * or just outside the expected shape. The statistics read along the way are running totals, so
 * tests compare them with an earlier reading.
 */
#include <limits>

#include "engine/render/lod_group.h"
#include "engine/render/skinned_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/studio.h"

namespace Velmor {
namespace {

/// A strip 1 wide from x = 0 to x = 4, in two sub-meshes. Its outer half follows bone 2, which sits at x = 2; bone 0
/// moves nothing.
MeshData Limb() {
  MeshData data;
  // Each half is a quad of its own with 4 vertices and 6 indices, so the second half's indices
  // start at 4. Corners at x = -0.5 and 0.5 become 0 and 2 in the first half, 2 and 4 in the
  // second.
  for (const uint16_t half : {0, 1}) {
    const MeshData& quad = Mesh::Quad()->Data();
    for (const uint32_t index : quad.indices) data.indices.push_back(4 * half + index);
    for (const Vec3& corner : quad.positions) {
      data.positions.emplace_back(2 * (corner.x + half) + 1, corner.y, 0);
      // Only the first influence has a weight. Bone 999 does not exist, but with weight 0 it must
      // neither be refused nor read.
      data.boneWeights.push_back({.bones = {static_cast<uint16_t>(half + 1), 999}, .weights = {1}});
    }
    data.subMeshes.push_back({6u * half, 6});
  }
  // A bind pose takes the mesh into the space of its bone. Moving by -2 cancels the elbow's place
  // at x = 2, so the limb at rest looks like the bare mesh.
  data.bindPoses = {Mat4(), Mat4(), Compose({-2, 0, 0}, Quat(), Vec3(1))};
  data.blendShapes = {{"Thicken", {{5, {0, 2, 0}}, {6, {0, 2, 0}}}}};
  return data;
}

class Meshes : public Studio {
protected:
  Ref<SkinnedRenderer> AddLimb() {
    const auto limb = Add<SkinnedRenderer>(std::make_shared<Mesh>(Limb()), {Paint(RED), Paint(GREEN)});
    const Ref<Node> shoulder = limb->GetNode().AddChild("Shoulder");
    const Ref<Node> elbow = shoulder->AddChild("Elbow");
    elbow->SetLocalPosition({2, 0, 0});
    limb->bones = {nullptr, shoulder, elbow};
    limb->rootBone = shoulder;
    return limb;
  }
};

TEST(Mesh, RefusesDataThatCouldNotBeDrawnSafely) {
  // Each entry spoils one thing in a valid limb of 8 vertices and 12 indices. Index 8 is the first
  // one past the end. The sub-mesh {6, ~0u} catches a check that adds in 32 bits: 6 + 4294967295
  // wraps round to 5, which would seem to fit.
  const std::pair<const char*, void (*)(MeshData&)> faults[] = {
      {"different lengths", [](MeshData& data) { data.uvs.resize(3); }},
      {"not finite", [](MeshData& data) { data.positions[1].y = std::numeric_limits<float>::infinity(); }},
      {"incomplete", [](MeshData& data) { data.indices.push_back(0); }},
      {"index past", [](MeshData& data) { data.indices[2] = 8; }},
      {"sub-mesh past", [](MeshData& data) { data.subMeshes[1] = {6, ~0u}; }},
      {"bind pose", [](MeshData& data) { data.bindPoses.pop_back(); }},
      {"blend shape past", [](MeshData& data) { data.blendShapes[0].offsets[0].vertex = 8; }},
  };
  for (const auto& [message, damage] : faults) {
    MeshData data = Limb();
    damage(data);
    EXPECT_THAT([&] { Mesh mesh(data); }, testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(message)));
  }
}

TEST(Mesh, TheSolidPrimitivesFaceOutwardsAndFitTheirSizes) {
  for (const auto& [mesh, size] : {std::pair(Mesh::Cube(), Vec3(1)), std::pair(Mesh::Capsule(), Vec3(1, 2, 1))}) {
    const MeshData& data = mesh->Data();
    EXPECT_NEAR(glm::distance(mesh->GetBounds().Size(), size), 0, 1e-5);
    EXPECT_EQ(data.normals.size(), data.positions.size());
    for (size_t i = 0; i < data.indices.size(); i += 3) {
      const Vec3 a = data.positions[data.indices[i]], b = data.positions[data.indices[i + 1]];
      const Vec3 c = data.positions[data.indices[i + 2]];
      // Both shapes are convex and centred on the origin, so a triangle faces outwards when its
      // normal points the same way as its centre. A triangle without area has no such normal and
      // would fail the comparison.
      const Vec3 front = glm::cross(b - a, c - a);
      if (glm::length(front) < 1e-7f) continue;  // The capsule's tips.
      ASSERT_GT(glm::dot(front, (a + b + c) / 3.0f), 0) << "triangle " << i / 3 << " of " << data.indices.size() / 3;
    }
  }
}

TEST_F(Meshes, AShortMaterialListHidesTheRemainingSubMeshes) {
  const auto limb = Add(std::make_shared<Mesh>(Limb()), {Paint(RED), Paint(GREEN), Paint(BLUE)});
  EXPECT_THAT(Shoot().At(3, 0), Shows(GREEN));

  limb->SetSharedMaterials({Paint(RED)});
  const Picture picture = Shoot();
  EXPECT_THAT(picture.At(1, 0), Shows(RED));
  EXPECT_THAT(picture.At(3, 0), Shows(NOTHING));
}

TEST_F(Meshes, BackFacesAreCulledButAMirroredNodeIsNotInsideOut) {
  AddSquare(RED, {-3, 0, 0})->GetNode().SetEuler({0, 180, 0});
  // A negative scale reverses the winding of the triangles, so the renderer has to swap which side
  // counts as the front.
  AddSquare(GREEN)->GetNode().SetLocalScale({-2, 2, 1});
  const auto twoSided = AddSquare(BLUE, {3, 0, 0});
  twoSided->GetNode().SetEuler({0, 180, 0});
  twoSided->SharedMaterial()->doubleSided = true;

  const Picture picture = Shoot();
  EXPECT_THAT(picture.At(-3, 0), Shows(NOTHING));
  EXPECT_THAT(picture.At(0, 0), Shows(GREEN));
  EXPECT_THAT(picture.At(3, 0), Shows(BLUE));
}

TEST_F(Meshes, BonesBendAndStretchTheSkin) {
  const auto limb = AddLimb();
  limb->bones[2]->SetLocalEuler({0, 0, 90});
  limb->bones[2]->SetLocalScale({2, 1, 1});

  // The far edge is 2 from the elbow, doubled to 4 and turned upwards, so the outer half now runs
  // from (2, 0) to (2, 4). Unstretched it would end at y = 2.
  const Picture picture = Shoot();
  EXPECT_THAT(picture.At(1, 0), Shows(RED));
  EXPECT_THAT(picture.At(2, 3.8f), Shows(GREEN));
  EXPECT_THAT(picture.At(3.5f, 0), Shows(NOTHING));
  EXPECT_NEAR(limb->WorldBounds().max.y, 4, 1e-4);
}

TEST_F(Meshes, FourInfluencesAreMixedAcrossManyBones) {
  MeshData data = Mesh::Quad()->Data();
  data.bindPoses.resize(600);
  data.boneWeights.assign(4, {.bones = {0, 255, 256, 599}, .weights = {0.1f, 0.2f, 0.3f, 0.4f}});
  const auto skin = Add<SkinnedRenderer>(std::make_shared<Mesh>(data), {Paint(RED)});
  skin->bones.resize(600);
  // The weighted sum is x = 0.1 * 10 + 0.2 * 10 = 3 and y = 0.3 * -10 + 0.4 * 2.5 = -2. Bone
  // numbers cut to 8 bits would turn 256 into 0 and 599 into 87, and the quad would land
  // elsewhere.
  const std::pair<int, Vec3> placings[] = {{0, {10, 0, 0}}, {255, {10, 0, 0}}, {256, {0, -10, 0}}, {599, {0, 2.5f, 0}}};
  for (const auto& [bone, position] : placings) {
    skin->bones[bone] = Node::Create("Bone");
    skin->bones[bone]->SetPosition(position);
  }
  EXPECT_THAT(Shoot().At(3, -2), Shows(RED));
}

TEST_F(Meshes, ASkinIsCulledByItsPoseAndSurvivesItsBones) {
  const auto limb = AddLimb();
  limb->GetNode().SetPosition({100, 0, 0});
  // The node stays 100 away while the bones come back into view, so culling by the node's own
  // place would lose the limb.
  limb->rootBone->SetPosition({0, 2, 0});
  EXPECT_THAT(Shoot().At(3, 2), Shows(GREEN));

  limb->bones[2]->DestroyNow();
  EXPECT_THAT(Shoot().At(3, 2), Shows(GREEN));

  limb->rootBone->DestroyNow();
  // The total must not grow: without its root the skin is left out altogether, not drawn somewhere
  // out of sight.
  const size_t before = Graphics::GetStatistics().drawCalls;
  EXPECT_THAT(Shoot().At(3, 2), Shows(NOTHING));
  EXPECT_EQ(Graphics::GetStatistics().drawCalls, before);
}

TEST_F(Meshes, BlendShapesMouldOneRendererBeforeItsBonesBendIt) {
  const auto limb = AddLimb();
  // Half of the shape's 2 lifts the upper edge from 0.5 to 1.5, between the two points probed. The
  // unknown name on the next line must change nothing.
  limb->SetBlendShapeWeight(limb->GetMesh()->FindBlendShape("Thicken"), 50);
  limb->SetBlendShapeWeight(limb->GetMesh()->FindBlendShape("Unknown"), 100);
  EXPECT_THAT(Shoot().At(3, 1.3f), Shows(GREEN));
  EXPECT_THAT(Shoot().At(3, 1.7f), Shows(NOTHING));

  const auto twin = limb->GetNode().Instantiate()->GetComponent<SkinnedRenderer>();
  // The turn carries the full offset with it: the edge at 2.5 ends up at -2.5. Both renderers use
  // one mesh, so the weights have to belong to the renderer.
  twin->GetNode().SetEuler({0, 0, 180});
  twin->SetBlendShapeWeight(0, 100);
  limb->SetBlendShapeWeight(0, 0);
  const Picture picture = Shoot();
  EXPECT_THAT(picture.At(3, 1.3f), Shows(NOTHING));
  EXPECT_THAT(picture.At(-3, -2.3f), Shows(GREEN));
}

TEST_F(Meshes, ALodGroupShowsOneLevelByHeightOrByForce) {
  const auto group = Node::Create("Group")->AddComponent<LodGroup>();
  const auto shared = AddSquare(BLUE, {0, -0.5f, -1}, 0.5f);
  const auto gone = AddSquare(WHITE);
  // Green lies behind red, so it shows only if red is really hidden. The blue square is in both
  // levels and must survive a switch, and the destroyed one must be passed over.
  group->levels = {{0.15f, {AddSquare(RED), shared, gone}}, {0.05f, {AddSquare(GREEN, {0, 0, 1}), shared}}};
  gone->GetNode().DestroyNow();

  // The group is 2 high and the view twice the orthographic size: 2 / 10 = 0.2 passes 0.15, 2 / 20
  // = 0.1 passes only 0.05, and 2 / 50 = 0.04 passes neither. A forced level ignores the height,
  // and 7 ends at the last level.
  const std::tuple<float, int, Color> cases[] = {{5, LodGroup::AUTOMATIC, RED},
                                                 {10, LodGroup::AUTOMATIC, GREEN},
                                                 {25, LodGroup::AUTOMATIC, NOTHING},
                                                 {25, 0, RED},
                                                 {5, 1, GREEN},
                                                 {5, 7, GREEN}};
  for (const auto& [size, forced, expected] : cases) {
    camera->orthographicSize = size;
    group->forcedLevel = forced;
    EXPECT_THAT(Shoot().At(0, 0), Shows(expected)) << size << ", " << forced;
  }
  group->forcedLevel = 0;
  EXPECT_THAT(Shoot().At(0, -0.5f), Shows(BLUE));

  group->forcedLevel = 1;
  // Without its group, red is shown again although the other level was forced.
  group->DestroyNow();
  EXPECT_THAT(Shoot().At(0, 0), Shows(RED));
}

TEST_F(Meshes, InstancesAreOneCallAndLastOneFrame) {
  const Mat4 matrices[] = {Compose({-3, 0, 0}, Quat(), Vec3(1)), Compose({3, 3, 0}, Quat(), Vec3(2))};
  const auto values = std::make_shared<ShaderValues>();
  values->SetColor("_BaseColor", GREEN);
  // The values passed along win over the material's red. The second instance, scaled by 2, reaches
  // 4; unscaled it would end at 3.5 and miss the point probed below.
  Graphics::DrawInstanced(Mesh::Quad(), 0, Paint(RED), matrices, values);

  const Picture picture = Shoot();
  EXPECT_THAT(picture.At(-3, 0), Shows(GREEN));
  EXPECT_THAT(picture.At(3.8f, 3.8f), Shows(GREEN));
  EXPECT_EQ(Graphics::GetStatistics().drawCalls, 1u);
  Step();
  EXPECT_THAT(Shoot().At(-3, 0), Shows(NOTHING));
}

TEST_F(Meshes, ASpriteShowsItsPartOfTheTextureAroundItsPivot) {
  const Image image{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
  const auto texture = std::make_shared<Texture>(image, Sampling{.filter = TextureFilter::Point});
  const auto rightColumn = std::make_shared<Sprite>(texture, Rect{1, 0, 1, 2});
  // With the pivot in the middle of the left edge and 2 metres to a pixel, the sprite covers x
  // from 0 to 2 and y from -2 to 2. The image's first row is at the top; the tint takes the red
  // out of white and leaves green as it is.
  rightColumn->pivot = {0, 0.5f};
  rightColumn->pixelsPerMetre = 0.5f;
  const auto renderer = Node::Create("Sprite")->AddComponent<SpriteRenderer>();
  renderer->SetSprite(rightColumn);
  renderer->SetColor({0, 1, 1, 1});

  const Picture picture = Shoot();
  EXPECT_THAT(picture.At(1, 1), Shows(GREEN));
  EXPECT_THAT(picture.At(1, -1), Shows(Color{0, 1, 1, 1}));
  EXPECT_THAT(picture.At(-1, 1), Shows(NOTHING));
}

TEST_F(Meshes, UnloadedAssetsLeaveLiveRenderersAndTheDevice) {
  const auto limb = AddLimb();
  limb->SetBlendShapeWeight(0, 100);
  const auto square = AddSquare(RED, {-3, 0, 0});
  Shoot();
  const size_t before = Graphics::GetStatistics().gpuObjects;

  limb->GetMesh()->Unload();
  // Changing a weight after the mesh is unloaded must do no harm, although the shape it refers to
  // is gone.
  limb->SetBlendShapeWeight(0, 50);
  square->SharedMaterial()->Unload();
  const Picture picture = Shoot();
  EXPECT_THAT(picture.At(1, 0), Shows(NOTHING));
  EXPECT_THAT(picture.At(-3, 0), Shows(NOTHING));
  EXPECT_LT(Graphics::GetStatistics().gpuObjects, before);
}

}  // namespace
}  // namespace Velmor
