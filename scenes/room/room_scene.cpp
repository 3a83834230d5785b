/*
 * Sets up an opened room, keeps it up to date with what the host sends, and clears it away.
 * InitAvatar comes first: it finds the scene's RoomSceneConfigV2 and stores the config and camera
 * that the other steps check for or rely on. Helpers for animation, guide, bubbles and audio sit
 * on this object, which outlives a room scene, while the swing sits on the room's camera;
 * ClearRoom therefore treats them differently. Album and calendar data stay in members, so they
 * can arrive before a room is open and are applied during set-up.
 */
#include "scenes/room/room_scene.h"

#include <filesystem>
#include "avatar/assets/role_utils.h"

#include "avatar/model/grole_manager.h"
#include "engine/core/device.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/input/collider.h"
#include "engine/render/post_volume.h"
#include "kit/snapshot/shot_cameras.h"
#include "runtime/bridge/account.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/log/log.h"
#include "runtime/quality/global_quality_manager.h"
#include "scenes/room/room_scene_album.h"
#include "scenes/room/room_scene_audio.h"
#include "scenes/room/room_scene_bridge.h"
#include "scenes/room/room_scene_calendar.h"
#include "scenes/room/room_scene_guide.h"
#include "scenes/room/room_scene_rotate.h"
#include "scenes/room/room_scene_shot_manage.h"
#include "scenes/room/room_scene_ui.h"

