// Pokes, and the taps that the host forwards.
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "runtime/bridge/native_bridge.h"
#include "scenes/companion/chat/aio_scene.h"
#include "scenes/companion/chat/chat_layout.h"

namespace Kivo {

// Without a state animation nothing happens, and the host hears nothing either. The callback
// captures the notice by value, so it keeps hold of neither the scene nor the role.
void AIOScene::Poke(const GRole& role, HostNotice notice) {
  if (!_animManager) return;
  _animManager->PlayPoke(role.uin, [notice](const std::string& uin) {
    if (notice == HostNotice::Yes) NativeBridge::Call("AIOAvatarBridge", "avatarPoke", uin);
  });
}

void AIOScene::ProxyClick(int x, int y, bool isLongClick) {
  const Ref<Camera> camera = MainCamera->GetComponent<Camera>();
  if (isLongClick || !camera || m_screen_width <= 0) return;

  // The picture may be drawn smaller than the screen. The origin is in the middle of both, which gives their ratio.
  const Vec3 origin = camera->WorldToScreenPoint(Vec3(0));
  const Vec2 screen(m_screen_width, m_screen_height);
  // With a width of 1080 and the world origin at x 270, the scale is 270 / 540 = 0.5. The check
  // for a positive width above keeps this from dividing by zero.
  const float scale = origin.x / (screen.x * 0.5f);
  RoleUtils::Log(
      TAG, Format("ProxyClick, scale:{0}, sw:{1}, sh:{2}, x:{3}, y:{4}", scale, m_screen_width, m_screen_height, x, y));
  // The host counts y downwards and the camera upwards, so y is flipped in screen pixels before
  // scaling. At scale 0.5 and height 2000, a tap at (540, 600) becomes (270, 700).
  const Vec2 point = scale * Vec2(x, screen.y - static_cast<float>(y));
  // The origin's depth puts the marker level with the pair, not at the camera.
  if (m_enableDebugProxyClick) ShowTapMarker(camera->ScreenToWorldPoint({point, origin.z}));

  const std::optional<RayHit> hit = CastRay(camera->ScreenPointToRay(point));
  if (!hit) return RoleUtils::Log(TAG, "ProxyClick, hit nothing");
  // The collider may sit on a node below the avatar's own, so the role is looked for upwards.
  const Ref<GRole> role = hit->collider->GetNode().FindComponentAbove<GRole>();
  if (!role || (role != m_left && role != m_right)) return RoleUtils::Log(TAG, "ProxyClick, RaycastHit but not target");
  RoleUtils::Log(TAG, role == m_left ? "ProxyClick, hit left" : "ProxyClick, hit right");
  Poke(*role, HostNotice::Yes);
}

void AIOScene::EnableDebugProxyClick(bool enable) {
  m_enableDebugProxyClick = enable;
  if (!enable && m_proxyClickDebugCube) m_proxyClickDebugCube->DestroyNow();
}

void AIOScene::ShowTapMarker(const Vec3& position) {
  if (!m_proxyClickDebugCube) m_proxyClickDebugCube = AddTapMarker(GetNode());
  m_proxyClickDebugCube->SetPosition(position);
}

}  // namespace Kivo
