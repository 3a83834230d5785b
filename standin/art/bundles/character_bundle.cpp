/*
 * Assembles the bundle of a character that is built in code instead of from avatar parts.
 * CharacterBundle looks up the design and adds its skeleton and meshes, then a clip and an
 * animator state for each of its states, and last the components on the template. The meshes have
 * to come before the clips, because Clip keeps an expression track only if the bundle already has
 * the shape that it moves.
 */
#include "standin/art/bundles/avatar_bundles.h"
#include "standin/art/bundles/common.h"
#include "standin/art/characters/character.h"
#include "standin/art/motion/clips.h"
#include "standin/art/repertoire/repertoire.h"

namespace Standin::Art {
namespace {

// Holds functions, so a character is built when its row is asked for. A design without an entry
// makes `at` throw.
const std::map<std::string_view, Character (*)()> DESIGNS = {
    {"mascot", Mascot}, {"robot", Robot}, {"tuvik", MissionMascot}};

/// They have the names of the avatar's meshes and blend shapes, so that expression tracks find them.
void AddMeshes(BundleData& bundle, int root, const Character& character, const Rig& rig) {
  const std::vector<int> materials = {Append(bundle.materials, ToonMaterial("M_Character")),
                                      Append(bundle.materials, {"M_Lines", "Kivo/Feature"})};
  // A feature called with "" gives the resting mesh, and called with a shape's name gives the mesh
  // that the shape blends to.
  const auto morph = [](auto feature, const char* name) { return Morph{name, feature(name)}; };
  AddMesh(bundle, root, "Body", character.body, {materials, &rig});
  AddMesh(bundle, root, "Eyes", character.eyes(""),
          {materials, &rig, {morph(character.eyes, "eye_close_all"), morph(character.eyes, "eye_smile")}});
  AddMesh(bundle, root, "Head", character.mouth(""), {materials, &rig, {morph(character.mouth, "face_smile")}});
}

// The track's path is matched with a mesh name: "Head" with "face_smile" is found, "Head" with
// "eye_smile" is not.
bool HasShape(const BundleData& bundle, const Track& track) {
  const auto mesh = std::ranges::find(bundle.meshes, track.path, &BundleMesh::name);
  return mesh != bundle.meshes.end() && std::ranges::count(mesh->shapes, track.shape, &ShapeData::name) > 0;
}

ClipData Clip(const BundleData& bundle, const Character& character, const Character::State& state) {
  const Motion motion = MakeMotion(state.motion, Gender::Female);
  ClipData clip = BodyClip(state.name, motion, character.bulk);
  for (const Track& track : ExpressionClip("", motion).tracks) {
    if (HasShape(bundle, track)) clip.tracks.push_back(track);
  }
  if (character.tail.empty()) return clip;

  // Fits a whole number of swings into the clip, each at most 1.5 seconds, so that the tail ends
  // where it began and a loop shows no jump. A motion of 4 seconds gets ceil(2.67) = 3 swings of
  // 1.33 seconds.
  const float period = motion.seconds / std::ceil(motion.seconds / 1.5f);
  clip.tracks.push_back(RotationTrack(character.skeleton.PathOf(character.tail), motion.seconds, [&](float time) {
    return character.skeleton.LocalRotation(character.tail, About({0, 1, 0.6f}, 11 * Swing(time, period)));
  }));
  return clip;
}

}  // namespace

BundleData CharacterBundle(const PartRow& row) {
  const Character character = DESIGNS.at(row.design)();
  BundleData bundle;
  const int root = AddTemplate(bundle, Resource::Part(row.id).name);
  bundle.nodes[root].scale = Vec3(character.scale);
  const Rig rig = AddRig(bundle, root, character.skeleton);
  AddMeshes(bundle, root, character, rig);

  AnimationLayer layer{"Base"};
  for (const Character::State& state : character.states) {
    AddClip(bundle, Clip(bundle, character, state));
    layer.states.push_back(
        {.name = state.name, .slot = state.name, .loop = state.loop, .speedParameter = std::string(character.speed)});
    // A state without a trigger gets no transition into it here.
    if (!state.trigger.empty()) {
      layer.transitions.push_back({.to = state.name, .trigger = std::string(state.trigger), .duration = 0.25f});
    }
  }
  // The layer is copied into the controller, so its states and transitions have to be complete by
  // now.
  bundle.controllers.push_back({"CharacterController", {layer}});
  AddComponent(bundle, root, "Animator", {{"controller", "CharacterController"}});

  if (!character.cloth.empty()) {
    const Json::Array roots = {Json(std::string(character.cloth))};
    AddComponent(bundle, bundle.AddNode({"cloth_switch"}, root), "Cloth", {{"rootBones", roots}, {"maxAngle", 20}});
  }
  Json::Object fields = BoneRecord(rig);
  // Puts the id and the NPC flag ahead of the bone fields.
  fields.insert(fields.begin(), {{"avatarid", row.id}, {"isNPC", true}});
  AddComponent(bundle, root, "RoleAvatarPartComponet", fields);
  return bundle;
}

}  // namespace Standin::Art
