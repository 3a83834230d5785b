// The room's main component. It lives on the loading scene's root beside RoomLoadingScene and works on the room scene
// that is loaded on top: it stands the friend on the left and the user on the right, gives the camera its bubble
// camera, its guide and its swing, applies the quality flags, starts the pair's animation and the name bubbles, and
// keeps the album and the calendar that the host sends, even before a room is there. It reports the first full frame to
// the host, and makes the share cards. The room's scene goes behind a cover and comes back with the loading scene,
// which opened it (Scene::SetCovered).
#pragma once

#include <map>
#include <string>

#include "avatar/model/animation/room_scene_anim.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "scenes/room/room_quality_settings.h"
#include "scenes/room/room_records.h"
#include "scenes/room/room_scene_config.h"

namespace Kivo {

class RoomSceneAudio;
class RoomSceneGuide;
class RoomSceneRotate;
class RoomSceneUI;

class RoomScene : public Component {
public:
  static constexpr char Tag[] = "RoomScene";
  static constexpr char BUBBLE_CAMERA[] = "DoubleNest/RoomBubbleCamera";
  static constexpr char BUBBLE_LAYER[] = "RoomBubble";
  static constexpr char m_RoomSceneDragQuad[] = "RoomSceneDragQuad";
  static constexpr char SHARE_CARD_WITH_INFO[] = "RoomShareCardWithInfo.png";
  static constexpr char SHARE_CARD_WITHOUT_INFO[] = "RoomShareCardWithoutInfo.png";
  /// The title of the card that shows the room without the pair.
  static constexpr char SHARE_CARD_INVITATION[] = "火起茶齐，还差你";
  /// An avatar whose first action has not begun by then is placed without it.
  static constexpr float PLACE_AT_THE_LATEST = 3;

  // The set-up, in this order, once the room scene is the active one.

  /// Begins with ClearRoom. False, with nothing more done, when the room scene lacks its configuration, its camera or
  /// an anchor.
  bool InitAvatar(int eHomeTheme, int64_t memberA, int64_t memberB);
  /// Hands the loading scene's music source and mixer to the room audio that its object carries.
  void InitAudio(Ref<AudioSource> audioSource, std::shared_ptr<AudioMixer> audioMixer);
  void UpdatePicList();
  void UpdateTimeObj();
  void InitUI();
  void MarkNextRenderReport();
  /// Starts the camera guide's flight.
  void CheckGuide(bool isGuide);

  /// Lets go of the room that was set up: its avatars, the pair's animation (whose motions are answered false), the
  /// bubbles, the scene's anchors, and the audio, whose music it pauses. Host calls then find no room until the next
  /// set-up. The album and the calendar stay, for the next room.
  void ClearRoom();

  const std::map<int32_t, RoomSceneAlbumData>& AlbumDict() const { return m_albumDict; }
  void SetAlbumDict(std::map<int32_t, RoomSceneAlbumData> albums);
  void SetAlbum(int32_t index, const RoomSceneAlbumData& data);
  void UpdateCalendar(std::string title, int32_t days);

  /// Writes both share cards into the data folder, each with the link as its QR code: the room with the pair under
  /// `title`, and without them under the invitation. Paths are "" for a card that could not be made, and for both
  /// before a room has been set up.
  ShareRoomCallbackData GetShareRoomData(const std::string& linkUrl, const std::string& title);

  // The swing's drag relays.
  void BeginDragRoomScene(const PointerEvent& data);
  void OnDragRoomScene(const PointerEvent& data);
  void EndDragRoomScene(const PointerEvent& data);

  void RefreshQualitySettings(const RoomQualitySettings& config);
  /// The first object of that name in the open scenes, active or not.
  static Ref<Node> FindObj(std::string_view name);

  /// Whether the set-up has begun.
  bool IsLoaded() const { return isLoaded; }
  Ref<RoomSceneConfigV2> Config() const { return m_roomConfig; }
  Ref<Velmor::Camera> RoomSceneCamera() const { return _camera; }
  Ref<RoomSceneAnim> StateAnimation() const { return roomSceneAnim; }
  Ref<RoomSceneUI> Bubbles() const { return roomSceneUI; }
  Ref<RoomSceneAudio> Audio() const { return roomSceneAudio; }
  Ref<RoomSceneGuide> Guide() const { return roomSceneGuide; }
  Ref<RoomSceneRotate> Rotate() const { return roomSceneRotate; }
  Ref<GRole> LeftRole() const { return m_groleLeft; }
  Ref<GRole> RightRole() const { return m_groleRight; }

protected:
  void OnFrame() override;

private:
  void InitUICamera();
  void InitForegroundProp();
  void CheckConfigBoxColliderComponent();
  void AddRoomSceneDragEvent();
  void AddDragRelay(const Ref<Node>& node);
  Ref<GRole> AddAvatar(int64_t uid, Node& anchor, const char* clickLog);
  void RemoveAvatars();
  void Poke(const GRole& role);

  Ref<RoomSceneConfigV2> m_roomConfig;
  Ref<Velmor::Camera> _camera;
  Ref<GRole> m_groleLeft;
  Ref<GRole> m_groleRight;
  std::map<int32_t, RoomSceneAlbumData> m_albumDict;
  std::string m_calendarTitle;
  int32_t m_calendarDays = 0;
  Ref<Node> m_uiCamera;
  bool m_nextRenderReport = false;
  int64_t m_markedInFrame = -1;
  bool isLoaded = false;
  Ref<RoomSceneAnim> roomSceneAnim;
  Ref<RoomSceneGuide> roomSceneGuide;
  Ref<RoomSceneRotate> roomSceneRotate;
  Ref<RoomSceneUI> roomSceneUI;
  Ref<RoomSceneAudio> roomSceneAudio;
  Ref<ForegroundAnimator> m_foregroundAnimator;
};

}  // namespace Kivo
