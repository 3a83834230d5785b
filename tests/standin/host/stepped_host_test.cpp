/*
 * Drives the module one frame at a time and checks what the host around it does: sound, gyroscope,
 * downloads, commands, host methods, configuration and reported errors. Faults are set to hold,
 * fail or throw by name, and the tests step on to see when an answer arrives. Most expectations
 * are therefore about the exact step in which something happens. The last group opens a scene
 * built from code and works it with taps, drags, typing and pinches, whose places are given in
 * pixels of the view.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/device.h"
#include "engine/core/format.h"
#include "engine/core/scene.h"
#include "engine/core/thread.h"
#include "engine/core/time.h"
#include "engine/input/collider.h"
#include "engine/input/gyroscope.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/io/web_request.h"
#include "engine/ui/build.h"
#include "runtime/bridge/native_ui.h"
#include "runtime/bridge/qr_code.h"
#include "runtime/config/united_config.h"
#include "tests/support/host_test.h"

namespace Standin {
namespace {

using Kivo::NativeUI;
using Kivo::QRCode;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char QUALITY_QUERY[] = "Gateway.UserSetting_QueryDeviceImageQuality";

using SteppedHosts = HostTest;

TEST_F(SteppedHosts, KeepWhatTheModuleSoundsAndFeedTheGyroscope) {
  Start();
  EXPECT_EQ(Listen(0.5f), 0);
  const Ref<AudioSource> source = Node::Create("hum")->AddComponent<AudioSource>();
  // One second of a constant 0.5, so the level heard is the same at whatever moment it is taken.
  // The half second of listening ends before the clip does.
  source->clip = std::make_shared<AudioClip>(1, 48000, std::vector<float>(48000, 0.5f));
  source->Play();
  EXPECT_NEAR(Listen(0.5f), 0.5f, 1e-3f);
  // Every frame is heard for as long as it lasted.
  EXPECT_NEAR(heard->Seconds(), Time::UnscaledNow(), 0.01);

  std::vector<float> rates;
  // Notes the rate that the module sees in each step, so the list also shows how many steps a tilt
  // takes.
  onStep = [&] { rates.push_back(Gyroscope::RotationRateUnbiased().y); };
  Tilt({0, 1, 0}, 0.1f);
  EXPECT_THAT(rates, testing::Each(0)) << "the gyroscope is off";
  rates.clear();
  Gyroscope::SetEnabled(true);
  Tilt({0, 1, 0}, 0.1f);
  // Three steps at the given rate and one back at 0, so the device does not seem to go on turning
  // after the tilt.
  EXPECT_THAT(rates, ElementsAre(1, 1, 1, 0));
  // The hook belongs to the fixture and outlives `rates`, which it holds by reference.
  onStep = nullptr;
}

TEST_F(SteppedHosts, ADownloadTakesOneFrameUnlessItIsHeld) {
  Start();
  // Must come before the requests, so that neither of them is answered first.
  faults.Hold("/slow*");
  const auto abandoned = WebRequest::Get(servers.cdn.Publish("/slow1", "never"));
  const auto slow = WebRequest::Get(servers.cdn.Publish("/slow2", "late"));
  Wait(5);
  // An aborted transfer must stop being excused, or the clock would run ahead of the next download.
  abandoned->Abort();
  // Repeated, because a clock that runs ahead of a transfer would not show every time. Each body
  // is large enough not to arrive in one small piece.
  for (int round = 0; round < 20; ++round) {
    const auto quick = WebRequest::Get(servers.cdn.Publish("/quick", std::string(200'000, 'q')));
    Step();
    ASSERT_TRUE(quick->Succeeded()) << round;
  }
  // The held request is still open after twenty others were completed, so holding one does not
  // stop the rest.
  EXPECT_FALSE(slow->IsDone());

  faults.Restore();
  Step();
  EXPECT_EQ(slow->Body(), "late");
}

TEST_F(SteppedHosts, AHeldCommandIsNotedAtOnceAndAnsweredWhenRestored) {
  // The question is sent while the module starts, so the hold has to be in place before that.
  faults.Hold(QUALITY_QUERY);
  Start();
  Wait(1);
  // The command is on record although a second has passed without an answer to it.
  EXPECT_THAT(Commands(QUALITY_QUERY), SizeIs(1));
  EXPECT_THAT(Logged("qualityLevel="), IsEmpty());

  faults.Restore();
  Step();
  EXPECT_THAT(Logged("qualityLevel=High"), SizeIs(1));
}

TEST_F(SteppedHosts, HostMethodsAreAnsweredHeldAndFailed) {
  Start();
  std::vector<std::string> links;
  const auto request = [&] { QRCode::RequestLongLink("YT0x", [&](std::string link) { links.push_back(link); }); };

  // The 1 limits the failure to a single call, so it is used up by the request below. That one is
  // answered with an empty link.
  faults.Fail("QRCode.*", 1);
  request();
  Step();
  faults.Hold("QRCode.*");
  request();
  Wait(1);
  // The empty link is from the failed request. The held one has added nothing.
  EXPECT_THAT(links, ElementsAre(""));
  faults.Restore();
  Step();
  EXPECT_THAT(links, ElementsAre("", "https://kivo.example/open?a=1"));

  // A method that throws is taken, and the module reads it as a host without the module.
  faults.Fail("CommonUI.showToast");
  NativeUI::ShowToast("hello");
  // A call that fails is still recorded with its arguments.
  EXPECT_THAT(ArgumentsOf("CommonUI.*"), ElementsAre(R"(["hello"])"));
  EXPECT_EQ(Logged("CommonUI.showToast failed, and its default is taken").size(), 1u);
  faults.Throw("QRCode.*", 1);
  request();
  Step();
  // All three requests were recorded, the one that threw included, but only the first two led to a
  // link.
  EXPECT_EQ(Calls("QRCode.requestLongLink").size(), 3u);
  EXPECT_EQ(links.size(), 2u) << "one that throws answers nothing";
}

TEST_F(SteppedHosts, TheHostMakesQrCodesAndDescribesPublishedConfiguration) {
  Start();
  const auto code = QRCode::Generate("kivo", QRCode::ErrorLevel::M).value();
  // 21 modules is the width of the smallest QR code.
  EXPECT_EQ(code.width, 21);
  // The data has one byte for each module: seven dark ones and the light one that separates the
  // pattern from the rest. The length is given because the text ends in a zero byte, which would
  // otherwise be taken for its end.
  EXPECT_EQ(code.data.data.substr(0, 8), std::string("\1\1\1\1\1\1\1\0", 8)) << "the top of a finder pattern";

  // The module asks for "sizes" by name alone, and the folder and the extension are added to it.
  servers.cdn.Publish("/config/sizes.json", "[3,4]");
  std::vector<int> sizes;
  Kivo::UnitedConfig::Download<std::vector<int>>("sizes", [&](std::vector<int> value) { sizes = value; }, {});
  StepUntil([&] { return !sizes.empty(); });
  EXPECT_THAT(sizes, ElementsAre(3, 4));
}

TEST_F(SteppedHosts, ThePerformanceSdkHearsJavaAndNativeCalls) {
  Start();
  // The start alone is not enough, as the native call is made for a frame.
  Step();
  EXPECT_EQ(performanceSdk.Calls().Matching("setUserId").at(0).ArgumentText(), R"(["10001"])");
  EXPECT_EQ(performanceSdk.Calls().Matching("zantrelNativePostFrame").at(0).ArgumentText(), "[3]");
}

TEST_F(SteppedHosts, ReportedErrorsCountUnlessTolerated) {
  Start();
  PostToMain([] { throw Error("a loose wire"); });
  Step();
  // Patterns may be given after the error has been reported, and one that does not match leaves it
  // in the list.
  Tolerate("*another*");
  EXPECT_THAT(UntoleratedErrors(), ElementsAre(HasSubstr("a loose wire")));
  Tolerate("*loose wire");
  EXPECT_THAT(UntoleratedErrors(), IsEmpty());
}

TEST_F(SteppedHosts, AnEarlierRunLeavesItsFilesAndNothingElse) {
  EarlierRun([&] {
    Start();
    // Shows that the first run did send the question, without which the empty list below would
    // prove nothing.
    EXPECT_THAT(Commands(QUALITY_QUERY), SizeIs(1));
    Seed("url", servers.cdn.Url("/file"));
  });
  Start();
  // The list starts empty again, and this run does not ask for the quality, as the files of the
  // first are still there.
  EXPECT_THAT(Commands(), IsEmpty());

  // Published only now, under the address that the first run saved. The request succeeds only if
  // the server has the same address in both runs.
  servers.cdn.Publish("/file", "same address");
  const auto request = WebRequest::Get(ReadFile(dataFolder.Path() / "url").value());
  Step();
  EXPECT_EQ(request->Body(), "same address");
}

/// On a screen so wide that the module draws it at a lower resolution.
class Hands : public HostTest {
protected:
  // The size must be set before Start, and the scene registered before it is opened, as opening it
  // calls Build.
  void SetUp() override {
    options.width = 1440;
    options.height = 3200;
    Start();
    Scenes::Register("Form", [this](Scene&) { Build(); });
    OpenScene("Form");
  }

  void Build() {
    using namespace Ui;
    const Ref<Canvas> canvas = AddCanvas(nullptr, "Canvas");
    // Both buttons are called "Go", so that a bare name is ambiguous and only a path tells them
    // apart. The side is captured by value because the handler outlives the loop.
    for (const std::string side : {"Left", "Right"}) {
      const auto corner = AddElement(canvas, side, At(side == "Left" ? TopLeft : TopRight, {20, 20}, {100, 60}));
      AddButton(corner, "Go", Fill(), "", {.fill = {1, 0, 0, 1}})->onClick.Add([side] { NativeUI::ShowToast(side); });
    }
    field = AddTextField(canvas, "Name", TopBand(80, 200, 40), "name");
    list = AddScrollView(canvas, "List", BottomBand(200), Scrolls::Horizontally);
    // Much wider than the view, so that the list has room to scroll.
    list->content->SetWidth(3000);

    Node::Create("Camera")->AddComponent<Camera>()->isMain = true;
    const Ref<Node> figure = Node::Create("Figure");
    figure->SetPosition({0.5f, -1, 5});
    // The collider is on a child and its centre is 1 above the figure's origin, so a tap on the
    // figure has to find the collider and not the node's own position.
    figure->AddChild("Body")->AddComponent<BoxCollider>()->center = {0, 1, 0};
    figure->AddComponent<ClickTrigger>()->onClick.Add([](const PointerEvent&) { NativeUI::ShowToast("Figure"); });
  }

  Ref<TextField> field;
  Ref<ScrollView> list;
};

TEST_F(Hands, TapNodesByNameOrPathAndPointsOfTheView) {
  Tap("Right/Go");
  // Of several nodes with the same name the first is tapped, here the left one. The last tap gives
  // a point, which lies on the right button.
  Tap("Go");
  Tap("Figure");
  Tap(Point{1300, 100});
  EXPECT_THAT(ArgumentsOf("CommonUI.showToast"),
              ElementsAre(R"(["Right"])", R"(["Left"])", R"(["Figure"])", R"(["Right"])"));
  // A path must begin with a whole name, so the end of "Right" does not match.
  EXPECT_THROW(Tap("ght/Go"), StepError);
}

TEST_F(Hands, DragAndType) {
  // The drag ends at the height where it began, so it is purely sideways.
  Drag("List", Point{100, Locate("List").y});
  EXPECT_LT(list->content->AnchoredPosition().x, -200);

  Tap("Name");
  // The backspace removes just the "x". The two characters before it take three bytes each in
  // UTF-8 and must stay whole.
  Type("小猫x\b");
  EXPECT_EQ(field->Text(), "小猫");
}

TEST_F(Hands, PinchWithTwoFingersLevelWithThePlace) {
  std::vector<std::string> frames;
  onStep = [&] {
    const auto touches = Input::Touches();
    // Touches come in pixels of the drawn picture, which is smaller than the view. If it were 720
    // wide, the stretch would be 0.5, and dividing by it gives pixels of the view again.
    const float stretch = static_cast<float>(Screen::Current().Width()) / 1440;
    if (touches.size() != 2) {
      frames.push_back(Format("{0} touches", touches.size()));
      return;
    }
    const Vec2 middle = (touches[0].position + touches[1].position) / (2 * stretch);
    frames.push_back(Format("{0} {1:0},{2:0} {3:0}", touches[0].phase, middle.x, middle.y,
                            glm::distance(touches[0].position, touches[1].position) / stretch));
  };
  // The distance grows from 200 to 600 in two frames, so by 200 in each, and the fingers are
  // lifted in a frame of their own. Touches count y from the bottom, so a place 1000 from the top
  // is at 3200 - 1000 = 2200.
  Pinch(Point{700, 1000}, 200, 600, 2 * FRAME_SECONDS);
  EXPECT_THAT(frames,
              ElementsAre("Began 700,2200 200", "Moved 700,2200 400", "Moved 700,2200 600", "Ended 700,2200 600"));
}

TEST_F(Hands, AScreenshotShowsANodeWhereItIsLocated) {
  const Image picture = Screenshot();
  // Stops here if the size is wrong, because the place of the pixel below is worked out in the
  // full view.
  ASSERT_EQ(picture.width, 1440);
  const Point button = Locate("Right/Go");
  // Rows run from the top, as the y of Locate does, with four bytes to a pixel. The button has no
  // label, so its plain red fill shows at this point.
  const uint8_t* pixel = &picture.pixels[(static_cast<int>(button.y) * picture.width + static_cast<int>(button.x)) * 4];
  EXPECT_THAT(std::span(pixel, 4), ElementsAre(255, 0, 0, 255));
}

}  // namespace
}  // namespace Standin
