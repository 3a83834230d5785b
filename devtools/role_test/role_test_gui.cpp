/*
 * Draws the test panel anew on each OnImmediate call and acts on a button within the call that
 * reports its press. Requests go out through RoleNetwork or AvatarBridge, and their callbacks
 * later write to m_logText through testLog, so replies also gather while the panel is closed. The
 * switches work at once on the objects in the open scenes and keep their state in the panel's own
 * flags. Drawing lies between BeginUIResizing and EndUIResizing, which save and restore the
 * transform on a stack that all instances share.
 */
#include "devtools/role_test/role_test_gui.h"

#include <filesystem>

#include "avatar/assets/res_manager.h"
#include "avatar/assets/role_network.h"
#include "avatar/assets/role_texts.h"
#include "avatar/model/grole.h"
#include "devtools/open_scenes.h"
#include "engine/core/device.h"
#include "engine/core/engine_log.h"
#include "engine/core/format.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/input/clipboard.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "get_resource_service/getresource.pb.h"
#include "kivo/useravatar/goods.pb.h"
#include "kivo/useravatar/ootd.pb.h"
#include "kivo/useravatar/useravatar.pb.h"
#include "runtime/log/log.h"
#include "runtime/util/main_common_utils.h"
#include "scenes/mall/avatar_bridge.h"

