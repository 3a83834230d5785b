/*
 * Gives the developers' options panel its entries and carries out what they ask for. OnStartup
 * makes the one instance and hands the panel the list from ListOptions, whose entries call back
 * into that instance. A setter notes its value in a member and then pushes it into whatever holds
 * the real state: components in the open scenes, quality settings or static counts. What is pushed
 * into components reaches those open at that moment, and scenes opened later come with their own
 * settings. The mall's good ids are the exception, as a hook on new template instances keeps
 * applying them.
 */
#include "devtools/options/debug_options.h"

#include "avatar/model/grole.h"
#include "avatar/model/grole_manager.h"
#include "devtools/debug_console.h"
#include "devtools/open_scenes.h"
#include "devtools/perf_monitor.h"
#include "devtools/role_test/role_test_gui.h"
#include "devtools/room_quality/room_quality_test_ui.h"
#include "engine/assets/bundle_request.h"
#include "engine/core/device.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/io/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/log/log.h"
#include "runtime/objects/singleton.h"
#include "runtime/quality/global_quality_manager.h"
#include "runtime/scenes/scene_loader.h"
#include "scenes/room/room_scene_bridge.h"

namespace Kivo {
namespace {

// Nodes are matched by this exact name, so a template that spells it otherwise is passed over.
constexpr char GOOD_ID_DEBUG[] = "GoodIdDebug";

// The walk has to reach inactive nodes as well, or an id once hidden could not be shown again.
void ShowGoodIds(Node& root, bool show) {
  root.Walk([show](Node& node) {
    if (node.Name() == GOOD_ID_DEBUG) node.SetActive(show);
  });
}

}  // namespace

void DebugOptions::OnStartup(OptionsPanel& panel) {
  // Comes before the listing, because each option keeps a plain pointer to this instance.
  // Replacing it later would leave the options already in the panel pointing at the old one.
  s_current = std::make_unique<DebugOptions>();
  for (Option& option : s_current->ListOptions()) panel.Add(std::move(option));
  // Instances made later follow the last setting, as if their templates had been changed.
  Template::Instantiated().Add([](Node& instance) {
    // Asks for the current instance at each call instead of capturing one. Until the setting has
    // been used for the first time, m_goodIdsSet is false and new instances keep the state their
    // templates gave them.
    if (const DebugOptions* options = Current(); options && options->m_goodIdsSet) {
      ShowGoodIds(instance, options->_showMallGoodId);
    }
  });
}

// The value is noted even when the console or its monitor is missing; then a log line is all that
// follows.
void DebugOptions::SetEnablePerfMonitor(bool value) {
  _perfMonitorEnabled = value;
  const Ref<Node> console = Scenes::FindNode(DebugConsole::ROOT_NAME);
  const Ref<PerfMonitor> monitor = console ? console->GetComponent<PerfMonitor>() : nullptr;
  if (!monitor) return Log::i(TAG, "EnablePerfMonitor: there is no performance monitor on the console");
  monitor->EnableStatus(value);
}

// The value is not passed on: the setter notes it and fetches the singleton, when switching off as
// well as on.
void DebugOptions::SetEnableRoleTestGUI(bool value) {
  _roleTestEnabled = value;
  Singleton<RoleTestGUI>::Instance();
}

// Switches the renderers and leaves the nodes active. InOpenScenes goes by active nodes, so an
// avatar hidden through its node would not be found when it is to be shown again.
void DebugOptions::SetEnableAvatar(bool value) {
  _avatarEnabled = value;
  for (const Ref<GRole>& role : InOpenScenes<GRole>()) {
    for (const Ref<Renderer>& renderer : role->GetNode().FindComponents<Renderer>()) renderer->SetEnabled(value);
  }
}

void DebugOptions::SetEnableCamera(bool value) {
  _cameraEnabled = value;
  // The component is switched, not its node, so that InOpenScenes can find the camera again for
  // switching it on.
  for (const Ref<Camera>& camera : InOpenScenes<Camera>()) camera->SetEnabled(value);
}

void DebugOptions::SetEnablePostProcess(bool value) {
  _processEnabled = value;
  const std::vector<Ref<Camera>> cameras = InOpenScenes<Camera>();
  // Only the first camera found is changed, in the order of the open scenes and their roots;
  // further ones keep their setting. With no camera open the value is just noted.
  if (!cameras.empty()) cameras.front()->postProcessing = value;
}

void DebugOptions::SetEnableShadow(bool value) {
  _shadowEnabled = value;
  for (const Ref<Light>& light : InOpenScenes<Light>()) light->castsShadows = value;
}

void DebugOptions::SetEnableAvatarLoadSpeed(bool value) {
  _avatarLoadEnabled = value;
  // On slows loading down to a count of 1, off gives 10. SetEnableAvatarLoadCount writes the same
  // count, and the last call wins: after a count of 5, switching this on and off again leaves 10,
  // while the number noted there is still 5.
  GRoleManager::FRAME_PART_COUNT = value ? 1 : 10;
}

void DebugOptions::SetEnableOutline(bool value) {
  _outlineEnabled = value;
  for (const Ref<GRole>& role : InOpenScenes<GRole>()) role->SetOutlinEnabled(value);
}

void DebugOptions::SetEnableMSAA(bool value) {
  _MSAAEnabled = value;
  // The pipeline's own count, which the next scene keeps: the quality manager's is undone by every load.
  Quality::Current().Settings().samples = value ? 4 : 1;
}

void DebugOptions::SetEnableShaderLOD100(bool value) {
  _ShaderLOD100 = value;
  // Off writes 300, whatever limit stood before the option was first used.
  GlobalQualityManager::GetInstance().SetGlobalMaximumLOD(value ? 100 : 300);
}

void DebugOptions::SetEnableAvatarLoadCount(int value) {
  _avatarLoadCout = value;
  GRoleManager::FRAME_PART_COUNT = value;
}

void DebugOptions::SetEnableRoomSceneQuality(bool value) {
  _roomSceneQuatliyEnabled = value;
  // As with the role test GUI, the value stays in the member and the singleton is fetched for
  // either value.
  Singleton<RoomQualityTestUI>::Instance();
}

void DebugOptions::SetShowMallGoodId(bool value) {
  _showMallGoodId = value;
  // From here on the hook set up in OnStartup applies the value to each new instance, also when
  // the value is false.
  m_goodIdsSet = true;
  // Starts from the roots and not from InOpenScenes, which leaves out inactive nodes: the hidden
  // ids are just the ones to be found.
  for (const Ref<Node>& root : Scenes::AllRoots()) ShowGoodIds(*root, value);
}

// Nothing here catches it, so it leaves through the option's `press` into whoever called that.
void DebugOptions::TestThrowException() { throw Error(TEST_EXCEPTION); }

// Brings the whole process down, so whatever has not been saved by then is lost.
void DebugOptions::ForceCrash() { Velmor::ForceCrash(CrashKind::AccessViolation); }

void DebugOptions::AvatarTest() { Scenes::LoadAlone("RoleTestBScene"); }

void DebugOptions::enterRoom() { SceneLoader::Instance().LoadScene("RoomLoadingScene"); }

// Goes through the room bridge with its arguments fixed here, where enterRoom only names a scene
// to the loader.
void DebugOptions::enterRoom1001() { RoomSceneBridge::Instance().EnterRoom(1, 2, 1, 1001, true, {}); }

// Deletes every preference, not just those of these tools, and saves so that the deletion lasts.
// The values noted in this instance stay as they are until the next start.
void DebugOptions::CleanCache() {
  BundleRequest::ClearCache();
  Preferences::DeleteAll();
  Preferences::Save();
}

// The arguments are written with their widths, 64 and 32 bits, because a bare 0 would be passed as
// an int.
void DebugOptions::OpenUserCenter() { NativeBridge::Call("AvatarModule", "openUserCenter", int64_t{0}, int32_t{100}); }

void DebugOptions::OnPropertyChanged(const std::string& propertyName) { PropertyChanged(*this, propertyName); }

// Builds the entries anew at each call, all bound to this instance, which has to outlive them. A
// new switch needs a getter and a setter of the shapes that `toggle` takes, and a line in the list
// below.
std::vector<Option> DebugOptions::ListOptions() {
  using enum Option::Kind;
  const auto toggle = [this](std::string name, std::string label, std::string category,
                             bool (DebugOptions::*get)() const, void (DebugOptions::*set)(bool)) {
    // The inner lambdas copy `this` and the member pointers, since the parameters of `toggle` are
    // gone by the time the panel calls them.
    return Option{.name = std::move(name),
                  .label = std::move(label),
                  .category = std::move(category),
                  .kind = Toggle,
                  .isOn = [this, get] { return (this->*get)(); },
                  .setOn = [this, set](bool on) { (this->*set)(on); }};
  };
  const auto button = [this](std::string name, std::string label, std::string category, void (DebugOptions::*press)()) {
    // Sets only `press`; a button has no state to read back, so `isOn` and `setOn` keep their
    // defaults.
    return Option{.name = std::move(name),
                  .label = std::move(label),
                  .category = std::move(category),
                  .kind = Button,
                  .press = [this, press] { (this->*press)(); }};
  };
  // Options of one group take their category from the same variable, so its spelling cannot differ
  // between them.
  const std::string state = "状态信息";
  const std::string switches = "工具开关";
  const std::string failures = "异常检测";
  const std::string avatar = "Avatar";
  const std::string calls = "接口测试";
  const std::string mall = "商城开关";
  // The braces make an initializer list, whose elements are copied into the vector, so Option has
  // to stay copyable: a move-only member would break this return.
  return {
      {.name = "Tips", .category = state, .kind = Text, .text = [this] { return Tips(); }},
      toggle("EnablePerfMonitor", "性能监控", switches, &DebugOptions::EnablePerfMonitor,
             &DebugOptions::SetEnablePerfMonitor),
      toggle("EnableRoleTestGUI", "Role调试开关", switches, &DebugOptions::EnableRoleTestGUI,
             &DebugOptions::SetEnableRoleTestGUI),
      toggle("EnableAvatar", "Avatar开关", switches, &DebugOptions::EnableAvatar, &DebugOptions::SetEnableAvatar),
      toggle("EnableCamera", "Camera开关", switches, &DebugOptions::EnableCamera, &DebugOptions::SetEnableCamera),
      toggle("EnablePostProcess", "后处理开关", switches, &DebugOptions::EnablePostProcess,
             &DebugOptions::SetEnablePostProcess),
      toggle("EnableShadow", "阴影开关", switches, &DebugOptions::EnableShadow, &DebugOptions::SetEnableShadow),
      toggle("EnableAvatarLoadSpeed", "加载限制开关", switches, &DebugOptions::EnableAvatarLoadSpeed,
             &DebugOptions::SetEnableAvatarLoadSpeed),
      toggle("EnableOutline", "Outline开关", switches, &DebugOptions::EnableOutline, &DebugOptions::SetEnableOutline),
      toggle("EnableMSAA", "MSAA开关", switches, &DebugOptions::EnableMSAA, &DebugOptions::SetEnableMSAA),
      toggle("EnableShaderLOD100", "LOD100", switches, &DebugOptions::EnableShaderLOD100,
             &DebugOptions::SetEnableShaderLOD100),
      {.name = "EnableAvatarLoadCount",
       .label = "加载限制开关数值",
       .category = switches,
       .kind = Number,
       .number = [this] { return EnableAvatarLoadCount(); },
       .setNumber = [this](int value) { SetEnableAvatarLoadCount(value); }},
      button("TestThrowException", "", failures, &DebugOptions::TestThrowException),
      button("ForceCrash", "", failures, &DebugOptions::ForceCrash),
      button("AvatarTest", "avatar测试场景", avatar, &DebugOptions::AvatarTest),
      button("enterRoom", "加载小窝场景", avatar, &DebugOptions::enterRoom),
      button("enterRoom1001", "加载小窝1001", avatar, &DebugOptions::enterRoom1001),
      button("CleanCache", "清除缓存", calls, &DebugOptions::CleanCache),
      button("OpenUserCenter", "跳转个人中心", calls, &DebugOptions::OpenUserCenter),
      toggle("EnableRoomSceneQuality", "小窝性能开关", switches, &DebugOptions::EnableRoomSceneQuality,
             &DebugOptions::SetEnableRoomSceneQuality),
      toggle("ShowMallGoodId", "显示物品ID开关", mall, &DebugOptions::ShowMallGoodId, &DebugOptions::SetShowMallGoodId),
  };
}

}  // namespace Kivo
