/*
 * Checks the parts of the room that need no host. Nickname cutting, day text, image addresses and
 * the square crop are static functions, called with plain values. The loading bar and the quality
 * defaults depend on time, so those tests own a World or set the wall clock, and the bar moves
 * when a frame is run, not when its target is set. The quality level lives in one shared manager,
 * so a test sets it before reading the defaults that follow from it.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/json.h"
#include "engine/ui/build.h"
#include "runtime/quality/global_quality_manager.h"
#include "scenes/room/room_loading_scene.h"
#include "scenes/room/room_quality_settings.h"
#include "scenes/room/room_scene_album.h"
#include "scenes/room/room_scene_calendar.h"
#include "scenes/room/room_scene_ui.h"

namespace Kivo {
namespace {

// A name has ten places: a Latin letter takes one, a Chinese character or an emoji two.
// "abcdefghi小" comes to 9 + 2 = 11, so the wide character goes as a whole and nine letters stay. A
// letter with a combining accent takes two here, so six of them are cut to five, and no accent is
// parted from its letter. Exactly ten places get no dots.
TEST(RoomNicknames, AreCutToTenNarrowCharactersOrFiveWideOnes) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"abcdefghij", "abcdefghij"},
      {"abcdefghijkl", "abcdefghij..."},
      {"小熊软糖呀", "小熊软糖呀"},
      {"小熊软糖呀呀", "小熊软糖呀..."},
      {"abcdefghi小", "abcdefghi..."},
      {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301", "e\u0301e\u0301e\u0301e\u0301e\u0301..."},
      {"👍👍👍👍👍", "👍👍👍👍👍"},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(RoomSceneUI::CutNickName(name), shown) << name;
}

// Years drop their fraction: 10000 days are about 27.4 years and show as 27. Zero and negative
// counts pass through as days.
TEST(RoomCalendar, CountsDaysAndFromTenThousandOnYears) {
  EXPECT_EQ(RoomSceneCalendar::DayText(9999), "<size=+6>9999</size> 天");
  EXPECT_EQ(RoomSceneCalendar::DayText(10000), "<size=+6>27</size> 年");
  EXPECT_EQ(RoomSceneCalendar::DayText(0), "<size=+6>0</size> 天");
  EXPECT_EQ(RoomSceneCalendar::DayText(-3), "<size=+6>-3</size> 天");
}

// The crop goes in front of a query that the address already has, so "x=1" ends up behind it. A
// leading slash marks a local path, whose space and # must be escaped: a bare # would begin a
// fragment and cut the file name short.
TEST(RoomAlbum, AsksTheImageServiceForACropAndReadsPathsAsFiles) {
  EXPECT_EQ(RoomSceneAlbum::DownloadUrl("https://a.b/a.jpg"),
            "https://a.b/a.jpg?pictmorph2/crop/200x200/gravity/center/");
  EXPECT_EQ(RoomSceneAlbum::DownloadUrl("https://a.b/a.jpg?x=1"),
            "https://a.b/a.jpg?pictmorph2/crop/200x200/gravity/center/x=1");
  EXPECT_EQ(RoomSceneAlbum::DownloadUrl("/sdcard/a.jpg"), "file:///sdcard/a.jpg");
  EXPECT_EQ(RoomSceneAlbum::DownloadUrl("/sdcard/my photo#1.jpg"), "file:///sdcard/my%20photo%231.jpg");
}

TEST(RoomAlbum, CutsTheCentredSquare) {
  Image wide{300, 200, std::vector<uint8_t>(size_t{4} * 300 * 200)};
  // Marks the red of the top row alone: 200 in columns 50 to 249, 0 outside. The square starts at
  // (300 - 200) / 2 = 50, so a cut one column off would bring a 0 in at one end.
  for (int x = 0; x < 300; ++x) wide.pixels[4 * x] = static_cast<uint8_t>(x < 50 || x >= 250 ? 0 : 200);
  const Image square = RoomSceneAlbum::CenterSquare(wide);
  EXPECT_EQ(square.width, 200);
  EXPECT_EQ(square.height, 200);
  EXPECT_EQ(square.pixels[0], 200) << "from x = 50";
  EXPECT_EQ(square.pixels[4 * 199], 200) << "to x = 249";

  // Both pixels of a row carry the row's number in red, so the first byte of the cut tells which
  // row it began at.
  const Image tall{2, 5, std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0,
                                              2, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0}};
  const Image cut = RoomSceneAlbum::CenterSquare(tall);
  EXPECT_EQ(cut.width, 2);
  EXPECT_EQ(cut.pixels[0], 1) << "from row (5 - 2) / 2 = 1";
}

TEST(RoomLoadingBar, EasesTowardsTheDownloadAndEndsAtOnceFromNinetyPercent) {
  World world;
  const Ref<Node> screen = Node::Create("Screen");
  // Inactive while it is put together, so that the bar and both labels are assigned before the
  // component first becomes active.
  screen->SetActive(false);
  const auto canvas = Ui::AddCanvas(screen, "Canvas");
  const auto loading = Ui::Attach<RoomLoadingUI>(canvas);
  loading->scrollbar = Ui::AddProgressBar(canvas, "Bar", Ui::Sized(400, 20), Color::White(), Color::Black());
  loading->progressText = Ui::AddLabel(canvas, "Percentage", Ui::Sized(100, 40), "");
  loading->content = Ui::AddLabel(canvas, "Tip", Ui::Sized(600, 40), "");
  screen->SetActive(true);
  loading->StartLoadScene(1002);
  loading->SetProgress(0.5f);
  world.Frame(0.25f);
  const float first = loading->scrollbar->Size();
  EXPECT_NEAR(first, 0.125f, 1e-4) << "a quarter of the way, at a frame of a quarter second";
  // Four seconds in steps of a tenth. Easing alone would still be about 0.375 * 0.9^40 = 0.006
  // short, so the exact 0.5 shows that the bar snaps to its target once it is near.
  for (int frame = 0; frame < 40; ++frame) world.Frame(0.1f);
  EXPECT_EQ(loading->scrollbar->Size(), 0.5f) << "settled on it exactly";
  EXPECT_EQ(loading->progressText->Text(), "50%");
  // Easing would move the bar by less than 0.005 in a frame of a hundredth of a second; from 0.9
  // on it jumps to the end instead.
  loading->SetProgress(0.95f);
  world.Frame(0.01f);
  EXPECT_EQ(loading->scrollbar->Size(), 1);
  EXPECT_EQ(loading->progressText->Text(), "100%");
}

class RoomQuality : public testing::Test {
protected:
  void AtLevel(GlobalQualityLevel level) { GlobalQualityManager::GetInstance().SetQualityLevel(level); }

  World world;
};

TEST_F(RoomQuality, DefaultsFollowTheLevelAndForTheMiddleOneTheHour) {
  AtLevel(GlobalQualityLevel::Low);
  const RoomQualitySettings low = RoomQualitySettings::CreateDefaultSetting();
  // Compares the whole text, which also fixes the order of the fields and the separator after the
  // last one.
  EXPECT_EQ(low.ToString(),
            "EnableHDR: False; EnableMSAA: False; MSAAQuality: Disabled; EnableOcclusionCulling: False; "
            "EnableShadow: False; EnableFX: False; EnableEnvironment: True; EnablePostProcessing: True; "
            "EnablePBloom: False; EnablePVignette: False; EnablePColorAdjustments: False; ShowGrass: False; ");

  AtLevel(GlobalQualityLevel::High);
  const RoomQualitySettings high = RoomQualitySettings::CreateDefaultSetting();
  EXPECT_TRUE(high.EnableHDR && high.EnableMSAA && high.EnableShadow && high.EnablePBloom && high.EnablePVignette);
  EXPECT_EQ(high.MSAAQuality, MsaaQuality::_2x);
  EXPECT_FALSE(high.EnablePColorAdjustments || high.EnableOcclusionCulling);

  AtLevel(GlobalQualityLevel::Mid);
  // 18:00 itself still counts as day and 18:01 as night, while 5:59 belongs to the night before.
  for (const auto& [hour, minute, second, night] : {std::tuple(12, 0, 0, false), std::tuple(18, 0, 0, false),
                                                    std::tuple(18, 1, 0, true), std::tuple(5, 59, 0, true)}) {
    constexpr int64_t JUNE_1_2026 = 1780272000000;  // Midnight in UTC, the clock's zone here.
    // The clock takes milliseconds: 18:01 is (18 * 60 + 1) * 60 = 64860 seconds, so 64860000 is
    // added to midnight.
    WallClock::Set(JUNE_1_2026 + ((hour * 60 + minute) * 60 + second) * int64_t{1000});
    const RoomQualitySettings middle = RoomQualitySettings::CreateDefaultSetting();
    EXPECT_EQ(middle.EnableHDR, night) << hour << ":" << minute;
    EXPECT_EQ(middle.EnablePBloom, night) << hour << ":" << minute;
    EXPECT_FALSE(middle.EnableShadow);
    EXPECT_TRUE(middle.EnableFX && middle.ShowGrass);
  }
}

TEST_F(RoomQuality, ReadsTheHostsJsonAndKnowsWhichSampleCountsThereAre) {
  RoomQualitySettings sent;
  ReadJson(Json::Parse(R"({"MSAAQuality": 4, "ShowGrass": false})"), sent);
  EXPECT_EQ(sent.MSAAQuality, MsaaQuality::_4x);
  EXPECT_FALSE(sent.ShowGrass);
  EXPECT_TRUE(sent.HasKnownSampleCount());
  // Reading takes over a number that is no sample count without complaint, so whoever applies the
  // settings has to ask HasKnownSampleCount first.
  ReadJson(Json::Parse(R"({"MSAAQuality": 3})"), sent);
  EXPECT_FALSE(sent.HasKnownSampleCount());
}

}  // namespace
}  // namespace Kivo
