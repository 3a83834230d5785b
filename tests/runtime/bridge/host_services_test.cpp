#include "engine/core/thread.h"
#include "runtime/bridge/account.h"
#include "runtime/bridge/app_setting.h"
#include "runtime/bridge/native_ui.h"
#include "runtime/bridge/network.h"
#include "runtime/bridge/orbel.h"
#include "runtime/bridge/print_dot_manager.h"
#include "runtime/bridge/qr_code.h"
#include "runtime/dispatch/native_handler.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using Standin::JavaJson;
using testing::ElementsAre;
using testing::Pair;

class HostServices : public Standin::HostTest {
protected:
  // Puts a call's name and its arguments into one line, so that a single comparison covers order,
  // names and values.
  std::vector<std::string> Transcript(const std::string& pattern) {
    std::vector<std::string> lines;
    for (const Standin::HostCall& call : Calls(pattern)) lines.push_back(call.name + call.ArgumentText());
    return lines;
  }
};

TEST_F(HostServices, StateComesFromTheHostAtStartUp) {
  modules.Define("AppSetting.getSettings", [] { return JavaJson(R"({"isPowerSaving":true})"); });
  // Until Start() the getters give built-in values, such as the uin "1000", and the host's module
  // is already defined but not yet read.
  EXPECT_FALSE(AppSetting::IsPowerSavingVersion());
  EXPECT_EQ(Account::CurrentUin(), "1000");
  EXPECT_EQ(Network::ActiveType(), Network::Type::None);

  Start();
  EXPECT_TRUE(AppSetting::IsDebugVersion());
  EXPECT_FALSE(AppSetting::IsPublicVersion());
  EXPECT_TRUE(AppSetting::IsPowerSavingVersion());
  EXPECT_EQ(Account::CurrentUin(), "10001");
  EXPECT_EQ(Network::ActiveType(), Network::Type::Wifi);
}

// The same settings as a plain string instead of a JSON object must be parsed just the same.
TEST_F(HostServices, ARecordMayComeAsItsJsonText) {
  modules.Define("AppSetting.getSettings", [] { return std::string(R"({"isPowerSaving":true})"); });
  Start();
  EXPECT_TRUE(AppSetting::IsPowerSavingVersion());
}

TEST_F(HostServices, StartUpSurvivesAHostWithoutThoseModules) {
  for (const char* module : {"AppSetting", "Account", "Network"}) modules.Remove(module);
  EXPECT_TRUE(AppSetting::IsDebugVersion());

  // A missing module does not leave the earlier values standing: debug turns from true to false,
  // and the uin becomes empty, not "1000".
  Start();
  EXPECT_FALSE(AppSetting::IsDebugVersion());
  EXPECT_EQ(Account::CurrentUin(), "");
  EXPECT_EQ(Network::ActiveType(), Network::Type::None);
}

TEST_F(HostServices, EveryChangeThatTheHostReportsIsStoredThenAnnounced) {
  Start();
  std::vector<std::string> heard;
  // Notes the announced value next to the stored one. If a listener ran before the store, the
  // first entry would read "20002=10001".
  Account::OnChange.Add([&](const std::string& uin) { heard.push_back(uin + "=" + Account::CurrentUin()); });
  Network::OnChange.Add([&](Network::Type type) { heard.push_back(Format("{0}={1}", type, Network::ActiveType())); });
  // Listeners and the uin are also used from another thread. The size check holds whenever it
  // runs, as both "10001" and "20002" have five characters.
  RunInBackground([] {
    Account::OnChange.Remove(Account::OnChange.Add([](const std::string&) {}));
    EXPECT_EQ(Account::CurrentUin().size(), 5);
  });

  EXPECT_TRUE(Invoke("Account.OnChanged", {"20002"}));
  // A repeated value is not filtered out: it is announced and logged again.
  EXPECT_TRUE(Invoke("Account.OnChanged", {"20002"}));
  EXPECT_TRUE(Invoke("Network.OnChanged", {1}));
  // A number without a named type is kept and shown as 7, not rejected or mapped to None.
  EXPECT_TRUE(Invoke("Network.OnChanged", {7}));
  EXPECT_THAT(heard, ElementsAre("20002=20002", "20002=20002", "Mobile=Mobile", "7=7"));
  EXPECT_EQ(Logged("update uin:20002").size(), 2);
}

