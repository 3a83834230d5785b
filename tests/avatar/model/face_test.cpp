/*
 * Checks a dressed female role's face: sliders that shift bones, face parts that change textures
 * and colours, and blend shapes. The fixture dresses one role, and its helpers reach through that
 * role to the sliders, bones and head materials. Changes to parts are loaded over several frames,
 * so a test waits for the dressing to end before it reads a bone or a material.
 */
#include "tests/avatar/model/avatar_test.h"

namespace Kivo {
namespace {

using enum FacePartType;
using testing::SizeIs;

constexpr char FACE_WIDTH[] = "Shape_脸型_脸宽";

class Faces : public AvatarTest {
protected:
  void SetUp() override {
    StartOnStage();
    role = Dressed(Model(Gender::Female));
    Frame({0, 1.1f, 0}, 1.7f);
  }

  GRoleFaceBone& Sliders() { return role->face->FaceBone(); }
  void Slide(const std::string& key, float value) { Sliders().UpdateBoneData({.name = key, .data = value}, key); }
  Node& Bone(const std::string& name) { return *role->m_avatar->GetRootNameDic().at(name); }

  void Change(std::vector<int> ids) {
    role->face->ChangeFace(std::move(ids), false);
    AwaitDressed(role);
  }

  // Gives the first material on the head whose name matches, or null if there is none. The tests
  // use the result at once, so the word must fit a material that is there. It is looked up afresh
  // each time because a dressing may replace the renderers.
  std::shared_ptr<Material> MaterialNamed(std::string_view word) {
    for (const auto& skin : role->face->GetHeadView()->GetNode().FindComponents<SkinnedRenderer>()) {
      for (const auto& material : skin->SharedMaterials()) {
        if (IsNamed(*material, word)) return material;
      }
    }
    return nullptr;
  }

