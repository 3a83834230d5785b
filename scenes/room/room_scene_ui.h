// The name bubbles over the two avatars: the nickname that the host gives, cut to ten narrow characters, an online or
// an offline dot, and a voice sign while the user talks. The bubbles stay hidden until their nickname has come, follow
// their avatar's head every frame, face the camera, and lie on the layer "RoomBubble", which only the bubble camera
// draws, over the room. A debug mode shows each avatar's tap capsule. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "avatar/model/grole.h"
#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/text/world_text.h"

namespace Kivo {

class RoomScene;

/// The parts of the bubble template "DoubleNest/RoomRoleBubble".
class RoomRoleBubbleItem : public Component {
public:
  Ref<Node> bubble;
  Ref<Node> online;
  Ref<Node> offline;
  Ref<Node> voice;
  Ref<WorldText> nickName;
  VELMOR_FIELDS(bubble, online, offline, voice, nickName)
};

class RoomSceneUI : public Component {
public:
  static constexpr char Tag[] = "RoomSceneUI";
  static constexpr char BUBBLE[] = "DoubleNest/RoomRoleBubble";
  static constexpr int NickLimit = 10;

  struct RoleBubbleInfo {
    Ref<GRole> Role;
    Ref<Node> BubbleObj;
    Ref<RoomRoleBubbleItem> Bubble;
    bool OnRight = false;
    bool IsVoicing = false;
    bool IsOnline = false;
    std::string NickName;
    Ref<Node> DebugBox;
  };

  /// Up to NickLimit: a narrow character counts one and any other two; a longer name ends in "...".
  static std::string CutNickName(std::string_view nickName);
  static bool IsAscii(char32_t charValue) { return charValue < 128; }

  /// Replaces the bubbles.
  void Init(RoomScene& roomScene, GRole& leftRole, GRole& rightRole, Ref<Velmor::Camera> camera);
  /// 1 online, 2 offline, 3 talking, 4 silent; other states leave the bubble as it is.
  void SetState(const std::string& uin, int type);
  void ShowDebugCapsuleCollider(bool enable) { m_canShowCapsuleCollider = enable; }

  /// Null for a user without a bubble.
  const RoleBubbleInfo* Find(const std::string& uin) const;

protected:
  void OnLateFrame() override;
  /// The debug capsules hang below this object, not in the room, so they go with the bubbles.
  void OnDestroy() override { DestroyBubbles(); }

private:
  void DestroyBubbles();
  void InitBubble(GRole& role, bool onRight);
  void RefreshBubbleUI(RoleBubbleInfo& info);
  void RefreshDebugCapsule(RoleBubbleInfo& info) const;
  void RefreshBubblePosition(RoleBubbleInfo& info) const;

  Ref<RoomScene> _roomScene;
  Ref<Velmor::Camera> _camera;
  std::map<std::string, std::shared_ptr<RoleBubbleInfo>> m_roomRoleBubbles;
  bool m_canShowCapsuleCollider = false;
};

}  // namespace Kivo
