// The whole module, started, with a lit stage on which the screen shows an avatar that stands at the origin.
#pragma once

#include "avatar/model/grole_manager.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "tests/support/host_test.h"

namespace Kivo {

class AvatarTest : public Standin::HostTest {
protected:
  /// The pattern of a body part's or a face part's download.
  static std::string PartUrl(int id) { return Format("*/avatar{0}", id); }

  static GRoleAvatarModel Model(Gender gender, const std::vector<int>& partIds = {}) {
    GRoleAvatarModel model{
        .gender = gender, .skinColor = Color::Hex(0xffdcc4), .faceList = GFace::GetDefaultFaceList(gender)};
    for (const int id : partIds) model.dressList.push_back({id});
    return model;
  }

  void StartOnStage() {
    Start();
    const Ref<Node> sun = Node::Create("Sun");
    sun->SetEuler({35, 160, 0});
    sun->AddComponent<Light>();
    camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->clear = Camera::Clear::Color;
    camera->backgroundColor = Color::Hex(0xdfe8f5);
    camera->fieldOfView = 30;
    Frame({0, 0.7f, 0}, 3.6f);
  }

  /// Has the camera look at a point from the front.
  void Frame(const Vec3& point, float distance) {
    camera->GetNode().SetPosition(point + AXIS_Z * distance);
    camera->GetNode().LookAt(point);
  }

  /// Counts the avatar's callbacks in `successes` and `failures`.
  Ref<GRole> Watched(Ref<GRole> role) {
    role->SetSuccessCallback([this] { ++successes; });
    role->SetErrorCallback([this] { ++failures; });
    return role;
  }

  /// Steps until the avatar and its face are ready and shown.
  void AwaitDressed(const Ref<GRole>& role) {
    StepUntil([&] { return role->isReady() && role->face->IsReady(); }, "the avatar");
    Step();
  }

  Ref<GRole> Dressed(const GRoleAvatarModel& model) {
    const Ref<GRole> role = Watched(GRoleManager::Instance().CreateGRoleByModel(model));
    AwaitDressed(role);
    return role;
  }

  Ref<Camera> camera;
  int successes = 0;
  int failures = 0;
};

}  // namespace Kivo
