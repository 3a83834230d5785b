// The part of glTF 2.0 that bundles use, as JSON records, with what bundles add in `extras`. One
// list of fields serves the reader and the writer. Private to this folder.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/format/bundle_data.h"
#include "engine/io/json.h"

namespace Velmor::Gltf {

using Index = std::optional<int>;
using Attributes = std::map<std::string, int>;

// The values of these four enums are the codes that glTF itself uses, so they must not be
// renumbered.
enum class Scalar { Int8 = 5120, Uint8 = 5121, Int16 = 5122, Uint16 = 5123, Uint32 = 5125, Float = 5126 };
enum class Target { Vertices = 34962, Indices = 34963 };
enum class Mode { Triangles = 4, TriangleStrip = 5, TriangleFan = 6 };
enum class Wrap { Clamp = 33071, Repeat = 10497 };

/// In the order of TrackProperty, Interpolation and AssetKind.
inline constexpr std::string_view CHANNEL_PATHS[] = {"translation", "rotation", "scale", "weights"};
inline constexpr std::string_view INTERPOLATIONS[] = {"LINEAR", "STEP", "CUBICSPLINE"};
// The writer uses an asset's kind as an index here, so a new kind needs its name at the same
// position.
inline constexpr std::string_view ASSET_KINDS[] = {"template", "clip",  "controller", "material", "texture",
                                                   "mesh",     "atlas", "text",       "sound",    "mixer"};

/// A morph weight of 1 as a blend shape's weight.
inline constexpr float FULL_WEIGHT = 100;

// Maps numbers per element to glTF's name: 3 picks entry 2, "VEC3". Only 1 to 4 and 16 are valid;
// others would index outside the list.
constexpr std::string_view AccessorType(size_t width) {
  constexpr std::string_view VECTORS[] = {"SCALAR", "VEC2", "VEC3", "VEC4"};
  return width == 16 ? "MAT4" : VECTORS[width - 1];
}

struct Buffer {
  uint32_t byteLength = 0;
  // Absent for the buffer that is the binary chunk.
  std::optional<std::string> uri;
  VELMOR_FIELDS(byteLength, uri)
};

// The writer leaves `buffer` at 0, as its files have one buffer at most.
struct BufferView {
  int buffer = 0;
  uint32_t byteOffset = 0;
  uint32_t byteLength = 0;
  // When absent, the elements lie next to each other without gaps.
  std::optional<uint8_t> byteStride;
  std::optional<Target> target;
  VELMOR_FIELDS(buffer, byteOffset, byteLength, byteStride, target)
};

// Serves both halves of a sparse accessor. Only the indices state a component type; the values
// have that of the accessor.
struct SparsePart {
  int bufferView = NO_INDEX;
  uint32_t byteOffset = 0;
  std::optional<Scalar> componentType;
  VELMOR_FIELDS(bufferView, byteOffset, componentType)
};

// `count` is the number of replaced elements, not that of the whole accessor. Both parts hold that
// many entries.
struct Sparse {
  uint32_t count = 0;
  SparsePart indices;
  SparsePart values;
  VELMOR_FIELDS(count, indices, values)
};

struct Accessor {
  // Without a view all elements start as zero, and `sparse` may then replace some of them.
  Index bufferView;
  std::optional<uint32_t> byteOffset;
  Scalar componentType{};
  std::optional<bool> normalized;
  uint32_t count = 0;
  std::string type;
  // One number per component, so a VEC3 has three. The writer fills these for positions, shape
  // offsets and times, and otherwise leaves them empty, to be pruned.
  std::vector<double> min;
  std::vector<double> max;
  std::optional<Sparse> sparse;
  VELMOR_FIELDS(bufferView, byteOffset, componentType, normalized, count, type, min, max, sparse)
};

struct Primitive {
  Attributes attributes;
  Index indices;
  Index material;
  Mode mode = Mode::Triangles;
  // One map per shape, from attribute name to the accessor with its offsets.
  std::vector<Attributes> targets;
  VELMOR_FIELDS(attributes, indices, material, mode, targets)
};

struct Mesh {
  struct Extras {
    // In the order of the primitives' targets: name 2 belongs to target 2 and weight 2.
    std::vector<std::string> targetNames;
    VELMOR_FIELDS(targetNames)
  };

  std::string name;
  std::vector<Primitive> primitives;
  std::vector<float> weights;
  // Untyped here; the writer fills it by passing an Extras to WriteJson. The other records do the
  // same.
  Json extras;
  VELMOR_FIELDS(name, primitives, weights, extras)
};

struct Node {
  struct Extras {
    // The writer sets this only for inactive nodes, and `layer` only when there is one.
    std::optional<bool> active;
    std::optional<std::string> layer;
    std::vector<Json> components;
    VELMOR_FIELDS(active, layer, components)
  };

  std::string name;
  std::vector<int> children;
  // An empty list stands for glTF's default, here and in the other transform fields. In glTF a
  // node has either these three or a matrix; the writer uses these three.
  std::vector<float> translation;
  std::vector<float> rotation;
  std::vector<float> scale;
  std::vector<float> matrix;
  Index mesh;
  Index skin;
  Json extras;
  VELMOR_FIELDS(name, children, translation, rotation, scale, matrix, mesh, skin, extras)
};

struct Skin {
  struct Extras {
    Index rootBone;
    VELMOR_FIELDS(rootBone)
  };

