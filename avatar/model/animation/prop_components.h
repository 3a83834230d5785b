// What the prop of an animation can say about itself. Bundles carry these; a scene's prop callback reads them.
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "runtime/namespaces.h"

namespace Pellix {

enum class GRoleAnimConfigType { None = 0, OneCharacter = 1 };
using GRoleAnimType = GRoleAnimConfigType;

/// A one-character prop, such as a sign, shows the character or the emoji that a user has put on a state: the first in
/// its texts, which stand on the prop in the world, the second in its images.
class GRoleAnimConfigComponent : public Component {
public:
  static constexpr char OneTextName[] = "one_text";

  std::vector<Ref<WorldText>> oneTMPs;
  std::vector<Ref<SpriteRenderer>> oneImgs;
  GRoleAnimConfigType animType = GRoleAnimConfigType::None;
  VELMOR_FIELDS(oneTMPs, oneImgs, animType)

  bool IsOneCharacter() const { return animType == GRoleAnimConfigType::OneCharacter; }
};

/// The same, with one renderer of each kind.
class GRoleAnimConfigBehaviour : public Component {
public:
  static constexpr char OneTextName[] = "one_text";

  Ref<WorldText> oneTMP;
  Ref<SpriteRenderer> oneImg;
  GRoleAnimType animType = GRoleAnimType::None;
  VELMOR_FIELDS(oneTMP, oneImg, animType)

  bool IsOneCharacter() const { return animType == GRoleAnimType::OneCharacter; }
};

/// A mere mark.
class GRoleAnimEvent : public Component {};

}  // namespace Pellix
