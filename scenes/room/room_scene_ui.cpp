/*
 * Keeps a record per user id for the bubble over that user's avatar and draws the bubble from it.
 * Init drops the old records and makes new ones for the two avatars; the nickname then arrives
 * through a callback from RoomSceneBridge, and the online and voice states through SetState. Both
 * write to the record and call RefreshBubbleUI, which shows what it says. Separately, OnLateFrame
 * places the bubbles by the avatars' tap capsules and keeps the debug capsules up to date.
 */
#include "scenes/room/room_scene_ui.h"

#include "engine/core/resources.h"
#include "engine/input/collider.h"
#include "engine/input/primitives.h"
#include "engine/io/encoding.h"
#include "engine/text/characters.h"
#include "runtime/log/log.h"
#include "scenes/room/room_scene.h"
#include "scenes/room/room_scene_bridge.h"

namespace Kivo {
namespace {

// The height that a bubble does not sink below; it also serves while the avatar has no tap
// capsule.
constexpr float LOWEST_TOP = 1.1f;
constexpr float ABOVE_CAPSULE = 0.1f;
constexpr float SIDE = 0.4f;

void Note(std::string_view format, const auto&... args) { Log::d(RoomSceneUI::Tag, format, args...); }

const char* StateName(int type) {
  switch (static_cast<RoomAnimStateType>(type)) {
    case RoomAnimStateType::OnLine: return "OnLine";
    case RoomAnimStateType::OffLine: return "OffLine";
    case RoomAnimStateType::Voicing: return "Voicing";
    case RoomAnimStateType::EndVoice: return "EndVoice";
    default: return "Other";
  }
}

/// The avatar's tap capsule, once it has one.
Ref<CapsuleCollider> TapCapsule(GRole& role) { return role.GetNode().FindComponent<CapsuleCollider>(); }

}  // namespace

// Adds up weights until one more element would pass the limit. Eleven ASCII letters give the first
// ten and "...", while exactly ten come back whole. Six Chinese characters weigh 12, so five of
// them and "..." remain. An element is a grapheme, so an emoji made of several code points counts
// two and is not split.
std::string RoomSceneUI::CutNickName(std::string_view nickName) {
  if (nickName.empty()) return "";
  // The elements below are views, so this string has to outlive the loop.
  const std::u32string text = ToUtf32(nickName);
  std::u32string shown;
  int weight = 0;
  for (const std::u32string_view element : SplitGraphemes(text)) {
    weight += element.size() == 1 && IsAscii(element.front()) ? 1 : 2;
    if (weight > NickLimit) return ToUtf8(shown) + "...";
    shown += element;
  }
  return ToUtf8(shown);
}

void RoomSceneUI::DestroyBubbles() {
  // The map is emptied before the nodes go, so an answer to an older name request no longer finds
  // its record.
  for (const auto& [uin, info] : std::exchange(m_roomRoleBubbles, {})) {
    if (info->BubbleObj) info->BubbleObj->Destroy();
    if (info->DebugBox) info->DebugBox->Destroy();
  }
}

void RoomSceneUI::Init(RoomScene& roomScene, GRole& leftRole, GRole& rightRole, Ref<Velmor::Camera> camera) {
  DestroyBubbles();
  _roomScene = roomScene;
  _camera = std::move(camera);
  InitBubble(leftRole, false);
  InitBubble(rightRole, true);
}

void RoomSceneUI::InitBubble(GRole& role, bool onRight) {
  const std::shared_ptr<Template> resource = Resources::Load<Template>(BUBBLE);
  if (!resource) return Note("InitBubble, can't find {0}", BUBBLE);
  const Ref<Node> instance = resource->Instantiate();
  instance->SetParent(role.GetNode().Parent(), Keep::World);
  const Ref<RoomRoleBubbleItem> item = instance->GetComponent<RoomRoleBubbleItem>();
  if (!item) return Note("InitBubble, can't find RoomRoleBubbleItem");

  const auto info = std::make_shared<RoleBubbleInfo>(RoleBubbleInfo{role, instance, item, onRight});
  // Stored before the name is asked for, so that an answer given during the call would find it.
  // The user id is the key, so the two avatars need different ones.
  m_roomRoleBubbles[role.uin] = info;
  const Ref<RoomSceneBridge> bridge = RoomSceneBridge::Existing();
  if (bridge) {
    // The weak pointer lets a dropped record go while its request is still open. The comparison
    // with the map's entry turns away an answer meant for a record that a later Init replaced
    // under the same id.
    const std::weak_ptr<RoleBubbleInfo> asked = info;
    bridge->GetUserName(role.uin, Guarded(this, [this, asked, uin = role.uin](std::optional<std::string> name) {
                          const std::shared_ptr<RoleBubbleInfo> info = asked.lock();
                          const auto entry = m_roomRoleBubbles.find(uin);
                          if (!info || entry == m_roomRoleBubbles.end() || entry->second != info)
                            return;  // Rebuilt meanwhile.
                          Note("GetUserName result: {0}", name.value_or(""));
                          info->NickName = name.value_or("");
                          RefreshBubbleUI(*info);
                        }));
  }
  RefreshBubbleUI(*info);
}

void RoomSceneUI::RefreshBubbleUI(RoleBubbleInfo& info) {
  Note("RefreshBubbleUI, {0}, {1}, {2}", info.NickName, info.IsOnline, info.IsVoicing);
  if (!info.BubbleObj || !info.Bubble) return;
  // States that come before the name stay in the record and show once it arrives.
  if (info.NickName.empty()) return info.BubbleObj->SetActive(false);
  info.BubbleObj->SetActive(true);
  const RoomRoleBubbleItem& item = *info.Bubble;
  if (item.nickName) item.nickName->SetText(CutNickName(info.NickName));
  if (item.online) item.online->SetActive(info.IsOnline);
  if (item.offline) item.offline->SetActive(!info.IsOnline);
  if (item.voice) item.voice->SetActive(info.IsVoicing);
}

// The two flags are independent: state 3 turns the voice sign on and leaves the dot as it was, and
// state 2 does not end the voice. Init makes fresh records, so a state set before it is lost.
void RoomSceneUI::SetState(const std::string& uin, int type) {
  try {
    Note("SetState, {0}, {1}", uin, StateName(type));
    const auto entry = m_roomRoleBubbles.find(uin);
    if (entry == m_roomRoleBubbles.end()) return;
    RoleBubbleInfo& info = *entry->second;
    switch (static_cast<RoomAnimStateType>(type)) {
      case RoomAnimStateType::OnLine: info.IsOnline = true; break;
      case RoomAnimStateType::OffLine: info.IsOnline = false; break;
      case RoomAnimStateType::Voicing: info.IsVoicing = true; break;
      case RoomAnimStateType::EndVoice: info.IsVoicing = false; break;
      default: return;
    }
    RefreshBubbleUI(info);
  } catch (const std::exception& error) {
    Log::e(Tag, "SetState, with err.{0}, {1}, {2}", uin, type, error.what());
  }
}

// The pointer holds until the next Init or the destruction of this component.
const RoomSceneUI::RoleBubbleInfo* RoomSceneUI::Find(const std::string& uin) const {
  const auto entry = m_roomRoleBubbles.find(uin);
  return entry == m_roomRoleBubbles.end() ? nullptr : entry->second.get();
}

void RoomSceneUI::OnLateFrame() {
  // Includes records whose avatar is gone, so that switching the debug mode off still removes
  // their capsules.
  for (const auto& [uin, info] : m_roomRoleBubbles) RefreshDebugCapsule(*info);
  for (const auto& [uin, info] : m_roomRoleBubbles) {
    if (!info->Role) continue;
    // Caught per bubble, so that a failure with one does not keep the other from being placed.
    try {
      RefreshBubblePosition(*info);
    } catch (const std::exception& error) {
      Log::e(Tag, "RefreshBubblePosition, with err. {0}", error.what());
    }
  }
}

void RoomSceneUI::RefreshDebugCapsule(RoleBubbleInfo& info) const {
  if (!m_canShowCapsuleCollider) {
    // Clears the field along with the node, so that switching the mode on again makes a new
    // capsule.
    if (info.DebugBox) std::exchange(info.DebugBox, nullptr)->Destroy();
    return;
  }
  if (!info.DebugBox) {
    info.DebugBox = CreatePrimitive(PrimitiveType::Capsule, "DebugCapsule", &GetNode());
    // Keeps the drawn capsule from being hit in place of the avatar's own.
    info.DebugBox->GetComponent<Collider>()->SetEnabled(false);
  }
  if (!info.Role) return;
  if (const Ref<CapsuleCollider> capsule = TapCapsule(*info.Role)) {
    const Bounds bounds = capsule->WorldBounds();
    info.DebugBox->SetLocalScale(bounds.Size() / 2.0f);
    info.DebugBox->SetPosition(bounds.Center());
  }
}

// Only the height follows the avatar; x is fixed at 0.4 to either side and z at 0. A capsule top
// at 1.5 puts the bubble at 1.6, while one at 0.8 would give 0.9 and is raised to 1.1.
void RoomSceneUI::RefreshBubblePosition(RoleBubbleInfo& info) const {
  if (!info.BubbleObj) return;
  float top = LOWEST_TOP;
  if (const Ref<CapsuleCollider> capsule = TapCapsule(*info.Role)) {
    const Bounds bounds = capsule->WorldBounds();
    top = bounds.max.y + ABOVE_CAPSULE;
  }
  info.BubbleObj->SetPosition({info.OnRight ? -SIDE : SIDE, std::max(top, LOWEST_TOP), 0});
  // Taking over the camera's rotation, rather than aiming at its position, keeps the bubbles
  // parallel to the picture plane.
  if (_camera) info.BubbleObj->SetRotation(_camera->GetNode().Rotation());
}

}  // namespace Kivo
