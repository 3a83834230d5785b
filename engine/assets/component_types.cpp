/*
 * Maps component names to the functions that add, fill and check a component. Most types are read
 * directly through their listed fields. Animator, SpriteRenderer and AudioSource go through a
 * reader here, which parses into a plain struct and then hands the values to the component.
 */
#include "engine/assets/component_types.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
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

// Fields that the JSON reader leaves alone keep these defaults, and ReadSpriteRenderer passes them
// on: without a colour, the renderer is set to white.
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

struct AudioSourceFields {
  std::shared_ptr<AudioClip> clip;
  /// The source plays into the first group of the mixer that matches `output`, or into its master.
  std::shared_ptr<AudioMixer> mixer;
  std::string output;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;
  VELMOR_FIELDS(clip, mixer, output, volume, loop, playOnAwake)
};

void ReadAudioSource(AudioSource& source, const Json& json, FieldLinks& links) {
  AudioSourceFields fields;
  ReadJson(json, fields, links);
  // The text in `output` matters only with a mixer. When it is empty the master is used; when it
  // matches several groups, the first one returned is taken.
  if (fields.mixer) {
    const auto groups =
        fields.output.empty() ? std::vector<AudioMixerGroup>{} : fields.mixer->FindMatchingGroups(fields.output);
    // Thrown before anything is assigned, so a source with a wrong group name is left untouched.
    if (!fields.output.empty() && groups.empty())
      throw JsonError("the mixer \"" + fields.mixer->name + "\" has no group \"" + fields.output + "\"");
    source.output = groups.empty() ? fields.mixer->Master() : groups.front();
  }
  source.clip = fields.clip;
  source.volume = fields.volume;
  source.loop = fields.loop;
  source.playOnAwake = fields.playOnAwake;
}

}  // namespace

ComponentTypes::ComponentTypes() {
  // A reader given as the second argument replaces ReadFields, which reads nothing for a class
  // that lists no fields.
  Add<Animator, &ReadAnimator>("Animator");
  Add<AudioSource, &ReadAudioSource>("AudioSource");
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
  // Map entries do not move, so the pointer stays valid when more types are added. Registering the
  // same name again overwrites the entry in place.
  return found == types.end() ? nullptr : &found->second;
}

}  // namespace Velmor
