#include "standin/art/bundles/avatar_bundles.h"
#include "standin/art/bundles/common.h"
#include "standin/art/toolkit/simplify.h"
#include "standin/art/wardrobe/wardrobe.h"

namespace Standin::Art {
namespace {

struct Budget {
  size_t full;
  size_t low;
};

/// With the face's, these add up to 20,000 and 4,000 triangles for an avatar who wears one of everything.
const std::map<Slot, Budget> BUDGETS = {
    {Slot::Hair, {4820, 960}}, {Slot::Top, {3850, 720}},    {Slot::Bottom, {1400, 420}}, {Slot::Shoes, {1400, 240}},
    {Slot::Foot, {760, 220}},  {Slot::Sock, {760, 220}},    {Slot::Hand, {900, 160}},    {Slot::Glove, {900, 160}},
    {Slot::Cap, {1300, 220}},  {Slot::Glasses, {700, 150}}, {Slot::Bag, {900, 170}},     {Slot::RING, {140, 40}},
};

/// A dress has the bottom's share as well.
Budget BudgetOf(const PartRow& row) {
  Budget budget = BUDGETS.at(row.slot);
  if (row.slot == Slot::Top && !row.excludes.empty()) {
    budget.full += BUDGETS.at(Slot::Bottom).full;
    budget.low += BUDGETS.at(Slot::Bottom).low;
  }
  return budget;
}

Garment Model(const PartRow& row) {
  for (const Designs* designs : {&HairDesigns(), &CasualTops(), &SmartTops(), &BottomDesigns(), &LimbDesigns(),
                                 &ShoeDesigns(), &CapDesigns(), &AccessoryDesigns()}) {
    if (!designs->contains(row.design)) continue;
    Garment garment = designs->at(row.design)(row.gender);
    if (row.underCap) garment.shape = UnderCap(std::move(garment.shape));
    return garment;
  }
  throw std::out_of_range("There is no design \"" + std::string(row.design) + "\"");
}

/// Prepares a part for its low level of detail.
Shape SeenFromAfar(Shape shape, Slot slot) {
  // Coarse trousers cut corners, so the legs in them are thinner, and most of all where every bottom covers them.
  if (slot == Slot::Foot || slot == Slot::Sock) {
    for (Vertex& vertex : shape.vertices) {
      vertex.position -= vertex.normal * (0.007f + 0.025f * Ramp(0.4f, 0.47f, vertex.position.y));
    }
  }
  if (slot != Slot::Hair) return shape;

  // A lock of hair needs no underside.
  const auto isHidden = [&](int corner) { return shape.vertices[corner].prominence < 1; };
  std::erase_if(shape.triangles, [&](const Triangle& triangle) { return std::ranges::any_of(triangle, isHidden); });
  return shape.Compact();
}

std::vector<int> AddMaterials(BundleData& bundle, const PartRow& row) {
  MaterialData skin = ToonMaterial("M_Body_Skin");
  skin.colors = {{"_BaseColor", Color::Hex(DEFAULT_SKIN)}};
  skin.floats = {{"_Warmth", 1}};
  if (row.slot == Slot::Foot) return std::vector(LEG_SECTIONS, Append(bundle.materials, skin));

  std::vector<Vec3> tints;
  for (uint32_t color : row.colors) tints.push_back(Rgb(color));
  MaterialData cloth = ToonMaterial(row.slot == Slot::Sock ? "M_Sock" : "M_Cloth", tints);
  // One can see into skirts and capes, and behind locks.
  cloth.doubleSided = row.slot == Slot::Hair || row.slot == Slot::Top || row.slot == Slot::Bottom;
  if (row.slot == Slot::Hair) cloth.floats = {{"_Sheen", 1}};
  return {Append(bundle.materials, cloth), Append(bundle.materials, skin),
          Append(bundle.materials, {"M_Glass", "Kivo/Glass"})};
}

/// Returns the part's `extendsAssets`: what a woman's legs wear in place of their skin, and what a man's do.
Json::Array AddLeggings(BundleData& bundle, const PartRow& row, const Garment& garment) {
  if (!garment.hasLeggings) return {};
  constexpr char NAME[] = "M_Leggings_Skin";
  bundle.materials.push_back(ToonMaterial(NAME, {Rgb(row.colors.at(1))}));
  return {Json(NAME), Json(NAME)};
}

/// Returns the part's `clothComponentList`.
Json::Array AddCloth(BundleData& bundle, int root, const Garment& garment, const Rig& rig) {
  Json::Array roots;
  for (std::string_view bone : garment.clothRoots) {
    if (rig.nodes.contains(bone)) roots.push_back(std::string(bone));
  }
  if (roots.empty()) return {};
  AddComponent(bundle, bundle.AddNode({"Cloth"}, root), "Cloth", {{"rootBones", roots}, {"maxAngle", 35}});
  return {Json("Cloth")};
}

/// A top offers its surface, and a bag asks to be slid up against it.
void AddTracing(BundleData& bundle, int root, Slot slot) {
  Json::Object fields = {{"m_avatarPartType", static_cast<int>(slot)}};
  if (slot == Slot::Top) {
    fields.push_back({"m_meshObj", "Mesh_LOD1"});
  } else {
    bundle.texts.push_back(
        {"BagTracing",
         R"({"boneInfo":{"modifyBones":[{"bone":"Bag_SkinDriven","updateMode":0,"traceDirection":5}]}})"});
    fields.push_back({"m_setting", "BagTracing"});
  }
  AddComponent(bundle, root, "GRoleMeshPhysics", fields);
}

}  // namespace

BundleData PartBundle(const PartRow& row) {
  const Garment garment = Model(row);
  const Shape full = Simplified(garment.shape, BudgetOf(row).full);
  const Shape low = Simplified(SeenFromAfar(full, row.slot), BudgetOf(row).low);

  BundleData bundle;
  const int root = AddTemplate(bundle, Resource::Part(row.id).name);
  const Rig rig = AddRig(bundle, root, WardrobeSkeleton(), &full);
  const MeshParts parts{AddMaterials(bundle, row), &rig};
  const int fullMesh = AddMesh(bundle, root, "Mesh", full, parts);
  AddLodGroup(bundle, root, fullMesh, AddMesh(bundle, root, "Mesh_LOD1", low, parts));

  Json::Object fields = BoneRecord(rig);
  fields.insert(fields.begin(), {{"avatarid", row.id},
                                 {"shoesOffsetY", garment.soleHeight},
                                 {"footReduce", garment.footReduce},
                                 {"extendsAssets", AddLeggings(bundle, row, garment)},
                                 {"clothComponentList", AddCloth(bundle, root, garment, rig)}});
  AddComponent(bundle, root, "RoleAvatarPartComponet", fields);
  if (row.slot == Slot::Top || row.slot == Slot::Bag) AddTracing(bundle, root, row.slot);
  return bundle;
}

}  // namespace Standin::Art
