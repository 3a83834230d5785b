/*
 * Plays the face page of the mall as a user does, by taps and drags on the screen, and checks the
 * avatar's sliders, colours and parts, the undo history and the save that is sent. The usual path
 * is to open the mall on this page, wait for its loading mask to go, choose a tab, open the slider
 * or colour panel, edit, and end the edit by confirm, cancel, undo, save, a sex switch or leaving
 * the page. Held and failed requests decide what is still loading at that moment, so a fault must
 * be set before the request that it should catch.
 */
#include "avatar/assets/config_manager.h"
#include "avatar/assets/res_manager.h"
#include "avatar/records/face_config.h"
#include "engine/animation/animator.h"
#include "engine/io/preferences.h"
#include "scenes/mall/face/grole_face_view_controller.h"
#include "standin/servers/avatar_server.h"
#include "tests/scenes/mall/mall_test.h"

namespace Kivo {
namespace {

constexpr char MOUTH_UP[] = "Mouth_默认_嘴上下";
constexpr char MOUTH_FORWARD[] = "Mouth_默认_嘴前后";
constexpr char FACE_WIDTH[] = "Shape_脸型_脸宽";
// Positions in the top bar and in Tabs(), so the order matters. They are not the tab numbers of
// the goods: the mouth is 5 here and 19 in the table of goods.
enum Tab { HAIR, SHAPE, EYE, EYEBROW, NOSE, MOUTH, BLUSH, STICKER };

class MallFace : public MallTest {
protected:
  /// Opens the mall on the face page, once its goods are in.
  void OpenOnFace() {
    Start();
    // The stored tab must be in place before OpenMall, which chooses its first page by it.
    Preferences::SetString(RoleMallScene::TAB_INDEX_STORAGE_KEY, "2:0");
    OpenMall();
    StepUntil([] { return !Face()->m_loadingMask->IsActive(); }, "the face page's goods");
    Step(2);
  }

  static Ref<GRoleFaceViewController> Face() {
    return Mall()->m_faceVC->GetNode().GetComponent<GRoleFaceViewController>();
  }
  static Ref<GRoleShapePanelViewController> ShapePanel() { return Face()->m_shapePanel; }
  static Ref<GRoleColorPanelViewController> ColourPanel() { return Face()->m_colorPanel; }
  // Reads the value from the avatar that is shown, not from the slider's widget. After a sex
  // switch that is another avatar, so tests that need the earlier one keep a reference to it. An
  // unknown key throws.
  static float Slider(const std::string& key) {
    return ShownRole()->face->FaceBone().GetScrollBoneDatas().at(key).data;
  }

  /// Taps the middle of what a node shows.
  void TapOn(const Node& node) {
    const Rect box = node.GetComponent<Element>()->ScreenRect();
    // ScreenRect counts y from the bottom and a tap counts it from the top. On a screen 800 high,
    // a box at y = 100 with height 40 is tapped at 800 - 100 - 20 = 680.
    Tap(Standin::Point{box.x + box.width / 2, static_cast<float>(Screen::Current().Height()) - box.y - box.height / 2});
    Step(2);
  }

  void ChooseTab(int index) {
    const Ref<GRoleFaceTopBarView> bar = Face()->m_faceTopBarVC->m_faceTopBarView;
    // Sets the bar's index directly instead of tapping, so a test does not depend on the tab being
    // scrolled into view.
    bar->SetTabIndex(index);
    Step(2);
  }

  /// Drags the slider of the shown row to that share of its track.
  void DragSlider(int row, float from, float to) {
    // The shares are places on the track, 0 at the left end and 1 at the right. The drag should
    // start where the knob stands, so a test that has left it at 0.9 starts its next drag from
    // 0.9. The middle is near zero: the tests expect more than 50 at 0.8 and less than -50 at 0.1.
    const Ref<Node> cell = ShapePanel()->SliderCells().at(row);
    const Rect track = cell->GetComponent<GRoleShapeSettingCell>()->m_sliderRT->ScreenRect();
    const auto at = [&](float share) {
      return Standin::Point{track.x + share * track.width,
                            static_cast<float>(Screen::Current().Height()) - track.y - track.height / 2};
    };
    Drag(at(from), at(to), 0.3f);
    Step(2);
  }

  /// Where the view shows a world point, in pixels from the bottom left.
  static Vec2 OnScreen(const Vec3& point) {
    const Vec3 screen = Camera::Main()->WorldToScreenPoint(point);
    return {screen.x, screen.y};
  }

  /// The top of the hair, or of a cap, on the screen.
  static float TopOfHead() {
    const Ref<GRole> role = ShownRole();
    Bounds head;
    // Either slot may be empty, so the box takes in whatever is worn in both. It is the height of
    // the box's top, at its middle, that goes through the camera.
    for (const AvatarPartType slot : {AvatarPartType::Hair, AvatarPartType::Cap}) {
      if (const auto part = role->GetPart(slot)) {
        for (const Ref<Renderer>& renderer : part->GetNode().FindComponents<Renderer>())
          head.Include(renderer->WorldBounds());
      }
    }
    return OnScreen({head.Center().x, head.max.y, head.Center().z}).y;
  }

  /// The middle of the bones that the mouth's sliders move, on the screen.
  static Vec2 Mouth() {
    Bounds mouth;
    // The bones are used rather than a mesh, because they give a point of the face whatever mouth
    // is worn.
    for (const Ref<Node>& bone : ShownRole()->face->FaceBone().GetFaceBoneTransforms(MOUTH_UP))
      mouth.Include(bone->Position());
    return OnScreen(mouth.Center());
  }

