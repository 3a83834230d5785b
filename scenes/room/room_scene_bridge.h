// The host module "RoomSceneBridge", the two-person room's one door to the host, both ways. It lives on the kept-alive
// object from the first time the room's loading scene starts, and stays registered; while no loading scene is open it
// answers as a room that is not there: false, or nothing. Calls into the host go to its module
// "RoomSceneNativeBridge". Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "avatar/model/animation/aio_animation_model.h"
#include "engine/core/component.h"
#include "engine/core/newest.h"
#include "runtime/bridge/native_callback.h"
#include "runtime/bridge/velmor_bridge.h"
#include "runtime/bridge/velmor_callback.h"
#include "scenes/room/room_quality_settings.h"
#include "scenes/room/room_records.h"

namespace Kivo {

class RoomLoadingScene;
class RoomScene;

class RoomSceneBridge : public Component {
public:
  static constexpr char TAG[] = "RoomSceneBridge";
  static constexpr char HOST_MODULE[] = "RoomSceneNativeBridge";

  /// Makes and registers it on first use.
  static RoomSceneBridge& Instance();
  /// Empty until the first loading scene has started.
  static Ref<RoomSceneBridge> Existing() { return s_instance; }
  static void Expose(HostMethods<RoomSceneBridge>& methods);
  /// The newest loading scene's, which the room's own scene follows behind a cover.
  Ref<Scene> HostScene() const;

  /// Where the calendar and the last album frame stand on the screen once the camera guide has flown: 0 to 1 from the
  /// left and from the top.
  struct GuideFinishParams {
    float positionFirstX = 0;
    float positionFirstY = 0;
    float positionSecondX = 0;
    float positionSecondY = 0;
    VELMOR_FIELDS(positionFirstX, positionFirstY, positionSecondX, positionSecondY)
  };

  void RegisterRoomScene(Ref<RoomLoadingScene> roomLoadingScene, Ref<RoomScene> roomScene);
  /// Only the scene's own, so that the one opened before it is reached again.
  void UnRegisterRoomScene(const RoomLoadingScene& roomLoadingScene, const RoomScene* roomScene);
  bool HasRoomScene() const;

  // Called by the host

  /// True once the room is in front, false when its bundle cannot be had, when two members share an id, or when a
  /// later call or the loading scene's end stops this one.
  void EnterRoom(int64_t memberA, int64_t memberB, int64_t homeId, int32_t eHomeTheme, bool isGuide,
                 VelmorCallback<bool> callback);
  void ReActiveRoomScene(VelmorCallback<bool> callback);
  /// Both cards' paths, or "" for each before a room has been set up.
  void GetShareCardFromVelmor(std::string linkUrl, std::string roomTitle,
                              VelmorCallback<ShareRoomCallbackData> callback);
  /// Hands the host's own answer on, once: false when the host cannot be asked.
  void OnShareToVorna(int32_t type, std::string filePath, VelmorCallback<bool> callback);
  /// 11 pokes both; 1 to 4 also change the user's bubble.
  void SetState(uint64_t uid, int32_t stateType);
  void SetCalendar(std::string title, int32_t days);
  void SetAlbums(std::vector<std::optional<RoomSceneAlbumData>> albums);
  void SetAlbum(int32_t index, std::optional<RoomSceneAlbumData> album);
  /// One answer for each motion, as it ends or is refused. An empty list gets none.
  void PlayAnimation(std::vector<AIOAnimationModel> animations, VelmorCallback<bool> callback);
  /// Only logged.
  void SetVoiceLevel(std::string uin, float level);
  void ShowDebugCapsuleCollider(bool enable);
  void RefreshRoomQualitySettings(RoomQualitySettings config);
  /// The host's own guide has ended: the swing is let go at once.
  void GuideFinish();
  void EnableGuideDebug(bool enable);
  /// The room's music, as a native call; without the room's audio, only logged.
  void PauseMusic();
  void ResumeMusic();

  // Calls into the host

  void PlayPoke(const std::string& uid);
  void GuideCameraStart();
  void GuideCameraFinish(const GuideFinishParams& guideFinishParams);
  void ClickCalendar();
  /// A missing album is sent as an empty one.
  void ClickAlbum(const std::optional<RoomSceneAlbumData>& album);
  void GetUserName(const std::string& uid, const NativeCallback<std::optional<std::string>>& callback);

private:
  static inline Ref<RoomSceneBridge> s_instance;

  Newest<RoomLoadingScene> m_roomLoadingScene;
  Newest<RoomScene> m_roomScene;
};

}  // namespace Kivo
