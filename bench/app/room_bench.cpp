// Entering the two-person room again, with its bundles and the pair's parts in the disk cache.
#include <GLES3/gl3.h>

#include "bench/app/bare_drawing.h"
#include "bench/support/measure.h"
#include "bench/support/table.h"
#include "engine/core/format.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "scenes/room/room_scene.h"
#include "standin/host/stepped_host.h"

namespace Kivo {
namespace {

using namespace Bench;
using Standin::SteppedHost;
using Velmor::Format;

void EnterRoomWarm(benchmark::State& state) {
  SteppedHost host;
  host.options.performanceSdk = false;  // The stand-in's keeps a record of every frame.
  host.Start();
  const Standin::Arguments enter{int64_t{10001}, int64_t{20002}, int64_t{7}, 1001, false};
  const auto reports = [&] { return host.Calls("Performance.reportFullLoaded").size(); };
  const auto enterAndShow = [&] {
    const size_t before = reports();
    host.Ask("RoomSceneBridge.EnterRoom", enter);
    host.StepUntil([&] { return reports() > before; }, "the first full frame");
  };
  host.OpenScene("RoomLoadingScene");
  enterAndShow();  // Fills the cache.

  const double seconds = MedianOfRounds(state, [&] {
    host.CloseScene("RoomLoadingScene");
    host.OpenScene("RoomLoadingScene");
    return SecondsOf(enterAndShow);
  });
  AddRow("entering a room from a warm cache to its first full frame", "500 ms", Format("{0:0} ms", seconds * 1e3),
         seconds <= 0.5);
}
BENCHMARK(EnterRoomWarm)->Apply(Rounds<12>);

/// The camping room by night with the pair in it, drawn by its camera, the bubble camera in its stack, bloom, vignette,
/// colour adjustments and three fake lights, into a target of a phone's size.
void RoomFrame(benchmark::State& state) {
  SteppedHost host;
  host.options.performanceSdk = false;
  host.Start();
  host.SetHour(21);
  host.OpenScene("RoomLoadingScene");
  host.Await(host.Ask("RoomSceneBridge.EnterRoom", {int64_t{10001}, int64_t{20002}, int64_t{7}, 1001, false}));
  // Without shadows, whose pass has a view of its own that the bare loop would not set.
  host.Invoke("RoomSceneBridge.RefreshRoomQualitySettings",
              {std::string(R"({"EnableMSAA":true,"MSAAQuality":2,"EnableShadow":false,"EnablePBloom":true,)"
                           R"("EnablePVignette":true,"EnablePColorAdjustments":true})")});
  host.Invoke("RoomSceneBridge.SetState", {int64_t{20002}, 1});
  host.Wait(4);

  const Ref<Camera> camera = Scenes::FindComponent<RoomScene>()->RoomSceneCamera();
  const Comparison result =
      CompareReplayedFrames(state, [&] { host.Step(); }, *camera, host.options.width, host.options.height);
  AddRow("the room's frame with its post-processing and fake lights",
         "1.2 times a bare GL loop of the same draws and passes", Describe(result), result.ratio <= 1.2);
}
BENCHMARK(RoomFrame)->Apply(Rounds<40>);

/// Both share cards of the camping room with the pair in it, from the call to the two files: two pictures of the room
/// from copies of its camera and stack, two card layouts drawn off the screen, read back and written as PNG files. The
/// floor draws the room's picture twice with a bare GL loop, reads it back each time and encodes two cards' pixels.
void RoomShareCards(benchmark::State& state) {
  SteppedHost host;
  host.options.performanceSdk = false;
  host.Start();
  host.OpenScene("RoomLoadingScene");
  host.Await(host.Ask("RoomSceneBridge.EnterRoom", {int64_t{10001}, int64_t{20002}, int64_t{7}, 1001, false}));
  // Without shadows, whose pass has a view of its own that the bare loop would not set.
  host.Invoke("RoomSceneBridge.RefreshRoomQualitySettings",
              {std::string(R"({"EnableMSAA":true,"EnableShadow":false})")});
  host.Invoke("RoomSceneBridge.SetState", {int64_t{20002}, 1});
  host.Wait(4);

  const Ref<RoomScene> room = Scenes::FindComponent<RoomScene>();
  const auto share = [&] { return room->GetShareRoomData("https://kivo.example/home/invite?id=7", "我们的小窝"); };
  const ShareRoomCallbackData cards = share();
  const Image card = DecodeImage(ReadFile(cards.shareCardWithInfo).value());

  // The room camera, drawn as a shot draws it: the whole screen, with as many samples as the device gives a shot.
  const Ref<Camera> camera = room->RoomSceneCamera();
  camera->SetEnabled(false);
  camera->target = std::make_shared<RenderTarget>(
      TargetSpec{.width = host.options.width, .height = host.options.height, .samples = 8});
  camera->Render();
  const Image picture = camera->target->ToImage();
  const BareDrawing bare(BareDrawing::InEngineTargets{}, [&] { camera->Render(); });
  bare.CheckReplay([&] { return camera->target->ToImage(); }, picture);

  const auto engineRound = [&] {
    return SecondsOf([&] {
      share();
      glFinish();
    });
  };
  // The loop sets only what differs from the call before, so the engine first leaves the state that the loop found
  // when it listened, which the cards do not. That draw is not timed.
  const auto bareRound = [&] {
    double seconds = 0;
    for (int i = 0; i < 2; ++i) {
      camera->Render();
      glFinish();
      seconds += SecondsOf([&] {
        bare.Draw();
        benchmark::DoNotOptimize(camera->target->ToImage());
        benchmark::DoNotOptimize(EncodePng(card));
      });
    }
    return seconds;
  };
  share();
  camera->Render();
  bare.CheckReplay([&] { return camera->target->ToImage(); }, picture);
  const Comparison result = Compare(state, engineRound, bareRound);
  AddRow(
      "the room's two share cards, from the call to both files",
      "1.3 times a bare GL loop of their two pictures of the room, read back, and the PNG encoding of two cards",
      Format("{0:0.00} times: {1:0} ms against {2:0}", result.ratio, result.seconds * 1e3, result.floorSeconds * 1e3),
      result.ratio <= 1.3);
}
BENCHMARK(RoomShareCards)->Apply(Rounds<12>);

}  // namespace
}  // namespace Kivo
