/*
 * Checks the panel of shape sliders by calling its rows directly and reading back the laid-out
 * elements. The fixture builds a face mode on a page and takes the panel from it; Open hands the
 * panel its groups of sliders and records the angles it asks the avatar to turn to. Choosing a
 * group replaces the rows, so a row is fetched again by index after a change of tab. The last test
 * stands apart and covers the copying of slider values.
 */
#include "scenes/mall/face/face_layout.h"
#include "tests/engine/ui/screen_fixture.h"

namespace Kivo {
namespace {

class ShapePanel : public ScreenFixture {
protected:
  ShapePanel() {
    Node::Assemble("Page", canvas->GetNode(), [&](Node& root) {
      root.AddComponent<Element>()->SetPlace(Box(0, 0, 750, 540));
      const Ref<Node> stage = Node::Create("Stage");
      face = AddFaceMode(root, "Face", Ui::Fill(), *stage, nullptr, 260, 660);
    });
    panel = face->m_shapePanel;
  }

  // One name serves as the key of both the row and its value.
  static GRoleShapeSettingCellModel Slider(std::string name, float value = 0, float angle = 0) {
    return {name, "Mouth_默认_" + name, {.name = "Mouth_默认_" + name, .data = value}, angle};
  }

  void Open(GRoleShapeSettingTabModel model) {
    panel->GetNode().SetActive(true);
    panel->SetupShapePanel(
        nullptr, Gender::Female, std::move(model), [](int) {}, [](int) {},
        [this](float angle) { turns.push_back(angle); });
    Step();
  }

  // at() throws for a row that the chosen group does not have, which ends the test instead of
  // reading past the list.
  Ref<GRoleShapeSettingCell> Row(int index) const {
    return panel->SliderCells().at(index)->GetComponent<GRoleShapeSettingCell>();
  }

  Ref<GRoleFaceViewController> face;
  Ref<GRoleShapePanelViewController> panel;
  std::vector<float> turns;
};

TEST_F(ShapePanel, ASliderKeepsWholeValuesHalvesToEvenAndShowsThemWithoutDecimals) {
  Open({.datas = {{"默认", {Slider("嘴宽")}}}});
  // Halves go to the even neighbour: 37.5 to 38, 36.5 to 36. -0.5 becomes 0 and must read "0", not
  // "-0".
  for (const auto& [moved, kept] : {std::pair{37.5f, 38}, {36.5f, 36}, {-0.5f, 0}, {-100.0f, -100}}) {
    Row(0)->OnSliderValueChanged(moved);
    EXPECT_EQ(Row(0)->m_shapeSlider->Value(), kept) << moved;
    EXPECT_EQ(Row(0)->m_value->Text(), std::to_string(kept)) << moved;
  }
}

TEST_F(ShapePanel, TheFillRunsFromTheMiddleToTheValue) {
  Open({.datas = {{"默认", {Slider("嘴宽")}}}});
  const float half = Row(0)->m_sliderRT->SizeDelta().x / 2;
  Row(0)->OnSliderValueChanged(100);
  EXPECT_FLOAT_EQ(Row(0)->m_bgRT->SizeDelta().x, half);
  EXPECT_EQ(Row(0)->m_bgRT->Pivot().x, 0) << "to the right of the middle";
  Row(0)->OnSliderValueChanged(-50);
  // Half the track stands for 100, so -50 fills a quarter of the whole track. The pivot moves to
  // the right edge, which makes the fill grow leftwards from the middle.
  EXPECT_FLOAT_EQ(Row(0)->m_bgRT->SizeDelta().x, half / 2);
  EXPECT_EQ(Row(0)->m_bgRT->Pivot().x, 1);
  EXPECT_EQ(Row(0)->m_gradient->FirstColor(), Row(0)->m_endColor) << "the begin colour stays at the middle";
  Row(0)->OnSliderValueChanged(0);
  EXPECT_FLOAT_EQ(Row(0)->m_bgRT->SizeDelta().x, 0);
}

TEST_F(ShapePanel, ARowTurnsTheAvatarOnceAndNewRowsDoSoAgain) {
  Open({.datas = {{"眼型", {Slider("眼睛前后", 0, 45), Slider("眼睛上下")}}, {"瞳孔", {Slider("瞳孔大小", 12)}}}});
  EXPECT_TRUE(panel->m_tabObj->IsActive()) << "two groups, a bar";
  EXPECT_EQ(panel->TabCells().size(), 2u);
  EXPECT_FLOAT_EQ(panel->container->SizeDelta().y, 448) << "32 + 2 x 146, raised to the least";
  Row(0)->OnSliderValueChanged(10);
  Row(0)->OnSliderValueChanged(20);
  // The second move of the same row asks for no further turn. Rows made anew by SelectTab start
  // afresh, so 45 comes a second time below.
  EXPECT_EQ(turns, std::vector<float>{45});
  panel->SelectTab(1);
  ASSERT_EQ(panel->SliderCells().size(), 1u);
  EXPECT_EQ(Row(0)->m_shapeSlider->Value(), 12) << "a row starts at its value";
  EXPECT_TRUE(turns.size() == 1) << "which is no move of the user's";
  panel->SelectTab(0);
  Row(0)->OnSliderValueChanged(30);
  EXPECT_EQ(turns, (std::vector<float>{45, 45}));
  panel->SelectTab(5);
  EXPECT_TRUE(panel->SliderCells().empty()) << "a group that is not there shows nothing";
}

TEST_F(ShapePanel, OneGroupHasNoBarAndThreeSlidersMakeTheirOwnHeight) {
  Open({.datas = {{"默认", {Slider("嘴上下"), Slider("嘴前后"), Slider("嘴宽")}}}});
  EXPECT_FALSE(panel->m_tabObj->IsActive());
  // 32 + 3 x 146 = 470, above the least height of 448.
  EXPECT_FLOAT_EQ(panel->container->SizeDelta().y, 470);
}

TEST_F(ShapePanel, TheMarkersAreOnePerBoneAndGoWithTheNextGroup) {
  const Ref<Node> bones = Node::Create("Bones");
  const std::vector<Ref<Node>> three = {bones->AddChild("a"), bones->AddChild("b"), bones->AddChild("c")};
  panel->m_boneUIVC->UpdateBoneUI(three);
  EXPECT_EQ(panel->m_boneUIVC->MarkerCount(), 3u);
  // An update replaces the former markers and does not add to them, so an empty list clears them.
  panel->m_boneUIVC->UpdateBoneUI({});
  EXPECT_EQ(panel->m_boneUIVC->MarkerCount(), 0u);
}

TEST(DeepCopy, SharesNothingAndRefusesNoMap) {
  SliderValues values;
  values["Mouth_默认_嘴宽"] = {.name = "Mouth_默认_嘴宽", .data = 20};
  SliderValues copy = DeepCopy(&values);
  copy["Mouth_默认_嘴宽"].data = 40;
  EXPECT_EQ(values.at("Mouth_默认_嘴宽").data, 20);
  const SliderValues none;
  EXPECT_TRUE(DeepCopy(&none).empty());
  // A null pointer is refused, whereas an empty map is copied like any other.
  EXPECT_THROW(DeepCopy<SliderValues>(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace Kivo
