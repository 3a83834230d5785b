/*
 * Sets up a close-up stage and leaves the slow part to a routine. BuildFaceReplayScene makes the
 * nodes and hands FaceReplayStage its stand and caption; the component then loads the model, puts
 * it on the stand and adds the replay beside it. Until that is done m_replay is null and the
 * caption stays empty; afterwards each late frame rewrites it.
 */
#include "devtools/face_replay/face_replay_scene.h"

#include "avatar/assets/res_manager.h"
#include "devtools/face_replay/velmor_editor_test.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "kit/look/stage.h"
#include "kit/look/theme.h"
#include "kit/look/widgets.h"
#include "runtime/log/log.h"
#include "runtime/scenes/scene_loader.h"
#include "scenes/companion/profile/user_center_manager_with_npc.h"

namespace Kivo {
namespace {

using namespace Ui;
using namespace Theme;

/// Puts the mascot on its stand, and the replay on it, once its model has loaded.
class FaceReplayStage : public Component {
public:
  Ref<Node> stand;
  Ref<Label> caption;

protected:
  void OnStart() override { StartRoutine(Load()); }

  // After the replay has posed this frame.
  void OnLateFrame() override {
    if (!m_replay || !caption) return;
    const int frame = m_replay->ShownFrame();
    // A negative number means that there is no frame to name. Otherwise frame 12 at 3.5 seconds
    // reads "第 12 帧   3.50 秒".
    caption->SetText(frame < 0 ? "没有可以播放的帧" : Format("第 {0} 帧   {1:0.00} 秒", frame, Time::Now()));
  }

private:
  Routine Load() {
    // Held in a member, so that the request lasts as long as the component and not just as long as
    // the routine.
    m_model = ResManager::Instance().LoadAvatarAsync(UserCenterManagerWithNpc::MASCOT_ID);
    co_await m_model.Get();
    const std::shared_ptr<Template> model = m_model->asset();
    if (!model) co_return Log::e(FACE_LOG_TAG, "FaceReplayScene has no mascot");

    const auto data = SceneLoader::GetSceneData<FaceReplaySceneData>();
    // A scene opened without data gets the defaults, which play "FaceCapture/Talk" with no frame
    // pinned.
    const FaceReplaySceneData settings = data ? *data : FaceReplaySceneData{};
    // The model has to be below the stand before the replay starts, because the replay's OnStart
    // searches its own node's children for the face bones. The recording, too, must be set by
    // then.
    model->Instantiate(stand);
    const Ref<VelmorEditorTest> replay = stand->AddComponent<VelmorEditorTest>();
    replay->aiJsonAsset = Resources::Load<TextAsset>(settings.recording);
    replay->debugI = settings.debugI;
    replay->enableScreenCapture = settings.enableScreenCapture;
    replay->enableEyesFreezing = settings.enableEyesFreezing;
    m_replay = replay;
  }

  RetainedRequest<Template> m_model;
  Ref<VelmorEditorTest> m_replay;
};

}  // namespace

void BuildFaceReplayScene(Scene& /*scene*/) {
  const auto set = Node::Create("Set");
  const auto camera = AddStageCamera(*set, PAPER, 0);
  AddView(*set, "Face", {0, 1.02f, 1.9f}, {0, 0.99f, 0}, 30);
  AddKeyLight(*set, "Light");
  AddBackdrop(*set, camera);

  const auto stage = Node::Create("Stage")->AddComponent<FaceReplayStage>();
  stage->stand = Node::Create("Stand", stage->GetNode());
  const auto canvas = AddCanvas(nullptr, "Canvas");
  AddHeader(canvas, "表情回放");
  // Above the performance overlay of a debug build.
  const auto card = AddPlate(canvas, "CaptionCard", BottomBand(80, 300, 170), PAPER.WithAlpha(0.92f), Plate::ROUND);
  stage->caption = AddLabel(card, "Caption", Fill(), "", HEADING, TEXT);
}

}  // namespace Kivo
