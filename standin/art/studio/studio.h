// A photo studio for generated content: the real engine and shaders, without the module, but for the face's bones,
// which pose a face's shapes. It takes the pictures for the icons and the README. It is a World, so there is one at a
// time, on one thread.

#pragma once

#include <filesystem>
#include <map>

#include "engine/assets/bundle.h"
#include "engine/assets/format/bundle_data.h"
#include "engine/core/color.h"
#include "engine/core/world.h"
#include "engine/io/image.h"
#include "standin/art/manifest/manifest.h"
#include "standin/art/toolkit/maths.h"

namespace Standin::Art {

struct Shot {
  int width = 320;
  int height = 480;
  // What is in the middle of the picture, and how many metres its height takes in there.
  Vec3 target{0, 0.7f, 0};
  float span = 1.54f;
  // Degrees from the front towards the avatar's right, and above the level.
  float around = 0;
  float above = 4;
  Color background = Color::Clear();
  int levelOfDetail = 0;
};

class Studio {
public:
  // `cdn` is the folder that the bundles have been written to.
  explicit Studio(std::filesystem::path cdn);

  std::shared_ptr<Bundle> Open(const Resource& resource);
  Ref<Node> Instantiate(const Resource& resource, Ref<Node> parent = nullptr);

  // A mannequin in `parts`, with bare limbs and the default face where they leave gaps. As in a live avatar, the node
  // is the head's: it has the one skeleton and the face's meshes, so clips play on it. Face parts that are pictures or
  // shapes are worn as the face wears them.
  Ref<Node> Dress(Gender gender, std::vector<int> parts, const std::vector<int>& faceParts = {});

  // Photographs everything that is active.
  Image Photograph(const Shot& shot);

private:
  World m_world;
  std::filesystem::path m_cdn;
  std::map<int, std::shared_ptr<Bundle>> m_bundles;
};

// Lets a mannequin's arms hang and tilts its head a little.
void Relax(Node& mannequin);
// Shows `share` of the way through those of the clips that the bundle has.
void Freeze(Node& node, const Bundle& bundle, std::initializer_list<std::string> clipNames, float share);
void SetExpression(Node& mannequin, const std::string& blendShape, float weight = 100);
void SetSkinColor(Node& mannequin, Color color);

// Soft colours, in turn.
Color Backdrop(size_t number);

// Pictures of one size, row by row from the top left.
Image ContactSheet(const std::vector<Image>& pictures, int columns);

// What an icon shows: a relaxed mannequin of `gender` in `parts` and `faceParts`, as `shot` frames it.
struct Sitter {
  int id = 0;
  Gender gender = Gender::Female;
  std::vector<int> parts;
  std::vector<int> faceParts;
  Shot shot;
};

// A bundle of the one atlas `atlas`, on the texture `texture`: an icon of each sitter, square and 256 pixels wide,
// `columns` to a row, named by the sitter's id.
BundleData IconAtlas(Studio& studio, const std::vector<Sitter>& sitters, const std::string& atlas, std::string texture,
                     int columns);

}  // namespace Standin::Art
