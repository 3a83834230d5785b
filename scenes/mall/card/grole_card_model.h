// The records of the outfit card: one for each of its pages, and one for each target of its share strip.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "avatar/records/avatar_model.h"
#include "avatar/records/avatar_types.h"
#include "engine/render/sprite.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// The pages of one card share a record but for its picture.
struct GRoleCardModel {
  /// The pose, none until the mall delivers it.
  std::shared_ptr<Texture> texture;
  /// The user's display id, and their nickname.
  std::string uid;
  std::string nickName;
  std::string ootdId;
  /// The outfit's link, which the page shows as a QR code.
  std::string ootdUrl;
  GRoleAvatarModel avatarModel;
  /// The icons of the worn goods that were found.
  std::shared_ptr<const std::vector<std::shared_ptr<Sprite>>> sprites;
  /// Top, bottom, shoes, sock, cap, glasses, glove and bag, each with its icon or none.
  std::shared_ptr<const std::map<AvatarPartType, std::shared_ptr<Sprite>>> partSprites;

  /// Of one slot; none for a slot without an icon.
  std::shared_ptr<Sprite> PartSprite(AvatarPartType type) const;
  size_t SpriteCount() const { return sprites ? sprites->size() : 0; }
};

struct GRoleCardShareModel {
  /// Of the target's sprite in the share atlas.
  std::string iconName;
  std::string name;
};

}  // namespace Kivo
