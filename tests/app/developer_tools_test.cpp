// The developer tools are built into debug builds alone: a release build has none of their scenes, contents or
// components, whatever the host's settings say.
#include "engine/assets/component_types.h"
#include "engine/assets/text_asset.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/ui/options_panel.h"
#include "runtime/namespaces.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using DeveloperTools = Standin::HostTest;

TEST_F(DeveloperTools, AreThereInADebugBuildAlone) {
  options.debug = true;
  Start();
  for (const char* scene : {"RoleTestBScene", "FaceReplayScene", "RoleMallSceneTest", "QualitySettings"}) {
    EXPECT_EQ(Scenes::IsRegistered(scene), KIVO_DEVTOOLS_BUILT) << scene;
  }
  for (const char* component : {"RoleTestCom", "RoleTestScene", "TestGrole", "MoveMain"}) {
    EXPECT_EQ(ComponentTypes::Find(component) != nullptr, KIVO_DEVTOOLS_BUILT) << component;
  }
  for (const char* text : {"F_Json/mean", "F_Json/jawOpen", "FaceCapture/Talk"}) {
    EXPECT_EQ(Resources::Load<TextAsset>(text) != nullptr, KIVO_DEVTOOLS_BUILT) << text;
  }
  EXPECT_EQ(Resources::Load<Material>("SimpleMat") != nullptr, KIVO_DEVTOOLS_BUILT);
  // The options panel, through which the test panels come.
  EXPECT_EQ(Scenes::FindComponent<OptionsPanel>() != nullptr, KIVO_DEVTOOLS_BUILT);

  if (!KIVO_DEVTOOLS_BUILT) Tolerate("*there is no scene*");
  EXPECT_EQ(Call("SceneLoader.LoadScene", {"RoleTestBScene", ""}), KIVO_DEVTOOLS_BUILT ? "True" : "False");
}

}  // namespace
}  // namespace Kivo
