#include "scenes/companion/robot/avatar_shot_for_ai_robot.h"

#include "avatar/model/grole_manager.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "runtime/log/log.h"
#include "scenes/companion/posing.h"

namespace Kivo {
namespace {

constexpr int MALE_ENTRY = 100046;
constexpr int FEMALE_ENTRY = 100031;
constexpr int SAMPLES = 8;

/// One that is not dressed would give a blank picture.
Ref<GRole> FindStandingRole() {
  for (const Ref<Node>& root : Scenes::AllRoots()) {
    for (const Ref<GRole>& role : root->FindComponents<GRole>()) {
      if (role->IsLive() && role->isReady()) return role;
    }
  }
  return nullptr;
}

}  // namespace

void AvatarShotForAiRobot::Expose(HostMethods<AvatarShotForAiRobot>& methods) {
  methods.Add("StartEnter", &AvatarShotForAiRobot::StartEnter);
  methods.Add("Register", &AvatarShotForAiRobot::Register);
  methods.Add("Unregister", &AvatarShotForAiRobot::Unregister);
}

void AvatarShotForAiRobot::StartEnter(int animId) {
  Log::d(Tag, "StartEnter,{0}", animId);
  // A hidden page must not take the avatar of the scene in front, and an entry that is under way ends in a reveal.
  if (!IsLive() || m_entry.IsRunning()) return;
  if (FindStandingRole()) return Reveal();
  Log::d(Tag, "gRole is not ready");
  m_entry = StartRoutine(CreateRole());
}

Routine AvatarShotForAiRobot::CreateRole() {
  Log::d(Tag, "CreateRole");
  if (m_shotRole) m_shotRole->Destroy();
  const Ref<GRole> role = m_shotRole = GRoleManager::Instance().CreateGRoleSelf(false, GRole::RoleType::Source);
  role->ForceLod(0);
  role->SetErrorCallback([role] { role->Destroy(); });  // So that the next call starts afresh.
  if (!co_await AwaitDressed(role)) co_return;

  const int motion = role->GetGender() == Gender::Male ? MALE_ENTRY : FEMALE_ENTRY;
  Log::d(Tag, "PlayFillAnimation:{0}", motion);
  if (co_await AwaitLastPose(role, motion)) Reveal();
}

void AvatarShotForAiRobot::Reveal() {
  if (!m_camera) AddCamera();
  if (!m_camera) return;
  Log::d(Tag, "ShowEnterAnim");
  StartRoutine(ShowEnterAnim());
}

void AvatarShotForAiRobot::AddCamera() {
  Log::d(Tag, "AddCamera");
  const Ref<GRole> role = FindStandingRole();
  if (!role) return;
  m_camera = Resources::Instantiate(ROBOT_CAMERA, role->GetNode())->FindComponent<Camera>();
  m_shotRole = role;
}

Routine AvatarShotForAiRobot::ShowEnterAnim() {
  const Screen& screen = Screen::Current();
  std::shared_ptr<RenderTarget> picture;
  try {
    picture = std::make_shared<RenderTarget>(TargetSpec{screen.Width(), screen.Height(), SAMPLES});
  } catch (const GraphicsError& error) {
    // The page stays empty, and the avatar as it stands: a later entry tries again.
    Log::e(Tag, "ShowEnterAnim, no picture: {0}", error.what());
    m_camera->DestroyNow();
    co_return;
  }
  m_rawImage->GetNode().SetActive(true);
  if (const Ref<Element> element = GetNode().GetComponent<Element>()) {
    const Vec2 size(screen.Width(), screen.Height());
    element->SetSize(size);
    m_rawImage->GetElement().SetSize(size);
  }

  m_camera->target = picture;
  m_rawImage->SetTexture(picture);
  m_rawImage->GetMaterial()->SetFloat("_StartTime", static_cast<float>(Time::Now()));
  co_await EndOfFrame{};

  if (m_camera) m_camera->DestroyNow();
  if (m_shotRole) m_shotRole->SetVisible(false);
}

}  // namespace Kivo
