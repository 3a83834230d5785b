/*
 * Registers by name what the test scenes look up later: texts, a material, component types and
 * scene builders. Texts and the material are registered as factories that build the asset when
 * called, whereas the embedded tables are parsed at once. ConfigureDeveloperTools stands apart and
 * only fills RoleTestGUI's static settings.
 */
#include "devtools/devtools_resources.h"

#include <span>

#include "devtools/avatar_test/avatar_test_components.h"
#include "devtools/avatar_test/role_test_b_layout.h"
#include "devtools/face_replay/face_replay_scene.h"
#include "devtools/face_replay/velmor_editor_test.h"
#include "devtools/mall_test/mall_test_layout.h"
#include "devtools/role_test/role_test_gui.h"
#include "engine/assets/text_asset.h"
#include "engine/core/embedded_file.h"
#include "engine/core/resources.h"
#include "engine/io/json_value.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace Kivo {

/// Defined by the build: the face's tables, then the recording.
std::span<const EmbeddedFile> DevtoolFiles();

namespace {

void RegisterText(const std::string& name, std::string text) {
  // Name and text are captured by value because the factory outlives this call. Each asset gets a
  // copy of the text, so the factory can run again.
  Resources::Register<TextAsset>(name, [name, text = std::move(text)] {
    auto asset = std::make_shared<TextAsset>();
    asset->name = name;
    asset->text = text;
    return asset;
  });
}

}  // namespace

void ConfigureDeveloperTools(std::string testServerUrl, uint64_t testUin) {
  RoleTestGUI::testServerUrl = std::move(testServerUrl);
  RoleTestGUI::testUin = testUin != 0 ? std::optional(testUin) : std::nullopt;
}

void RegisterDevtoolsContents() {
  const std::span<const EmbeddedFile> files = DevtoolFiles();
  // The files are told apart by position alone, so the build must keep their order. Each member of
  // this one becomes a text of its own, under the key that VelmorEditorTest::ReadBSTranInfo puts
  // together.
  const Json tables = Json::Parse(files[0].bytes);
  for (const Json::Member& table : tables.AsObject()) {
    RegisterText(VelmorEditorTest::TABLES_FOLDER + table.name, table.value.Text());
  }
  RegisterText("FaceCapture/Talk", std::string(files[1].bytes));
  RegisterText("FaceCapture/Empty", R"({"aiInfos": []})");
  Resources::Register<Material>("SimpleMat", [] {
    auto material = std::make_shared<Material>(LIT_SHADER);
    material->name = "SimpleMat";
    return material;
  });
  RegisterAvatarTestComponents();
  Scenes::Register("RoleTestBScene", BuildRoleTestBScene);
  Scenes::Register("FaceReplayScene", BuildFaceReplayScene);
  Scenes::Register("RoleMallSceneTest", BuildRoleMallSceneTest);
}

}  // namespace Kivo
