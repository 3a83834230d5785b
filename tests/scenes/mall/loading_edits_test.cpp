// The mall's edits made while a change is still loading, in the orders that a user and the host make them: each is
// applied to the look that the avatar has once what is loading has come, and the history, the edit flags and the
// marks of the pages follow that look.
#include "avatar/assets/config_manager.h"
#include "kivo/useravatar/useravatar.pb.h"
#include "scenes/mall/outfits/grole_official_outfits_view_controller.h"
#include "scenes/mall/widgets/outfit_cells.h"
#include "tests/scenes/mall/mall_test.h"

namespace Kivo {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// A male official outfit that the user holds, and its parts.
constexpr int64_t OUTFIT = 90006;
const std::vector<int> OUTFIT_PARTS{9022, 9023, 9024, 9025, 9026};

class LoadingEdits : public MallTest {
protected:
  static std::string History() {
    const Ref<GRoleStepViewController> steps = Mall()->m_stepVC;
    return Format("index {0} of {1}", steps->GetCurrentIndex(), steps->GetStepCount());
  }
  static std::vector<int> Ids(const GRoleAvatarModel& model) {
    std::vector<int> ids;
    for (const auto& dress : model.dressList) ids.push_back(dress.partId);
    return ids;
  }
  static std::vector<int> Worn() { return ShownRole()->GetAvatarIdList(); }
  static bool Wears(int part) { return std::ranges::count(Worn(), part) > 0; }

  /// Keeps a part's bundle from coming until the faults are restored.
  void HoldPart(int part) { faults.Hold(Format("*/avatar{0}*", part)); }

  /// The index on the shown tab of a good of a single part that the user holds, outside `avoided`.
  static int TopOutside(const std::vector<int>& avoided) {
    const auto& goods = ShownTab()->ShownGoods();
    for (int index = 0; index < std::ssize(goods); ++index) {
      const auto& good = goods[index];
      if (good->isPlaceholder || good->parts.size() != 1 || good->balance <= 0) continue;
      if (std::ranges::count(avoided, good->parts[0]) == 0) return index;
    }
    return -1;
  }
  static int PartAt(int index) { return ShownTab()->ShownGoods().at(index)->parts.at(0); }
  /// The index on the shown tab of the good that the avatar wears.
  static int WornTop() {
    const auto& goods = ShownTab()->ShownGoods();
    for (int index = 0; index < std::ssize(goods); ++index) {
      if (!goods[index]->isPlaceholder && goods[index]->parts.size() == 1 && Wears(goods[index]->parts[0]))
        return index;
    }
    return -1;
  }

