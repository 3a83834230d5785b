// An avatar's life: its creation, its identity, taps on it, and its destruction.
#include "avatar/model/grole.h"

#include "avatar/model/physics/kawaii_system_cpp.h"
#include "engine/core/time.h"
#include "engine/input/collider.h"
#include "engine/input/pointer.h"

namespace Kivo {

void GRole::OnCreate() {
  const LocalTime now = WallClock::LocalNow();
  Log(Format("cost time start:{0}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", now.year, now.month, now.day, now.hour,
             now.minute, now.second));
  // Names this avatar in the log and in the loads of its parts and face; the counter gives each
  // avatar in the process another number.
  m_groleUin = std::to_string(s_gRoleUin++);

  // The routines run on a node of their own, so hiding the avatar does not stop them. Nothing else
  // ends that node with the avatar, so Destroy has to.
  const Ref<Node> runner = Node::Create("GRoleFriendGo");
  runner->KeepAlive();
  m_friendGo = runner->AddComponent<GRoleFriendGo>();

  animator = GetNode().GetComponent<GRoleAnimator>();
  // The order matters from here on: the level-of-detail component takes the avatar and the runner,
  // and the face takes all three.
  animator->InitFirst(*this);
  m_avatar = GetNode().GetComponent<RoleAvatar>();
  m_lodCom = GetNode().AddComponent<GRoleLodCom>();
  m_lodCom->InitData(*m_avatar, *m_friendGo);
  face = GetNode().GetComponent<GFace>();
  face->InitFirst(*m_avatar, m_groleUin, *m_friendGo, *m_lodCom);

  m_kawaiiSystem = GetNode().GetComponent<VelmorAvatar::KawaiiSystemCpp>();
  m_kawaiiSystem->setRole(*this);
  m_avatar->setKawaiiSystem(m_kawaiiSystem);
  SetClothEnabledInternal();
}

void GRole::OnEnable() { Log("OnEnable"); }
void GRole::OnDisable() { Log("OnDisable"); }

void GRole::Destroy() {
  // OnDestroy comes through here too, so the flag is set before anything goes and a second call
  // returns at once.
  if (std::exchange(m_isDestroy, true)) return;
  if (m_friendGo) m_friendGo->GetNode().DestroyNow();  // Its routines end, and release what they were loading.
  GetNode().Destroy();
}

void GRole::Log(const std::string& text) const { RoleUtils::Log(TAG, m_groleUin, text); }

void GRole::SetGender(Gender gender) {
  m_gender = gender;
  face->SetGender(gender);
}

bool GRole::GetIsChanged() const {
  Log(Format("GetIsChanged {0}", m_isChanged));
  return m_isChanged;
}

void GRole::SetIsChanged(bool changed) {
  Log(Format("SetIsChanged {0}", changed));
  m_isChanged = changed;
}

bool GRole::GetIsFaceChanged() const {
  Log(Format("GetIsFaceChanged {0}", m_isFaceChanged));
  return m_isFaceChanged;
}

void GRole::SetIsFaceChanged(bool changed) {
  Log(Format("SetIsFaceChanged {0}", changed));
  m_isFaceChanged = changed;
}

float GRole::GetShoeOffset() const {
  // An empty shoe slot counts as flat, so a caller needs no check.
  const Ref<RoleAvatarPartComponet> shoes = GetPart(AvatarPartType::Shoes);
  return shoes ? shoes->shoesOffsetY : 0;
}

void GRole::ForceLod(int level) {
  m_lodCom->ForceLod(level);
  animator->ForceLod(level);
}

void GRole::addClickEvent(std::function<void(const PointerEvent&)> callback) {
  // The first listener creates the trigger, and later ones share it. Without a rig there is no
  // collider yet; a dressing tries again when it finds the trigger set.
  if (!m_eventTrigger) {
    tryAddEventCollider();
    m_eventTrigger = GetNode().AddComponent<ClickTrigger>();
  }
  m_eventTrigger->onClick.Add(std::move(callback));
}

void GRole::tryAddEventCollider() {
  // May be called repeatedly: it does nothing once the collider exists, and leaves it unset while
  // the bone root or the pelvis is missing, so that a later call can succeed.
  if (m_roleCollider || !m_avatar->BoneRoot) return;
  const Ref<Node> pelvis = m_avatar->BoneRoot->Find("pelvis");
  if (!pelvis) return;
  m_roleCollider = pelvis->AddComponent<CapsuleCollider>();
  m_roleCollider->radius = 0.21f;
  m_roleCollider->height = 1.47f;
  m_roleCollider->axis = CapsuleCollider::Axis::X;
}

}  // namespace Kivo
