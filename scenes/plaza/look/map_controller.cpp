#include "scenes/plaza/look/map_controller.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "scenes/plaza/look/state_plaza_map_block.h"

namespace Kivo {

void MapController::Initialize(const Ref<Camera>& camera, float width, float height, bool force) {
  _camera = camera;
  const Vec3 size = blockModel->FindComponent<StatePlazaMapBlock>(Inactive::Include)->BlockSize();
  _tileSize = {size.x, size.z};
  Resize(width, height);
  UpdateMap(force);
}

void MapController::Resize(float width, float height) {
  if (_tileSize.x <= 0 || _tileSize.y <= 0) return;
  // The last index whose middle is less than a block beyond the area.
  const glm::ivec2 last(glm::ceil(Vec2(width, height) / 2.0f / _tileSize));
  for (int x = -last.x; x <= last.x; ++x) {
    for (int y = -last.y; y <= last.y; ++y) {
      const Vec2 middle = Vec2(x, y) * _tileSize;
      const Rect rect = Rect::Between(middle - _tileSize / 2.0f, middle + _tileSize / 2.0f);
      _mapTiles.try_emplace({x, y}, MapTile{{middle.x, 0, middle.y}, rect});
    }
  }
}

void MapController::UpdateMap(bool force) {
  // On the stack: the map moves on while the camera pans, whose frames ask for no memory.
  std::array<Vec2, 4> corners{};
  const Vec2 viewCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (size_t i = 0; i < corners.size(); ++i) {
    const std::optional<Vec2> point = GroundPointAt(viewCorners[i]);
    if (!point && !force) return;
    corners[i] = point.value_or(Vec2(0));
  }

  Bounds seen;  // Around the middles of the tiles that the corners fall on.
  for (const auto& [indexes, record] : _mapTiles) {
    const auto isOnIt = [&rect = record.rect](Vec2 corner) { return rect.Contains(corner); };
    if (std::ranges::any_of(corners, isOnIt)) seen.Include(record.position);
  }
  const auto isSeen = [&](const MapTile& record) {
    return !seen.IsEmpty() && glm::clamp(record.position, seen.min, seen.max) == record.position;
  };

  // Blocks are freed before any is taken, so that no more are made than one view needs.
  for (auto& [indexes, record] : _mapTiles) {
    if (record.tile && !isSeen(record)) std::exchange(record.tile, nullptr)->SetActive(false);
  }
  for (auto& [indexes, record] : _mapTiles) {
    if (isSeen(record)) Show(record);
  }
}

std::optional<Vec2> MapController::GroundPointAt(Vec2 viewportPoint) const {
  if (!_camera) return std::nullopt;
  const Ray ray = _camera->ViewportPointToRay(viewportPoint);
  if (ray.origin.y * ray.direction.y >= 0) return std::nullopt;
  const Vec3 point = ray.At(-ray.origin.y / ray.direction.y);
  return Vec2(point.x, point.z);
}

void MapController::Show(MapTile& record) {
  if (!record.tile) record.tile = TakeBlock();
  record.tile->SetPosition(record.position);
}

Ref<Node> MapController::TakeBlock() {
  const auto free = std::ranges::find_if(_tilePool, [](const Ref<Node>& block) { return !block->IsSwitchedOn(); });
  const Ref<Node> block = free != _tilePool.end() ? *free : _tilePool.emplace_back(blockModel->Instantiate(GetNode()));
  block->SetActive(true);
  return block;
}

}  // namespace Kivo
