#include "engine/assets/component_types.h"

#include "engine/animation/animator.h"
#include "engine/input/collider.h"
#include "engine/motion/cloth.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/lod_group.h"
#include "engine/render/post_volume.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"

namespace Velmor {
namespace {

struct AnimatorFields {
  std::shared_ptr<AnimationController> controller;
  VELMOR_FIELDS(controller)
};

void ReadAnimator(Animator& animator, const Json& json, FieldLinks& links) {
  AnimatorFields fields;
  ReadJson(json, fields, links);
  animator.SetController(fields.controller);
}

struct SpriteRendererFields {
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  VELMOR_FIELDS(sprite, color)
};

void ReadSpriteRenderer(SpriteRenderer& renderer, const Json& json, FieldLinks& links) {
  SpriteRendererFields fields;
  ReadJson(json, fields, links);
  renderer.SetSprite(fields.sprite);
  renderer.SetColor(fields.color);
}

}  // namespace

ComponentTypes::ComponentTypes() {
  Add<Animator, &ReadAnimator>("Animator");
  Add<BoxCollider>("BoxCollider");
  Add<Camera>("Camera");
  Add<CapsuleCollider>("CapsuleCollider");
  Add<Cloth>("Cloth");
  Add<ClothCollider>("ClothCollider");
  Add<Light>("Light");
  Add<LodGroup>("LodGroup");
  Add<PostVolume>("PostVolume");
  Add<SpriteRenderer, &ReadSpriteRenderer>("SpriteRenderer");
  Add<WorldText>("WorldText");
}

const ComponentType* ComponentTypes::Find(std::string_view name) {
  const auto& types = World::Service<ComponentTypes>().m_types;
  const auto found = types.find(name);
  return found == types.end() ? nullptr : &found->second;
}

}  // namespace Velmor
