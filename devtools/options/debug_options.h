// The developers' options in the debug console's panel: switches of what the open scenes draw, the avatars' loading
// budget, the two test panels, test scenes and rooms, cache clearing, test failures and a host call. Setting an option
// stores its value and then acts once, on what is open at that moment; what is made later keeps its own defaults.
// Creating the container acts on nothing. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/options_panel.h"
#include "runtime/namespaces.h"

namespace Kivo {

class DebugOptions {
public:
  static constexpr char TAG[] = "DebugOptions";
  static constexpr char TIPS[] = "如果想添加更多的自定义Option, 请在`DebugOption.Kivo`中添加";
  static constexpr char TEST_EXCEPTION[] = "This is certainly a test.";

  /// The registered one; null before start-up has made it.
  static DebugOptions* Current() { return s_current.get(); }
  /// Makes the one container and adds its options to the console's panel. Without a console there is none.
  static void OnStartup(OptionsPanel& panel);

  std::string Tips() const { return TIPS; }

  bool EnablePerfMonitor() const { return _perfMonitorEnabled; }
  void SetEnablePerfMonitor(bool value);
  bool EnableRoleTestGUI() const { return _roleTestEnabled; }
  void SetEnableRoleTestGUI(bool value);
  bool EnableAvatar() const { return _avatarEnabled; }
  void SetEnableAvatar(bool value);
  bool EnableCamera() const { return _cameraEnabled; }
  void SetEnableCamera(bool value);
  bool EnablePostProcess() const { return _processEnabled; }
  void SetEnablePostProcess(bool value);
  bool EnableShadow() const { return _shadowEnabled; }
  void SetEnableShadow(bool value);
  bool EnableAvatarLoadSpeed() const { return _avatarLoadEnabled; }
  void SetEnableAvatarLoadSpeed(bool value);
  bool EnableOutline() const { return _outlineEnabled; }
  void SetEnableOutline(bool value);
  bool EnableMSAA() const { return _MSAAEnabled; }
  void SetEnableMSAA(bool value);
  bool EnableShaderLOD100() const { return _ShaderLOD100; }
  void SetEnableShaderLOD100(bool value);
  int EnableAvatarLoadCount() const { return _avatarLoadCout; }
  void SetEnableAvatarLoadCount(int value);
  bool EnableRoomSceneQuality() const { return _roomSceneQuatliyEnabled; }
  void SetEnableRoomSceneQuality(bool value);
  bool ShowMallGoodId() const { return _showMallGoodId; }
  void SetShowMallGoodId(bool value);

  /// Throws, and leaves the error to whoever called.
  [[noreturn]] void TestThrowException();
  [[noreturn]] void ForceCrash();
  void AvatarTest();
  void enterRoom();
  void enterRoom1001();
  void CleanCache();
  void OpenUserCenter();

  /// Raised by OnPropertyChanged, which no setter calls.
  Event<DebugOptions&, const std::string&> PropertyChanged;
  void OnPropertyChanged(const std::string& propertyName);

private:
  std::vector<Option> ListOptions();

  bool _perfMonitorEnabled = true;
  bool _roleTestEnabled = true;
  bool _avatarEnabled = true;
  bool _cameraEnabled = true;
  bool _processEnabled = true;
  bool _shadowEnabled = true;
  bool _avatarLoadEnabled = true;
  int _avatarLoadCout = 1;
  bool _outlineEnabled = true;
  bool _MSAAEnabled = true;
  bool _ShaderLOD100 = false;
  bool _roomSceneQuatliyEnabled = false;
  bool _showMallGoodId = false;
  /// Whether ShowMallGoodId has been set, after which new instances follow it.
  bool m_goodIdsSet = false;

  static inline std::unique_ptr<DebugOptions> s_current;
};

}  // namespace Kivo