namespace Kivo {
namespace {

void Note(std::string_view format, const auto&... args) { Log::d(RoomScene::Tag, format, args...); }
void Fault(std::string_view format, const auto&... args) { Log::e(RoomScene::Tag, format, args...); }

/// How far ahead of the camera the quad that catches stray drags stands, and how wide it is.
constexpr float DRAG_QUAD_DISTANCE = 200;
/// What a share shot is asked for; its picture's size comes from the screen.
constexpr int SHOT_SIZE[] = {552, 554};

}  // namespace

// The set-up

bool RoomScene::InitAvatar(int eHomeTheme, int64_t memberA, int64_t memberB) {
  Note("SceneReport, InitAvatar");
  // Helpers of an earlier room would still be on this object, and the GetOrAddComponent calls
  // below would pick them up again.
  ClearRoom();
  isLoaded = true;
  m_roomConfig = Scenes::FindComponent<RoomSceneConfigV2>();
  // These are the parts that the set-up dereferences without further checks. Other gaps, such as a
  // missing calendar or picture frames, are only logged later.
  if (!m_roomConfig || !m_roomConfig->Camera || !m_roomConfig->LeftRolePos || !m_roomConfig->RightRolePos) {
    Fault("InitAvatar, the room scene lacks RoomSceneConfigV2, its Camera or an anchor; the room is not set up");
    m_roomConfig = nullptr;
    return false;
  }
  _camera = m_roomConfig->Camera;

  InitUICamera();
  InitForegroundProp();
  // Returns early without a config and a camera, so it can only follow the assignments above.
  RefreshQualitySettings(RoomQualitySettings::CreateDefaultSetting());

  // Puts the user on the right. For user 7, the pairs (7, 9) and (9, 7) both place 9 on the left
  // and 7 on the right; if neither member is the user, A stands left and B right. The id is turned
  // into text because the account gives its own as text.
  const bool userIsA = std::to_string(memberA) == Account::CurrentUin();
  m_groleLeft = AddAvatar(userIsA ? memberB : memberA, *m_roomConfig->LeftRolePos, "left click");
  m_groleRight = AddAvatar(userIsA ? memberA : memberB, *m_roomConfig->RightRolePos, "right click");

  roomSceneAnim = GetNode().GetOrAddComponent<RoomSceneAnim>();
  roomSceneGuide = GetNode().GetOrAddComponent<RoomSceneGuide>();
  // Has to run before drags and taps can work, as the pointer only finds nodes that have a
  // collider.
  CheckConfigBoxColliderComponent();
  // Shots are taken from where the camera stands now, before the guide moves it.
  const Node& cameraNode = _camera->GetNode();
  RoomSceneShotManage::Instance().SetCameraTransform(cameraNode.Position(), cameraNode.Rotation());
  roomSceneGuide->Init(this, _camera, m_roomConfig);
  // The drag relays added next pass their events to this component, and log a fault while it is
  // null.
  roomSceneRotate = _camera->GetNode().GetOrAddComponent<RoomSceneRotate>();
  AddRoomSceneDragEvent();
  // Comes last because it needs both avatars, and the foreground's animator if the room has one.
  roomSceneAnim->InitPlacing(eHomeTheme, *m_groleLeft, *m_groleRight, m_foregroundAnimator, PLACE_AT_THE_LATEST);
  return true;
}

Ref<GRole> RoomScene::AddAvatar(int64_t uid, Node& anchor, const char* clickLog) {
  // The anchor is moved to the world's origin before the avatar is attached, and the avatar keeps
  // its own world transform when it gets its new parent.
  anchor.SetPosition(Vec3(0));
  const Ref<GRole> role = GRoleManager::Instance().CreateGRoleByUin(uid);
  role->GetNode().SetParent(anchor, Keep::World);
  role->ForceLod(0);
  role->addClickEvent(Guarded(this, [this, role, clickLog](const PointerEvent&) {
    Note(clickLog);
    // The avatar may have been destroyed by the time a click arrives, so the captured reference is
    // tested first.
    if (role) Poke(*role);
  }));
  // Keeps the avatar out of view until InitPlacing brings it in; otherwise it could be seen
  // standing at the wrong spot.
  RoomSceneAnim::MoveOutOfScreen(*role);
  return role;
}

// Can be called repeatedly: each helper's field is swapped for null before the helper is
// destroyed, so another call finds nothing to do. That matters because DestroyRoom calls it and
// the next InitAvatar calls it again.
void RoomScene::ClearRoom() {
  // These two live on this object, not in the room scene, so they would outlast it. They go at once, so that the
  // set-up that follows in the same frame makes new ones.
  if (const Ref<RoomSceneAnim> animation = std::exchange(roomSceneAnim, nullptr)) {
    // Must come before DestroyNow, while the component can still deal with its outstanding
    // motions.
    animation->RefuseMotions();
    animation->DestroyNow();
  }
  if (const Ref<RoomSceneUI> bubbles = std::exchange(roomSceneUI, nullptr)) bubbles->DestroyNow();
  // Nothing that the guide left pending may reach the next room; the swing goes with its camera.
  if (const Ref<RoomSceneGuide> guide = std::exchange(roomSceneGuide, nullptr)) guide->DestroyNow();
  roomSceneRotate = nullptr;
  // The audio stays on this object for the next room; the music of this one stops with it.
  if (const Ref<RoomSceneAudio> audio = std::exchange(roomSceneAudio, nullptr)) {
    audio->PauseMusic(RoomSceneAudio::ChangeMusicStateFrom::Init);
  }
  RemoveAvatars();
  // The album and calendar members are deliberately absent from these resets: the next room shows
  // what the host last sent.
  m_roomConfig = nullptr;
  _camera = nullptr;
  m_uiCamera = nullptr;
  m_foregroundAnimator = nullptr;
  isLoaded = false;
}

void RoomScene::RemoveAvatars() {
  // Both fields are emptied while the list is built, before either avatar is destroyed, so nothing
  // can reach a half-removed pair through them.
  for (const Ref<GRole>& role : {std::exchange(m_groleLeft, nullptr), std::exchange(m_groleRight, nullptr)}) {
    if (role) role->Destroy();
  }
}

void RoomScene::Poke(const GRole& role) {
  if (!roomSceneAnim) return;
  // The callback looks the bridge up when it runs instead of holding on to it, as the bridge may
  // be gone by then.
  roomSceneAnim->PlayPoke(role.uin, [](const std::string& uin) {
    if (const Ref<RoomSceneBridge> bridge = RoomSceneBridge::Existing()) bridge->PlayPoke(uin);
  });
}

// Adds a second camera for the bubbles alone, stacked on the room's. The check on m_uiCamera keeps
// a repeated call from stacking another one.
void RoomScene::InitUICamera() {
  if (m_uiCamera) return Note("SceneReport, InitUICamera, already init");
  if (!m_roomConfig || !m_roomConfig->Camera) return Note("InitUICamera, config not ready");
  const std::shared_ptr<Template> resource = Resources::Load<Template>(BUBBLE_CAMERA);
  if (!resource) return Note("InitUICamera, camera res is null");
  const Ref<Node> instance = resource->Instantiate();

  Velmor::Camera& room = *_camera;
  const Node& roomNode = room.GetNode();
  if (const Ref<Velmor::Camera> bubbles = instance->GetComponent<Velmor::Camera>()) {
    // The same pose and lens as the room's camera make a bubble land on the screen exactly where
    // its place in the room is seen.
    instance->SetPosition(roomNode.Position());
    instance->SetRotation(roomNode.Rotation());
    instance->SetLocalScale(roomNode.LocalScale());
    bubbles->fieldOfView = room.fieldOfView;
    bubbles->nearClip = room.nearClip;
    bubbles->farClip = room.farClip;
    room.stack.push_back(bubbles);
    const int layer = Layers::Find(BUBBLE_LAYER);
    const LayerMask before = room.layerMask;
    // Without this the room's camera would draw the bubbles too, beneath the ones from the
    // overlay. With layer 29, bit 29 of the mask is cleared and the others stay.
    room.layerMask &= ~Layers::Mask(layer);
    Note("InitUICamera, bubbleLayer:{0}, before:{1}, after:{2}", layer, before, room.layerMask);
  } else {
    Note("InitUICamera, camera component is null");
  }
  // Attached after the pose has been copied and with the world transform kept, so the bubble
  // camera follows when the guide or a drag moves the room's camera.
  instance->SetParent(room.GetNode(), Keep::World);
  m_uiCamera = instance;
}

void RoomScene::InitForegroundProp() {
  const Ref<Node> props = Scenes::FindNode("Foreground_props");
  Note("InitForeground, {0}", props ? "found" : "not found");
  // The foreground is optional; the animator then stays null and is handed to InitPlacing like
  // that.
  if (!props) return;
  props->SetActive(true);
  m_foregroundAnimator = props->GetOrAddComponent<ForegroundAnimator>();
}

void RoomScene::CheckConfigBoxColliderComponent() {
  if (!m_roomConfig) return Fault("CheckRoomSceneComponent but m_roomConfig is null");
  // A collider that the room brings along is kept, and a null node is passed over, so empty places
  // in PicList do no harm.
  const auto fit = [](const Ref<Node>& node) {
    if (node && !node->GetComponent<Collider>()) BoxCollider::AddFitted(*node);
  };
  if (m_roomConfig->TimeObj) {
    fit(m_roomConfig->TimeObj);
  } else {
    Fault("CheckRoomSceneComponent but m_roomConfig.TimeObj is null");
  }
  if (m_roomConfig->PicList.empty()) Fault("CheckRoomSceneComponent but m_roomConfig.PicList is null");
  for (const Ref<Node>& frame : m_roomConfig->PicList) fit(frame);
  if (m_roomConfig->RoomSceneBackground) {
    fit(m_roomConfig->RoomSceneBackground);
  } else {
    Fault("CheckRoomSceneComponent but m_roomConfig.RoomSceneBackground is null");
  }
  // Taps reach colliders through the main camera's rays; the room camera needs nothing more for them.
}

void RoomScene::AddRoomSceneDragEvent() {
  AddDragRelay(m_roomConfig->RoomSceneBackground);
  // A quad already under the camera is reused. The search goes by name, so the child created below
  // must carry the same one.
  Ref<Node> quad = _camera->GetNode().FindInSubtree(m_RoomSceneDragQuad);
  if (!quad) {
    // Far behind everything, for the drags that hit nothing else: a collider only, drawn by nothing.
    quad = _camera->GetNode().AddChild(m_RoomSceneDragQuad);
    quad->SetLocalPosition({0, 0, DRAG_QUAD_DISTANCE});
    quad->SetLocalScale(Vec3(DRAG_QUAD_DISTANCE));
    // Flat and 1 by 1, it is scaled to 200 by 200 at a distance of 200. Under an unscaled camera
    // that spans about 53 degrees of view, twice the arctangent of 100 / 200.
    quad->AddComponent<BoxCollider>()->size = {1, 1, 0};
  }
  AddDragRelay(quad);
  // The calendar, frames and avatars stand in front of the background and receive the pointer
  // first, so a drag that starts on one of them needs a relay of its own.
  AddDragRelay(m_roomConfig->TimeObj);
  for (const Ref<Node>& frame : m_roomConfig->PicList) AddDragRelay(frame);
  for (const Ref<GRole>& role : {m_groleLeft, m_groleRight}) {
    if (role) AddDragRelay(role->GetNode());
  }
}

// Relays from different nodes feed the same three methods, so a drag turns the view in the same
// way wherever it starts.
void RoomScene::AddDragRelay(const Ref<Node>& node) {
  if (!node) return;
  const Ref<RoomSceneDragEvent> relay = node->GetOrAddComponent<RoomSceneDragEvent>();
  relay->onBeginDrag.Add(this, [this](const PointerEvent& data) { BeginDragRoomScene(data); });
  relay->onDrag.Add(this, [this](const PointerEvent& data) { OnDragRoomScene(data); });
  relay->onEndDrag.Add(this, [this](const PointerEvent& data) { EndDragRoomScene(data); });
}

void RoomScene::BeginDragRoomScene(const PointerEvent& data) {
  // ClearRoom sets this to null, so a drag that arrives between rooms is logged and dropped. The
  // two methods below do the same.
  if (!roomSceneRotate) return Fault("BeginDragRoomScene but roomSceneRotate is null");
  roomSceneRotate->BeginDrag(data);
}

void RoomScene::OnDragRoomScene(const PointerEvent& data) {
  if (!roomSceneRotate) return Fault("OnDragRoomScene but roomSceneRotate is null");
  roomSceneRotate->Dragging(data);
}

void RoomScene::EndDragRoomScene(const PointerEvent& data) {
  if (!roomSceneRotate) return Fault("EndDragRoomScene but roomSceneRotate is null");
  roomSceneRotate->EndDrag(data);
}

void RoomScene::CheckGuide(bool isGuide) {
  // Relies on InitAvatar having created and initialised the guide; after a failed set-up there is
  // none and nothing plays.
  if (isGuide && roomSceneGuide) roomSceneGuide->PlayCameraAnimation();
}

// Share cards

ShareRoomCallbackData RoomScene::GetShareRoomData(const std::string& linkUrl, const std::string& title) {
  Note("GetShareRoomData");
  ShareRoomCallbackData answer;
  if (!_camera || !m_roomConfig) {
    Note("GetShareRoomData, camera is null");
    return answer;
  }
  try {
    RoomSceneShotManage& shots = RoomSceneShotManage::Instance();
    const std::vector<int> size{SHOT_SIZE[0], SHOT_SIZE[1]};
    // Takes the shot and then writes the card, and gives the path only if both worked. The cards
    // are independent here: one can come back empty while the other has its path.
    const auto card = [&](bool hideInfo, const char* file, const std::string& cardTitle) {
      const std::shared_ptr<Texture> picture = shots.ShotTexture2D(
          m_roomConfig->LeftRolePos, m_roomConfig->RightRolePos, size, _camera, hideInfo, ROLE_LAYER);
      const std::string path = (std::filesystem::path(Device::Current().dataPath) / file).string();
      return picture && shots.SaveShareCardTexture(path, cardTitle, linkUrl, picture) ? path : std::string();
    };
    answer.shareCardWithInfo = card(false, SHARE_CARD_WITH_INFO, title);
    // This card hides the pair's details, so it bears the fixed invitation text and not the host's
    // title.
    answer.shareCardWithoutInfo = card(true, SHARE_CARD_WITHOUT_INFO, SHARE_CARD_INVITATION);
  } catch (const std::exception& error) {
    Fault("GetShareRoomData, err. {0}", error.what());
    // An exception empties both paths, even if the first card had already been written.
    answer = {};
  }
  return answer;
}

// Runs during set-up and again on each album change. Without a room it only logs, and the data
// waits in m_albumDict.
void RoomScene::UpdatePicList() {
  if (!m_roomConfig) return Fault("UpdatePicList but m_roomConfig is null");
  for (size_t i = 0; i < m_roomConfig->PicList.size(); ++i) {
    const Ref<Node>& frame = m_roomConfig->PicList[i];
    if (!frame) continue;
    Ref<RoomSceneAlbum> album = frame->GetComponent<RoomSceneAlbum>();
    if (!album) {
      album = frame->AddComponent<RoomSceneAlbum>();
      Fault("UpdatePicList but RoomSceneAlbum is null so add component:{0}", i);
    }
    // Albums are matched to frames by position. With three frames and entries 0, 2 and 5, frames 0
    // and 2 are filled, frame 1 is left as it is, and entry 5 stays in the map unused.
    if (const auto entry = m_albumDict.find(static_cast<int32_t>(i)); entry != m_albumDict.end()) {
      album->SetAlbumData(entry->second);
    }
  }
}

void RoomScene::InitAudio(Ref<AudioSource> audioSource, std::shared_ptr<AudioMixer> audioMixer) {
  roomSceneAudio = GetNode().GetComponent<RoomSceneAudio>();
  if (!roomSceneAudio) return Fault("InitAudio but the loading scene carries no RoomSceneAudio");
  // The component stays from room to room, so it is given the new room's config each time.
  if (m_roomConfig) roomSceneAudio->Init(*m_roomConfig, std::move(audioSource), std::move(audioMixer));
}

void RoomScene::UpdateTimeObj() {
  if (!m_roomConfig || !m_roomConfig->TimeObj) {
    return Fault("UpdateTimeObj but m_roomConfig or _calendarContent is null");
  }
  m_roomConfig->TimeObj->GetOrAddComponent<RoomSceneCalendar>()->SetCalendarContent(m_calendarTitle, m_calendarDays);
}

void RoomScene::InitUI() {
  // The bubbles belong to the pair; if either avatar is missing, none are set up and nothing is
  // logged.
  if (!m_groleLeft || !m_groleRight) return;
  roomSceneUI = GetNode().GetOrAddComponent<RoomSceneUI>();
  roomSceneUI->Init(*this, *m_groleLeft, *m_groleRight, _camera);
}

void RoomScene::MarkNextRenderReport() {
  Note("SceneReport, mark flag");
  // A flag, not a count: marking twice before the report goes out still gives one report.
  m_nextRenderReport = true;
  m_markedInFrame = Time::FrameCount();
}

// What the host sends

void RoomScene::SetAlbumDict(std::map<int32_t, RoomSceneAlbumData> albums) {
  m_albumDict = std::move(albums);
  UpdatePicList();
}

void RoomScene::SetAlbum(int32_t index, const RoomSceneAlbumData& data) {
  m_albumDict[index] = data;
  UpdatePicList();
}

void RoomScene::UpdateCalendar(std::string title, int32_t days) {
  m_calendarTitle = std::move(title);
  m_calendarDays = days;
  UpdateTimeObj();
}

// Quality

Ref<Node> RoomScene::FindObj(std::string_view name) {
  for (const Ref<Node>& root : Scenes::AllRoots()) {
    // Inactive nodes have to be included: something that earlier settings switched off must be
    // found again to be switched back on. The first match in the order of the roots wins.
    if (const Ref<Node> found = root->FindInSubtree(name, Inactive::Include)) return found;
  }
  return nullptr;
}

// Writes the switches straight to the camera and the room's nodes. Without a room the settings are
// logged and dropped, not kept for the next one.
void RoomScene::RefreshQualitySettings(const RoomQualitySettings& config) {
  Note("RefreshQualitySettings, {0}", config.ToString());
  if (!m_roomConfig || !_camera) return;
  _camera->allowHDR = config.EnableHDR;
  _camera->allowMSAA = config.EnableMSAA;
  _camera->useOcclusionCulling = config.EnableOcclusionCulling;
  _camera->drawsShadows = config.EnableShadow;
  _camera->postProcessing = config.EnablePostProcessing;

  const int target = static_cast<int>(config.MSAAQuality);
  Note("currentMsaaCount:{0}, target:{1}", Quality::Current().Settings().samples, target);
  // The enum can hold a number outside its named values, for instance when the settings come from
  // the host, so it is checked before it reaches the pipeline. The other switches apply either
  // way.
  if (config.HasKnownSampleCount()) {
    GlobalQualityManager::GetInstance().SetMsaaSampleCount(target);
  } else {
    Fault("RefreshQualitySettings, MSAAQuality {0} is none of 1, 2, 4 and 8; the sample count stays", target);
  }

  if (const Ref<Node> floor = FindObj("SM_floor")) {
    floor->Walk([&](Node& node) {
      // Grass is taken to be whatever lies under the floor. The floor's own node and any child of
      // the same name stay on, or the ground would vanish with the grass.
      if (&node != floor.Get() && node.Name() != "SM_floor") node.SetActive(config.ShowGrass);
    });
  }
  if (const Ref<Node> fx = FindObj("FX")) {
    Note("find FX");
    fx->SetActive(config.EnableFX);
  }
  if (const Ref<Node> environment = FindObj("Environment")) {
    Note("find Environment");
    environment->SetActive(config.EnableEnvironment);
  }
  // Rooms may name this node in either of two ways, so both are tried.
  Ref<Node> post = FindObj("Post_Processing");
  if (!post) post = FindObj("PostProcessing");
  if (!post) return;
  Note("find Post_Processing");
  if (const Ref<PostVolume> volume = post->GetComponent<PostVolume>()) {
    Note("find Bloom");
    // Only the effects' on and off flags change; their strengths stay as the room's profile has
    // them.
    volume->profile.bloom.active = config.EnablePBloom;
    Note("find Vignette");
    volume->profile.vignette.active = config.EnablePVignette;
    Note("find ColorAdjustments");
    volume->profile.colorAdjustments.active = config.EnablePColorAdjustments;
  }
}

// Every frame

void RoomScene::OnFrame() {
  // A routine that resumed early in this frame may have marked it; the report belongs to the frame after.
  if (!m_nextRenderReport || Time::FrameCount() == m_markedInFrame) return;
  m_nextRenderReport = false;
  Note("SceneReport, first render report");
  NativeBridge::Call("Performance", "reportFullLoaded", std::string("aio_room"));
}

}  // namespace Kivo
