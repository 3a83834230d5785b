// The part of the plaza that follows the camera: which characters are in view, who strolls, and what a camera move
// changes.
#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/to_integer.h"
#include "runtime/log/log.h"
#include "runtime/quality/global_quality_manager.h"
#include "scenes/plaza/camera/gesture_recognizer_persp.h"
#include "scenes/plaza/characters/player_controllers.h"
#include "scenes/plaza/look/map_controller.h"
#include "scenes/plaza/look/state_plaza_map_block.h"
#include "scenes/plaza/scene/plaza_quality.h"
#include "scenes/plaza/scene/state_plaza_persp.h"

namespace Kivo {
namespace {

constexpr size_t MAX_WALKERS = 2;

/// Its minimum edges are inside, its maximum ones outside.
bool Holds(const Rect& rect, const Vec3& point) { return rect.Contains(Vec2(point)); }

}  // namespace

// Outside the close-up either rectangle will do, in it only the focus one. A point at (-0.15, 0.5)
// passes both ways, through the focus rectangle; one at (0.5, 0.05) passes only while nothing is
// focused.
bool StatePlazaPersp::IsInView(const Vec3& viewportPoint) const {
  // A point behind the camera can still project to x and y inside the rectangles.
  if (viewportPoint.z <= 0) return false;
  return (!m_isFocusing && Holds(m_viewRect, viewportPoint)) || Holds(m_focusViewRect, viewportPoint);
}

// Switches each character that is not hidden on or off by its slot on the screen, gathering those
// who may stroll, then fills free stroller places from them. Hidden characters are passed over and
// keep their flags.
void StatePlazaPersp::UpdateViewPlayers() {
  m_listNewPlayers.clear();
  if (!m_camera) return;
  for (const Ref<BaseController>& player : m_playerOrder) {
    if (!player || player->isHide) continue;
    const uint64_t uid = player->GetUserId();
    Node& node = player->GetNode();
    if (IsInView(m_camera->WorldToViewportPoint(node.Position()))) {
      if (player->isShow && !player->isRadarScaleIn) {
        node.SetActive(true);
      } else {
        Log::i(TAG, "### player.isRadarScaleIn {0} uid {1}", player->isRadarScaleIn, uid);
      }
      // Set even when the node stays off, since RevealRadarPlayer reads it when a stranger's model
      // finishes loading.
      player->isInView = true;
      player->ActiveGui(true);
      player->UpdateGuiPosition();
      const auto type = player->userType;
      // The user's own character by its kind, which it has before the sorted list names the user.
      if (player->isFirstState && !player->isMySelf && type != UserType::Npc && type != UserType::Recommend &&
          type != UserType::AIRole) {
        if (const Ref<RoleController> role = node.GetComponent<RoleController>()) m_listNewPlayers.push_back(role);
      }
    } else {
      player->isInView = false;  // First: a character that is switched off asks why.
      node.SetActive(false);
      player->ActiveGui(false);
      // Frees the stroller's place before the count below, so another may start in this same pass.
      StopMovingPlayer(uid);
    }
  }

  if (m_dictMovingPlayers.size() >= MAX_WALKERS || m_listNewPlayers.empty()) return;
  // Taken before the first start, which may add an entry. With none walking and three candidates,
  // two are tried; with one walking, only one is. A drawn candidate that is focused or already
  // moving is not replaced by another.
  const size_t walkers = m_dictMovingPlayers.size();
  const auto start = [this](const Ref<RoleController>& candidate) {
    if (!candidate || candidate->isFocus || candidate->IsMoving()) return;
    candidate->StartMove();
    // A listed walker that is standing still is started again without getting a second entry.
    if (!IsWalking(candidate->GetUserId())) m_dictMovingPlayers.push_back({candidate->GetUserId(), candidate});
  };
  const int count = static_cast<int>(m_listNewPlayers.size());
  const int first = Random::Int(0, count);
  start(m_listNewPlayers[first]);
  if (walkers == 0 && count >= 2) {
    // Ends because there are at least two candidates to draw from.
    int second = first;
    while (second == first) second = Random::Int(0, count);
    start(m_listNewPlayers[second]);
  }
}

// Works on the ground plane, x and z. The other characters count by their slots, not by where they
// stand now, and whether or not they are in view.
bool StatePlazaPersp::IsStrollClear(const BaseController& walker, const Vec3& from, const Vec3& to) const {
  const Vec2 start(from.x, from.z);
  const Vec2 leg = Vec2(to.x, to.z) - start;
  // This is the squared length, as the projection below needs it; the root is taken only for the
  // step count.
  const float length = glm::dot(leg, leg);
  for (const Ref<BaseController>& player : m_playerOrder) {
    // The walker's own slot must not count, or it could never set out from it.
    if (!player || player.Get() == &walker) continue;
    const Vec2 slot(player->originalPosition.x, player->originalPosition.z);
    // The fraction of the leg at which it passes closest to the slot, clamped to its ends. From
    // (0, 0) to (4, 0) with a slot at (2, 0.5): 8 / 16 = 0.5, nearest point (2, 0), squared
    // distance 0.25 < 0.49, so the way is blocked. A leg of no length tests its start alone.
    const float along = length > 0 ? std::clamp(glm::dot(slot - start, leg) / length, 0.0f, 1.0f) : 0;
    const Vec2 nearest = start + leg * along;
    if (glm::dot(slot - nearest, slot - nearest) < STROLL_CLEARANCE * STROLL_CLEARANCE) return false;
  }
  // Points along the leg, closer together than anything in the park is wide.
  constexpr float STEP = 0.25f;
  // Rounded up, so the spacing never exceeds STEP: a leg of 0.9 gives 4 steps of 0.225 and five
  // points, both ends included. A leg of no length gives 0 steps and one point.
  const int steps = ToInteger<int>(std::ceil(std::sqrt(length) / STEP));
  for (int i = 0; i <= steps; ++i) {
    const float along = steps == 0 ? 0 : static_cast<float>(i) / static_cast<float>(steps);
    if (!IsClearOfObstacles(start + leg * along, m_parkObstacles, PARK_CLEARANCE)) return false;
  }
  return true;
}

void StatePlazaPersp::StopMovingPlayer(uint64_t uid) {
  const auto walker = FindWalker(uid);
  if (walker == m_dictMovingPlayers.end()) return;
  // The erase destroys the list's entry, so the reference is copied out first. IsWalking is
  // already false for this character when ResetPosition runs.
  const Ref<RoleController> role = walker->role;
  m_dictMovingPlayers.erase(walker);
  if (role) role->ResetPosition();
}

void StatePlazaPersp::OnCameraChange() {
  // Only the first change of a move switches the frame rate; OnCameraMoveEnd switches it back and
  // clears the flag.
  if (!_isCameraMoving) GlobalQualityManager::GetInstance().SetFPS(StatePlazaQualitySetting::FpsDynamic);
  _isCameraMoving = true;
  FollowWithMap();
  const auto now = static_cast<float>(Time::RealSinceStart());
  // Changes that come too soon are dropped, not postponed: at 10.00, 10.05 and 10.12 s with the
  // default interval, the first and the last update the view.
  if (now - m_cameraRefreshTime > m_refreshIntervalTime) {
    UpdateViewPlayers();
    m_cameraRefreshTime = now;
  }
}

void StatePlazaPersp::FollowWithMap() {
  if (!mapController || !gestureRecognizerPersp || !gestureRecognizerPersp->CameraManager) return;
  // The blocks change only when the view has moved on by one.
  const Vec3 target = gestureRecognizerPersp->CameraManager->FarTargetTransform->Position();
  // Floor rather than truncation, which would merge the blocks on both sides of the origin: -0.5
  // belongs to block -1 and 0.5 to block 0.
  const glm::ivec2 block(glm::floor(Vec2(target.x, target.z) / PLAZA_BLOCK_SIDE));
  // An empty m_mapBlock equals no block, so the first call always updates the map.
  if (m_mapBlock == block) return;
  m_mapBlock = block;
  mapController->UpdateMap(true);
}

void StatePlazaPersp::OnCameraMoveEnd() {
  _isCameraMoving = false;
  GlobalQualityManager::GetInstance().SetFPS(StatePlazaQualitySetting::FpsStatic);
  SwitchBubbles();
  // In the close-up the others are frozen once the camera rests. A stroller is stopped before its
  // animation is paused, and those already paused are left alone.
  if (!m_isFocusing) return;
  for (const auto& [uid, player] : m_playerDict) {
    if (!player || player->isFocus || player->isPauseAnim) continue;
    if (const Ref<RoleController> role = player->GetNode().GetComponent<RoleController>(); role && role->IsMoving()) {
      role->StopMove();
    }
    player->SetIsPauseAnim(true);
  }
}

void StatePlazaPersp::SwitchBubbles() {
  if (!m_camera) return;
  // Bubbles depend on the camera's height, so they are settled when a move ends rather than on
  // each change.
  const float height = m_camera->GetNode().Position().y;
  for (const auto& [uid, player] : m_playerDict) {
    if (player && player->isInView) player->SwitchBubble(height);
  }
}

void StatePlazaPersp::OrthoStateTextSize() {
  for (const auto& [uid, player] : m_playerDict) {
    if (player && !player->isHide) player->UpdateGuiPosition();
  }
  SwitchBubbles();
}

}  // namespace Kivo
