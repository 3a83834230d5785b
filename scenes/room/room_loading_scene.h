// The scene "RoomLoadingScene", which the host opens to enter the two-person room. RoomLoadingScene downloads the
// theme's room by day or by night, opens it on top, makes it the active scene and has RoomScene set it up. Its
// loading screen, RoomLoadingUI, shows a background, tips and a smoothed progress bar until the first room is shown.
//
// Every EnterRoom is answered once. A later EnterRoom, or the end of the loading scene, stops one that is under way and
// answers it false; a room scene that is still being opened then is closed as soon as it has opened, and the next
// room waits for that.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "avatar/assets/res_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/progress_bar.h"
#include "runtime/bridge/velmor_callback.h"

namespace Kivo {

class RoomScene;

class RoomLoadingUI : public Component {
public:
  static constexpr char Tag[] = "RoomLoadingUI";
  static constexpr char FirstLoadKey[] = "Room_First_Load";
  static constexpr char m_firstLoadTips[] = "首次进入小窝加载有点慢，请耐心等待～";
  static constexpr std::array<const char*, 4> contextArray = {
      "人生忽如寄，莫辜负茶和好天气", "“围炉”和“煮茶”从来都不是生活的解药，你才是", "一茶，两盏，三餐，四季，还有你",
      "客官静等火起茶齐，相约吃茶去"};

  void StartLoadScene(int eHomeTheme);
  /// The target, from 0 to 1, that the bar moves towards.
  void SetProgress(float num) { _progress = num; }

  Ref<SpriteView> image;
  /// By theme: the first is that of 1001.
  std::vector<std::shared_ptr<Sprite>> sprites;
  Ref<ProgressBar> scrollbar;
  Ref<Label> content;
  Ref<Label> progressText;

protected:
  void OnFrame() override;

private:
  Routine ProgressRoutine();

  float _loadSpeed = 1;
  float _progress = 0;
  float _updateTime = 1;
  double _curUpdateTime = 0;
  bool _isLoading = false;
  int m_firstLoad = 0;
};

class RoomLoadingScene : public Component {
public:
  static constexpr char Tag[] = "RoomLoadingScene";

  void EnterRoom(int64_t memberA, int64_t memberB, int64_t homeId, int eHomeTheme, bool isGuide,
                 VelmorCallback<bool> callback);
  /// Makes the room's scene the active one again: false without a room, and while another scene covers this one.
  bool ReActiveRoomScene();

  /// For the room's audio, which plays them.
  Ref<AudioSource> audioSource;
  std::shared_ptr<AudioMixer> audioMixer;
  /// Released once a room is shown.
  Ref<Node> SceneObj;
  Ref<RoomLoadingUI> LoadingUI;

protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

private:
  void DestroyRoom();
  Routine EnterRoutine(int64_t memberA, int64_t memberB, int eHomeTheme, bool isGuide);
  void Answer(bool entered);
  static Routine CloseWhenOpen(std::shared_ptr<const SceneRequest> load, Ref<RoomLoadingScene> owner);
  static Routine Close(Ref<Scene> scene, Ref<RoomLoadingScene> owner);

  ResourceRequestPtr<Template> m_SceneLoadReq;
  RoutineHandle m_sceneC;
  /// The loading screen follows the download from the start of an enter until a room is shown.
  bool m_following = false;
  /// The answer that the running enter owes.
  VelmorCallback<bool> m_enterCallback;
  std::shared_ptr<const SceneRequest> m_sceneAsync;
  Ref<Scene> m_activeScene;
  /// Room scenes that are being closed.
  int m_closing = 0;
  Ref<RoomScene> m_roomScene;
};

}  // namespace Kivo
