// What needs no native library: traces, bags on tops, and an avatar whose library is missing.
#include "avatar/model/physics/grole_mesh_physics.h"
#include "avatar/model/physics/kawaii_system_cpp.h"
#include "avatar/model/physics/mesh_trace.h"
#include "tests/avatar/model/avatar_test.h"

namespace Kivo {
namespace {

// Part ids, each worn through changeAvatar. Every avatar in Bags starts with the tee and the bag,
// and the tests then change the top under the bag.
constexpr int TEE = 9014;
constexpr int PUFFER = 9075;
constexpr int BAG = 9042;

/// A triangle at depth z, which a ray along +z from (x, y) meets from the front, with its corners weighted 2:1:1.
struct Wall {
  float z;
  float x = 0;
  float y = 0;
  bool facesAway = false;
};

// Around (x, y), each wall's corners lie at -0.03 and 0.09 on both axes. The point (x, y) is then
// half the first corner plus a quarter of each other, and a wall with x = 0.1 starts at 0.07,
// clear of a ray at x = 0.
MeshData Walls(const std::vector<Wall>& walls) {
  MeshData mesh;
  for (const auto& [z, x, y, facesAway] : walls) {
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 3), Vec2(3, -1)}) {
      mesh.positions.emplace_back(Vec2(x, y) + corner * 0.03f, z);
    }
    // Swapping the last two indices reverses the winding, and that alone makes a wall face away.
    mesh.indices.insert(mesh.indices.end(), {first, first + (facesAway ? 2 : 1), first + (facesAway ? 1 : 2)});
  }
  return mesh;
}

TEST(MeshTrace, FindsTheFirstSurfaceThatFacesTheRay) {
  // Each case pairs the walls with the depth to be found. With 0.05 as third argument a wall at
  // -0.02 still counts, while one at -0.06 is passed over for the one at 0.2.
  const std::pair<std::vector<Wall>, float> cases[] = {
      {{{0.3f}, {0.1f}}, 0.1f},   {{{.z = 0.1f, .facesAway = true}, {0.3f}}, 0.3f}, {{{0.1f}, {-0.02f}}, -0.02f},
      {{{-0.06f}, {0.2f}}, 0.2f}, {{{.z = 0.01f, .x = 0.1f}, {0.3f}}, 0.3f},
  };
  for (const auto& [walls, z] : cases) {
    const std::optional<SurfacePoint> found = FindSurface(Walls(walls), {}, 0.05f, 0.4f);
    ASSERT_TRUE(found) << z;
    EXPECT_TRUE(NearlyEqual(found->point, Vec3(0, 0, z))) << z;
    EXPECT_TRUE(NearlyEqual(found->weights, Vec3(0.5f, 0.25f, 0.25f))) << z;
  }
}

TEST(MeshTrace, FallsBackOnTheNearestTriangleAhead) {
  // No wall here is on the ray. The first has the nearest centre but lies behind at z = -0.01. The
  // centres of the others are about 0.37 and 0.23 away, so the third triangle wins, whose indices
  // start at 6.
  const MeshData beside = Walls({{.z = -0.01f, .x = 0.1f}, {.z = 0.3f, .x = 0.2f}, {.z = 0.1f, .x = 0.2f}});
  const std::optional<SurfacePoint> found = FindSurface(beside, {}, 0.05f, 0.4f);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->firstIndex, 6);
  EXPECT_EQ(found->weights, Vec3(1.0f / 3));
  // A wall's centre is 0.01 off its (x, y) on both axes, the mean of -0.03, -0.03 and 0.09, hence
  // 0.21 and 0.01.
  EXPECT_TRUE(NearlyEqual(found->direction, Normalized(Vec3(0.21f, 0.01f, 0.1f))));

  // The last argument limits the fallback too: the nearest centre ahead is 0.23 away, beyond 0.1.
  EXPECT_FALSE(FindSurface(beside, {}, 0.05f, 0.1f));
  EXPECT_FALSE(FindSurface(Walls({{0.5f}}), {}, 0.05f, 0.4f));
  EXPECT_FALSE(RayIntersectsTriangleNew({}, {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}})) << "seen edge on";
}

class Bags : public AvatarTest {
protected:
  void SetUp() override {
    StartOnStage();
    role = Dressed(Model(Gender::Male, {TEE, BAG}));
  }

  void Wear(std::vector<int> ids) {
    role->changeAvatar(std::move(ids), false);
    AwaitDressed(role);
  }

  Ref<GRoleMeshPhysics> TracerOf(AvatarPartType type) {
    return role->GetPart(type)->GetNode().GetComponent<GRoleMeshPhysics>();
  }

  Node& BagBone() { return *role->m_avatar->BoneRoot->FindInSubtree("Bag_SkinDriven"); }

  /// How far the bag has slid from its rest towards the body.
  float Offset() { return BagBone().LocalPosition().z - BAG_Z; }

  static constexpr float BAG_Z = -0.1f;
  static constexpr float BAG_Y = 0.74f;
  Ref<GRole> role;
};