  /// Steps until the avatar is dressed and stays so: an edit that waited for it has had its turn.
  void AwaitSettled() {
    for (int round = 0; round < 2; ++round) {
      StepUntil([] { return ShownRole()->isReady() && !ShownRole()->IsDressing(); }, "the avatar");
      Wait(0.5f);
    }
  }
};

// 1. The other sex's avatar may still be loading its saved look behind the first: a tap waits for it.

enum class OtherSexLoads { ItsPart, ItsDescription };

class TapOnTheOtherSex : public LoadingEdits, public testing::WithParamInterface<OtherSexLoads> {};

TEST_P(TapOnTheOtherSex, GoesOnItsSavedLookOnceThatHasCome) {
  Start();
  // The saved look, as the servers give it.
  naxel::kivo::useravatar::GetAvatarByGenderReq request;
  request.set_gender(static_cast<int>(Gender::Female));
  naxel::kivo::useravatar::GetAvatarRsp saved;
  saved.ParseFromString(
      servers.gateway.Answer({.name = "Gateway.AvatarSvc_GetAvatarByGender", .body = request.SerializeAsString()})
          .body);
  std::vector<int> look;
  for (const auto& dress : saved.avatar().dresses()) look.push_back(static_cast<int>(dress.part_id()));
  ASSERT_FALSE(look.empty());
  if (GetParam() == OtherSexLoads::ItsPart) {
    HoldPart(look.front());
  } else {
    faults.Hold("Gateway.AvatarSvc_GetAvatarByGender");
  }
  OpenOnClothes();
  Tap("Sex");
  ASSERT_EQ(ShownRole()->GetGender(), Gender::Female);
  ASSERT_FALSE(ShownRole()->isReady());
  StepUntil([&] { return TopOutside(look) >= 0; }, "a female top");
  const int top = PartAt(TopOutside(look));
  TapGood(TopOutside(look));
  Step(2);
  EXPECT_FALSE(ShownRole()->GetIsChanged()) << "nothing is edited before the look has come";

  faults.Restore();
  AwaitSettled();
  EXPECT_THAT(Ids(Mall()->m_stepVC->GetOriginModel()), testing::IsSupersetOf(look))
      << "the history starts at the saved look";
  EXPECT_EQ(History(), "index 1 of 1");
  EXPECT_TRUE(Wears(top));
  EXPECT_THAT(Ids(Mall()->m_stepVC->GetCurrentAvatarModel()), UnorderedElementsAreArray(Worn()));
  const size_t kept = std::ranges::count_if(look, [](int part) { return Wears(part); });
  EXPECT_GE(kept, look.size() - 2) << "the saved look keeps all but what the top replaces";
  EXPECT_TRUE(ShownRole()->GetIsChanged());
  EXPECT_THAT(CellFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, TapOnTheOtherSex, testing::Values(OtherSexLoads::ItsPart, OtherSexLoads::ItsDescription),
                         [](const auto& info) {
                           return std::string(info.param == OtherSexLoads::ItsPart ? "ItsPart" : "ItsDescription");
                         });

// 2. A round trip while a tapped good loads lists the goods anew from the look before it; once the good has come the
// marks are those of the look after it, and a tap on a stale mark decides on that look.

struct RoundTrip {
  const char* name;
  bool byMode;
  /// The good worn before is tapped again while the other loads.
  bool tapsStaleMark;
};

class MarksAfterARoundTrip : public LoadingEdits, public testing::WithParamInterface<RoundTrip> {};

TEST_P(MarksAfterARoundTrip, AreThoseOfTheLookThatCame) {
  const RoundTrip& trip = GetParam();
  OpenOnClothes();
  StepUntil([] { return WearableGood() >= 0 && WornTop() >= 0; }, "the tops");
  const int before = PartAt(WornTop());
  const int tapped = WearableGood();
  HoldPart(PartAt(tapped));
  TapGood(tapped);
  Step(2);
  if (trip.byMode) {
    Tap("Row/Face");
    Wait(1);
    Tap("Row/DIY");
  } else {
    TapClothesTab(1);
    TapClothesTab(0);
  }
  Wait(1);
  if (trip.tapsStaleMark) {
    TapGood(WornTop());
    Step(2);
  }
  faults.Restore();
  AwaitSettled();

  EXPECT_THAT(CellFaults(), IsEmpty());
  if (trip.tapsStaleMark) {
    EXPECT_TRUE(Wears(before)) << "the good tapped goes on the look that has come";
    EXPECT_EQ(History(), "index 2 of 2");
    return;
  }
  EXPECT_TRUE(Wears(PartAt(tapped)));
  // The mark that was stale is right again: a tap on the top worn before puts it back on.
  const auto& goods = ShownTab()->ShownGoods();
  const auto found = std::ranges::find_if(goods, [&](const auto& good) { return good->parts == std::vector{before}; });
  ASSERT_NE(found, goods.end());
  TapGood(static_cast<int>(found - goods.begin()));
  AwaitSettled();
  EXPECT_TRUE(Wears(before));
  EXPECT_EQ(History(), "index 2 of 2");
  EXPECT_THAT(CellFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, MarksAfterARoundTrip,
                         testing::Values(RoundTrip{"Mode", true, false}, RoundTrip{"Tab", false, false},
                                         RoundTrip{"ModeThenTheStaleMark", true, true},
                                         RoundTrip{"TabThenTheStaleMark", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// 3. A whole look (undo, a reset, "恢复上一次的形象", an outfit that the host has worn) replaces a tapped good that is
// still loading: the tap leaves no step, and the whole look's history holds.

enum class WholeLook { Undo, Defaults, Origin, HostsOutfit };

const char* NameOf(WholeLook look) {
  constexpr const char* NAMES[] = {"Undo", "Defaults", "Origin", "HostsOutfit"};
  return NAMES[static_cast<int>(look)];
}

class WholeLookWhileATapLoads : public LoadingEdits, public testing::WithParamInterface<WholeLook> {
protected:
  void Take(WholeLook look) {
    switch (look) {
      case WholeLook::Undo: return Tap("Undo");
      case WholeLook::Defaults: Tap("Reset"); return Choose(1);
      case WholeLook::Origin: Tap("Reset"); return Choose(0);
      case WholeLook::HostsOutfit:
        EXPECT_EQ(Call("AvatarBridge.GotoSelectedDress", {1, Format(R"({{"goodId":{0},"tabType":2}})", OUTFIT)}),
                  "True");
        return;
    }
  }
  static Ref<GRoleOfficialOutfitsViewController> Official() {
    return Scenes::FindComponent<GRoleOfficialOutfitsViewController>();
  }
};

TEST_P(WholeLookWhileATapLoads, ReplacesTheTap) {
  OpenOnClothes();
  const std::vector<int> origin = Worn();
  EditClothes();
  const std::vector<int> edited = Worn();
  ASSERT_EQ(History(), "index 1 of 1");
  // A part that no look so far has loaded, so that its bundle can be held.
  std::vector<int> avoided = edited;
  std::ranges::copy(origin, std::back_inserter(avoided));
  std::ranges::copy(GRole::s_defaultIdList.at(Gender::Male), std::back_inserter(avoided));
  std::ranges::copy(OUTFIT_PARTS, std::back_inserter(avoided));
  const int loading = TopOutside(avoided);
  ASSERT_GE(loading, 0);
  const int part = PartAt(loading);
  HoldPart(part);
  TapGood(loading);
  Step(2);
  Take(GetParam());
  Step(2);
  faults.Restore();
  AwaitSettled();

  EXPECT_FALSE(Wears(part)) << "the tap was replaced";
  switch (GetParam()) {
    case WholeLook::Undo:
      EXPECT_EQ(History(), "index 0 of 1");
      EXPECT_THAT(Worn(), UnorderedElementsAreArray(origin));
      Tap("Redo");
      AwaitSettled();
      EXPECT_THAT(Worn(), UnorderedElementsAreArray(edited)) << "the redo is kept";
      break;
    case WholeLook::Defaults:
      EXPECT_EQ(History(), "index 2 of 2");
      EXPECT_THAT(Worn(), UnorderedElementsAreArray(GRole::s_defaultIdList.at(Gender::Male)));
      break;
    case WholeLook::Origin:
      EXPECT_EQ(History(), "index 2 of 2");
      EXPECT_THAT(Worn(), UnorderedElementsAreArray(origin));
      EXPECT_FALSE(ShownRole()->GetIsChanged());
      EXPECT_FLOAT_EQ(SaveAlpha(), 0.3f) << "Save stays dimmed";
      break;
    case WholeLook::HostsOutfit:
      EXPECT_EQ(History(), "index 1 of 1");
      for (const int outfitPart : OUTFIT_PARTS) EXPECT_TRUE(Wears(outfitPart)) << outfitPart;
      StepUntil([] { return !Official()->SelectedIndexes().empty(); }, "the selection");
      Step(3);
      ASSERT_EQ(Official()->SelectedIndexes().size(), 1u);
      EXPECT_EQ(Official()->Models()[Official()->SelectedIndexes()[0]]->goodId, OUTFIT);
      return;  // An outfit is no step of the history.
  }
  EXPECT_THAT(Ids(Mall()->m_stepVC->GetCurrentAvatarModel()), UnorderedElementsAreArray(Worn()));
}

INSTANTIATE_TEST_SUITE_P(, WholeLookWhileATapLoads,
                         testing::Values(WholeLook::Undo, WholeLook::Defaults, WholeLook::Origin,
                                         WholeLook::HostsOutfit),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

// A sex switch replaces the tap too: the other avatar's history starts without it.
TEST_F(LoadingEdits, ASexSwitchWhileATapLoadsLeavesTheTapOutOfTheOtherHistory) {
  OpenOnClothes();
  const int tapped = TopOutside(Worn());
  ASSERT_GE(tapped, 0);
  HoldPart(PartAt(tapped));
  TapGood(tapped);
  Step(2);
  Tap("Sex");
  faults.Restore();
  AwaitSettled();
  ASSERT_EQ(ShownRole()->GetGender(), Gender::Female);
  EXPECT_EQ(History(), "index 0 of 0");
  EXPECT_THAT(Ids(Mall()->m_stepVC->GetOriginModel()), UnorderedElementsAreArray(Worn()));
  EXPECT_THAT(CellFaults(), IsEmpty());
}

// An outfit that the host has worn while the other sex's saved look loads replaces that load, and its history starts
// at the outfit.
TEST_F(LoadingEdits, AnOutfitWornWhileTheOtherSexLoadsIsWhereItsHistoryStarts) {
  Start();
  servers.loggedInUser = 20002;  // Female: the male avatar is the other one.
  naxel::kivo::useravatar::GetAvatarByGenderReq request;
  request.set_gender(static_cast<int>(Gender::Male));
  naxel::kivo::useravatar::GetAvatarRsp saved;
  saved.ParseFromString(
      servers.gateway.Answer({.name = "Gateway.AvatarSvc_GetAvatarByGender", .body = request.SerializeAsString()})
          .body);
  ASSERT_GT(saved.avatar().dresses_size(), 0);
  for (const auto& dress : saved.avatar().dresses()) HoldPart(static_cast<int>(dress.part_id()));
  OpenOnClothes();
  Tap("Sex");
  ASSERT_EQ(ShownRole()->GetGender(), Gender::Male);
  ASSERT_FALSE(ShownRole()->isReady());
  EXPECT_EQ(Call("AvatarBridge.GotoSelectedDress", {1, Format(R"({{"goodId":{0},"tabType":2}})", OUTFIT)}), "True");
  StepUntil([] { return std::ranges::all_of(OUTFIT_PARTS, [](int part) { return Wears(part); }); }, "the outfit");
  faults.Restore();
  AwaitSettled();

  EXPECT_EQ(Mall()->m_stepVC->GetOriginModel().gender, Gender::Male);
  EXPECT_THAT(Ids(Mall()->m_stepVC->GetOriginModel()), UnorderedElementsAreArray(Worn()));
  EXPECT_EQ(History(), "index 0 of 0");
}

// The other order: a tap while a whole look loads waits for it, and goes on the look that it brought.
TEST_F(LoadingEdits, ATapWhileTheDefaultsLoadGoesOnThem) {
  OpenOnClothes();
  const std::vector<int>& defaults = GRole::s_defaultIdList.at(Gender::Male);
  const int defaultTop = defaults[1];
  ASSERT_FALSE(Wears(defaultTop));
  HoldPart(defaultTop);
  Tap("Reset");
  Choose(1);
  std::vector<int> avoided = Worn();
  avoided.push_back(defaultTop);
  const int tapped = TopOutside(avoided);
  ASSERT_GE(tapped, 0);
  const int part = PartAt(tapped);
  TapGood(tapped);
  Step(2);
  faults.Restore();
  AwaitSettled();

  EXPECT_EQ(History(), "index 2 of 2");
  EXPECT_TRUE(Wears(part));
  for (const int id : defaults) {
    if (id != defaultTop) EXPECT_TRUE(Wears(id)) << id;
  }
  EXPECT_THAT(Ids(Mall()->m_stepVC->GetAvatarModel(1)), UnorderedElementsAreArray(defaults));
  EXPECT_THAT(CellFaults(), IsEmpty());
}

// 5. An undo or a reset takes an official outfit's mark off with the outfit, and a tap on it then wears it again.

class OutfitAfterAWholeLook : public WholeLookWhileATapLoads {
protected:
  static int OutfitIndex() {
    const auto& models = Official()->Models();
    const auto found = std::ranges::find_if(models, [](const auto& model) { return model->goodId == OUTFIT; });
    return found == models.end() ? -1 : static_cast<int>(found - models.begin());
  }
  static Ref<GRoleOfficialGridViewCell> OutfitCell() {
    const Ref<Element> cell = Official()->m_UIGridView->GetCellByIndex(OutfitIndex());
    return cell ? cell->GetNode().GetComponent<GRoleOfficialGridViewCell>() : nullptr;
  }
  static bool WearsOutfit() {
    return std::ranges::all_of(OUTFIT_PARTS, [](int part) { return Wears(part); });
  }
};

TEST_P(OutfitAfterAWholeLook, IsUnmarkedAndATapWearsItAgain) {
  OpenOnClothes();
  EditClothes();
  Take(WholeLook::HostsOutfit);
  StepUntil([] { return OutfitCell() && WearsOutfit(); }, "the outfit");
  AwaitSettled();
  ASSERT_TRUE(OutfitCell()->selectedBg->IsActive());

  Take(GetParam());
  AwaitSettled();
  EXPECT_FALSE(WearsOutfit());
  EXPECT_THAT(Official()->SelectedIndexes(), IsEmpty());
  EXPECT_FALSE(OutfitCell()->selectedBg->IsActive());

  const Rect box = OutfitCell()->GetNode().GetComponent<Element>()->ScreenRect();
  Tap(Standin::Point{box.x + box.width / 2, static_cast<float>(Screen::Current().Height()) - box.y - box.height / 2});
  Step(2);
  AwaitSettled();
  EXPECT_TRUE(WearsOutfit());
  EXPECT_TRUE(OutfitCell()->selectedBg->IsActive());
}

INSTANTIATE_TEST_SUITE_P(, OutfitAfterAWholeLook, testing::Values(WholeLook::Undo, WholeLook::Defaults),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

// 4. A page whose icons were still loading when its mode was left gets them when it is shown again.

struct IconsLeft {
  const char* name;
  const char* stored;
  const char* atlas;
  const char* away;
  const char* back;
  /// The built-in configuration, which adds the developer's tab.
  int reuse = 0;
};

class IconsOfAPageLeft : public LoadingEdits, public testing::WithParamInterface<IconsLeft> {};

TEST_P(IconsOfAPageLeft, ComeWhenItIsShownAgain) {
  const IconsLeft& row = GetParam();
  Start();
  GConfigManager::Instance().IsReuse = row.reuse;
  faults.Hold(row.atlas);
  Preferences::SetString(RoleMallScene::TAB_INDEX_STORAGE_KEY, row.stored);
  OpenMall();
  Tap(row.away);
  Wait(1);
  faults.Restore();
  Wait(1);
  Tap(row.back);
  Wait(1);

  const Ref<Node> page = Scenes::FindNode(row.name);
  ASSERT_TRUE(page);
  int cells = 0;
  const auto iconless = [&] {
    int count = 0;
    cells = 0;
    for (const auto& cell : page->FindComponents<GRoleBaseGridViewCell>()) {
      if (!cell->GetNode().IsActive() || !cell->Good() || cell->Good()->isPlaceholder) continue;
      ++cells;
      count += cell->iconImage->GetSprite() == cell->m_bgSprite;
    }
    return count;
  };
  const int shown = iconless();
  EXPECT_GT(cells, 0);
  if (row.reuse == 0) {
    EXPECT_EQ(shown, 0) << "of " << cells << " cells";
    return;
  }
  // Some of the developer's parts have no icon in any atlas: it shows as many as when its tab is chosen again.
  Mall()->m_DIYVC->SetTabIndex(5);
  Wait(1);
  EXPECT_EQ(shown, iconless()) << "of " << cells << " cells";
}

INSTANTIATE_TEST_SUITE_P(, IconsOfAPageLeft,
                         testing::Values(IconsLeft{"Top", "1:0", "*/mallicon5", "Row/Face", "Row/DIY"},
                                         IconsLeft{"FacePage", "2:0", "*/mallicon17", "Row/DIY", "Row/Face"},
                                         IconsLeft{"Test", "1:5", "*/mallicon*", "Row/Face", "Row/DIY", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Kivo
