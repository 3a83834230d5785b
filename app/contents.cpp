/*
 * Registers the built-in resources and scenes at once, then collects the service modules and
 * bridge functions in a start-up plan for later. InstallContents is the way in: resources go
 * first, scenes second, and the plan last, after the developer build has had its chance to extend
 * it. The finished plan is moved into the Splash component, which owns it from then on. A new
 * scene, module or resource therefore needs a line in one of the helpers here.
 */
#include "app/contents.h"

#include "avatar/assets/resource_holders.h"
#include "avatar/model/avatar_resources.h"
#include "avatar/shaders/avatar_shaders.h"
#include "engine/assets/component_types.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/render/shader.h"
#include "kit/environment/environment_components.h"
#include "kit/shaders.h"
#include "kit/snapshot/shot_cameras.h"
#include "runtime/modules/sample_modules.h"
#include "runtime/shaders.h"
#include "runtime/startup/splash.h"
#include "scenes/companion/chat/chat_layout.h"
#include "scenes/companion/profile/profile_resources.h"
#include "scenes/companion/profile/user_center_scene.h"
#include "scenes/companion/robot/robot_layout.h"
#include "scenes/companion/snapshot/snapshot_layout.h"
#include "scenes/mall/avatar_bridge.h"
#include "scenes/mall/mall_layout.h"
#include "scenes/plaza/focus/my_player_focus_layout.h"
#include "scenes/plaza/focus/plaza_focus_resources.h"
#include "scenes/plaza/radar/radar_effect_layout.h"
#include "scenes/plaza/state_plaza_layout.h"
#include "scenes/plaza/state_plaza_module.h"
#include "scenes/register/layouts.h"
#include "scenes/register/register_network.h"
#include "scenes/room/room_layout.h"

#ifdef KIVO_DEVTOOLS
#include "devtools/debug_console.h"
#include "devtools/devtools_resources.h"
#include "devtools/quality_scene.h"
// The plaza's tool for motion sizes.
#include "scenes/plaza/height/character_height_layout.h"
#endif

namespace Kivo {
namespace {

/// The services that one feature offers to the others.
std::vector<AutoRegisterModuleAttribute> Modules() {
  // Each entry names an interface first and the class that implements it second. The list is
  // returned by value and travels inside the plan, so nothing is looked up here.
  return {
      AutoRegisterModuleAttribute::Of<IStatePlazaModule, StatePlazaModule>(),
      AutoRegisterModuleAttribute::Of<IRegisterModule, RegisterModule>(),
      AutoRegisterModuleAttribute::Of<IModuleA, ModuleA>(),
      AutoRegisterModuleAttribute::Of<IModuleB, ModuleB>(),
  };
}

/// The scenes that the host can open: `Scenes::Register("Name", BuildName)`.
void RegisterScenes() {
  // The builders are handed over as functions, not called. The text is what a scene is asked for
  // by, so a builder can be renamed freely, but a changed text must change wherever the scene is
  // opened.
  Scenes::Register("Register", BuildRegisterScene);
  Scenes::Register("AfterRegister", BuildAfterRegisterScene);
  Scenes::Register("AvatarShotScene", BuildAvatarShotScene);
  Scenes::Register("AIOScene", BuildAIOScene);
  Scenes::Register("AiRobotScene", BuildAiRobotScene);
  Scenes::Register("UserCenterScene", BuildUserCenterScene);

  Scenes::Register("RoomLoadingScene", BuildRoomLoadingScene);
  Scenes::Register("StatePlaza", BuildStatePlazaScene);
  Scenes::Register("MyPlayerFocus", BuildMyPlayerFocusScene);
  Scenes::Register("RoleMallScene", BuildRoleMallScene);
}

/// The shaders, templates and components of bundles that are asked for by name.
void RegisterResources() {
  RegisterAvatarResources();
  RegisterShotResources();
  RegisterEnvironmentComponents();
  RegisterSnapshotResources();
  RegisterRobotResources();
  RegisterProfileResources();
  RegisterRoomResources();
  RegisterRadarResources();
  RegisterPlazaFocusResources();
  Resources::RegisterTemplate(NICKNAME_TEMPLATE, BuildNickname);
  // The name is given apart from the type, so renaming the C++ class does not change what bundles
  // ask for.
  ComponentTypes::Register<CommonResources>("CommonResources");
  ComponentTypes::Register<RoomResources>("RoomResources");
  Shader::Register(AvatarShaders());
  Shader::Register(KitShaders());
  Shader::Register(RuntimeShaders());
}

// Designated initializers must follow the order in which StartupPlan declares its fields. The
// lambda captures nothing and asks for AvatarBridge::Instance() only when it runs, so building the
// plan does not touch the bridge. The field initDebugConsole is left at its default here.
StartupPlan MakeStartupPlan(const Settings& settings) {
  return {
      .modules = Modules(),
      .initAvatarBridge = AvatarBridge::Init,
      .registerAvatarBridge =
          [](const std::string& name) { VelmorBridge::RegisterModule(name, &AvatarBridge::Instance()); },
      .performance = settings.performance,
  };
}

// Without KIVO_DEVTOOLS the body is empty and the plan passes through unchanged; the attributes
// keep the unused parameters from raising warnings.
void AddDeveloperTools([[maybe_unused]] StartupPlan& plan, [[maybe_unused]] const Settings& settings) {
#ifdef KIVO_DEVTOOLS
  Scenes::Register("QualitySettings", BuildQualityScene);
  // The plaza's tool for motion sizes.
  Scenes::Register("CharacterHeightScene", BuildCharacterHeightScene);
  RegisterDevtoolsContents();
  ConfigureDeveloperTools(settings.developer.testServerUrl, settings.developer.testUin);
  // The plan is taken by reference so that this reaches the one InstallContents hands on.
  plan.initDebugConsole = DebugConsole::Init;
#endif
}

}  // namespace

// Engine::Start calls this with its state mutex held, after the world and the device facts are in
// place. Nothing called from here may go through CheckCaller, which locks the same non-recursive
// mutex. The settings are a local of Start, so whatever outlives the call must be copied.
void InstallContents(const Settings& settings) {
  RegisterResources();
  RegisterScenes();
  StartupPlan plan = MakeStartupPlan(settings);
  AddDeveloperTools(plan, settings);
  // The plan must be complete by now, since the local one is moved from.
  Node::Create("Splash")->AddComponent<Splash>(std::move(plan));
}

}  // namespace Kivo
