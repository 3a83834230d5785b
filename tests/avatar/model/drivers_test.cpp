/*
 * Checks the components that move avatar bones apart from the animation: a body style read from
 * JSON, a height scale, a left-to-right retarget and a pose driver. Each test builds a small tree
 * or a dressed role, fills a component's fields, steps some frames and compares local transforms.
 * The frames must pass between setup and check, because the components do their work while the
 * scene runs.
 */
#include "avatar/model/drivers/avatar_body_style.h"
#include "avatar/model/drivers/avatar_height_scale.h"
#include "avatar/model/drivers/avatar_pose_driver.h"
#include "avatar/model/drivers/avatar_skeleton_retarget.h"
#include "tests/avatar/model/avatar_test.h"

namespace Kivo {
namespace {

// A quaternion and its negation describe the same turn, so the sign of the dot product is dropped.
// The limit lets through a difference of about half a degree.
bool SameTurn(const Quat& a, const Quat& b) { return std::abs(glm::dot(a, b)) > 0.99999f; }

class Drivers : public AvatarTest {
protected:
  /// A component whose fields are set before it is created, as those of a template are.
  template <class T>
  Ref<T> Add(Ref<Node> parent, const std::function<void(T&)>& fill) {
    const auto build = [&](Node& node) { fill(*node.AddComponent<T>()); };
    return Node::Assemble("Driver", std::move(parent), build)->template GetComponent<T>();
  }
};

TEST_F(Drivers, ABodyStyleReshapesBonesBelowNearRootsOnce) {
  // The neck's Scale below has two numbers where three are needed. That message is tolerated here
  // and required at the end.
  Tolerate("*List must contain 3 floats to convert to Vector3*");
  Start();
  const Ref<Node> body = Node::Create("Body");
  // The three pelvises lie under a root one, two and three levels below the body. The style must
  // reach the first two and leave the third at identity.
  const Ref<Node> near = body->AddChild("root")->AddChild("pelvis");
  const Ref<Node> middle = body->AddChild("Model")->AddChild("root")->AddChild("pelvis");
  const Ref<Node> far = body->AddChild("View")->AddChild("Model")->AddChild("root")->AddChild("pelvis");
  const Ref<Node> neck = near->AddChild("neck");
  const auto style = std::make_shared<TextAsset>();
  style->text = R"({"OffsetY": 0.5, "HeadScale": 2, "AdjuestBones": [
      {"BoneName": "pelvis", "Translation": [0, 0.02, 0], "Scale": [1, 1.1, 1]},
      {"BoneName": "neck", "Translation": [0, 0, 0], "Scale": [1, 1]}]})";
  body->AddComponent<AvatarBodyStyle>()->jsonAsset = style;
  // Three frames pass, so a shift that was added again in each frame would no longer be 0.02.
  Step(3);

  EXPECT_EQ(body->LocalPosition(), Vec3(0, 0.5f, 0));
  for (const Ref<Node>& pelvis : {near, middle}) {
    EXPECT_EQ(pelvis->LocalPosition(), Vec3(0, 0.02f, 0));
    EXPECT_EQ(pelvis->LocalScale(), Vec3(1, 1.1f, 1));
  }
  EXPECT_EQ(far->LocalMatrix(), Mat4(1));
  EXPECT_EQ(neck->LocalScale(), Vec3(0));
  EXPECT_THAT(Logged("List must contain 3 floats"), testing::Not(testing::IsEmpty()));
}

TEST_F(Drivers, HeightAndRetargetingWinOverTheAnimation) {
  StartOnStage();
  const Ref<GRole> role = Dressed(Model(Gender::Male));
  const Ref<Node> root = role->m_avatar->BoneRoot;
  const Ref<Node> spine = root->FindInSubtree("spine");
  const auto height = Add<AvatarHeightScale>(nullptr, [&](AvatarHeightScale& made) {
    made.root = root;
    made.HeightOffset = 0.1f;
    // The spine is listed twice and its later scale, 1.2, must win over 3. The root is third but
    // there are only two scales, so it has none and GetBoneScale reports zero for it.
    made.bones = {spine, spine, root};
    made.scales = {Vec3(3), Vec3(1.2f)};
  });
  Add<Avatar::AvatarSkeletonRetarget>(nullptr, [&](Avatar::AvatarSkeletonRetarget& made) {
    made.boneRoot = root;
    // The first pair names a bone that does not exist, and must not keep the second from being
    // applied.
    made.retargetList = {{"nothing", "head"}, {"upperarm_L", "upperarm_R"}};
  });
  Step(5);

  EXPECT_EQ(root->LocalPosition(), Vec3(0, 0.1f, 0));
  EXPECT_EQ(spine->LocalScale(), Vec3(1.2f));
  EXPECT_EQ(height->GetBoneScale(*spine), Vec3(1.2f));
  EXPECT_EQ(height->GetBoneScale(*root), Vec3(0));
  EXPECT_EQ(root->FindInSubtree("upperarm_R")->LocalRotation(), root->FindInSubtree("upperarm_L")->LocalRotation());
}

TEST_F(Drivers, APoseDriverFollowsItsSourceAndIsBoundByTheFirstDressing) {
  StartOnStage();
  const Ref<GRole> role = GRoleManager::Instance().CreateGRoleByModel(Model(Gender::Male));
  const Ref<Node> source = Node::Create("Arm")->AddChild("Source");
  const Ref<Node> target = Node::Create("Target");
  source->Parent()->SetLocalEuler({0, 90, 0});
  source->SetLocalEuler({0, 20, 0});
  target->SetLocalEuler({15, 0, 0});
  const auto driver = Add<AvatarPoseDriver>(role->GetNode(), [&](AvatarPoseDriver& made) {
    made.sourceGo = source;
    made.targetGo = target;
    made.SourceBoneList = {{.SourceBoneName = "chest", .TargetBoneList = {{.TargetBoneName = "head"}}},
                           {.SourceBoneName = "nothing", .TargetBoneList = {{.TargetBoneName = "neck"}}}};
  });
  AwaitDressed(role);
  EXPECT_TRUE(SameTurn(target->LocalRotation(), FromEuler(15, 0, 0)));
  driver->InitBind({});
  EXPECT_EQ(driver->SourceBoneList[0].TargetBoneList[0].TargetBone, role->m_avatar->BoneRoot->FindInSubtree("head"));
  EXPECT_EQ(driver->BoundRotations().size(), 2);

  // The source goes from 20 to 50 degrees about y. The target gains just those 30 and keeps its
  // own 15 about x; the 90 degrees of the source's parent must not show.
  source->SetLocalEuler({0, 50, 0});
  Step();
  EXPECT_TRUE(SameTurn(target->LocalRotation(), FromEuler(15, 30, 0)));
}

}  // namespace
}  // namespace Kivo
