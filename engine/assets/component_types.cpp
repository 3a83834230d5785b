#include "engine/assets/component_types.h"

#include "engine/animation/animator.h"
#include "engine/motion/cloth.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/lod_group.h"
#include "engine/render/post_volume.h"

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

}  // namespace

ComponentTypes::ComponentTypes() {
  Add<Animator, &ReadAnimator>("Animator");
  Add<Camera>("Camera");
  Add<Cloth>("Cloth");
  Add<ClothCollider>("ClothCollider");
  Add<Light>("Light");
  Add<LodGroup>("LodGroup");
  Add<PostVolume>("PostVolume");
}

const ComponentType* ComponentTypes::Find(std::string_view name) {
  const auto& types = World::Service<ComponentTypes>().m_types;
  const auto found = types.find(name);
  return found == types.end() ? nullptr : &found->second;
}

}  // namespace Velmor