  Ref<GRole> role;
};

TEST_F(Faces, SlidersAddUpDragTheHairAlongAndRevert) {
  EXPECT_THAT(Sliders().GetScrollBoneDatas(), SizeIs(33));
  EXPECT_THAT(Sliders().GetBoneNames(), SizeIs(23));
  // These positions are noted before any slider moves, and serve both for measuring the shifts and
  // for checking the way back.
  const Vec3 chin = Bone("BN_facAdJ_chin_M").LocalPosition();
  const Vec3 jaw = Bone("BN_facAdJ_jaw_R").LocalPosition();
  const Vec3 hair = Bone("Hair_Side_L_01").LocalPosition();

  Slide(FACE_WIDTH, -50);
  EXPECT_TRUE(NearlyEqual(Bone("BN_facAdJ_jaw_R").LocalPosition() - jaw, Vec3(0, 0, 0.002f)));
  EXPECT_TRUE(NearlyEqual(Bone("Hair_Side_L_01").LocalPosition() - hair, Vec3(0, 0, 0.002f)));
  Slide("Shape_脸型_脸长", 100);
  // This slider and the one before it both act on the chin, and the shift of 0.016 checked next is
  // their sum.
  Slide("Shape_下巴_上下", 100);
  EXPECT_TRUE(NearlyEqual(Bone("BN_facAdJ_chin_M").LocalPosition() - chin, Vec3(0.016f, 0, 0)));
  Slide("Eye_眼型_眼睛左右大小", -100);
  EXPECT_FLOAT_EQ(Bone("BN_facAdJ_eye_L").LocalScale().y, 0.7f);
  Screenshot();

  // The clothes change while the sliders are still set. Reverting must lead back to the positions
  // from before the first slide, so a dressing must not take the shifted bones for the rest pose.
  role->changeAvatar({9053}, false);
  AwaitDressed(role);
  Sliders().RevertFaceBone();
  EXPECT_EQ(Bone("BN_facAdJ_chin_M").LocalPosition(), chin);
  EXPECT_TRUE(NearlyEqual(Bone("Hair_Side_L_01").LocalPosition(), hair));
}

TEST_F(Faces, ADescriptionWithSomeSlidersLeavesARecordForEach) {
  // The description below does not mention this slider, so its 40 must fall back to 0 rather than
  // survive, while its record stays among the 33.
  Slide("Shape_脸型_脸长", 40);
  GRoleAvatarModel model = Model(Gender::Female);
  model.faceList.front().faceParams = R"({"bone":{"Shape_脸型_脸宽":{"data":35.0}}})";
  role->ChangeAvatarByAvatarModel(model);
  AwaitDressed(role);
  const SliderValues& sliders = Sliders().GetScrollBoneDatas();
  EXPECT_THAT(sliders, SizeIs(33));
  EXPECT_EQ(sliders.at(FACE_WIDTH).data, 35);
  EXPECT_EQ(sliders.at(FACE_WIDTH).name, FACE_WIDTH);
  EXPECT_EQ(sliders.at("Shape_脸型_脸长").data, 0);
}

TEST_F(Faces, NewEyesKeepThePupilTheColourAndTheMakeUp) {
  const auto plainIris = MaterialNamed("_Eye_")->GetTexture("_BaseMap");
  Change({10012, 10021, 10041, 10071});
  // The colour is set between two changes of parts, so the second one has to carry it over to the
  // new eyes.
  role->face->SetColor(Pupil, 1, Color::Hex(0xff9ec0));
  Change({10005, 10007});
  Screenshot();
  EXPECT_EQ(MaterialNamed("_Eye_")->GetTexture("_BaseMap"), role->GetFacePart(Pupil)->material->GetTexture("_BaseMap"));
  EXPECT_EQ(MaterialNamed("_Eye_")->GetColor("_Tint_Color_01"), Color::Hex(0xff9ec0));
  EXPECT_EQ(MaterialNamed("_Face_")->GetTexture("_MakeupMap"), role->GetFacePart(EyeMakeup)->texture);
  EXPECT_EQ(MaterialNamed("_Face_")->GetTexture("_StickerMap"), role->GetFacePart(FaceStickers)->texture);

  // An eye shape cannot be missing: deleting it brings back the default part 10001. Deleting the
  // pupil brings back the iris texture noted at the start.
  for (const FacePartType type : {Pupil, FaceStickers, EyeShape}) {
    role->face->DelFacePartByType(type);
    AwaitDressed(role);
  }
  EXPECT_EQ(role->GetFacePart(EyeShape)->partId, 10001);
  EXPECT_EQ(MaterialNamed("_Eye_")->GetTexture("_BaseMap"), plainIris);
  EXPECT_NE(MaterialNamed("_Face_")->GetTexture("_MakeupMap"), MaterialNamed("_Face_")->GetTexture("_StickerMap"));
}

TEST_F(Faces, AnOutfitLeavesThePlainFace) {
  // The last id is unknown. It is logged once, and the other parts must still be put on.
  Change({10031, 10051, 424242});
  EXPECT_THAT(Logged("faceId:424242"), SizeIs(1));
  const auto isMoved = [](const auto& slider) { return slider.second.data != 0; };
  // Without a slider that has moved, the check for none after the outfit would prove nothing.
  EXPECT_TRUE(std::ranges::any_of(Sliders().GetScrollBoneDatas(), isMoved));

  role->ChangeAvatarByOOTDModel({.dressList = {{9019}}, .gender = Gender::Female});
  AwaitDressed(role);
  EXPECT_THAT(role->GetFaceIdList(), testing::UnorderedElementsAre(408, 10001, 10002));
  EXPECT_TRUE(std::ranges::none_of(Sliders().GetScrollBoneDatas(), isMoved));
}

TEST_F(Faces, ABlendShapeTakesItsTwinAlong) {
  const std::vector<FaceBsData> shapes = role->face->GetScrollBsDatas();
  ASSERT_EQ(shapes.at(1).name, "eye_serious_L");
  role->face->UpdateBsData({"eye_serious_L", 80}, 1);
  // The name and the index disagree here, since entry 1 is eye_serious_L. Entry 0 must stay at 0.
  role->face->UpdateBsData({"eye_smile", 80}, 1);
  const auto eyes = role->face->GetHeadView()->GetNode().Find("Eyes")->GetComponent<SkinnedRenderer>();
  EXPECT_EQ(eyes->GetBlendShapeWeight(eyes->GetMesh()->FindBlendShape("eye_serious_R")), 80);
  EXPECT_EQ(role->face->GetScrollBsDatas().at(0).data, 0);
}

}  // namespace
}  // namespace Kivo
