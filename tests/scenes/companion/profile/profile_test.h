// The profile page as the host drives it, and what can be seen of it.
#pragma once

#include "avatar/model/grole.h"
#include "avatar/records/identity_type.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "tests/support/host_test.h"

namespace Kivo {

class ProfileTest : public Standin::HostTest {
protected:
  using Texts = std::vector<std::string>;

  static constexpr char SCENE[] = "UserCenterScene";
  static constexpr int SELF = 0;
  static constexpr int HIM = 10003;
  static constexpr int HER = 20002;
  static constexpr int AI = 30003;
  static constexpr float REST = 0.36f;

  static constexpr char DESCRIPTIONS[] = "Gateway.AvatarSvc_Get*Avatar";
  static constexpr char MASCOT_URL[] = "*/avatar100001";
  static constexpr char AI_MODEL_URL[] = "*/avatar100002";

  void Open() {
    if (!IsRunning()) Start();
    OpenScene(SCENE);
  }

  /// Hides the page behind another scene.
  void Cover() {
    Scenes::Register("Cover", [](Scene&) {});
    OpenScene("Cover");
  }

  void Tell(const std::string& method, const Standin::Arguments& arguments = {}) {
    ASSERT_TRUE(Invoke("UserCenterBridge." + method, arguments)) << method;
  }

  int Request(int uid, IdentityType identity = IdentityType::GRole) {
    return Ask("UserCenterBridge.InitAvatarNew", {uid, static_cast<int>(identity)});
  }

  /// Every answer to a request, once a second one has had time to come.
  Texts Outcome(int request) {
    Await(request);
    Wait(1.5f);
    Texts texts;
    for (const Standin::Answer& answer : Answers(request)) texts.push_back(answer.text);
    return texts;
  }

  /// Opens the page at rest, with this character on it.
  void Show(int uid, IdentityType identity = IdentityType::GRole) {
    Open();
    const int request = Request(uid, identity);
    Tell("SetAvatarHeight", {REST});
    ASSERT_EQ(Await(request).text, "True");
  }

  static Ref<Node> Container() { return Scenes::FindNode("AvatarContainer"); }
  static Ref<GRole> Avatar() { return Container()->FindComponent<GRole>(); }
  static bool IsParked() { return Container()->Position() == Vec3(-10000); }
  static Vec3 FeetInViewport() { return Camera::Main()->WorldToViewportPoint(Container()->Position()); }

  static std::vector<Ref<Node>> Characters() {
    std::vector<Ref<Node>> children = Container()->Children();
    std::erase(children, Container()->Find("Floor"));
    return children;
  }

  inline static const Texts YES{"True"};
  inline static const Texts NO{"False"};
};

}  // namespace Kivo