TEST_F(HostServices, DialogsAndNavigation) {
  Start();
  std::vector<int> choices;
  const auto choose = [&](int choice) { choices.push_back(choice); };
  NativeUI::ShowToast("已保存");
  NativeUI::ShowDialog({"T", "C", "L", "R"}, choose);
  NativeUI::ShowActionSheet({{"Keep", false}, {"Delete", true}}, choose);
  NativeUI::Back();
  NativeUI::GotoAppStore();
  NativeUI::GotoVelmorScene("Mall", "{}");
  NativeUI::OpenJumpURL("app://page");

  // Records travel as JSON text inside one string argument, which is why their quotes appear
  // escaped.
  EXPECT_THAT(
      Transcript("CommonUI.*"),
      ElementsAre(
          R"(CommonUI.showToast["已保存"])",
          R"(CommonUI.showDialog["{\"title\":\"T\",\"content\":\"C\",\"leftButton\":\"L\",\"rightButton\":\"R\"}"])",
          R"(CommonUI.showActionSheet["[{\"content\":\"Keep\",\"isRed\":false},{\"content\":\"Delete\",\"isRed\":true}]"])",
          "CommonUI.back[]", "CommonUI.gotoAppStore[]", R"(CommonUI.gotoVelmorScene["Mall","{}"])",
          R"(CommonUI.openJumpURL["app://page"])"));

  // Both callbacks append to one list, so the order of these answers is the order expected in it.
  AwaitCall("CommonUI.showDialog").answer(2);
  AwaitCall("CommonUI.showActionSheet").answer(0);
  Step();
  EXPECT_THAT(choices, ElementsAre(NativeUI::DIALOG_RESULT_RIGHT, 0));
}

TEST_F(HostServices, ScansAndLinks) {
  Start();
  std::vector<std::string> texts;
  const auto keep = [&](std::string text) { texts.push_back(std::move(text)); };
  QRCode::Scan("^kivo", keep);
  QRCode::Scan(QRCode::BizType::OOTD, keep);
  // The keys must stay in the order given, z before a, as the expected call shows.
  QRCode::RequestShortLink(QRCode::BizType::AddFriend, {{"z", "1"}, {"a", "2"}}, keep);
  QRCode::RequestLongLink("YWJj", keep);
  QRCode::Generate("hello", QRCode::ErrorLevel::H);

  EXPECT_THAT(Transcript("QRCode.*"),
              ElementsAre(R"(QRCode.scan["^kivo"])", R"(QRCode.bizScan["[1]"])",
                          R"(QRCode.requestShortLink["{\"z\":\"1\",\"a\":\"2\"}"])",
                          R"(QRCode.requestLongLink["YWJj"])", R"(QRCode.generate["hello",3])"));
  // The later scan is answered first, which shows that each answer finds its own callback. The
  // null answer reaches its callback as an empty text.
  AwaitCall("QRCode.bizScan").answer("scanned");
  AwaitCall("QRCode.scan").answer(nullptr);
  Step();
  EXPECT_THAT(texts, ElementsAre(testing::HasSubstr("/s/"), testing::EndsWith("?abc"), "scanned", ""));
}

