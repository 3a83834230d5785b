// The content of a bundle as plain data: what the reader makes of a file, on any thread, and what
// the writer makes a file of. docs/bundles.md describes the file.
//
// Everything is in the engine's axes: left-handed, y up, z forward, metres. The front of a triangle
// a, b, c is the side that cross(b - a, c - a) points to. Texture coordinates start at the bottom
// left of the picture. An int that refers to something is its index in the list of its kind, or NO_INDEX.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/data/state_machine.h"
#include "engine/animation/data/track.h"
#include "engine/audio/mixer_data.h"
#include "engine/core/color.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace Velmor {

inline constexpr int NO_INDEX = -1;

struct ComponentData {
  /// The name under which the component's type is registered.
  std::string type;
  /// A JSON object of its fields.
  std::string fields = "{}";
};

struct NodeData {
  std::string name;
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1, 1, 1};
  std::vector<int> children;
  bool active = true;
  /// A layer's name; empty for the default layer.
  std::string layer;
  /// A mesh gives the node a renderer: a skinned one if there is a skin or the mesh has shapes.
  int mesh = NO_INDEX;
  int skin = NO_INDEX;
  std::vector<ComponentData> components;

  size_t AnimatorCount() const { return std::ranges::count(components, "Animator", &ComponentData::type); }
};

struct SubMeshData {
  /// Three for each triangle.
  std::vector<uint32_t> indices;
  int material = NO_INDEX;
};

/// How far each vertex moves at weight 100.
struct ShapeData {
  std::string name;
  std::vector<Vec3> positions;
  /// May be empty.
  std::vector<Vec3> normals;
  /// The weight that a renderer starts with.
  float weight = 0;
};

/// Every list of vertex values is empty or as long as `positions`.
struct BundleMesh {
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  /// Indices into the skin's bones, and their weights.
  std::vector<std::array<uint16_t, 4>> joints;
  std::vector<Vec4> weights;
  std::vector<SubMeshData> subMeshes;
  std::vector<ShapeData> shapes;
};

struct SkinData {
  /// Nodes of the template or scene that uses the skin.
  std::vector<int> bones;
  /// For each bone, from the mesh's space to the bone's, at rest.
  std::vector<Mat4> bindPoses;
  int rootBone = NO_INDEX;
};

template <typename T>
using NamedValues = std::vector<std::pair<std::string, T>>;

struct MaterialData {
  std::string name;
  /// Empty for the engine's plain lit shader.
  std::string shader;
  NamedValues<Color> colors;
  NamedValues<float> floats;
  NamedValues<Vec4> vectors;
  NamedValues<int> textures;
  /// Stands for the material of this name in a shared bundle.
  bool shared = false;
  bool transparent = false;
  bool doubleSided = false;
};

struct TextureData {
  std::string name;
  /// A PNG or JPEG file.
  std::string image;
  bool repeat = true;
  /// Stands for the texture of this name in a shared bundle.
  bool shared = false;
};

struct ClipData {
  std::string name;
  std::vector<Track> tracks;
};

/// A slot starts out holding the clip that has its name, if there is one.
struct ControllerData {
  std::string name;
  std::vector<AnimationLayer> layers;

  VELMOR_FIELDS(name, layers)
};

struct SpriteData {
  std::string name;
  /// Pixels from the texture's bottom left.
  float x = 0, y = 0, width = 0, height = 0;

  VELMOR_FIELDS(name, x, y, width, height)
};

struct AtlasData {
  std::string name;
  int texture = NO_INDEX;
  std::vector<SpriteData> sprites;

  VELMOR_FIELDS(name, texture, sprites)
};

struct TextData {
  std::string name;
  std::string text;

  VELMOR_FIELDS(name, text)
};

struct SoundData {
  std::string name;
  /// An Ogg Vorbis file.
  std::string ogg;
};

struct SceneData {
  std::string name;
  std::vector<int> roots;
  std::optional<Color> ambient;
};

enum class AssetKind { Template, Clip, Controller, Material, Texture, Mesh, Atlas, Text, Sound, Mixer };

/// A template's index is that of its root node, whose name it has.
struct AssetEntry {
  AssetKind kind = AssetKind::Template;
  int index = NO_INDEX;

  bool operator==(const AssetEntry&) const = default;
};

struct BundleData {
  /// What the bundle offers, in order; the first is its main asset.
  std::vector<AssetEntry> assets;
  std::vector<SceneData> scenes;

  std::vector<NodeData> nodes;
  std::vector<BundleMesh> meshes;
  std::vector<SkinData> skins;
  std::vector<MaterialData> materials;
  std::vector<TextureData> textures;
  std::vector<ClipData> clips;
  std::vector<ControllerData> controllers;
  std::vector<AtlasData> atlases;
  std::vector<TextData> texts;
  std::vector<SoundData> sounds;
  std::vector<MixerData> mixers;

  /// Adds a node, as the last child of `parent` if there is one, and returns its index.
  int AddNode(NodeData node, int parent = NO_INDEX) {
    const int index = static_cast<int>(nodes.size());
    nodes.push_back(std::move(node));
    if (parent != NO_INDEX) nodes.at(parent).children.push_back(index);
    return index;
  }
};

}  // namespace Velmor
