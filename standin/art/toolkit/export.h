// Puts shapes and skeletons into a bundle.

#pragma once

#include <map>
#include <string>

#include "engine/assets/format/bundle_data.h"
#include "engine/io/json_value.h"
#include "standin/art/toolkit/shape.h"

namespace Standin::Art {

// Appends to one of a bundle's lists and returns the index.
template <class T>
int Append(std::vector<T>& list, T item) {
  list.push_back(std::move(item));
  return static_cast<int>(list.size()) - 1;
}

inline Color Opaque(Vec3 rgb) { return {rgb.r, rgb.g, rgb.b, 1}; }

// Adds a root node and lists it as the bundle's next asset.
int AddTemplate(BundleData& bundle, std::string name);
void AddComponent(BundleData& bundle, int node, std::string type, Json::Object fields);

// A skeleton's nodes in a bundle.
struct Rig {
  const Skeleton* skeleton = nullptr;
  std::map<std::string_view, int> nodes;
};

// Adds below `parent` the bones that `shape` is bound to and their ancestors, or every bone if there is no shape.
Rig AddRig(BundleData& bundle, int parent, const Skeleton& skeleton, const Shape* shape = nullptr);

// The same shape, vertex for vertex, as it is at a blend shape's full weight.
struct Morph {
  std::string name;
  Shape shape;
};

struct MeshParts {
  // For each paint slot, an index into the bundle's materials. Slots that the shape does not use are left out.
  std::vector<int> materials;
  // Skins the mesh to the bones that the shape is bound to.
  const Rig* rig = nullptr;
  std::vector<Morph> morphs;
};

// Adds a node with a mesh, both called `name`, and returns the node.
int AddMesh(BundleData& bundle, int parent, const std::string& name, const Shape& shape, const MeshParts& parts);

// The avatar's lit and outlined material. `tints` are its colour areas.
MaterialData ToonMaterial(std::string name, const std::vector<Vec3>& tints = {});

}  // namespace Standin::Art