TEST_F(HostServices, AMatrixMayHoldItsBytesAsNumbersOrBase64) {
  Start();
  const auto dataOf = [&](const std::string& json) -> std::optional<std::string> {
    modules.Define("QRCode.generate", [json](std::string, int) { return JavaJson(R"({"data":)" + json + "}"); });
    const std::optional<QRCode::Matrix> matrix = QRCode::Generate("text", QRCode::ErrorLevel::M);
    // Keeps a matrix with empty data apart from no matrix at all: null data gives the first, bytes
    // that cannot be read the second.
    return matrix ? std::optional(matrix->data.data) : std::nullopt;
  };
  // Signed and unsigned spellings of a byte are both taken, so -1 and 255 each become FF, while
  // 256 fits neither.
  EXPECT_EQ(dataOf("[1,-1,255]"), "\x01\xff\xff");
  EXPECT_EQ(dataOf(R"("Af//")"), "\x01\xff\xff");
  EXPECT_EQ(dataOf("null"), "");
  // Bytes that are none are the host's failure, and read as no matrix.
  EXPECT_EQ(dataOf("[256]"), std::nullopt);
  EXPECT_EQ(dataOf(R"("?")"), std::nullopt);
  // One line for each of the two unreadable inputs; null data is not counted as a failure.
  EXPECT_THAT(Logged("QRCode.generate failed, and its default is taken"), testing::SizeIs(2));
}

TEST_F(HostServices, AnalyticsEventsLeaveInOrderOnTheWorker) {
  Start();
  // The check runs inside the host's function, so it sees the thread that makes the call, not the
  // one that reported the event.
  modules.Define("Report.reportEvent",
                 [](std::string, std::string) { EXPECT_EQ(ThisThreadId(), NativeHandler::ThreadId()); });
  Orbel::ReportEvent("pgin", {{"page_id", "mall"}, {"element_id", "1"}});
  // Reported from another thread, yet it must leave through the same worker and after the first
  // event.
  RunInBackground([] { Orbel::ReportEvent("pgout", {}); });

  EXPECT_THAT(ArgumentsOf("Report.reportEvent"),
              ElementsAre(R"(["pgin","{\"page_id\":\"mall\",\"element_id\":\"1\"}"])", R"(["pgout","{}"])"));
}

// The enumerator names are part of the test, since GetDotName returns them as text.
enum class Dot { scene = 100, first_avatar = 1200 };

// The using declarations make these members of the base public, so the test can read and set them
// directly.
struct Timings : PrintDotManager<Dot> {
  using PrintDotManager::m_dotTimeDic;
  using PrintDotManager::m_isBadData;
  using PrintDotManager::m_isSend;
};

TEST_F(HostServices, ATimingPointRunsFromItsFirstStartToItsFirstEnd) {
  Start();
  Timings timings;
  const auto printAt = [&](int64_t milliseconds, Dot dot, bool isEnd) {
    WallClock::Set(milliseconds);
    timings.PrintDot(dot, isEnd);
  };
  // An end without a start is ignored. The scene then counts from its first start at 10 to its
  // first end at 510, which gives 500; the start at 20 and the end at 900 change nothing.
  printAt(0, Dot::scene, true);
  printAt(10, Dot::scene, false);
  printAt(20, Dot::scene, false);
  printAt(30, Dot::first_avatar, false);
  // The clock has gone back from 30 to 25, and the negative span is stored as 0.
  printAt(25, Dot::first_avatar, true);
  printAt(510, Dot::scene, true);
  printAt(900, Dot::scene, true);
  // Once this is set, a new point leaves no entry, though it has both a start and an end.
  timings.m_isSend = true;
  printAt(900, Dot{5}, false);
  printAt(950, Dot{5}, true);

  // Entries stand in the order in which they ended, not by value: first_avatar ended at 25, before
  // the scene at 510.
  EXPECT_THAT(timings.m_dotTimeDic, ElementsAre(Pair(Dot::first_avatar, "0"), Pair(Dot::scene, "500")));
  EXPECT_EQ(timings.GetDotName(Dot::first_avatar), "first_avatar");
  EXPECT_EQ(timings.GetDotName(Dot{5}), "没找到dot变量");

  timings.SetIsBadData(true);
  // The bad mark cannot be taken back: the call with false is logged, but the flag stays true.
  timings.SetIsBadData(false);
  EXPECT_TRUE(timings.m_isBadData);
  EXPECT_EQ(Logged("SetIsBadData m_isBadData:False").size(), 1);
}

}  // namespace
}  // namespace Kivo
