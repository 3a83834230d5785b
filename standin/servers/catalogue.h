// The servers' tables: where each resource lies and which goods there are. They start as those of the sample content,
// and whoever changes them, and their version numbers, has published an update.
#pragma once

#include "avatar/records/role_config.h"
#include "get_resource_service/getresource.pb.h"
#include "kivo/useravatar/goods.pb.h"
#include "kivo/useravatar/useravatar.pb.h"
#include "standin/servers/cdn.h"
#include "standin/servers/gateway.h"

namespace Standin {

struct Catalogue {
  /// Serves the resource and goods commands.
  Catalogue(Gateway& gateway, const Cdn& cdn);
  Catalogue(const Catalogue&) = delete;

  naxel::kivo::avatares::ResourceRsp resources;
  naxel::kivo::useravatar::SyncGoodsListRsp goods;
  /// What every user holds of the goods, from the start; a good that it does not name is held by nobody.
  naxel::kivo::useravatar::GetBagRsp bag;
  /// What new users are dressed from. The module gets its own copy from the CDN.
  Kivo::GRoleMallConfig mall;
};

}  // namespace Standin
