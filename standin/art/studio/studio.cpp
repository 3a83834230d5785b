/*
 * Keeps a world with one light and one camera, opens bundles from disk as they are needed, dresses
 * mannequins and renders them to images. Dress joins the face and the parts onto the one skeleton
 * of the head; the free functions then pose, tint or animate the result, and Photograph renders
 * it. The scene is shared by all pictures, so a mannequin has to be destroyed before another can
 * be pictured alone. IconAtlas and ContactSheet count cells in the same order, which is what ties
 * a sprite to its picture.
 */
#include "standin/art/studio/studio.h"

#include <algorithm>

#include "avatar/model/face/grole_face_bone.h"
#include "avatar/shaders/avatar_shaders.h"
#include "engine/animation/animator.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/lod_group.h"
#include "engine/render/skinned_renderer.h"
#include "standin/art/figure/avatar_skeleton.h"
#include "standin/art/manifest/face_rig.h"

namespace Standin::Art {
namespace {

constexpr int HEAD = 408;
constexpr float FIELD_OF_VIEW = 18;

/// Moves a part's meshes onto the mannequin's skeleton, which takes in the bones that it lacks.
void Attach(Node& part, Node& mannequin) {
  const Ref<Node> skeleton = mannequin.Find("root");
  for (const Ref<SkinnedRenderer>& renderer : part.FindComponents<SkinnedRenderer>()) {
    for (Ref<Node>& bone : renderer->bones) {
      Ref<Node> missing = nullptr;
      // Climbs to the nearest ancestor that the skeleton knows by name, so `missing` ends as the
      // topmost bone that it lacks. If a tip and the base above it are both unknown and the base
      // hangs on the head, the base is moved under the mannequin's head and takes the tip along.
      // Some ancestor has to be known, or the climb runs out of parents.
      for (Ref<Node> at = bone; !skeleton->FindInSubtree(at->Name()); at = at->Parent()) missing = at;
      // Has to happen before the part's own root is destroyed below, or these bones would go with
      // it.
      if (missing) missing->SetParent(skeleton->FindInSubtree(missing->Parent()->Name()));
      // Binds the mesh to the mannequin's bone of this name. For a bone that has just moved over,
      // the search finds the bone itself.
      bone = skeleton->FindInSubtree(bone->Name());
    }
    renderer->rootBone = skeleton;
  }
  // A part of pictures only, as a pupil or a make-up, has no skeleton of its own.
  if (const Ref<Node> root = part.Find("root")) root->DestroyNow();
}

// Adds the gender's bare feet and hands, unless the list already has that very part or something
// in it excludes the slot. Shoes that exclude Foot, for instance, keep the bare foot from showing
// through them, and the hands are still added.
std::vector<int> WithBareLimbs(Gender gender, std::vector<int> parts) {
  for (const PartRow& bare : Parts()) {
    if (bare.gender != gender || (bare.slot != Slot::Foot && bare.slot != Slot::Hand)) continue;
    const auto replaces = [&](int id) {
      return id == bare.id || std::ranges::count(FindPart(id).excludes, bare.slot) > 0;
    };
    if (std::ranges::none_of(parts, replaces)) parts.push_back(bare.id);
  }
  return parts;
}

template <class Visitor>
void ForEachMaterial(Node& node, Visitor visit) {
  for (const Ref<Renderer>& renderer : node.FindComponents<Renderer>()) {
    for (const std::shared_ptr<Material>& material : renderer->OwnMaterials()) visit(*material);
  }
}

/// A pupil, a make-up or a sticker is a picture that the head's own meshes wear, as an avatar's face puts it on: the
/// pupil's look goes to the eyes, make-up and stickers to the skin around the eyes and brows.
void WearPicture(Node& mannequin, const Bundle& part, FaceSlot slot) {
  // Matches by a piece of the material's name, so one picture reaches all the meshes whose
  // materials carry it.
  const auto onMaterials = [&](std::string_view named, const auto& change) {
    ForEachMaterial(mannequin, [&](Material& material) {
      if (material.name.find(named) != std::string::npos) change(material);
    });
  };
  switch (slot) {
    case FaceSlot::Pupil:
      if (const auto pupil = part.Find<Material>("M_Eye_Iris")) {
        onMaterials("_Eye_", [&](Material& eye) {
          eye.SetShader(pupil->GetShader());
          eye.CopyPropertiesFrom(*pupil);
        });
      }
      break;
    case FaceSlot::EyeMakeup:
    case FaceSlot::FaceMakeup:
    case FaceSlot::FaceStickers:
      if (const auto picture = part.Find<Texture>("T_Makeup")) {
        // Face make-up and stickers share a map, so if a face has both, the one later in the list
        // is what shows.
        const std::string_view map = slot == FaceSlot::EyeMakeup ? "_MakeupMap" : "_StickerMap";
        onMaterials("_Face_", [&](Material& skin) { skin.SetTexture(map, picture); });
      }
      break;
    default: break;
  }
}

/// A face, nose or mouth shape is a set of slider values: the face's own bones take them, as an avatar's do.
void WearShapes(Node& mannequin, const std::vector<int>& face) {
  Kivo::SliderValues sliders;
  for (const int id : face) {
    const FaceRow& row = FindFacePart(id);
    if (row.slot != FaceSlot::FaceShape && row.slot != FaceSlot::NoseShape && row.slot != FaceSlot::MouthShape)
      continue;
    // The parts' sliders are merged by key: where two shapes set the same one, the later part
    // wins.
    for (const auto& [key, slider] : FacePreset(row.design).bone) sliders[key] = slider;
  }
  // Without shapes the component is not added at all, and the face bones stay as the head's
  // template has them.
  if (sliders.empty()) return;
  const Ref<Kivo::GRoleFaceBone> bones = mannequin.AddComponent<Kivo::GRoleFaceBone>();
  bones->InitFaceBone(FaceRig(), mannequin);
  bones->UpdateAllBoneData(std::move(sliders));
}

/// The top of the foot, where shoes show it, wears the socks.
void ShowSocksInShoes(Node& socks, Node& shoes) {
  ForEachMaterial(shoes, [&](Material& material) {
    if (!material.name.ends_with("_Skin")) return;
    // Takes over the whole material, not just its texture, from the first renderer found in the
    // socks.
    material = *socks.FindComponent<Renderer>()->SharedMaterial();
  });
}

}  // namespace

// The world is the first member, so it exists before these nodes are created and outlives the
// cached bundles. The shaders are registered before the shared bundle is opened. Photograph finds
// the light and the camera by the names given here, and the camera is disabled because it renders
// only when told to.
Studio::Studio(std::filesystem::path cdn) : m_cdn(std::move(cdn)) {
  Shader::Register(Kivo::AvatarShaders());
  Open(Resource::Shared())->Share();
  Node::Create("Light")->AddComponent<Light>()->castsShadows = false;
  Node::Create("Camera")->AddComponent<Camera>()->SetEnabled(false);
}

// Opens each key once and keeps the bundle for the studio's lifetime. A file that cannot be read
// is passed on as empty content, and a null result is not kept: the next call tries again.
std::shared_ptr<Bundle> Studio::Open(const Resource& resource) {
  std::shared_ptr<Bundle>& bundle = m_bundles[resource.key];
  if (!bundle) bundle = Bundle::Open(ReadFile(m_cdn / resource.File()).value_or(""));
  return bundle;
}

// The bundle has to hold a template of the resource's name, as the result of the search is used
// unchecked.
Ref<Node> Studio::Instantiate(const Resource& resource, Ref<Node> parent) {
  return Open(resource)->Find<Template>(resource.name)->Instantiate(parent);
}

Ref<Node> Studio::Dress(Gender gender, std::vector<int> parts, const std::vector<int>& faceParts) {
  const bool female = gender == Gender::Female;
  const Ref<Node> mannequin = Instantiate(Resource::Face(HEAD), nullptr);
  // The face parts asked for take the place of the default eyes and brows of their slots.
  std::vector<int> face = {female ? 10001 : 10003, female ? 10002 : 10004};
  for (const int id : faceParts) {
    const FaceSlot slot = FindFacePart(id).slot;
    // This also drops an earlier request for the same slot: of two pupils asked for, only the last
    // is worn.
    std::erase_if(face, [slot](int worn) { return FindFacePart(worn).slot == slot; });
    face.push_back(id);
  }
  for (int id : face) {
    const Ref<Node> part = Instantiate(Resource::Face(id), mannequin);
    // Attach comes before the meshes move. It looks for the renderers under the part, and it
    // removes the part's own root, which would otherwise be moved along with them.
    Attach(*part, *mannequin);
    for (const Ref<Node>& mesh : part->Children()) mesh->SetParent(mannequin);
  }
  // Once the meshes are all there: the pictures go on the eyes and the skin.
  for (int id : face) WearPicture(*mannequin, *Open(Resource::Face(id)), FindFacePart(id).slot);
  WearShapes(*mannequin, face);

  // Worked out before `parts` is moved from in the loop below.
  const bool hasCap = std::ranges::any_of(parts, [](int id) { return FindPart(id).slot == Slot::Cap; });
  std::map<Slot, Ref<Node>> worn;
  for (int id : WithBareLimbs(gender, std::move(parts))) {
    const PartRow& row = FindPart(id);
    // Under a cap, a part with a capVariant gives way to that variant; zero means that it has none
    // and is worn as it is. The slot still comes from the row asked for.
    worn[row.slot] = Instantiate(Resource::Part(hasCap && row.capVariant ? row.capVariant : id), mannequin);
    Attach(*worn[row.slot], *mannequin);
  }
  // Looking up a slot that nobody wears adds a null entry, so the test is false unless both are
  // there.
  if (worn[Slot::Sock] && worn[Slot::Shoes]) ShowSocksInShoes(*worn[Slot::Sock], *worn[Slot::Shoes]);
  return mannequin;
}

Image Studio::Photograph(const Shot& shot) {
  for (const Ref<Node>& root : Scenes::AllRoots()) {
    for (const Ref<LodGroup>& group : root->FindComponents<LodGroup>()) group->forcedLevel = shot.levelOfDetail;
  }

  const Ref<Node> stand = Scenes::FindNode("Camera");
  // At 180 degrees the camera looks at the front, which is where `around` starts. The rotation is
  // set before the position, as the position follows from Forward.
  stand->SetRotation(FromEuler(shot.above, 180 + shot.around, 0));
  // Half the span over the tangent of half the angle: the default span of 1.54 gives 0.77 /
  // tan(9°), about 4.86 metres. The narrow field of view keeps the perspective flat, and `span`
  // alone sets the framing.
  const float distance = shot.span / 2 / std::tan(glm::radians(FIELD_OF_VIEW / 2));
  stand->SetPosition(shot.target - stand->Forward() * distance);
  // The key light goes with the camera, above its left shoulder.
  Scenes::FindNode("Light")->SetRotation(FromEuler(32, 180 + shot.around + 32, 0));

  Camera& camera = *stand->GetComponent<Camera>();
  camera.fieldOfView = FIELD_OF_VIEW;
  camera.clear = Camera::Clear::Color;
  camera.backgroundColor = shot.background;
  camera.target = std::make_shared<RenderTarget>(TargetSpec{shot.width, shot.height, 4});
  camera.Render();
  return camera.target->ToImage();
}

// Sets rotations instead of adding to them, so a second call ends in the same pose. The mannequin
// needs all the bones named here.
void Relax(Node& mannequin) {
  const auto turn = [&](const std::string& bone, Quat rotation) {
    mannequin.FindInSubtree(bone)->SetLocalRotation(AvatarSkeleton().LocalRotation(bone, rotation));
  };
  // The sign mirrors the pose: the upper arms turn by 22 degrees on the left and by -22 on the
  // right.
  for (const auto& [suffix, side] : {std::pair("_L", -1.0f), std::pair("_R", 1.0f)}) {
    turn(std::string("upperarm") + suffix, About(AXIS_Z, -22 * side));
    turn(std::string("lowerarm") + suffix, About({side, 1, 0}, -14 * side));
    turn(std::string("hand") + suffix, About(AXIS_Z, 10 * side));
    turn(std::string("thigh") + suffix, About(AXIS_Y, 7 * side) * About(AXIS_Z, 1.5f * side));
  }
  turn("head", About(AXIS_Z, 3));
}

// Gives each clip a layer of its own under the clip's name, so that several, such as body and
// face, can hold at once. This replaces the controller that the node's animator had.
void Freeze(Node& node, const Bundle& bundle, std::initializer_list<std::string> clipNames, float share) {
  std::vector<AnimationLayer> layers;
  AnimationController::Clips clips;
  for (const std::string& name : clipNames) {
    layers.push_back({name, {{.name = name, .slot = name}}});
    clips[name] = bundle.Find<AnimationClip>(name);
  }
  const Ref<Animator> animator = node.GetOrAddComponent<Animator>();
  animator->SetController(std::make_shared<AnimationController>("Still", layers, clips));
  for (const std::string& name : clipNames) animator->Play(name, share);
  // A step of no length applies the pose at `share` without letting the clips run on.
  animator->Advance(0);
}

void SetExpression(Node& mannequin, const std::string& blendShape, float weight) {
  for (const Ref<SkinnedRenderer>& renderer : mannequin.FindComponents<SkinnedRenderer>()) {
    // The index is looked up for each mesh, since the same blend shape may sit at different places
    // in different meshes.
    renderer->SetBlendShapeWeight(renderer->GetMesh()->FindBlendShape(blendShape), weight);
  }
}

void SetSkinColor(Node& mannequin, Color color) {
  ForEachMaterial(mannequin, [&](Material& material) {
    if (!material.name.ends_with("_Skin")) return;
    // The body's skin keeps its colour in a different shader property from the other skin
    // materials.
    material.SetColor(material.name == "M_Body_Skin" ? "_BaseColor" : "_Tint_Color_01", color);
  });
}

Color Backdrop(size_t number) {
  constexpr uint32_t PASTELS[] = {0xe3effa, 0xfaeedd, 0xfbe6ec, 0xe4f3ec, 0xfdf3d6, 0xece8f8, 0xfde9df};
  return Color::Hex(PASTELS[number % std::size(PASTELS)]);
}

BundleData IconAtlas(Studio& studio, const std::vector<Sitter>& sitters, const std::string& atlas, std::string texture,
                     int columns) {
  constexpr int SIDE = 256;
  // Rounds up: 9 sitters in 4 columns make (9 + 3) / 4 = 3 rows.
  const int rows = std::max(1, (static_cast<int>(sitters.size()) + columns - 1) / columns);
  std::vector<Image> icons;
  AtlasData sprites{atlas, 0};
  for (int i = 0; const Sitter& sitter : sitters) {
    const Ref<Node> mannequin = studio.Dress(sitter.gender, sitter.parts, sitter.faceParts);
    Relax(*mannequin);
    Shot shot = sitter.shot;
    shot.width = shot.height = SIDE;
    icons.push_back(studio.Photograph(shot));
    // Gone before the next sitter is dressed, or both would be in the next picture.
    mannequin->DestroyNow();
    // Sprites count their rows from the bottom, but the sheet is filled from the top. With 4
    // columns and 3 rows, sitter 1 is in the top row, at x 256 and y 512.
    const Vec2 corner = Vec2(i % columns, rows - 1 - i / columns) * float{SIDE};
    sprites.sprites.push_back({std::to_string(sitter.id), corner.x, corner.y, SIDE, SIDE});
    ++i;
  }
  BundleData bundle{.assets = {{AssetKind::Atlas, 0}}, .atlases = {std::move(sprites)}};
  bundle.textures.push_back({std::move(texture), EncodePng(ContactSheet(icons, columns)), false});
  return bundle;
}

// Takes the cell size from the first picture, so the others must have the same. An empty list
// throws at `at(0)`. Cells left over in the last row stay zero, which is transparent.
Image ContactSheet(const std::vector<Image>& pictures, int columns) {
  const int width = pictures.at(0).width, height = pictures[0].height;
  const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
  Image sheet{width * columns, height * rows};
  sheet.pixels.resize(size_t{4} * sheet.width * sheet.height);
  for (int i = 0; i < std::ssize(pictures); ++i) {
    for (int y = 0; y < height; ++y) {
      // Counts in pixels; the copy multiplies by 4 for the bytes. With 8 columns of 250 by 480,
      // picture 9 starts at 480 * 2000 + 250 = 960250.
      const int to = (i / columns * height + y) * sheet.width + i % columns * width;
      std::copy_n(&pictures[i].pixels[4 * y * width], 4 * width, &sheet.pixels[4 * to]);
    }
  }
  return sheet;
}

}  // namespace Standin::Art
