/*
 * Turns shapes and skeletons into entries of a bundle that refer to each other by list index, so a
 * node must exist before its children. A skinned mesh takes two steps: AddRig makes the bone
 * nodes, then AddMesh gets that Rig in its parts and finds the nodes by bone name. The mesh data
 * keep the shape's vertex order throughout, so that positions, joints, weights and morph offsets
 * match by index.
 */
#include "standin/art/toolkit/export.h"

#include <set>
#include <stdexcept>

namespace Standin::Art {
namespace {

// Throws if a vertex's first influence has no share. The set is sorted by name, and BindToRig
// numbers the joints in that order.
std::set<std::string_view> BonesOf(const Shape& shape) {
  std::set<std::string_view> bones;
  for (const Vertex& vertex : shape.vertices) {
    if (vertex.weights.influences[0].share == 0) throw std::invalid_argument("A skinned shape has unbound vertices");
    for (const auto& [bone, share] : vertex.weights.influences) {
      if (share > 0) bones.insert(bone);
    }
  }
  return bones;
}

BundleMesh Surface(const Shape& shape, const std::vector<int>& materials) {
  BundleMesh mesh;
  for (const auto& [position, normal, uv, paint, weights, prominence] : shape.vertices) {
    const Vec3 color = glm::clamp(paint.color, 0.0f, 1.0f);
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    // Without texture coordinates, the pair carries gloss and outline.
    mesh.uvs.push_back(uv.value_or(Vec2(paint.gloss, paint.outline)));
    // Alpha holds the colour area in quarter steps: area 0 gives 1 and area 3 gives 0.25.
    mesh.colors.push_back({color.r, color.g, color.b, 1 - paint.area * 0.25f});
  }
  for (int material : materials) mesh.subMeshes.push_back({{}, material});
  for (const Triangle& triangle : shape.triangles) {
    // The first corner's slot decides for the whole triangle. A slot without a material throws.
    std::vector<uint32_t>& indices = mesh.subMeshes.at(shape.vertices[triangle[0]].paint.slot).indices;
    indices.insert(indices.end(), triangle.begin(), triangle.end());
  }
  // This has to wait until here, because a sub-mesh's position in the list was its slot number.
  std::erase_if(mesh.subMeshes, [](const SubMeshData& subMesh) { return subMesh.indices.empty(); });
  return mesh;
}

SkinData BindToRig(BundleMesh& mesh, const Shape& shape, const Rig& rig) {
  SkinData skin{.rootBone = rig.nodes.at(rig.skeleton->bones[0].name)};
  std::map<std::string_view, uint16_t> joints;
  for (std::string_view name : BonesOf(shape)) {
    const Bone& bone = (*rig.skeleton)[name];
    // A joint's number is its position in skin.bones. The bind pose is appended in the same pass,
    // which keeps both lists parallel.
    joints[name] = Append(skin.bones, rig.nodes.at(name));
    skin.bindPoses.push_back(glm::inverse(Compose(bone.position, bone.orientation, Vec3(1))));
  }
  for (const Vertex& vertex : shape.vertices) {
    auto& indices = mesh.joints.emplace_back();
    Vec4& shares = mesh.weights.emplace_back(0);
    for (int i = 0; const auto& [bone, share] : vertex.weights.influences) {
      // Shares must be packed from the front, since what follows a zero is ignored.
      if (share == 0) break;
      indices[i] = joints.at(bone);
      shares[i++] = share;
    }
  }
  return skin;
}

// Vertices are paired by index, so the morph must list them in the order of its shape.
ShapeData Difference(const Shape& rest, const Morph& morph) {
  if (morph.shape.vertices.size() != rest.vertices.size()) {
    throw std::invalid_argument("The morph " + morph.name + " has other vertices than its shape");
  }
  ShapeData difference{morph.name};
  for (size_t i = 0; i < rest.vertices.size(); ++i) {
    difference.positions.push_back(morph.shape.vertices[i].position - rest.vertices[i].position);
  }
  return difference;
}

}  // namespace

int AddTemplate(BundleData& bundle, std::string name) {
  const int node = bundle.AddNode({std::move(name)});
  bundle.assets.push_back({AssetKind::Template, node});
  return node;
}

void AddComponent(BundleData& bundle, int node, std::string type, Json::Object fields) {
  bundle.nodes.at(node).components.push_back({std::move(type), Json(std::move(fields)).Text()});
}

// A bone must come after its parent in the skeleton, or the lookup of the parent's node throws.
// The Rig points to the skeleton, which must outlive it.
Rig AddRig(BundleData& bundle, int parent, const Skeleton& skeleton, const Shape* shape) {
  std::set<std::string_view> needed;
  for (std::string_view name : shape ? BonesOf(*shape) : needed) {
    for (; !name.empty(); name = skeleton[name].parent) needed.insert(name);
  }

  Rig rig{&skeleton};
  for (const Bone& bone : skeleton.bones) {
    if (shape && !needed.contains(bone.name)) continue;
    const NodeData node{std::string(bone.name), skeleton.LocalPosition(bone.name), skeleton.LocalRotation(bone.name)};
    rig.nodes[bone.name] = bundle.AddNode(node, bone.parent.empty() ? parent : rig.nodes.at(bone.parent));
  }
  return rig;
}

int AddMesh(BundleData& bundle, int parent, const std::string& name, const Shape& shape, const MeshParts& parts) {
  BundleMesh mesh = Surface(shape, parts.materials);
  mesh.name = name;
  for (const Morph& morph : parts.morphs) mesh.shapes.push_back(Difference(shape, morph));

  NodeData node{name};
  // Binding writes joints and weights into the mesh, so it comes before the mesh is moved away.
  if (parts.rig) node.skin = Append(bundle.skins, BindToRig(mesh, shape, *parts.rig));
  node.mesh = Append(bundle.meshes, std::move(mesh));
  return bundle.AddNode(std::move(node), parent);
}

MaterialData ToonMaterial(std::string name, const std::vector<Vec3>& tints) {
  MaterialData material{std::move(name), "Kivo/BaseLit Outline"};
  for (size_t i = 0; i < tints.size(); ++i) {
    material.colors.emplace_back("_Tint_Color_0" + std::to_string(i + 1), Opaque(tints[i]));
  }
  return material;
}

}  // namespace Standin::Art
