// Components that content may carry to keep assets alive for as long as a node is. No code reads them.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "runtime/namespaces.h"

namespace Kivo {

class CommonResources : public Component {
public:
  std::vector<std::shared_ptr<Asset>> RefResource;

  VELMOR_FIELDS(RefResource)
};

struct RoomConfigData {
  int RoomId = 0;
  std::shared_ptr<Asset> SceneObj;

  VELMOR_FIELDS(RoomId, SceneObj)
};

class RoomResources : public Component {
public:
  std::vector<RoomConfigData> roomList;

  VELMOR_FIELDS(roomList)
};

}  // namespace Kivo
