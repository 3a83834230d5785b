/*
 * Carries calls between the host app and the room, in both directions. The host reaches the
 * methods listed in Expose by name, and they pass the work on to the loading scene and the room
 * scene that RegisterRoomScene has put in place. Both can be absent, so the methods that use them
 * check first, and those with a callback then answer false or an empty record. Calls the other way
 * go through NativeBridge to HOST_MODULE, with long titles and names cut to size on the way in.
 */
#include "scenes/room/room_scene_bridge.h"

#include <tuple>

#include "avatar/assets/room_utils.h"
#include "runtime/bridge/host_texts.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/log/log.h"
#include "runtime/objects/alive_factory.h"
#include "scenes/room/room_loading_scene.h"
#include "scenes/room/room_scene.h"
#include "scenes/room/room_scene_audio.h"
#include "scenes/room/room_scene_guide.h"
#include "scenes/room/room_scene_ui.h"

namespace Kivo {
namespace {

void Note(std::string_view format, const auto&... args) { Log::d(RoomSceneBridge::TAG, format, args...); }
void Fault(std::string_view format, const auto&... args) { Log::e(RoomSceneBridge::TAG, format, args...); }

/// The id, title and address of an entry, empty for none, for the logs' "[{0},{1},{2}]".
std::tuple<std::string, std::string, std::string> Parts(const std::optional<RoomSceneAlbumData>& album) {
  // No entry gives three empty strings, while a default entry would show its id as a number, so
  // the logs can tell them apart.
  if (!album) return {};
  return {std::to_string(album->imageID), album->imageTitle, album->imageUrl};
}

}  // namespace

RoomSceneBridge& RoomSceneBridge::Instance() {
  // The object is made and registered with VelmorBridge on first use; later calls return the same
  // one while s_instance is set.
  if (!s_instance) {
    s_instance = AliveFactory::KeepAlive<RoomSceneBridge>();
    VelmorBridge::RegisterModule(TAG, s_instance);
  }
  return *s_instance;
}

// The strings are the names the host calls by, so renaming a C++ method must leave its string
// alone. Only the two calls that bring a room up, EnterRoom and ReActiveRoomScene, are marked to
// be refused while covered.
void RoomSceneBridge::Expose(HostMethods<RoomSceneBridge>& methods) {
  methods.Add("EnterRoom", &RoomSceneBridge::EnterRoom, WhileCovered::Refuse);
  methods.Add("ReActiveRoomScene", &RoomSceneBridge::ReActiveRoomScene, WhileCovered::Refuse);
  methods.Add("GetShareCardFromVelmor", &RoomSceneBridge::GetShareCardFromVelmor);
  methods.Add("OnShareToVorna", &RoomSceneBridge::OnShareToVorna);
  methods.Add("SetState", &RoomSceneBridge::SetState);
  methods.Add("SetCalendar", &RoomSceneBridge::SetCalendar);
  methods.Add("SetAlbums", &RoomSceneBridge::SetAlbums);
  methods.Add("SetAlbum", &RoomSceneBridge::SetAlbum);
  methods.Add("PlayAnimation", &RoomSceneBridge::PlayAnimation);
  methods.Add("SetVoiceLevel", &RoomSceneBridge::SetVoiceLevel);
  methods.Add("ShowDebugCapsuleCollider", &RoomSceneBridge::ShowDebugCapsuleCollider);
  methods.Add("RefreshRoomQualitySettings", &RoomSceneBridge::RefreshRoomQualitySettings);
  methods.Add("GuideFinish", &RoomSceneBridge::GuideFinish);
  methods.Add("EnableGuideDebug", &RoomSceneBridge::EnableGuideDebug);
  methods.Add("PauseMusic", &RoomSceneBridge::PauseMusic);
  methods.Add("ResumeMusic", &RoomSceneBridge::ResumeMusic);
}

void RoomSceneBridge::RegisterRoomScene(Ref<RoomLoadingScene> roomLoadingScene, Ref<RoomScene> roomScene) {
  m_roomLoadingScene.Add(roomLoadingScene.Get());
  m_roomScene.Add(roomScene.Get());
}

// The scenes that leave are named, rather than clearing whatever is registered, so this has to be
// given the same objects that RegisterRoomScene received.
void RoomSceneBridge::UnRegisterRoomScene(const RoomLoadingScene& roomLoadingScene, const RoomScene* roomScene) {
  m_roomLoadingScene.Remove(&roomLoadingScene);
  m_roomScene.Remove(roomScene);
}

// Null when no loading scene is registered.
Ref<Scene> RoomSceneBridge::HostScene() const {
  return m_roomLoadingScene ? m_roomLoadingScene->GetNode().GetScene() : nullptr;
}

bool RoomSceneBridge::HasRoomScene() const { return static_cast<bool>(m_roomLoadingScene); }

// Called by the host

void RoomSceneBridge::EnterRoom(int64_t memberA, int64_t memberB, int64_t homeId, int32_t eHomeTheme, bool isGuide,
                                VelmorCallback<bool> callback) {
  Note("EnterRoom with {0}", homeId);
  RoomUtils::CheckRoomId(eHomeTheme);
  if (!m_roomLoadingScene) return CallIfSet(callback, false);
  // From here the loading scene owns the callback and has to answer it; nothing is answered in
  // this method.
  m_roomLoadingScene->EnterRoom(memberA, memberB, homeId, eHomeTheme, isGuide, std::move(callback));
}

void RoomSceneBridge::ReActiveRoomScene(VelmorCallback<bool> callback) {
  Note("ReActiveRoomScene");
  if (!m_roomLoadingScene) {
    Note("ReActiveRoomScene, but loadingScene is null");
    return CallIfSet(callback, false);
  }
  CallIfSet(callback, m_roomLoadingScene->ReActiveRoomScene());
}

void RoomSceneBridge::GetShareCardFromVelmor(std::string linkUrl, std::string roomTitle,
                                             VelmorCallback<ShareRoomCallbackData> callback) {
  // The title is cut before anything else, so the log and the card both use the same shortened
  // text.
  roomTitle = FitHostText(std::move(roomTitle), MAX_TITLE_CHARACTERS, "GetShareCardFromVelmor's title");
  Note("GetShareCardFromVelmor linkUrl:{0} roomTitle:{1}", linkUrl, roomTitle);
  // Without a callback nobody would receive the paths, so no cards are made.
  if (!callback) return Note("{0}{1}, callback is null", linkUrl, roomTitle);
  if (!m_roomScene) {
    Note("{0}{1}, scene is null", linkUrl, roomTitle);
    return callback(ShareRoomCallbackData{});
  }
  // The cards are made within this call, and the callback runs before it returns.
  callback(m_roomScene->GetShareRoomData(linkUrl, roomTitle));
}

void RoomSceneBridge::OnShareToVorna(int32_t type, std::string filePath, VelmorCallback<bool> callback) {
  Note("ShareToVorna type:{0} filePath:{1}", type, filePath);
  // The host may answer more than once; the caller hears the first.
  auto answered = std::make_shared<bool>(false);
  const auto answer = [callback, answered](bool shared) {
    // The flag is raised before the callback runs, so an answer arriving from inside that callback
    // is dropped too. If the host answers true and later false, the caller hears only true.
    if (!std::exchange(*answered, true)) CallIfSet(callback, shared);
  };
  // A call that does not get through is answered false here, so the caller is not left waiting. It
  // passes through the same flag, so it cannot become a second answer.
  if (!NativeBridge::Call(HOST_MODULE, "onShareToVorna", type, filePath, NativeCallback<bool>(answer))) answer(false);
}

void RoomSceneBridge::SetState(uint64_t uid, int32_t stateType) {
  Note("SetState with {0} ,{1}", uid, stateType);
  if (!m_roomScene) return;
  // The room's animation and bubbles know a user by the decimal text of the id: 42 becomes "42".
  const std::string uin = std::to_string(uid);
  if (const Ref<RoomSceneAnim> animation = m_roomScene->StateAnimation()) {
    // A poke is played as a motion with nobody waiting for its end, and does not go through
    // SetStateType as the other values do.
    if (stateType == static_cast<int32_t>(RoomAnimStateType::Poke)) {
      animation->PlayPoke(uin, [](const std::string&) {});
    } else {
      animation->SetStateType(uin, static_cast<RoomAnimStateType>(stateType));
    }
  }
  // The bubbles get the number as it came, for a poke as well, and even when there is no
  // animation.
  if (const Ref<RoomSceneUI> bubbles = m_roomScene->Bubbles()) bubbles->SetState(uin, stateType);
}

void RoomSceneBridge::SetCalendar(std::string title, int32_t days) {
  title = FitHostText(std::move(title), MAX_TITLE_CHARACTERS, "SetCalendar's title");
  // This needs only the room component, not a room that has been set up: RoomScene keeps the
  // calendar for later.
  if (!m_roomScene) return Fault("SetCalendar but roomscene is null");
  Note("SetCalendar with title:{0} days:{1}", title, days);
  m_roomScene->UpdateCalendar(std::move(title), days);
}

void RoomSceneBridge::SetAlbums(std::vector<std::optional<RoomSceneAlbumData>> albums) {
  Note("SetAlbum with {0}", albums.size());
  if (!m_roomScene) return Fault("roomscene is null");
  std::map<int32_t, RoomSceneAlbumData> byIndex;
  for (size_t i = 0; i < albums.size(); ++i) {
    const auto [id, title, url] = Parts(albums[i]);
    Note("SetAlbum with index:{0} album:[{1},{2},{3}]", i, id, title, url);
    // The position in the list is the frame's index. A null entry is stored as a default one, so
    // the others keep their places: {a, null, b} becomes 0: a, 1: default, 2: b. The finished map
    // replaces the whole album, where SetAlbum changes a single index.
    byIndex[static_cast<int32_t>(i)] = albums[i].value_or(RoomSceneAlbumData{});
  }
  m_roomScene->SetAlbumDict(std::move(byIndex));
}

void RoomSceneBridge::SetAlbum(int32_t index, std::optional<RoomSceneAlbumData> album) {
  const auto [id, title, url] = Parts(album);
  Note("SetAlbum with index:{0} album:[{1},{2},{3}]", index, id, title, url);
  if (!m_roomScene)
    return Fault("roomscene is null, SetAlbum with index:{0} album:[{1},{2},{3}]", index, id, title, url);
  m_roomScene->SetAlbum(index, album.value_or(RoomSceneAlbumData{}));
}

void RoomSceneBridge::PlayAnimation(std::vector<AIOAnimationModel> animations, VelmorCallback<bool> callback) {
  Note("PlayAnimation, size:{0}", animations.size());
  // A missing room and a room without its animation are treated alike: the callback gets false.
  const Ref<RoomSceneAnim> animation = m_roomScene ? m_roomScene->StateAnimation() : nullptr;
  if (!animation) return CallIfSet(callback, false);
  // Every model is handed the same callback, so an answer speaks for one action and not for the
  // whole list.
  for (const AIOAnimationModel& model : animations) animation->PlayAnimationByAction(model, callback);
}

void RoomSceneBridge::SetVoiceLevel(std::string uin, float level) { Note("SetVoiceLevel: {0}, {1}", uin, level); }

void RoomSceneBridge::ShowDebugCapsuleCollider(bool enable) {
  Note("ShowDebugCapsuleCollider, {0}", enable);
  const Ref<RoomSceneUI> bubbles = m_roomScene ? m_roomScene->Bubbles() : nullptr;
  if (!bubbles) return Note("ShowDebugCapsuleCollider, but scene not ready");
  bubbles->ShowDebugCapsuleCollider(enable);
}

void RoomSceneBridge::RefreshRoomQualitySettings(RoomQualitySettings config) {
  // Settings that arrive while there is no room configuration are dropped, not kept for the next
  // room.
  if (m_roomScene && m_roomScene->Config()) m_roomScene->RefreshQualitySettings(config);
}

void RoomSceneBridge::GuideFinish() {
  Note("GuideFinish");
  // Does nothing more when there is no room or no guide.
  if (const Ref<RoomSceneGuide> guide = m_roomScene ? m_roomScene->Guide() : nullptr) guide->OnNativeGuideFinish();
}

void RoomSceneBridge::EnableGuideDebug(bool enable) {
  if (const Ref<RoomSceneGuide> guide = m_roomScene ? m_roomScene->Guide() : nullptr) guide->EnableGuideDebug(enable);
}

void RoomSceneBridge::PauseMusic() {
  Note("PauseMusic");
  if (!m_roomScene || !m_roomScene->Audio()) return Note("PauseMusic, but scene not ready");
  // NativeCall marks the host as the origin in the audio log; it does not change how the music is
  // paused.
  m_roomScene->Audio()->PauseMusic(RoomSceneAudio::ChangeMusicStateFrom::NativeCall);
}

void RoomSceneBridge::ResumeMusic() {
  Note("ResumeMusic");
  if (!m_roomScene || !m_roomScene->Audio()) return Note("ResumeMusic, but scene not ready");
  m_roomScene->Audio()->ResumeMusic(RoomSceneAudio::ChangeMusicStateFrom::NativeCall);
}

// Calls into the host

void RoomSceneBridge::PlayPoke(const std::string& uid) {
  Note("avatarPoke with {0}", uid);
  NativeBridge::Call(HOST_MODULE, "avatarPoke", uid);
}

void RoomSceneBridge::GuideCameraStart() {
  Note("GuideCameraStart");
  NativeBridge::Call(HOST_MODULE, "cameraStart");
}

void RoomSceneBridge::GuideCameraFinish(const GuideFinishParams& guideFinishParams) {
  Note("CameraFinish with {0}", ToJson(guideFinishParams));
  // The JSON above is for the log only; the host call takes the record itself.
  NativeBridge::Call(HOST_MODULE, "cameraFinish", guideFinishParams);
}

void RoomSceneBridge::ClickCalendar() {
  Note("ClickCalendar");
  NativeBridge::Call(HOST_MODULE, "clickCalendar");
}

void RoomSceneBridge::ClickAlbum(const std::optional<RoomSceneAlbumData>& album) {
  const auto [id, title, url] = Parts(album);
  Note("ClickAlbum album:[{0},{1},{2}]", id, title, url);
  // A frame without an entry still reports its tap: the host then receives a default entry.
  NativeBridge::Call(HOST_MODULE, "clickAlbum", album.value_or(RoomSceneAlbumData{}));
}

void RoomSceneBridge::GetUserName(const std::string& uid, const NativeCallback<std::optional<std::string>>& callback) {
  // A bubble shows the first few characters of a name: no more than a title's is kept of a longer one.
  const NativeCallback<std::optional<std::string>> fitted = [callback](std::optional<std::string> name) {
    if (name) name = FitHostText(std::move(*name), MAX_TITLE_CHARACTERS, "userNickName's answer");
    CallIfSet(callback, std::move(name));
  };
  NativeBridge::Call(HOST_MODULE, "userNickName", uid, fitted);
}

}  // namespace Kivo