TEST_F(Bags, SlideByTheChangeInDistance) {
  // The cases run in turn on one avatar, so the repeated 0.02 shows that a slide counts from the
  // rest and does not add to the one before. A wall at 0.6 is out of reach and puts the bag back
  // at 0.
  const std::pair<std::vector<float>, float> cases[] = {
      {{0.02f}, 0.02f}, {{0.02f}, 0.02f}, {{0.01f}, 0.01f}, {{0.6f}, 0}, {{0.2f, -0.1f}, -0.1f}};
  for (const auto& [distances, offset] : cases) {
    std::vector<Wall> walls;
    for (const float distance : distances) walls.push_back({.z = BAG_Z + distance, .y = BAG_Y});
    TracerOf(AvatarPartType::Top)->m_meshObj = std::make_shared<Mesh>(Walls(walls));
    TracerOf(AvatarPartType::Top)->StartPhysics(*role);
    TracerOf(AvatarPartType::Bag)->StartPhysics(*role);
    EXPECT_NEAR(Offset(), offset, 1e-5f);
  }
}

TEST_F(Bags, LieOnEveryTopWhateverTheAvatarsSizeOrVisibility) {
  // The offset is read in the bone's local space, so the avatar's own scale does not enter into it
  // and the values before and after can be compared.
  const float onTee = Offset();
  role->GetNode().SetLocalScale(Vec3(0.1f));
  role->SetVisible(false);
  Wear({PUFFER});
  EXPECT_LT(Offset(), onTee - 0.01f);
  role->GetNode().SetLocalScale(Vec3(1));
  role->SetVisible(true);
  Wear({TEE});
  EXPECT_NEAR(Offset(), onTee, 1e-5f);

  role->GetNode().SetEuler({0, 100, 0});
  Frame({0, 0.8f, 0}, 2.2f);
  for (const int top : {9002, TEE, 9023, 9034, 9067, 9071, PUFFER, 9009, 9019, 9044, 9049, 9054, 9060, 9086, 9092}) {
    Wear({top});
    // An offset of exactly 0 is what a trace without a hit leaves, as in the 0.6 case above, so
    // any other value shows that this top was met.
    EXPECT_NE(Offset(), 0) << top;
    EXPECT_LT(std::abs(Offset()), 0.07f) << top;
    Screenshot(std::to_string(top));
  }
}

TEST_F(Bags, WithOddSettingsStayPutAndLetTheDressingEnd) {
  Tolerate("*Json*");
  const float onTee = Offset();
  int top = TEE;
  for (const char* text : {"{broken", R"({"boneInfo":{"modifyBones":[{"bone":"Missing"},{"bone":"root"}]}})"}) {
    const auto settings = std::make_shared<TextAsset>();
    settings->text = text;
    TracerOf(AvatarPartType::Bag)->m_setting = settings;
    // The top alternates so that each round is a real change of clothes. The bag must keep the
    // tee's offset to the bit even on the puffer, where a working trace would move it.
    top = top == TEE ? PUFFER : TEE;
    Wear({top});
    EXPECT_EQ(Offset(), onTee);
  }
  // One success for the dressing in SetUp and one for each of the two settings.
  EXPECT_EQ(successes, 3);
}

TEST_F(Bags, ABoneThatBendsNothingIsPlacedThroughItsParent) {
  const Ref<Node> charm = BagBone().AddChild("charm");
  EXPECT_FALSE(GetSourceBoneMatrix(role->GetNode(), *charm, {}));
  // The map places the charm 0.1 along z under its parent. The expected matrix takes that off the
  // bag's rest, -0.1 - 0.1 = -0.2, and does not count how far the bag has slid.
  const auto matrix = GetSourceBoneMatrix(role->GetNode(), *charm, {{"charm", {.position = {0, 0, 0.1f}}}});
  ASSERT_TRUE(matrix);
  EXPECT_TRUE(NearlyEqual(Vec3((*matrix)[3]), Vec3(0, BAG_Y, BAG_Z - 0.1f)));
}

using MissingLibrary = AvatarTest;

TEST_F(MissingLibrary, IsReportedAndKeepsNobodyWaiting) {
  Tolerate("*There is no bone physics*");
  StartOnStage();
  const Ref<GRole> role = Dressed(Model(Gender::Female));
  // Without settings there is nothing to wait for, so the avatar is ready at once and nothing is
  // logged.
  EXPECT_TRUE(role->isPhysicsReady());
  EXPECT_THAT(Logged("KawaiiPhysicsVelmor"), testing::IsEmpty());

  const auto bridge = role->GetNode().GetComponent<VelmorAvatar::KawaiiSystemCpp>();
  // The settings go in before the component is enabled. From then on the avatar counts as not
  // ready, until the absence of the library has been reported within two frames.
  bridge->settingsPaths = {std::make_shared<TextAsset>()};
  bridge->SetEnabled(true);
  EXPECT_FALSE(role->isPhysicsReady());
  Step(2);
  EXPECT_TRUE(role->isPhysicsReady());
  EXPECT_THAT(Logged("KawaiiPhysicsVelmor"), testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace Kivo