namespace Kivo {
namespace {

std::string Bytes(const google::protobuf::MessageLite& message) { return message.SerializeAsString(); }
std::string Hex(const google::protobuf::MessageLite& message) { return RoleUtils::ByteToHex(Bytes(message)); }
std::string Base64(const google::protobuf::MessageLite& message) { return ToBase64(Bytes(message)); }

/// As in "2026-12-29 12:00:00".
std::string LocalDateTime() {
  const LocalTime now = WallClock::LocalNow();
  // Pads to two digits, so 7 gives "07" and 12 stays "12"; the year goes in as it is.
  const auto two = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
  return Format("{0}-{1}-{2} {3}:{4}:{5}", now.year, two(now.month), two(now.day), two(now.hour), two(now.minute),
                two(now.second));
}

std::string InDataPath(const std::string& name) { return Device::Current().dataPath + "/" + name; }

}  // namespace

std::shared_ptr<WebRequest> RoleTestGUI::UploadFile(const std::string& fileName, std::string fileBytes) {
  // With no server set the result is null, so a caller that wants the request must check for it.
  // The callers in this panel drop the result.
  if (testServerUrl.empty()) {
    Log::i(TAG, "UploadFile " + fileName + ": no test server is set, so nothing is uploaded");
    return nullptr;
  }
  // The path brings its own leading slash, so testServerUrl must end without one.
  return WebRequest::Put(testServerUrl + "/upload/" + fileName, std::move(fileBytes));
}

void RoleTestGUI::testLog(const std::string& str) {
  // The line break goes in first and the text then lands before it. With "old\n" in the log,
  // adding "new" gives "new\nold\n". An entry that ends in its own line break therefore leaves an
  // empty line below it.
  m_logText.insert(0, "\n");
  m_logText.insert(0, str);
  EngineLog::Info(str);
}

// Fits the 750 x 1334 layout into the screen without distortion, centred along the side that has
// room to spare. Each call pushes one transform, so it needs exactly one EndUIResizing after it,
// or the shared stack grows with every pass.
void RoleTestGUI::BeginUIResizing(ImmediateUi& ui) {
  stack.push_back(ui.Transform());
  const Vec2 screen = ui.ScreenSize();
  float scale = 0;
  Vec3 offset{0};
  // A screen narrower than the layout is limited by its width. At 1080 x 2400 the ratio 0.45 is
  // below 0.56, so the scale is 1.44 and the layout takes about 1921 of the height, which leaves
  // an offset of about 239.5 above and below. A wider screen is limited by its height and gets the
  // offset at its sides.
  if (screen.x / screen.y < NativeResolution.x / NativeResolution.y) {
    scale = screen.x / NativeResolution.x;
    offset = {0, (screen.y - NativeResolution.y * scale) * 0.5f, 0};
  } else {
    scale = screen.y / NativeResolution.y;
    offset = {(screen.x - NativeResolution.x * scale) * 0.5f, 0, 0};
  }
  _guiScaleFactor = scale;
  // Scaling applies first and the offset after it, so the offset stays in units of the surrounding
  // transform. In the other order it would be scaled as well and the layout would sit off centre.
  ui.SetTransform(stack.back() * glm::translate(Mat4(1), offset) * glm::scale(Mat4(1), Vec3(scale)));
}

void RoleTestGUI::EndUIResizing(ImmediateUi& ui) {
  // Without a matching begin there is nothing to restore, and back() on an empty vector is
  // undefined.
  if (stack.empty()) return;
  ui.SetTransform(stack.back());
  stack.pop_back();
}

void RoleTestGUI::OnImmediate(ImmediateUi& ui) {
  BeginUIResizing(ui);
  ui.Skin().button.wrap = true;
  const float height = ui.ScreenSize().y;
  ui.BeginArea({0, 0.3f * height, NativeResolution.x, NativeResolution.y - 0.3f * height});
  if (ui.Button("open", {.width = 0})) {
    m_isOpen = !m_isOpen;
    // While m_resolustion is off, opening as well as closing the panel sets 750 x 1280, which also
    // replaces the 50 x 50 that the switch sets. The flag itself stays off.
    if (!m_resolustion) Screen::Current().SetResolution(750, 1280);
  }
  // The requests and switches can be pressed only while the panel is open; the log is kept when it
  // closes.
  if (m_isOpen) {
    RequestButtons(ui);
    SwitchButtons(ui);
    ui.BeginScrollView(m_scrollPos);
    ui.TextArea(m_logText);
    ui.EndScrollView();
  }
  ui.EndArea();
  EndUIResizing(ui);
}

// Sends one request for each press and returns without waiting. The callbacks capture this and run
// later, so they are wrapped in Guarded together with the panel. What else they need must be
// captured by value, since the locals here are gone by then.
void RoleTestGUI::RequestButtons(ImmediateUi& ui) {
  ui.BeginRow();
  if (ui.Button("getAvatar")) {
    RoleNetwork::GetAvatar(
        Guarded(this, [this](const useravatar::GetAvatarRsp& rsp) { testLog("GetAvatar ok !!\n" + Hex(rsp)); }),
        Guarded(this, [this](int, const std::string&) { testLog("GetAvatar failed !!"); }), "");
  }
  for (const auto& [label, gender] : {std::pair{"getMaleAvatar", Gender::Male}, {"getFemaleAvatar", Gender::Female}}) {
    if (!ui.Button(label)) continue;
    RoleNetwork::GetAvatarByGender(gender,
                                   Guarded(this,
                                           [this, label = std::string(label)](const useravatar::GetAvatarRsp& rsp) {
                                             testLog(label + " ok !!\n");
                                             // Logged second, so the base64 text stands above its
                                             // "ok" line.
                                             testLog(Base64(rsp));
                                           }),
                                   Guarded(this, [this](int, const std::string&) { testLog("GetAvatar failed !!"); }),
                                   "");
  }
  for (const auto& [label, platform, word] :
       {std::tuple{"getresource Android", 1, "Android"}, {"getresource IOS", 2, "iOS"}}) {
    if (!ui.Button(label)) continue;
    RoleNetwork::GetResource(
        Guarded(this,
                [this, ios = platform == 2, word = std::string(word)](const avatares::ResourceRsp& rsp) {
                  // Only the iOS reply logs its configuration address. It is logged before
                  // ResourceChain adds its entries, so it ends up below them.
                  if (ios) testLog("rsp.AvatarConfUrl" + rsp.avatar_conf_url());
                  ResourceChain(word, Bytes(rsp), rsp.avatar_conf_url());
                }),
        Guarded(this, [this](int, const std::string&) { testLog("getresource failed !!"); }), platform);
  }
  if (ui.Button("gettable")) {
    RoleNetwork::GetTable(Guarded(this,
                                  [this](const avatares::GetTableRsp& rsp) {
                                    testLog("GetTableRsp ok !!\n" + Hex(rsp));
                                    testLog(Base64(rsp));
                                  }),
                          Guarded(this, [this](int, const std::string&) { testLog("GetTableRsp failed !!"); }));
  }
  if (ui.Button("getOther")) {
    // Without a user nothing is sent, yet the log gets the same words as for a failed request.
    if (!testUin) {
      testLog("GetOtherAvatar failed !!");
    } else {
      RoleNetwork::GetOtherAvatar(
          *testUin,
          Guarded(this,
                  [this](const useravatar::GetOtherAvatarRsp& rsp) { testLog("GetOtherAvatar ok !!\n" + Hex(rsp)); }),
          Guarded(this, [this](int, const std::string&) { testLog("GetOtherAvatar failed !!"); }), "");
    }
  }
  if (ui.Button("GetSequence")) {
    RoleNetwork::GetSequence(
        Guarded(this, [this](const avatares::GetSequenceRsp& rsp) { testLog("GetSequence ok !!\n" + Hex(rsp)); }),
        Guarded(this, [this](int, const std::string&) { testLog("GetSequence failed !!"); }));
  }
  if (ui.Button("GetBag")) {
    RoleNetwork::GetBag(Guarded(this,
                                [this](const useravatar::GetBagRsp& rsp) {
                                  const std::string base64 = Base64(rsp);
                                  testLog("GetBag ok !!\n");
                                  testLog(base64);
                                  testLog(InDataPath("GetBag.txt"));
                                  // The upload is text: a fixed platform word, the local time and
                                  // the base64 reply, each on its own line.
                                  UploadFile("getBag.txt", "Android\n" + LocalDateTime() + "\n" + base64);
                                }),
                        Guarded(this, [this](int, const std::string&) { testLog("GetBag failed !!"); }));
  }
  if (ui.Button("SyncGoodsList")) {
    RoleNetwork::SyncGoodsList("", Guarded(this, [this](bool success, const useravatar::SyncGoodsListRsp& rsp) {
                                 // This request reports both outcomes through one callback, so the
                                 // flag must be checked before the reply is used.
                                 if (!success) return testLog("SyncGoodsListRsp failed !!");
                                 testLog("SyncGoodsListRsp ok !!\n");
                                 testLog(Base64(rsp));
                                 testLog(InDataPath("SyncGoodsListRsp.txt"));
                               }));
  }
  if (ui.Button("FetchListFavourites")) {
    RoleNetwork::FetchListFavourites(
        100, "", Guarded(this, [this](bool success, const useravatar::ListOOTDsRsp& rsp) {
          testLog(success ? "FetchListFavourites ok !!\n" + Base64(rsp) : "FetchListFavourites failed !!");
        }));
  }
  // Shared by the next two buttons, whose replies differ in type, hence the MessageLite base.
  // Their callbacks copy it, because a reference would dangle once this method has returned.
  const auto history = [this](bool success, const google::protobuf::MessageLite& rsp) {
    testLog(success ? "FetchListOOTDSharedHistory ok !!\n" + Base64(rsp) : "FetchListOOTDSharedHistory failed !!");
  };
  if (ui.Button("FetchListOOTDSharedHistory")) {
    RoleNetwork::FetchListOOTDSharedHistory(
        100, "", "200339", Guarded(this, [history](bool success, const useravatar::ListOOTDSharedHistoryRsp& rsp) {
          history(success, rsp);
        }));
  }
  if (ui.Button("FetchListOOTDSharedHistory")) {
    RoleNetwork::QueryOOTD(
        "1234", Guarded(this, [history](bool success, const useravatar::QueryOOTDRsp& rsp) { history(success, rsp); }));
  }
  if (ui.Button("GetSelfInfo")) {
    AvatarBridge::GetSelfInfo(NativeCallback<SelfInfo>(
        Guarded(this, [this](SelfInfo info) { testLog("GetSelfInfo ok !!\n" + info.uid + ":" + info.nickName); })));
  }
  if (ui.Button("copy")) Clipboard::SetText(m_logText);
  if (ui.Button("clean")) m_logText.clear();
  ui.EndRow();
}

// Logs the reply at once, then asks for the sequence number; the upload and the local file wait
// for that answer. Read from the top, the log shows the path, the base64 text and then the "ok"
// line.
void RoleTestGUI::ResourceChain(const std::string& platform, std::string reply, std::string configUrl) {
  const std::string base64 = ToBase64(reply);
  const std::string path = InDataPath("GetResource.txt");
  testLog("getresource ok !!\n");
  testLog(base64);
  testLog(path);
  RoleNetwork::GetSequence(Guarded(this,
                                   [platform, configUrl, base64, path](const avatares::GetSequenceRsp& sequence) {
                                     // Platform and sequence share the first line without a space,
                                     // so "Android" and 57 give "Android57". The configuration
                                     // address, the time and the base64 reply follow on their own
                                     // lines, while the local file gets the base64 text alone.
                                     const std::string text = platform +
                                                              std::to_string(sequence.resource_upadte_seq()) + "\n" +
                                                              configUrl + "\n" + LocalDateTime() + "\n" + base64;
                                     UploadFile("getResource.txt", text);
                                     WriteFile(path, base64);
                                   }),
                           nullptr);
}

// The flags begin as true and are not read from the scene, so the first press of a switch turns
// its target off whatever its state was. Objects made after a press are not touched until the next
// one.
void RoleTestGUI::SwitchButtons(ImmediateUi& ui) {
  ui.BeginRow();
  if (ui.Button("postprocess")) {
    m_postProcess = !m_postProcess;
    // Only the first camera found is switched. With no camera open the flag still flips, so the
    // next press sets the opposite value.
    const std::vector<Ref<Camera>> cameras = InOpenScenes<Camera>();
    if (!cameras.empty()) cameras.front()->postProcessing = m_postProcess;
  }
  if (ui.Button("resolustion")) {
    m_resolustion = !m_resolustion;
    if (!m_resolustion) {
      Screen::Current().SetResolution(50, 50);
    } else {
      MainCommonUtils::ResolveResolution(0);
    }
  }
  if (ui.Button("full resolution")) {
    // Takes the last entry of the list, which must not be empty for back().
    const Resolution largest = Screen::Current().Resolutions().back();
    Screen::Current().SetResolution(largest.width, largest.height);
  }
  if (ui.Button("shader")) {
    const std::vector<Ref<Renderer>> renderers = InOpenScenes<Renderer>();
    Log::d(TAG, Format("renderlist :{0}", renderers.size()));
    const auto plain = Resources::Load<Material>("SimpleMat");
    for (const Ref<Renderer>& renderer : renderers) {
      // Each renderer keeps its number of materials, so one with three gets the plain material
      // three times. The former lists are not stored, so this panel has no way to put them back.
      renderer->SetSharedMaterials(MaterialList(renderer->SharedMaterials().size(), plain));
    }
  }
  if (ui.Button("clean role")) ResManager::Instance().cleanAvatarResource();
  if (ui.Button("avatar")) {
    m_avatarEnable = !m_avatarEnable;
    for (const Ref<GRole>& role : InOpenScenes<GRole>()) {
      // Renderers on inactive nodes are included; otherwise a part activated later would not match
      // the switch.
      for (const Ref<Renderer>& renderer : role->GetNode().FindComponents<Renderer>(Inactive::Include)) {
        renderer->SetEnabled(m_avatarEnable);
      }
    }
  }
  if (ui.Button("shadow")) {
    m_shadowEnable = !m_shadowEnable;
    for (const Ref<Light>& light : InOpenScenes<Light>()) light->castsShadows = m_shadowEnable;
  }
  ui.EndRow();
}

}  // namespace Kivo
