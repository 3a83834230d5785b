/*
 * Takes the host from a request to an opened room, with a loading screen in between. EnterRoom
 * clears away what came before and starts EnterRoutine, which downloads the room, waits until
 * earlier room scenes have closed, opens the new one and then hands over to RoomScene. OnFrame
 * meanwhile passes the download's progress to RoomLoadingUI, whose own routine eases the bar
 * towards it. A room scene is held by m_sceneAsync while it opens and by m_activeScene afterwards,
 * and DestroyRoom uses these two to decide how to close it.
 */
#include "scenes/room/room_loading_scene.h"

#include "avatar/assets/room_utils.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_request.h"
#include "engine/core/random.h"
#include "engine/core/to_integer.h"
#include "engine/io/preferences.h"
#include "runtime/log/log.h"
#include "runtime/objects/alive_factory.h"
#include "scenes/room/room_scene.h"
#include "scenes/room/room_scene_bridge.h"

namespace Kivo {
namespace {

constexpr int THEME_WITH_OWN_PICTURE = 1001;
// From this target on the screen counts as done: a target of 0.92 sends the bar straight to 100%.
constexpr float DONE_FROM = 0.9f;

}  // namespace

// The loading screen

void RoomLoadingUI::StartLoadScene(int eHomeTheme) {
  if (eHomeTheme == THEME_WITH_OWN_PICTURE && image && !sprites.empty()) image->SetSprite(sprites[0]);
  // The field keeps the value read before the key is written. On the first run it stays 0 during
  // this loading, so the first-time tip remains, while the next StartLoadScene reads 1 and gets
  // the random ones.
  m_firstLoad = Preferences::GetInt(FirstLoadKey, 0);
  if (m_firstLoad == 0) {
    Preferences::SetInt(FirstLoadKey, 1);
    Preferences::Save();
  }
  Log::d(Tag, "StartLoadScene, firstLoad:{0}", m_firstLoad == 0);
  if (scrollbar) scrollbar->SetSize(0);
  // Set before the routine starts, because its loop and the tips in OnFrame run only while this
  // holds.
  _isLoading = true;
  StartRoutine(ProgressRoutine());
}

void RoomLoadingUI::OnFrame() {
  if (!_isLoading || !content) return;
  const double now = Time::RealSinceStart();
  // Real time paces the tips, one pick a second. A stored time of 0 means that none has been shown
  // yet, so the first appears without the wait.
  if (now - _curUpdateTime < _updateTime && _curUpdateTime != 0) return;
  const std::string tip = m_firstLoad == 0 ? m_firstLoadTips : contextArray[Random::Int(0, contextArray.size())];
  // The same tip can be drawn twice running, and the first-time tip is the same on each pass; the
  // label is then left untouched.
  if (content->Text() != tip) content->SetText(tip);
  _curUpdateTime = now;
}

// The bar itself holds the eased value from one frame to the next, and _progress is only the
// target. The routine ends by clearing _isLoading, which stops the tips as well.
Routine RoomLoadingUI::ProgressRoutine() {
  while (_isLoading) {
    if (_progress >= DONE_FROM) {
      _isLoading = false;
      if (scrollbar) scrollbar->SetSize(1);
      if (progressText) progressText->SetText("100%");
      co_return;
    }
    float shown = scrollbar ? scrollbar->Size() : 0;
    if (_progress != shown) {
      // Covers a share of the remaining gap: from 0.2 towards 0.6, a frame of 0.05 s at speed 1
      // gives 0.2 + 0.4 * 0.05 = 0.22. The clamp keeps a very long frame from shooting past the
      // target.
      shown += (_progress - shown) * Clamp01(Time::Delta() * _loadSpeed);
      // Easing by shares only creeps up on the target, so the last hundredth is closed in one
      // step.
      if (std::abs(shown - _progress) < 0.01f) shown = _progress;
      if (scrollbar) scrollbar->SetSize(shown);
    }
    if (progressText) progressText->SetText(std::to_string(ToInteger<int>(shown * 100)) + "%");
    co_await NextFrame{};
  }
}

// Entering

void RoomLoadingScene::OnCreate() {
  RoomSceneBridge& bridge = RoomSceneBridge::Instance();
  m_roomScene = GetNode().GetOrAddComponent<RoomScene>();
  bridge.RegisterRoomScene(this, m_roomScene);
}

void RoomLoadingScene::EnterRoom(int64_t memberA, int64_t memberB, int64_t /*homeId*/, int eHomeTheme, bool isGuide,
                                 VelmorCallback<bool> callback) {
  Log::d(Tag, "start EnterRoom eHomeTheme: {0}", eHomeTheme);
  // Checked before DestroyRoom, so a refused call leaves an open room, or an enter under way, as
  // it was.
  if (memberA == memberB) {
    Log::e(Tag, "EnterRoom, both members are {0}; a room is for two", memberA);
    return CallIfSet(callback, false);
  }
  // Must run before the new callback is stored: it answers whatever m_enterCallback holds with
  // false, which has to be the previous enter's callback and not this one's.
  DestroyRoom();
  // Both references are null once a room has been shown, so later enters go ahead without a
  // loading screen.
  if (SceneObj) SceneObj->SetActive(true);
  if (LoadingUI) LoadingUI->StartLoadScene(eHomeTheme);
  m_enterCallback = std::move(callback);
  m_following = true;
  m_sceneC = StartRoutine(EnterRoutine(memberA, memberB, eHomeTheme, isGuide));
}

// Empties the member before calling, so a callback that enters another room from inside finds the
// place free, and a second Answer has nothing left to call.
void RoomLoadingScene::Answer(bool entered) { CallIfSet(std::exchange(m_enterCallback, nullptr), entered); }

void RoomLoadingScene::DestroyRoom() {
  // Stopped first, so that the enter cannot take over a scene while the steps below are giving it
  // away.
  if (m_sceneC.IsRunning()) m_sceneC.Stop();
  m_sceneC = {};
  // A stopped enter would otherwise leave the host waiting for good.
  Answer(false);
  // Opening, or opened while the enter had not yet taken it: either way it is nobody's room, and closes.
  if (m_sceneAsync) {
    Log::d(Tag, "destroyRoomScene, closing the room scene once it has opened");
    // Raised before the closing routine starts and lowered when that ends. EnterRoutine opens no
    // scene until the count is back at 0.
    ++m_closing;
    AliveFactory::StartLastingRoutine(CloseWhenOpen(std::exchange(m_sceneAsync, nullptr), this));
  }
  m_sceneAsync = nullptr;
  // Host calls from here on find no room, rather than one whose avatars go with its scene.
  if (m_roomScene) m_roomScene->ClearRoom();
  // A scene that did open is closed directly; the exchange makes a second DestroyRoom find nothing
  // to close.
  if (const Ref<Scene> scene = std::exchange(m_activeScene, nullptr); scene && !scene->Name().empty()) {
    Log::d(Tag, "destroyRoomScene name:{0}", scene->Name());
    ++m_closing;
    AliveFactory::StartLastingRoutine(Close(scene, this));
  }
}

// Static, and run by AliveFactory, because DestroyRoom is also called from OnDestroy and the
// closing has to outlast this component. The arguments are taken by value, since a coroutine that
// has been suspended cannot rely on its caller's references.
Routine RoomLoadingScene::CloseWhenOpen(std::shared_ptr<const SceneRequest> load, Ref<RoomLoadingScene> owner) {
  co_await load;
  if (load->scene) {
    const std::string name = load->scene->Name();
    co_await Scenes::Unload(load->scene);
    Log::d(Tag, "destroyRoomScene, closed {0}", name);
  }
  // The loading scene may be gone by now, in which case there is no count to lower. A request that
  // opened no scene still reaches this line, or the next enter would wait forever.
  if (owner) --owner->m_closing;
}

Routine RoomLoadingScene::Close(Ref<Scene> scene, Ref<RoomLoadingScene> owner) {
  // Copied now because the log line below runs after the scene has been unloaded.
  const std::string name = scene->Name();
  co_await Scenes::Unload(scene);
  Log::d(Tag, "destroyRoomScene, closed {0}", name);
  if (owner) --owner->m_closing;
}

// Its failure paths answer false, mark the render report and return. Up to the point where
// m_sceneC is cleared, a later EnterRoom can stop it at any co_await.
Routine RoomLoadingScene::EnterRoutine(int64_t memberA, int64_t memberB, int eHomeTheme, bool isGuide) {
  const int roomId = RoomUtils::GetCurTimeRoomId(eHomeTheme);
  m_SceneLoadReq = ResManager::Instance().LoadRoomAsync(roomId, "");
  // The member is there for OnFrame to read the progress from; the local keeps this enter's own
  // request for the steps after the waits.
  const ResourceRequestPtr<Template> request = m_SceneLoadReq;
  co_await request;
  if (request->getErrCode() != GResourceRequestBase::CODE_SUCCESS) {
    Log::d(Tag, "downloadRoom failed eHomeTheme:{0}", eHomeTheme);
    Answer(false);
    if (m_roomScene) m_roomScene->MarkNextRenderReport();
    co_return;
  }
  Log::d(Tag, "downloadRoom success  eHomeTheme:{0}", eHomeTheme);
  co_await Until{[this] { return m_closing == 0; }};

  Log::d(Tag, "EnterRoom, opening {0}", request->getSceneName());
  // While this member is set, DestroyRoom knows of a scene that is still opening and sees to its
  // closing.
  m_sceneAsync = request->GetAb()->LoadScene(request->getSceneName());
  const std::shared_ptr<const SceneRequest> load = m_sceneAsync;
  co_await load;
  // No wait lies between this and setting m_activeScene, so DestroyRoom finds the scene under one
  // of the two members and not under both.
  m_sceneAsync = nullptr;
  if (!load->scene) {
    request->Refuse(Format("room {0}", roomId), "it has no scene");
    Answer(false);
    if (m_roomScene) m_roomScene->MarkNextRenderReport();
    co_return;
  }

  m_activeScene = load->scene;
  Scenes::SetActive(*m_activeScene);
  Log::d(Tag, "SetActiveScene Scene:{0}", m_activeScene->Name());
  if (SceneObj) {
    SceneObj->SetActive(false);
    std::exchange(SceneObj, nullptr)->Destroy();
    LoadingUI = nullptr;
  }
  // The enter counts as over from here. With the handle cleared, a DestroyRoom set off by the
  // callback below finds no routine to stop.
  m_sceneC = {};
  m_following = false;
  Answer(true);

  // The host has already been told true; a false from InitAvatar only skips the remaining set-up.
  // The calls inside rely on the config, camera and guide that InitAvatar stores.
  if (m_roomScene && m_roomScene->InitAvatar(eHomeTheme, memberA, memberB)) {
    m_roomScene->CheckGuide(isGuide);
    m_roomScene->InitAudio(audioSource, audioMixer);
    m_roomScene->UpdatePicList();
    m_roomScene->UpdateTimeObj();
    m_roomScene->InitUI();
  }
  if (m_roomScene) m_roomScene->MarkNextRenderReport();
}

void RoomLoadingScene::OnFrame() {
  if (!m_following || !m_SceneLoadReq || !LoadingUI) return;
  const std::shared_ptr<BundleRequest>& download = m_SceneLoadReq->getWebRequest();
  // A finished download counts as 1, and so does a request without one, as there is nothing to
  // wait for.
  LoadingUI->SetProgress(download && !download->IsDone() ? download->Progress() : 1);
}

bool RoomLoadingScene::ReActiveRoomScene() {
  if (!m_activeScene) {
    Log::d(Tag, "ReActiveRoomScene, curActiveScene isn't Loaded");
    return false;
  }
  // The room's scene is covered and shown with this one; it can come back to the front only with it.
  if (!IsLive()) {
    Log::d(Tag, "ReActiveRoomScene, but another scene covers the room's");
    return false;
  }
  Scenes::SetActive(*m_activeScene);
  return Scenes::Active() == m_activeScene;
}

void RoomLoadingScene::OnDestroy() {
  Log::d(Tag, "OnDestroy");
  const Ref<RoomSceneBridge> bridge = RoomSceneBridge::Existing();
  // Comes before the HasRoomScene check below, which would otherwise count this scene as one that
  // is still open.
  if (bridge) bridge->UnRegisterRoomScene(*this, m_roomScene.Get());
  DestroyRoom();
  // The rooms' bundles serve every room scene, and another may still be open ("RoomLoadingScene#2").
  if (ResManager::HasInstance() && !(bridge && bridge->HasRoomScene())) ResManager::Instance().cleanRoomResource();
}

}  // namespace Kivo
