// One page of the outfit card rendered into the poster that is uploaded and shared, as the card does it whenever the
// page shown gets a pose and before every share.
#include <GLES3/gl3.h>

#include "avatar/model/grole_card_shot_util.h"
#include "bench/app/bare_drawing.h"
#include "bench/support/measure.h"
#include "bench/support/table.h"
#include "engine/core/device.h"
#include "engine/core/format.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"
#include "kit/snapshot/grole_shot_manager.h"
#include "scenes/mall/card/grole_card_view_controller.h"
#include "scenes/mall/role_mall_scene.h"
#include "standin/host/stepped_host.h"

namespace Kivo {
namespace {

using namespace Bench;
using Standin::SteppedHost;

/// From the page to its PNG file: a copy of the page in a canvas of its own, drawn off the screen, read back, encoded
/// and written. The floor draws the same copy with a bare GL loop, reads it back and encodes it.
void CardPage(benchmark::State& state) {
  SteppedHost host;
  host.options.performanceSdk = false;
  host.Start();
  host.OpenScene("RoleMallScene", R"({"from":"1"})");
  const auto mall = [] { return Scenes::FindComponent<RoleMallScene>(); };
  host.StepUntil([&] { return mall() && mall()->IsUiReady() && mall()->GetGRole()->isReady(); });
  host.Wait(2);

  // The card of the user's outfit, with the avatar's picture on each page.
  const Ref<GRole> role = mall()->GetGRole();
  const auto pose = GRoleShotManager::Instance().ShotToTexture(role->GetNode(), {840, 1530}, false,
                                                               ShotCameras::DEFAULT, ROLE_LAYER, 0, false);
  const Ref<GRoleCardViewController> card = mall()->m_cardVC.As<GRoleCardViewController>();
  card->GetNode().SetActive(true);
  card->InitCardVC("10001", "小明", "1000101", "https://kivo.example/outfit?ootdId=1000101", role->GetAvatarModel(),
                   nullptr, nullptr);
  host.Wait(3);
  for (int page = 0; page < GRoleCardViewController::PAGES; ++page) card->UpdateTexture(pose, page);
  host.Step();
  const std::string file = Device::Current().dataPath + "/card.png";

  const GRoleCardShotUtil cell =
      GRoleCardShotUtil::CreateCell(30, card->m_cardView->GetCurrentShowCardObj()->GetNode());
  host.Step();  // The copy's code and layout.
  const Ref<Camera> camera = cell.RenderingCamera();
  camera->target = std::make_shared<RenderTarget>(
      TargetSpec{.width = GRoleCardShotUtil::WIDTH, .height = GRoleCardShotUtil::HEIGHT, .samples = 4});
  const BareDrawing bare(GRoleCardShotUtil::WIDTH, GRoleCardShotUtil::HEIGHT, [&] { camera->Render(); });
  bare.CheckAgainst(camera->target->ToImage());

  const auto engineRound = [&] {
    host.Step();  // The copy of the round before goes at the end of a frame.
    return SecondsOf([&] {
      if (!card->SaveCardTexture(file)) throw std::runtime_error("the page was not written");
    });
  };
  const auto bareRound = [&] {
    return SecondsOf([&] {
      bare.Draw();
      benchmark::DoNotOptimize(EncodePng(bare.Read()));
    });
  };
  const Comparison result = Compare(state, engineRound, bareRound);
  AddRow("a page of the outfit card, 600 x 960, from the page to its PNG file",
         "1.3 times a bare draw of it, read-back and PNG encoding", Describe(result), result.ratio <= 1.3);
}
BENCHMARK(CardPage)->Apply(Rounds<30>);

}  // namespace
}  // namespace Kivo