  std::vector<int> joints;
  // An accessor of MAT4, with one matrix per joint in the order of `joints`.
  Index inverseBindMatrices;
  Index skeleton;
  Json extras;
  VELMOR_FIELDS(joints, inverseBindMatrices, skeleton, extras)
};

struct Scene {
  struct Extras {
    std::optional<Color> ambient;
    VELMOR_FIELDS(ambient)
  };

  std::string name;
  std::vector<int> nodes;
  Json extras;
  VELMOR_FIELDS(name, nodes, extras)
};

struct Material {
  struct TextureUse {
    int index = NO_INDEX;
    VELMOR_FIELDS(index)
  };
  struct Pbr {
    std::array<float, 4> baseColorFactor{1, 1, 1, 1};
    std::optional<TextureUse> baseColorTexture;
    // glTF's own default is 1, so this zero makes a material that leaves the field alone
    // non-metallic.
    float metallicFactor = 0;
    VELMOR_FIELDS(baseColorFactor, baseColorTexture, metallicFactor)
  };
  struct Properties {
    // Maps keep the names sorted, so the order in the file does not depend on the order of
    // insertion.
    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;
    std::map<std::string, Vec4> vectors;
    std::map<std::string, int> textures;
    VELMOR_FIELDS(colors, floats, vectors, textures)
  };
  struct Extras {
    std::string shader;
    Properties properties;
    std::optional<bool> shared;
    VELMOR_FIELDS(shader, properties, shared)
  };

  std::string name;
  Pbr pbrMetallicRoughness;
  std::string alphaMode = "OPAQUE";
  bool doubleSided = false;
  Json extras;
  VELMOR_FIELDS(name, pbrMetallicRoughness, alphaMode, doubleSided, extras)
};

// The data lies either in a buffer view, as in the writer's files, or behind a URI.
struct Image {
  std::string name;
  Index bufferView;
  std::string mimeType;
  std::optional<std::string> uri;
  VELMOR_FIELDS(name, bufferView, mimeType, uri)
};

/// A sound file in the binary chunk, listed by the table of contents.
struct Sound {
  std::string name;
  int bufferView = -1;
  VELMOR_FIELDS(name, bufferView)
};

// Repeating in both directions is also what glTF assumes for a texture without a sampler.
struct Sampler {
  Wrap wrapS = Wrap::Repeat;
  Wrap wrapT = Wrap::Repeat;
  VELMOR_FIELDS(wrapS, wrapT)
};

struct Texture {
  struct Extras {
    std::optional<bool> shared;
    VELMOR_FIELDS(shared)
  };

  std::string name;
  Index source;
  Index sampler;
  Json extras;
  VELMOR_FIELDS(name, source, sampler, extras)
};

struct Animation {
  // What glTF calls an animation's sampler: `input` is the accessor of the times, `output` that of
  // the values.
  struct Keys {
    int input = NO_INDEX;
    int output = NO_INDEX;
    std::string interpolation = "LINEAR";
    VELMOR_FIELDS(input, output, interpolation)
  };
  struct ChannelTarget {
    // May be missing; ClipReader then skips the channel.
    Index node;
    std::string path;
    VELMOR_FIELDS(node, path)
  };
  struct Channel {
    // An index into the samplers of the same animation, not into those of the document.
    int sampler = NO_INDEX;
    ChannelTarget target;
    VELMOR_FIELDS(sampler, target)
  };

  std::string name;
  std::vector<Channel> channels;
  std::vector<Keys> samplers;
  VELMOR_FIELDS(name, channels, samplers)
};

struct Document {
  struct Asset {
    std::string version;
    std::string generator;
    VELMOR_FIELDS(version, generator)
  };
  /// The table of contents.
  struct Extras {
    // The writer gives each asset a map with a single entry, from its kind to its index: {"mesh":
    // 3} is the document's mesh 3.
    std::vector<std::map<std::string, int>> assets;
    // Indices of the bundle's own scenes. The writer's extra scene of templates is missing here on
    // purpose.
    std::vector<int> scenes;
    std::vector<ControllerData> controllers;
    std::vector<AtlasData> atlases;
    std::vector<TextData> texts;
    std::vector<Sound> sounds;
    std::vector<MixerData> mixers;
    VELMOR_FIELDS(assets, scenes, controllers, atlases, texts, sounds, mixers)
  };

  Asset asset;
  std::vector<std::string> extensionsRequired;
  // The scene that viewers show first. The writer sets it whenever the file has a scene.
  Index scene;
  std::vector<Scene> scenes;
  std::vector<Node> nodes;
  std::vector<Mesh> meshes;
  std::vector<Skin> skins;
  std::vector<Material> materials;
  std::vector<Texture> textures;
  std::vector<Sampler> samplers;
  std::vector<Image> images;
  std::vector<Animation> animations;
  std::vector<Accessor> accessors;
  std::vector<BufferView> bufferViews;
  std::vector<Buffer> buffers;
  Json extras;
  VELMOR_FIELDS(asset, extensionsRequired, scene, scenes, nodes, meshes, skins, materials, textures, samplers, images,
                animations, accessors, bufferViews, buffers, extras)
};

}  // namespace Velmor::Gltf
