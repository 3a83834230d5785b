// Where the character stands on the screen. The camera stays; the container moves, and the lens narrows a little.
#include <algorithm>

#include "engine/core/device.h"
#include "runtime/log/log.h"
#include "scenes/companion/profile/user_center_manager.h"

namespace Kivo {
namespace {

/// A narrower screen than this keeps the width of the picture in place of its height.
constexpr float NARROWEST_ASPECT = 0.46201232f;
constexpr float ZOOM_DEGREES = 1.4f;

// In shares of the screen's height.
constexpr float FULL_ZOOM_PULL = 0.3f;
constexpr float ZOOM_DROP = 0.25f;
constexpr float EXTERNAL_NPC_DEPTH = 0.35f;
constexpr float EXTERNAL_NPC_ZOOM_LIFT = 0.099999994f;

// The divisors below fine-tune how far under the card's edge the feet are, so that the hands meet it.
constexpr float MASCOT_DIVISOR = -25.8f;

struct Divisors {
  float male;
  float female;
};

Divisors DivisorsFor(int width, int height) {
  constexpr std::pair<int, int> TUNED_DISPLAYS[] = {{2778, 1284}, {2532, 1170}, {2436, 1125}, {2688, 1242}};
  if (std::ranges::count(TUNED_DISPLAYS, std::pair(width, height)) > 0) return {-26.7f, -30.8f};
  if (width <= 720 && height <= 1500) return {-10.7f, -10.8f};
  return {-17.7f, -17.8f};
}

float HandHeight(float roleHeightScale, float divisor) { return roleHeightScale * -0.5f + roleHeightScale / divisor; }

}  // namespace

void UserCenterManager::InitViewLookSetting() {
  if (!_mainCamera) return;
  const float aspect = static_cast<float>(Screen::Current().Width()) / static_cast<float>(Screen::Current().Height());
  if (aspect < NARROWEST_ASPECT) _mainCamera->fieldOfView *= NARROWEST_ASPECT / aspect;
  m_noZoomInView = _mainCamera->fieldOfView;
  m_zooInView = m_noZoomInView - ZOOM_DEGREES;
}

void UserCenterManager::SetInitAvatarHeight(float heightRatio) {
  m_initHeightRatio = heightRatio;
  SetAvatarHeight(heightRatio);
}

void UserCenterManager::SetAvatarHeight(float heightRatio) {
  _heightRatio = heightRatio;
  if (!_mainCamera) return;
  switch (m_identityType) {
    case IdentityType::NONE: return Log::i(Tag, "SetAvatarHeight m_identityType == IdentityType.NONE");
    case IdentityType::GRole:
      if (!_gRole || !_gRole->animator) return;
      [[fallthrough]];
    case IdentityType::NPC:
      PlayAvatarAnimByHeight([this](bool begun) { m_needRefreshHeight |= begun; });
      [[fallthrough]];
    case IdentityType::ExternalNpc: SetGRoleHeight(heightRatio);
  }
}

void UserCenterManager::SetGRoleHeight(float heightRatio) {
  _heightRatio = heightRatio;
  if (!_mainCamera) return;
  const float rest = m_initHeightRatio;
  const float zoom = InverseLerp(rest + PULL_BAND, rest + FULL_ZOOM_PULL, heightRatio);
  _mainCamera->fieldOfView = Lerp(m_noZoomInView, m_zooInView, zoom);

  // At rest the character is straight above or below the world's origin.
  const float x = Lerp(_mainCamera->WorldToViewportPoint({}).x, 0.5f, zoom);
  const float depth = _mainCamera->GetNode().Position().z;
  const float edge = 1 - Lerp(rest, rest + ZOOM_DROP, zoom);

  if (m_identityType == IdentityType::ExternalNpc) {
    const float feet = edge - (EXTERNAL_NPC_DEPTH - zoom * EXTERNAL_NPC_ZOOM_LIFT);
    avatarContainer->SetPosition(_mainCamera->ViewportToWorldPoint({x, feet, depth}));
  } else {
    const float feet = edge + GetRoleHandHeightScale(zoom);
    avatarContainer->SetPosition(_mainCamera->ViewportToWorldPoint({x, feet, depth}) - AXIS_Y * GetShoeOffset());
  }
}

/// From the hands down to the feet, in shares of the screen's height: negative.
float UserCenterManager::GetRoleHandHeightScale(float lerpRatio) const {
  const int height = Screen::Current().Height();
  const int atRest = height / 2;
  const int zoomedIn = height / 3;
  const float share =
      Lerp(static_cast<float>(atRest), static_cast<float>(zoomedIn), lerpRatio) / static_cast<float>(height);
  return _gRole ? GetScale(share) : HandHeight(share, MASCOT_DIVISOR);
}

float UserCenterManager::GetScale(float roleHeightScale) const {
  const Divisors divisors = DivisorsFor(Screen::Current().viewWidth, Screen::Current().viewHeight);
  if (_gRole->GetGender() == Gender::Male) return HandHeight(roleHeightScale, divisors.male);
  if (_gRole->GetGender() == Gender::Female) return HandHeight(roleHeightScale, divisors.female);
  return 0;
}

}  // namespace Kivo