  /// Taps a hair that the user holds and does not wear, whose bundles are held, and returns its index, or -1.
  int TapAHairThatLoads() {
    ChooseTab(HAIR);
    const Ref<GRoleBasePartViewController> tab = Face()->Tabs()[HAIR];
    const std::vector<int> worn = ShownRole()->GetAvatarIdList();
    const auto& goods = tab->ShownGoods();
    const auto wearable = std::ranges::find_if(goods, [&](const auto& good) {
      // A good of one part that is not worn yet makes the tap put on something new, and a positive
      // balance means that the user holds it, so the tap is a plain change of hair.
      return !good->isPlaceholder && good->parts.size() == 1 && good->balance > 0 &&
             std::ranges::count(worn, good->parts[0]) == 0;
    });
    if (wearable == goods.end()) return -1;
    const int index = static_cast<int>(wearable - goods.begin());
    // Held after the tab is listed and before the tap, so that the hair's own loading is what gets
    // stuck.
    faults.Hold("*/avatar*");  // Under a cap, hair loads another bundle than its own.
    const Ref<Element> cell = tab->m_UIGridView->GetCellByIndex(index);
    if (!cell) return -1;
    TapOn(cell->GetNode());
    return index;
  }

  static std::string ValueText(int row) {
    return ShapePanel()->SliderCells().at(row)->GetComponent<GRoleShapeSettingCell>()->m_value->Text();
  }
};

TEST_F(MallFace, AHairGoodWithAPartThatThePartTableLacksIsLeftOutAndTheOtherTabsGetTheirGoods) {
  Start();
  // The tables must be complete before the test looks up and alters a good in them.
  StepUntil([] { return GConfigManager::Instance().GetIsUpdateDone(); }, "the configuration");
  // The worn hair's good, as a newer table of goods gives it, with a later part that this part table lacks.
  const GConfigManager& config = GConfigManager::Instance();
  int64_t hair = 0;
  // Goes from what the server says the avatar wears, by part, to the good that the part belongs
  // to. Only the dress of type Hair sets the result, and 0 means that none was found.
  for (const auto& dress : servers.avatars->AvatarOf(servers.loggedInUser).dresses()) {
    const auto row = config.GetAvatarConfig(static_cast<int>(dress.part_id()), false);
    const auto item = config.GetSingleGoodItem(static_cast<int>(dress.part_id()));
    if (row && row->type == AvatarPartType::Hair && item) hair = item->good_id;
  }
  ASSERT_NE(hair, 0);
  // Changes the good in the configuration itself, before the mall opens, so that the page comes
  // across it while it builds its lists.
  config.GetRoleGood(hair)->parts.push_back(777003);
  Preferences::SetString(RoleMallScene::TAB_INDEX_STORAGE_KEY, "2:0");
  OpenMall();
  StepUntil([] { return !Face()->m_loadingMask->IsActive(); }, "the face page's goods");

  EXPECT_THAT(Logged(Format("good {0} of tab 3 names part 777003, which the part table lacks; left out", hair)),
              testing::Not(testing::IsEmpty()));
  // Hair is listed first, so the tabs after it show whether one bad good stops the listing of the
  // rest. The good must also not turn up in a tab where it does not belong.
  for (const Tab tab : {HAIR, EYE, EYEBROW, MOUTH}) {
    ChooseTab(tab);
    const auto& goods = Face()->Tabs()[tab]->ShownGoods();
    EXPECT_TRUE(std::ranges::any_of(goods, [](const auto& good) { return !good->isPlaceholder; })) << "tab " << tab;
    EXPECT_FALSE(std::ranges::any_of(goods, [&](const auto& good) { return good->goodId == hair; })) << "tab " << tab;
  }
  ChooseTab(HAIR);
  Tap("Sex");  // Lists every tab's goods again.
  AwaitDressed();
  EXPECT_TRUE(
      std::ranges::any_of(Face()->Tabs()[HAIR]->ShownGoods(), [](const auto& good) { return !good->isPlaceholder; }));
}

TEST_F(MallFace, ATabShownAgainAfterASexSwitchInTheClothesModeShowsTheGoodsThatItsTapsPutOn) {
  OpenOnFace();
  ChooseTab(HAIR);  // Of goods for one sex each.
  // The sex is switched while the clothes are shown and the face page is hidden, so the hair tab
  // has to catch up with its new list when it is shown again.
  Tap("Row/DIY");
  Wait(1);
  Tap("Sex");
  AwaitDressed();
  Tap("Row/Face");
  Wait(1);
  const Ref<GRoleBasePartViewController> hair = Face()->Tabs()[HAIR];
  int checked = 0;
  // Compares what the cells hold with the tab's list at the same index. A cell left over from the
  // other sex would show one good while a tap on it puts on another.
  hair->m_UIGridView->UpdateCells([&](int, const Ref<Element>& element) {
    const auto cell = element->GetNode().GetComponent<GRoleBaseGridViewCell>();
    if (!cell || !cell->Good() || cell->Good()->isPlaceholder) return;
    ++checked;
    EXPECT_EQ(cell->Good(), hair->ShownGoods().at(cell->Index())) << "cell " << cell->Index();
    EXPECT_TRUE(cell->Good()->gender == Gender::NoGender || cell->Good()->gender == ShownRole()->GetGender())
        << "good " << cell->Good()->goodId;
  });
  // Cells without a good and placeholders return early, so without this count the test would pass
  // on a grid that shows nothing.
  EXPECT_GT(checked, 0);
}

TEST_F(MallFace, OpensOnTheShapeTabWithTheHeadViewAndEachTabHasItsView) {
  OpenOnFace();
  const Ref<GRoleFaceViewController> face = Face();
  EXPECT_EQ(face->CurrentTabIndex(), SHAPE);
  ASSERT_TRUE(face->Tabs()[SHAPE]->GetNode().IsActive());
  EXPECT_GT(face->Tabs()[SHAPE]->ShownGoods().size(), 0u);
  const bool female = ShownRole()->GetGender() == Gender::Female;
  // The page has separate cameras for the two sexes, and the M in the member's name marks those
  // used when the avatar is not female.
  EXPECT_EQ(face->LiveCamera(), female ? face->m_headVCam : face->m_headMVCam);
  const std::pair<Tab, Ref<VirtualCamera>> views[] = {{EYEBROW, female ? face->m_eyeVCam : face->m_eyeMVCam},
                                                      {MOUTH, female ? face->m_mouthVCam : face->m_mouthMVCam},
                                                      {HAIR, female ? face->m_headVCam : face->m_headMVCam}};
  for (const auto& [tab, view] : views) {
    ChooseTab(tab);
    EXPECT_EQ(face->LiveCamera(), view) << "tab " << tab;
    // A change of tab glides for a second. A sex switch, further down, cuts at once with a blend
    // of 0, as there the avatar itself is replaced.
    EXPECT_FLOAT_EQ(face->m_brain->blendSeconds, 1);
  }
  ChooseTab(MOUTH);
  Tap("Sex");
  AwaitDressed();
  EXPECT_EQ(face->LiveCamera(), female ? face->m_mouthMVCam : face->m_mouthVCam) << "the other sex's, cut to";
  EXPECT_FLOAT_EQ(face->m_brain->blendSeconds, 0);
  Tap("Row/DIY");
  // Without the face page none of its cameras may stay live, or the clothes would be seen through
  // a close view of the head.
  EXPECT_EQ(face->LiveCamera(), nullptr);
  Tap("Row/Face");
  EXPECT_EQ(face->CurrentTabIndex(), MOUTH) << "the page keeps its tab";
}

TEST_F(MallFace, EachViewShowsTheHeadBetweenTheButtonsAndTheSheetAndTheCloseOnesLarger) {
  OpenOnFace();
  // ScreenRect counts from the bottom, so y is the lower edge of the buttons and Max().y the upper
  // edge of the sheet. The head has to fit between the two.
  const float buttons = Scenes::FindNode("Sex")->GetComponent<Element>()->ScreenRect().y;
  const float sheet = Mall()->m_sepLineRT->ScreenRect().Max().y;
  // From the mouth to the chin is some 6 cm; a head of 40 cm takes 300 pixels in the head's view.
  constexpr float CHIN = 45;
  // Each round ends with a switch of sex, so the views are measured for both avatars.
  for (int sex = 0; sex < 2; ++sex) {
    std::map<int, float> heights;
    for (const Tab tab : {SHAPE, EYEBROW, MOUTH}) {
      ChooseTab(tab);
      // Longer than the one second that the cameras take to glide, so that the measurement is of
      // the view at rest.
      Wait(1.5f);
      const std::string view = Face()->LiveCamera()->GetNode().Name();
      const float top = TopOfHead();
      const Vec2 mouth = Mouth();
      EXPECT_LT(top, buttons) << view << ": the top of the head below the buttons";
      EXPECT_GT(mouth.y - CHIN, sheet) << view << ": the chin above the sheet";
      EXPECT_NEAR(mouth.x, static_cast<float>(Screen::Current().Width()) / 2, 20) << view << ": in the middle";
      heights[tab] = top - mouth.y;
    }
    // The distance from mouth to crown stands for the size of the head: if the shape view gives
    // 200 pixels, the eyebrow view has to give more than 230.
    EXPECT_GT(heights[EYEBROW], 1.15f * heights[SHAPE]) << "the eyes' view is closer";
    EXPECT_GT(heights[MOUTH], 1.15f * heights[SHAPE]) << "the mouth's view is closer";
    Tap("Sex");
    AwaitDressed();
  }
}

TEST_F(MallFace, TheMouthSlidersTurnTheAvatarAndConfirmIsAFaceEditOfOneStep) {
  OpenOnFace();
  ChooseTab(MOUTH);
  TapOn(Face()->m_mouthVC->m_shapeSelectedBtn->GetNode());
  ASSERT_TRUE(ShapePanel()->IsOpen());
  EXPECT_FALSE(ShapePanel()->m_tabObj->IsActive()) << "one group, no bar";
  ASSERT_EQ(ShapePanel()->SliderCells().size(), 4u);
  EXPECT_EQ(ShapePanel()->m_boneUIVC->MarkerCount() > 0, true);

  // Row 1 moves the mouth forward and back, row 0 up and down. The avatar turns to its side for
  // this one, because the movement cannot be seen from the front.
  DragSlider(1, 0.5f, 0.8f);
  const float forward = Slider(MOUTH_FORWARD);
  EXPECT_GT(forward, 50);
  EXPECT_EQ(forward, std::nearbyint(forward)) << "whole numbers";
  EXPECT_EQ(ValueText(1), std::to_string(static_cast<int>(forward)));
  Wait(1);
  EXPECT_NEAR(ShownRole()->GetNode().LocalEuler().y, 90, 1) << "turned to the slider's angle";

  // Read after the drag and before the confirm, so the one step expected below comes from the
  // confirm alone.
  const int steps = Mall()->m_stepVC->GetCurrentIndex();
  TapOn(ShapePanel()->m_shapeConfirmBtn->GetNode());
  EXPECT_FALSE(ShapePanel()->IsOpen());
  Wait(1);
  const float yaw = ShownRole()->GetNode().LocalEuler().y;
  // The yaw may be read as just under 360 instead of just under 0. Taking the smaller of the two
  // distances, 359 gives 1 and passes.
  EXPECT_NEAR(std::min(yaw, 360 - yaw), 0, 1) << "turned back as it stood at the opening";
  EXPECT_TRUE(ShownRole()->GetIsFaceChanged()) << "slider edits are face edits";
  EXPECT_EQ(Mall()->m_stepVC->GetCurrentIndex(), steps + 1);
  EXPECT_FLOAT_EQ(SaveAlpha(), 1);

  Tap("Save");
  StepUntil([&] { return !Commands(SAVE_AVATAR).empty(); }, "the save");
  const auto request = Commands(SAVE_AVATAR).at(0).As<naxel::kivo::useravatar::SaveAvatarReq>();
  EXPECT_TRUE(request.is_face_change());
  ASSERT_GT(request.facees_size(), 0);
  // Reads the face back out of the request's own parameter text, so the check covers the writing
  // of the value and not just the flag.
  const std::optional<FaceData> sent = ReadFaceData(request.facees(0).params());
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->bone.at(MOUTH_FORWARD).data, forward) << "the save sends the value";
}

TEST_F(MallFace, ConfirmingTheFaceShapesSlidersIsAFaceEditThatBackAsksAbout) {
  OpenOnFace();
  ASSERT_EQ(Face()->CurrentTabIndex(), SHAPE);
  TapOn(Face()->m_shapeVC->m_shapeSelectedBtn->GetNode());
  ASSERT_TRUE(ShapePanel()->IsOpen());
  const float opening = Slider(FACE_WIDTH);
  DragSlider(0, 0.5f, 0.85f);
  // The value must really have moved, or the confirm would have nothing to record and the question
  // asked by Back would prove little.
  EXPECT_NE(Slider(FACE_WIDTH), opening);
  TapOn(ShapePanel()->m_shapeConfirmBtn->GetNode());
  EXPECT_TRUE(ShownRole()->GetIsFaceChanged());
  Tap("Back");
  EXPECT_THAT(AwaitCall("CommonUI.showActionSheet").ArgumentText(), testing::HasSubstr("保存并返回"));
}

TEST_F(MallFace, LeavingTheFacePageCancelsAnOpenPanel) {
  OpenOnFace();
  ChooseTab(MOUTH);
  const float opening = Slider(MOUTH_UP);
  TapOn(Face()->m_mouthVC->m_shapeSelectedBtn->GetNode());
  DragSlider(0, 0.5f, 0.9f);
  // Makes sure that there is an edit to take back before the page is left.
  ASSERT_NE(Slider(MOUTH_UP), opening);
  const Ref<Animator> animator = ShownRole()->GetNode().FindComponent<Animator>();
  ASSERT_TRUE(animator);
  // The animation is stopped while the sliders are open. Leaving the page has to start it again,
  // or the avatar would stand frozen among the clothes.
  EXPECT_EQ(animator->speed, 0) << "still while the sliders are open";
  Tap("Row/DIY");
  EXPECT_EQ(animator->speed, 1) << "moving again";
  Tap("Row/Face");
  EXPECT_FALSE(ShapePanel()->IsOpen());
  EXPECT_EQ(Slider(MOUTH_UP), opening);
  EXPECT_FALSE(ShownRole()->GetIsFaceChanged());
}

// A page that the host opens over the mall only covers it: the user comes back to the panel as it was left.
TEST_F(MallFace, APanelOpenWhenAnotherSceneCoversTheMallIsThereWithItsPicksOnceTheMallIsBack) {
  OpenOnFace();
  ChooseTab(MOUTH);
  TapOn(Face()->m_mouthVC->m_shapeSelectedBtn->GetNode());
  DragSlider(0, 0.5f, 0.9f);
  const float edited = Slider(MOUTH_UP);
  OpenScene("AvatarShotScene");
  Wait(1);
  CloseScene("AvatarShotScene");
  ASSERT_TRUE(ShapePanel()->IsOpen());
  EXPECT_EQ(Slider(MOUTH_UP), edited);
  // Confirming after the cover is gone shows that the panel still knows its avatar and its edit,
  // and is not just left visible.
  TapOn(ShapePanel()->m_shapeConfirmBtn->GetNode());
  EXPECT_TRUE(ShownRole()->GetIsFaceChanged()) << "its pick confirmed";

  // The colour panel is shared by the tabs, so it is tried from two of them. Each round cancels
  // it, and the next one starts with it closed.
  for (const Tab tab : {EYEBROW, HAIR}) {
    ChooseTab(tab);
    const Ref<Button> colours =
        tab == HAIR ? Face()->m_hairVC->m_colorSelectedBtn : Face()->m_eyebrowVC->m_colorSelectedBtn;
    TapOn(colours->GetNode());
    ASSERT_TRUE(ColourPanel()->IsOpen()) << tab;
    OpenScene("AvatarShotScene");
    Wait(1);
    CloseScene("AvatarShotScene");
    EXPECT_TRUE(ColourPanel()->IsOpen()) << tab;
    TapOn(ColourPanel()->m_colorCancelBtn->GetNode());
  }
}

TEST_F(MallFace, SignUpsSaveClosesAnOpenPanelSoThatAFailedProfileLeavesWhatWasSaved) {
  Start();
  Preferences::SetString(RoleMallScene::TAB_INDEX_STORAGE_KEY, "2:0");
  OpenMall(R"({"from":"3","mallType":1,"gender":1,"nickname":"Mia","birthday":946684800})");
  StepUntil([] { return !Face()->m_loadingMask->IsActive(); }, "the face page's goods");
  ChooseTab(MOUTH);
  TapOn(Face()->m_mouthVC->m_shapeSelectedBtn->GetNode());
  DragSlider(0, 0.5f, 0.9f);
  const float edited = Slider(MOUTH_UP);
  // The profile's request is the one that fails. The avatar's save goes through, and that is what
  // must still be on the avatar afterwards.
  faults.Fail("Gateway.UserProfileSvc_UpdateProfile", 1);
  Tap("Next");
  // Both halves are needed: IsSaving is also false before the save starts, and the request is
  // already listed while its answer is on the way.
  StepUntil([this] { return !Mall()->IsSaving() && !Commands("Gateway.UserProfileSvc_UpdateProfile").empty(); },
            "the profile's failure");
  EXPECT_FALSE(ShapePanel()->IsOpen());
  // The slider was never confirmed, but its value was on the avatar when that was saved. Closing
  // the panel as a cancel would put the old value back and make the screen differ from the server.
  EXPECT_EQ(Slider(MOUTH_UP), edited);
  const auto request = Commands(SAVE_AVATAR).at(0).As<naxel::kivo::useravatar::SaveAvatarReq>();
  EXPECT_EQ(ReadFaceData(request.facees(0).params())->bone.at(MOUTH_UP).data, edited) << "as it was saved";
}

TEST_F(MallFace, CancelPutsTheSlidersBackAndAnUndoWithThePanelOpenKeepsItsOwnValues) {
  OpenOnFace();
  ChooseTab(MOUTH);
  const float opening = Slider(MOUTH_UP);
  TapOn(Face()->m_mouthVC->m_shapeSelectedBtn->GetNode());
  DragSlider(0, 0.5f, 0.1f);
  EXPECT_LT(Slider(MOUTH_UP), -50);
  TapOn(ShapePanel()->m_shapeCancelBtn->GetNode());
  EXPECT_EQ(Slider(MOUTH_UP), opening);

  // Three values are in play from here: the opening one, the one confirmed at 0.9, and a loose
  // edit at 0.3. The undo takes back the confirmed step, so the opening value must show. A panel
  // that restored its own start while closing would bring the one from 0.9 back.
  TapOn(Face()->m_mouthVC->m_shapeSelectedBtn->GetNode());
  DragSlider(0, 0.5f, 0.9f);
  TapOn(ShapePanel()->m_shapeConfirmBtn->GetNode());
  const float confirmed = Slider(MOUTH_UP);
  TapOn(Face()->m_mouthVC->m_shapeSelectedBtn->GetNode());
  DragSlider(0, 0.9f, 0.3f);
  Tap("Undo");
  AwaitDressed();
  Step(4);
  EXPECT_FALSE(ShapePanel()->IsOpen()) << "the undo closes the panel";
  EXPECT_EQ(Slider(MOUTH_UP), opening) << "the undo's values stay, not those of the panel's opening (" << confirmed
                                       << ")";
}

// The colour is an edit of its own: it waits for the hair that loads, goes on it, and is the step after the hair's.
TEST_F(MallFace, AHairColourConfirmedWhileATappedHairLoadsGoesOnThatHair) {
  OpenOnFace();
  const Ref<GRoleBasePartViewController> tab = Face()->Tabs()[HAIR];
  const int index = TapAHairThatLoads();
  ASSERT_GE(index, 0);
  TapOn(Face()->m_hairVC->m_colorSelectedBtn->GetNode());
  ASSERT_TRUE(ColourPanel()->IsOpen());
  TapOn(ColourPanel()->m_colorToneVC->m_skinView->m_baseColorView->Cells().at(4)->GetNode());
  // Taken from the avatar while the old hair is still on, so the comparison at the end shows that
  // the colour moved over to the new hair.
  const Color picked = ShownRole()->GetColor(AvatarPartType::Hair, 1);
  TapOn(ColourPanel()->m_colorConfirmBtn->GetNode());
  // Comes after the confirm, because the test is about a colour chosen before the hair has
  // arrived.
  faults.Restore();
  AwaitDressed();
  Wait(1);

  EXPECT_EQ(tab->SelectedIndexes().value_or(AvatarPartType::Hair, -1), index) << "the hair tapped is worn";
  EXPECT_EQ(ShownRole()->GetColor(AvatarPartType::Hair, 1), picked) << "the colour confirmed is on the new hair";
  // Step 0 is the look at the start, step 1 the hair and step 2 its colour. One step would mean
  // that the two edits were merged or that one was lost.
  EXPECT_EQ(Mall()->m_stepVC->GetCurrentIndex(), 2);
  EXPECT_EQ(Mall()->m_stepVC->GetStepCount(), 2);
}

// The sliders' edit waits for the hair that loads: its step is the one after the hair's, and wears it.
TEST_F(MallFace, SlidersConfirmedWhileATappedHairLoadsAreAStepAfterThatHairs) {
  OpenOnFace();
  const int index = TapAHairThatLoads();
  ASSERT_GE(index, 0);
  // Leaves the hair tab with its hair still loading. The sliders belong to another tab, so their
  // edit has to wait for a part that its own tab knows nothing of.
  ChooseTab(MOUTH);
  TapOn(Face()->m_mouthVC->m_shapeSelectedBtn->GetNode());
  ASSERT_TRUE(ShapePanel()->IsOpen());
  DragSlider(1, 0.5f, 0.8f);
  const float forward = Slider(MOUTH_FORWARD);
  TapOn(ShapePanel()->m_shapeConfirmBtn->GetNode());
  faults.Restore();
  AwaitDressed();
  Wait(1);

  ASSERT_EQ(Face()->Tabs()[HAIR]->SelectedIndexes().value_or(AvatarPartType::Hair, -1), index) << "the hair is worn";
  // Under a cap the avatar wears the hair's substitute.
  const int hair = ShownRole()->GetPart(AvatarPartType::Hair)->avatarid;
  const Ref<GRoleStepViewController> steps = Mall()->m_stepVC;
  ASSERT_EQ(steps->GetStepCount(), 2);
  EXPECT_EQ(steps->GetCurrentIndex(), 2);
  // Both steps are looked at: the sliders' step must not have been recorded from the look before
  // the hair came, or a redo to it would take the hair off again.
  for (const int step : {1, 2}) {
    const GRoleAvatarModel model = steps->GetAvatarModel(step);
    EXPECT_TRUE(std::ranges::any_of(model.dressList, [&](const auto& dress) { return dress.partId == hair; }))
        << "step " << step << " wears the hair tapped";
  }
  EXPECT_EQ(Slider(MOUTH_FORWARD), forward);
  EXPECT_TRUE(ShownRole()->GetIsFaceChanged());
}

TEST_F(MallFace, ASexSwitchWithTheColourPanelOpenGivesTheFirstAvatarItsColoursBack) {
  OpenOnFace();
  ChooseTab(EYEBROW);
  // Kept because ShownRole() gives the other avatar after the switch, while the checks at the end
  // are about this one.
  const Ref<GRole> first = ShownRole();
  const Color opening = first->face->GetColor(FacePartType::Eyebrow, 1);
  TapOn(Face()->m_eyebrowVC->m_colorSelectedBtn->GetNode());
  ASSERT_TRUE(ColourPanel()->IsOpen());
  const auto& swatches = ColourPanel()->m_colorToneVC->m_skinView->m_baseColorView->Cells();
  TapOn(swatches.at(4)->GetNode());
  EXPECT_NE(first->face->GetColor(FacePartType::Eyebrow, 1), opening);
  Tap("Sex");
  AwaitDressed();
  EXPECT_FALSE(ColourPanel()->IsOpen());
  EXPECT_EQ(first->face->GetColor(FacePartType::Eyebrow, 1), opening) << "the unconfirmed pick is gone";
  // A pick that was not confirmed must not count as an edit, also when the panel was closed by the
  // switch and not by its cancel button.
  EXPECT_FALSE(first->GetIsFaceChanged());
}

TEST_F(MallFace, ASexSwitchWithTheSlidersOpenPutsTheFirstAvatarsBackAndLeavesTheOtherFacingUs) {
  OpenOnFace();
  ChooseTab(MOUTH);
  const Ref<GRole> first = ShownRole();
  const float opening = Slider(MOUTH_FORWARD);
  // Turned by a finger first, so that the turn of the opening is not the one that a sex switch starts from.
  Drag(Standin::Point{250, 500}, Standin::Point{450, 500}, 0.3f);
  Step(2);
  // Precondition: the avatar stands at least 10 degrees off the front, to either side. That way
  // the angle kept by the panel at its opening differs from 0.
  ASSERT_GT(std::min(first->GetNode().LocalEuler().y, 360 - first->GetNode().LocalEuler().y), 10);
  TapOn(Face()->m_mouthVC->m_shapeSelectedBtn->GetNode());
  DragSlider(1, 0.5f, 0.8f);
  ASSERT_NE(Slider(MOUTH_FORWARD), opening);
  Tap("Sex");
  AwaitDressed();
  Wait(1);
  EXPECT_FALSE(ShapePanel()->IsOpen());
  EXPECT_EQ(first->face->FaceBone().GetScrollBoneDatas().at(MOUTH_FORWARD).data, opening);
  ASSERT_NE(ShownRole(), first);
  // The panel gives a turn back when it closes. If that went to the avatar that is shown next
  // instead of the first, this yaw would be the finger's turn and not 0.
  const float yaw = ShownRole()->GetNode().LocalEuler().y;
  EXPECT_NEAR(std::min(yaw, 360 - yaw), 0, 1) << "the other avatar is not turned";
}

TEST_F(MallFace, TheShapePanelHoldsTheAvatarStillAndLetsItGoWhenItCloses) {
  OpenOnFace();
  ChooseTab(MOUTH);
  TapOn(Face()->m_mouthVC->m_shapeSelectedBtn->GetNode());
  // The panel keeps a reference to the avatar while it is open. Closing has to drop it, or a later
  // close could act on an avatar that is no longer shown.
  EXPECT_EQ(ShapePanel()->Role(), ShownRole());
  TapOn(ShapePanel()->m_shapeCancelBtn->GetNode());
  EXPECT_EQ(ShapePanel()->Role(), nullptr) << "forgotten once let go";
}

TEST_F(MallFace, AFailedBagStillLiftsTheMaskSoTheColoursAndSlidersWork) {
  // The mask goes away once the goods are listed, and a bag that fails must end that wait too.
  // Colours and sliders need no goods, so they have to stay usable.
  faults.Fail("Gateway.AvatarSvc_GetBag");
  Start();
  Preferences::SetString(RoleMallScene::TAB_INDEX_STORAGE_KEY, "2:0");
  OpenMall();
  StepUntil([] { return !Face()->m_loadingMask->IsActive(); }, "the mask lifted");
  ChooseTab(MOUTH);
  TapOn(Face()->m_mouthVC->m_shapeSelectedBtn->GetNode());
  EXPECT_TRUE(ShapePanel()->IsOpen());
}

TEST_F(MallFace, TheCellsThatFillUpAShortListAreEmptyFrames) {
  OpenOnFace();
  ChooseTab(MOUTH);
  Wait(1);  // for the tab's icons
  const auto& goods = Face()->m_mouthVC->ShownGoods();
  // The mouth tab is filled up to six cells. Four are placeholders, as counted at the end, so two
  // hold real goods.
  ASSERT_EQ(goods.size(), 6u);
  int empty = 0;
  for (int index = 0; index < 6; ++index) {
    const auto cell = Face()->m_mouthVC->m_UIGridView->GetCellByIndex(index);
    ASSERT_TRUE(cell) << index;
    const std::shared_ptr<Sprite> icon = cell->GetNode().GetComponent<GRoleBaseGridViewCell>()->iconImage->GetSprite();
    ASSERT_TRUE(icon) << index;
    int shown = 0;
    for (int y = 0; y < static_cast<int>(icon->rect.height); ++y) {
      for (int x = 0; x < static_cast<int>(icon->rect.width); ++x)
        shown += icon->texture->GetPixel(static_cast<int>(icon->rect.x) + x, static_cast<int>(icon->rect.y) + y).a > 0;
    }
    if (goods[index]->isPlaceholder) {
      ++empty;
      EXPECT_EQ(shown, 0) << "cell " << index << " shows a picture of nothing there";
    } else {
      EXPECT_GT(shown, 0) << "cell " << index << " shows its good";
    }
  }
  EXPECT_EQ(empty, 4);
}

TEST_F(MallFace, AGoodWithoutPartsOrWithAPartTheFaceTableLacksIsLeftOut) {
  OpenOnFace();
  Goods goods;
  // Copies, so that the broken goods made from them below do not change the configuration's own
  // records.
  for (const std::shared_ptr<RoleGood>& good : GConfigManager::Instance().GetAllGoods(19))
    goods.push_back(std::make_shared<RoleGood>(*good));
  ASSERT_FALSE(goods.empty());
  // Both broken goods start from a valid one and differ in their id and parts alone, so nothing
  // else can be the reason for leaving them out.
  auto noParts = std::make_shared<RoleGood>(*goods.front());
  noParts->goodId = 777001;
  noParts->parts.clear();
  auto unknownPart = std::make_shared<RoleGood>(*goods.front());
  unknownPart->goodId = 777002;
  unknownPart->parts = {777002};
  goods.push_back(noParts);
  goods.push_back(unknownPart);
  Face()->UpdateGoodData(goods);
  ChooseTab(MOUTH);
  std::vector<int64_t> shown;
  for (const auto& good : Face()->m_mouthVC->ShownGoods()) {
    if (!good->isPlaceholder) shown.push_back(good->goodId);
  }
  // Exactly the two broken goods are gone: leaving out a bad one must not cost the good ones next
  // to it.
  EXPECT_EQ(shown.size(), goods.size() - 2);
  EXPECT_THAT(shown, testing::Not(testing::Contains(777001)));
  EXPECT_THAT(shown, testing::Not(testing::Contains(777002)));
  EXPECT_THAT(Logged("good 777001 of tab 19 has no parts, left out"), testing::Not(testing::IsEmpty()));
  EXPECT_THAT(Logged("names face part 777002, which the face part table lacks"), testing::Not(testing::IsEmpty()));
}

TEST_F(MallFace, APricedMouthNeverHadAsksForTheNewVersion) {
  OpenOnFace();
  ChooseTab(MOUTH);
  const auto& goods = Face()->m_mouthVC->ShownGoods();
  const auto priced = std::ranges::find_if(goods, [](const auto& good) { return good->goodId == 10072; });
  ASSERT_NE(priced, goods.end());
  // Taken before the tap, to show that the dialog comes instead of trying the mouth on and not
  // after it.
  const std::vector<int> worn = ShownRole()->GetFaceIdList();
  const Ref<GRoleBaseGridView> grid = Face()->m_mouthVC->m_UIGridView;
  const auto cell = grid->GetCellByIndex(static_cast<int>(priced - goods.begin()));
  ASSERT_TRUE(cell);
  TapOn(cell->GetNode());
  EXPECT_THAT(AwaitCall("CommonUI.showDialog").ArgumentText(), testing::HasSubstr("更新版本后才可以进行服饰的更换哦"));
  EXPECT_EQ(ShownRole()->GetFaceIdList(), worn);
  EXPECT_FALSE(ShownRole()->GetIsFaceChanged());
}

TEST_F(MallFace, AnEyeAtlasThatComesAfterASwitchOfSubTabIsNotTakenForTheNewOnes) {
  faults.Hold("*/mallicon12");  // The eye shapes'.
  OpenOnFace();
  ChooseTab(EYE);
  const Ref<GRoleEyePartViewController> eye = Face()->m_eyeVC;
  // Goes on to the pupils while the eye shapes' atlas is still held, so that the atlas for tab 12
  // arrives when the tab shows 13.
  TapOn(eye->m_pupilTopCell->GetNode());
  ASSERT_EQ(eye->TabType(), 13);
  faults.Restore();
  Wait(1);
  ChooseTab(MOUTH);
  ChooseTab(EYE);  // Lists the pupils again, with the atlas that the tab holds.
  Wait(1);
  const auto pupils = ResManager::Instance().LoadMallIconAsync(13);
  ASSERT_TRUE(pupils->IsDone() && pupils->asset());
  int checked = 0;
  for (int index = 0; index < std::ssize(eye->ShownGoods()); ++index) {
    const auto& good = eye->ShownGoods()[index];
    const Ref<Element> cell = eye->m_UIGridView->GetCellByIndex(index);
    if (good->isPlaceholder || !cell) continue;
    ++checked;
    // An icon looked up in the late atlas of the eye shapes would not be the sprite that the
    // pupils' atlas has under the same name.
    EXPECT_EQ(cell->GetNode().GetComponent<GRoleBaseGridViewCell>()->iconImage->GetSprite(),
              pupils->asset()->GetSprite(std::to_string(good->iconId)))
        << good->goodId;
  }
  EXPECT_GT(checked, 0);
}

TEST_F(MallFace, ThePupilsAreasAreTheEyeColoursZonesAndAFewerAreaPupilEditsZoneZero) {
  OpenOnFace();
  ChooseTab(EYE);
  const Ref<GRoleEyePartViewController> eye = Face()->m_eyeVC;
  EXPECT_TRUE(eye->m_shapeSelectedBtn->GetNode().IsActive()) << "before a sub tab is tapped, as on the first";
  EXPECT_FALSE(eye->m_colorSelectedBtn->GetNode().IsActive());
  TapOn(eye->m_pupilTopCell->GetNode());
  EXPECT_EQ(eye->TabType(), 13);
  ASSERT_TRUE(eye->m_colorSelectedBtn->GetNode().IsActive());
  // Puts the pupil on directly, without its cell. This one has three colour areas and the later
  // 10011 has one, as the zone counts show.
  ShownRole()->face->ChangeFace({10013}, false);
  AwaitDressed();
  TapOn(eye->m_colorSelectedBtn->GetNode());
  ASSERT_TRUE(ColourPanel()->IsOpen());
  EXPECT_EQ(ColourPanel()->SupportColorZone(), 3);
  EXPECT_TRUE(ColourPanel()->m_colorBtn3->GetNode().IsActive());
  // Zones count from 0, so the third button selects zone 2. The panel is closed with it selected,
  // and the next opening, with one zone, has to fall back to 0.
  TapOn(ColourPanel()->m_colorBtn3->GetNode());
  EXPECT_EQ(ColourPanel()->SelectedZone(), 2);
  TapOn(ColourPanel()->m_colorCancelBtn->GetNode());

  ShownRole()->face->ChangeFace({10011}, false);
  AwaitDressed();
  TapOn(eye->m_colorSelectedBtn->GetNode());
  EXPECT_EQ(ColourPanel()->SupportColorZone(), 1);
  EXPECT_EQ(ColourPanel()->SelectedZone(), 0);
}

TEST_F(MallFace, AnotherSceneOverTheMallLeavesAnOpenPanelAsItWas) {
  OpenOnFace();
  ChooseTab(MOUTH);
  TapOn(Face()->m_mouthVC->m_shapeSelectedBtn->GetNode());
  DragSlider(0, 0.5f, 0.9f);
  const float moved = Slider(MOUTH_UP);
  OpenScene("AvatarShotScene");
  Wait(1);
  CloseScene("AvatarShotScene");
  // Gives the page time to act on its return. A panel that is closed or reset late would otherwise
  // be missed.
  Step(3);
  EXPECT_TRUE(ShapePanel()->IsOpen());
  EXPECT_EQ(Slider(MOUTH_UP), moved);
}

TEST_F(MallFace, ASaveClosesAnOpenPanelWithoutPuttingTheOldLookBack) {
  OpenOnFace();
  ChooseTab(MOUTH);
  TapOn(Face()->m_mouthVC->m_shapeSelectedBtn->GetNode());
  DragSlider(0, 0.5f, 0.8f);
  TapOn(ShapePanel()->m_shapeConfirmBtn->GetNode());
  const float saved = Slider(MOUTH_UP);
  TapOn(Face()->m_mouthVC->m_shapeSelectedBtn->GetNode());
  // An edit on top of the confirmed one, left open. The save takes the avatar as it looks now, so
  // this value and not the confirmed one has to remain when the panel closes.
  DragSlider(0, 0.8f, 0.9f);
  const float moved = Slider(MOUTH_UP);
  Tap("Save");
  EXPECT_EQ(AwaitToast(1), "保存成功");
  Step(2);
  EXPECT_FALSE(ShapePanel()->IsOpen());
  EXPECT_EQ(Slider(MOUTH_UP), moved) << "what was saved (" << saved << " and the move) stays on";
}

TEST_F(MallFace, ASaveWhileAFacePartLoadsWaitsBehindTheMaskAndStoresIt) {
  OpenOnFace();
  ChooseTab(EYEBROW);
  const Ref<GRoleEyebrowPartViewController> tab = Face()->m_eyebrowVC;
  const auto tapAnother = [&](bool held) {
    const auto& goods = tab->ShownGoods();
    const auto worn = ShownRole()->GetFaceIdList();
    // One that was never fetched, so that its part has to be.
    const auto other = std::ranges::find_if(goods, [&](const auto& good) {
      // Picks an eyebrow of one part that is not worn, that can be put on without a newer version,
      // and that no download has been made for. One already fetched would be ready at once and
      // leave nothing to wait for.
      return !good->isPlaceholder && good->parts.size() == 1 && !std::ranges::count(worn, good->parts[0]) &&
             !GRoleBasePartViewController::CheckNeedUpdate(*good) &&
             Downloads(Format("*face12{0}*", good->parts[0])).empty();
    });
    EXPECT_NE(other, goods.end());
    const int index = static_cast<int>(other - goods.begin());
    const int part = (*other)->parts[0];
    // The hold has to be set before the tap below, which starts the download.
    if (held) faults.Hold(Format("*face12{0}*", part));
    tab->m_UIGridView->ScrollToCell(index);
    StepUntil([&] { return static_cast<bool>(tab->m_UIGridView->GetCellByIndex(index)); }, "the cell");
    TapOn(tab->m_UIGridView->GetCellByIndex(index)->GetNode());
    return part;
  };
  // The first eyebrow loads freely and makes a change worth saving, so that the save button is lit
  // before the second one gets stuck.
  tapAnother(false);
  StepUntil([] { return ShownRole()->face->IsReady(); }, "the first eyebrow");
  Step(2);
  ASSERT_FLOAT_EQ(SaveAlpha(), 1);
  const int part = tapAnother(true);
  // Waits until the part has been asked for, so that Save is tapped while it is surely on its way.
  StepUntil([&] { return !Downloads(Format("*face12{0}*", part)).empty(); }, "the second eyebrow's part");
  Tap("Save");
  Wait(2);
  EXPECT_TRUE(IsShown("Saving"));
  EXPECT_THAT(Calls("UploadService.*"), testing::IsEmpty()) << "nothing is photographed before the eyebrow is on";

  faults.Restore();
  EXPECT_EQ(AwaitToast(1), "保存成功");
  const auto& stored = servers.avatars->AvatarOf(servers.loggedInUser).faces();
  // Looks at what the server stored, not at the avatar on screen: a save made too early would hold
  // the first eyebrow.
  EXPECT_TRUE(std::ranges::any_of(stored, [&](const auto& face) { return face.part_id() == part; }));
  EXPECT_FALSE(ShownRole()->GetIsFaceChanged());
}

TEST_F(MallFace, APupilThatCannotBeLoadedClearsItsSpinnerAndRecordsNothing) {
  // The file name is face12 and then the part's number, here 10012. The fault is set before the
  // mall opens, so no earlier download can have brought the part in.
  faults.Fail("*face1210012*");
  OpenOnFace();
  ChooseTab(EYE);
  const Ref<GRoleEyePartViewController> eye = Face()->m_eyeVC;
  TapOn(eye->m_pupilTopCell->GetNode());
  const auto& goods = eye->ShownGoods();
  const auto heart = std::ranges::find_if(goods, [](const auto& good) { return good->goodId == 10012; });
  ASSERT_NE(heart, goods.end());
  const int index = static_cast<int>(heart - goods.begin());
  const int steps = Mall()->m_stepVC->GetCurrentIndex();
  const auto cell = eye->m_UIGridView->GetCellByIndex(index);
  ASSERT_TRUE(cell);
  TapOn(cell->GetNode());
  // Waits for the failure itself, so the checks below do not pass just because the loading has not
  // ended yet.
  StepUntil([] { return ShownRole()->face->HasFailed(); }, "the failed pupil");
  Step(3);
  // The marks are rebuilt from what the face wears, and the grid with them.
  StepUntil([&] { return static_cast<bool>(eye->m_UIGridView->GetCellByIndex(index)); }, "the cell again");
  // Fetched again instead of using the cell that was tapped, because the rebuilt grid may show
  // this index with another one.
  const auto shown = eye->m_UIGridView->GetCellByIndex(index)->GetNode().GetComponent<GRoleBaseGridViewCell>();
  EXPECT_FALSE(shown->loading->IsActive()) << "no spinner for good";
  EXPECT_EQ(Mall()->m_stepVC->GetCurrentIndex(), steps) << "no step of the history";
  // The tap marked the pupil in advance. After the failure the marks have to follow what the face
  // really wears.
  const auto& marked = *eye->GetSelectedIndexList();
  EXPECT_EQ(std::ranges::count(marked, index), 0) << "the pupil that the face does not wear is not marked";
}

}  // namespace
}  // namespace Kivo
