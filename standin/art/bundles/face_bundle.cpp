/*
 * Turns one row of face data into a bundle: a template node with a RoleFacePart component, whose
 * fields depend on the row's slot. Pupils become a material, makeup and stickers a texture, shape
 * presets a JSON text, and the remaining slots skinned meshes with blend shapes at two levels of
 * detail. AddContent makes that choice and fills the bundle's lists before the component that
 * names their entries is added. For meshes it hands over to AddMeshes, which gets skin, feature
 * and materials from Model.
 */
#include "engine/io/json.h"
#include "standin/art/bundles/avatar_bundles.h"
#include "standin/art/bundles/common.h"
#include "standin/art/face/face_pictures.h"
#include "standin/art/face/features.h"
#include "standin/art/figure/avatar_skeleton.h"
#include "standin/art/manifest/face_rig.h"

namespace Standin::Art {
namespace {

/// The meshes of a head, an eye shape or an eyebrow: skin that stays put, and a feature that has expressions.
struct FaceModel {
  std::string meshName;
  Shape (*skin)(Detail);
  std::function<Shape(std::string_view expression, Detail)> feature;
  /// It gets the blend shapes whose names begin so.
  std::string_view expressions;
  /// By FaceLayer.
  std::vector<MaterialData> materials;
};

MaterialData Tinted(std::string name, std::string shader, uint32_t tint) {
  return {std::move(name), std::move(shader), {{"_Tint_Color_01", Color::Hex(tint)}}};
}

MaterialData Skin(std::string name, std::string shader) {
  MaterialData material = Tinted(std::move(name), std::move(shader), DEFAULT_SKIN);
  material.floats = {{"_Warmth", 1}};
  return material;
}

// The iris is appended first, because the material refers to it by its index among the bundle's
// textures.
MaterialData EyeMaterial(BundleData& bundle, uint32_t tint, TextureData iris) {
  MaterialData material = Tinted("M_Eye_Iris", "Kivo/Eye", tint);
  material.textures = {{"_BaseMap", Append(bundle.textures, std::move(iris))}};
  return material;
}

// Anything but a head or an eye shape is built as an eyebrow, so slots without meshes must be
// sorted out before. Only an eye shape changes the bundle here, by adding its iris texture; the
// caller adds the materials.
FaceModel Model(BundleData& bundle, const FaceRow& row) {
  const MaterialData face = Skin("M_Face_Skin", "Kivo/Face");
  const MaterialData lines{"M_Lines", "Kivo/Feature"};
  if (row.slot == FaceSlot::Head) {
    return {"Head", HeadSkin, Mouth, "", {Skin("M_Head_Skin", "Kivo/BaseLit Outline"), lines}};
  }
  if (row.slot == FaceSlot::EyeShape) {
    // No picture goes in: the texture is marked as shared, and SharedBundle carries the one of
    // this name.
    const MaterialData eye = EyeMaterial(bundle, row.color, {.name = DEFAULT_IRIS, .shared = true});
    return {"Eyes", SkinAroundEyes, std::bind_front(Eyes, row.design), "eye_", {face, lines, eye}};
  }
  const MaterialData brow = Tinted("M_Eyebrow_Hair", "Kivo/Feature", row.color);
  return {"Brows", Forehead, std::bind_front(Brows, row.design), "eyebrow_", {face, brow}};
}

/// The editable ones, and the second shapes that some of them set.
std::vector<std::string> BlendShapeNames(std::string_view prefix) {
  std::vector<std::string> names;
  for (const Kivo::BlendShape& shape : FaceRig().bs) {
    // An empty prefix matches every name, which is how a head gets the shapes of eyes and eyebrows
    // too.
    if (!shape.name.starts_with(prefix)) continue;
    names.push_back(shape.name);
    if (!shape.association.empty()) names.push_back(shape.association);
  }
  return names;
}

/// Returns the fields that list the part's bones.
Json::Object AddMeshes(BundleData& bundle, int root, const FaceRow& row) {
  const FaceModel model = Model(bundle, row);
  MeshParts parts;
  for (const MaterialData& material : model.materials) parts.materials.push_back(Append(bundle.materials, material));

  // Skin comes before feature, and the morphs below are joined in the same order, so that their
  // vertices line up with those of the rest shape. The empty expression is the face at rest.
  const Shape full = model.skin(Detail::Full).Add(model.feature("", Detail::Full));
  const Shape low = model.skin(Detail::Low).Add(model.feature("", Detail::Low));
  // Add changes the shape it is called on, hence the copy: `full` is still needed by itself.
  const Shape both = Shape(full).Add(low);
  const Rig rig = AddRig(bundle, root, AvatarSkeleton(), row.slot == FaceSlot::Head ? nullptr : &both);
  parts.rig = &rig;

  const auto add = [&](const std::string& name, const Shape& rest, Detail detail) {
    const Shape skin = model.skin(detail);
    // Both levels use the same `parts`, so the morphs of the level before have to go.
    parts.morphs.clear();
    for (const std::string& expression : BlendShapeNames(model.expressions)) {
      parts.morphs.push_back({expression, Shape(skin).Add(model.feature(expression, detail))});
    }
    return AddMesh(bundle, root, name, rest, parts);
  };
  // As a statement of its own, this surely adds the full mesh before the low one; two arguments of
  // one call could be evaluated in either order.
  const int fullMesh = add(model.meshName, full, Detail::Full);
  AddLodGroup(bundle, root, fullMesh, add(model.meshName + "_LOD1", low, Detail::Low));
  return BoneRecord(rig);
}

/// Adds what the part is, and returns the fields of its RoleFacePart.
Json::Object AddContent(BundleData& bundle, int root, const FaceRow& row) {
  switch (row.slot) {
    // The picture is offered too, after the template: the icon studio puts it on a head as the face would.
    case FaceSlot::Pupil:
      bundle.materials.push_back(EyeMaterial(bundle, row.color, {"T_Iris", IrisPicture(row.design), false}));
      // An asset points to its entry by kind and index, here the material just pushed.
      bundle.assets.push_back({AssetKind::Material, static_cast<int>(bundle.materials.size()) - 1});
      return {{"material", bundle.materials.back().name}};
    case FaceSlot::EyeMakeup:
    case FaceSlot::FaceMakeup:
    case FaceSlot::FaceStickers:
      bundle.textures.push_back({"T_Makeup", MakeupPicture(row.design, Rgb(row.color)), false});
      bundle.assets.push_back({AssetKind::Texture, static_cast<int>(bundle.textures.size()) - 1});
      return {{"texture", bundle.textures.back().name}};
    case FaceSlot::FaceShape:
    case FaceSlot::NoseShape:
    case FaceSlot::MouthShape:
      bundle.texts.push_back({"Preset", ToJson(FacePreset(row.design))});
      return {{"jsonAsset", bundle.texts.back().name}};
    default: return AddMeshes(bundle, root, row);
  }
}

}  // namespace

BundleData FaceBundle(const FaceRow& row) {
  BundleData bundle;
  const int root = AddTemplate(bundle, Resource::Face(row.id).name);
  AddComponent(bundle, root, "RoleFacePart", AddContent(bundle, root, row));
  return bundle;
}

}  // namespace Standin::Art
