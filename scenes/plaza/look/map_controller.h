// Covers an area of the ground with a grid of equal blocks, and shows those that the plaza's camera sees. Blocks are
// made as they are needed, as its children, and are used again once they have left the view.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "runtime/namespaces.h"

namespace Kivo {

class MapController : public Component {
public:
  /// What the blocks are copies of. It has a StatePlazaMapBlock in it, and may be inactive.
  Ref<Node> blockModel;

  /// Takes the camera whose view it follows and the size of a block, and then does the two below.
  void Initialize(const Ref<Camera>& camera, float width, float height, bool force);
  /// Extends the grid over this area around the origin, and a block beyond. It never shrinks.
  void Resize(float width, float height);
  /// When a corner of the screen sees no ground, nothing changes; with `force`, that corner counts as the origin.
  void UpdateMap(bool force);

private:
  /// Along x and along z.
  using Indexes = std::pair<int, int>;

  struct MapTile {
    Vec3 position;
    /// In the x-z plane.
    Rect rect;
    Ref<Node> tile;
  };

  std::optional<Vec2> GroundPointAt(Vec2 viewportPoint) const;
  void Show(MapTile& record);
  Ref<Node> TakeBlock();

  Ref<Camera> _camera;
  Vec2 _tileSize{0};
  std::map<Indexes, MapTile> _mapTiles;
  /// Every block that has been made. An inactive one is free.
  std::vector<Ref<Node>> _tilePool;
};

}  // namespace Kivo
