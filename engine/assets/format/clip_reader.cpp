/*
 * Rebuilds clips from glTF animations. ReadClips uses one ClipReader for all of them, so the table
 * of parents is computed once. For each channel the reader finds the node, fetches the keys from
 * the GltfSource and climbs the parents to spell the path. A channel of weights is then split into
 * one track per shape.
 */
#include "engine/assets/format/clip_reader.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "engine/assets/format/checks.h"
#include "engine/assets/format/validation.h"

namespace Velmor {
namespace {

// The position in `names` becomes the enum's value, so the list must follow the enum's order from
// 0 on. "STEP" is at position 1 of INTERPOLATIONS and becomes value 1.
template <typename Enum>
std::optional<Enum> FromName(std::span<const std::string_view> names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<Enum>(found - names.begin());
}

class ClipReader {
public:
  ClipReader(GltfSource& source, const BundleData& bundle)
      : m_source(source), m_bundle(bundle), m_parents(FindParents(bundle.nodes)) {
    // Paths start below an animator, as they do below the top of a tree.
    for (size_t node = 0; node < bundle.nodes.size(); ++node) {
      // Cutting the link makes an animated node the top of its own tree. With an animator on Hero,
      // the node Root/Hero/Hips gets the path "Hips", and Hero itself the empty path.
      if (bundle.nodes[node].AnimatorCount() > 0) m_parents[node] = NO_INDEX;
    }
  }

  ClipData Read(const Gltf::Animation& animation) {
    ClipData clip{.name = animation.name};
    ForEach("channel", animation.channels, [&](const Gltf::Animation::Channel& channel) {
      const auto property = FromName<TrackProperty>(Gltf::CHANNEL_PATHS, channel.target.path);
      // Anything else is for an extension to make sense of.
      if (!property || !channel.target.node) return;

      const NodeData& node = At(m_bundle.nodes, *channel.target.node, "node");
      Track track = ReadKeys(At(animation.samplers, channel.sampler, "sampler"), *property);
      track.path = PathOf(*channel.target.node);
      if (property == TrackProperty::Shape) {
        SplitByShape(track, At(m_bundle.meshes, node.mesh, "mesh").shapes, clip);
      } else {
        clip.tracks.push_back(std::move(track));
      }
    });
    return clip;
  }

private:
  Track ReadKeys(const Gltf::Animation::Keys& keys, TrackProperty property) {
    const auto interpolation = FromName<Interpolation>(Gltf::INTERPOLATIONS, keys.interpolation);
    Require(interpolation.has_value(), "its interpolation is unknown");
    Track track{.property = property, .interpolation = *interpolation, .times = m_source.Floats(keys.input, 1)};
    // Needs the track's property to be set already, since Width depends on it.
    track.values = m_source.Floats(keys.output, track.Width());
    return track;
  }

  std::string PathOf(int node) {
    std::vector<std::string_view> names;
    // Collects names from the node upwards, hence the reversal below. The top node's name is left
    // out.
    for (; m_parents[node] != NO_INDEX; node = m_parents[node]) names.push_back(m_bundle.nodes[node].name);
    std::string path;
    for (std::string_view name : std::views::reverse(names)) {
      // Charged before the text grows; the extra 1 covers the slash.
      m_source.Charge(name.size() + 1);
      path.append(path.empty() ? "" : "/").append(name);
    }
    return path;
  }

  /// `weights` holds the values of all the shapes, interleaved.
  void SplitByShape(const Track& weights, const std::vector<ShapeData>& shapes, ClipData& clip) {
    // Ensures that the values divide evenly among the shapes, so the stride below gives each track
    // the same number.
    Require(weights.values.size() == weights.times.size() * weights.FloatsPerKey() * shapes.size(),
            "its weights do not fit the mesh's shapes");
    for (size_t shape = 0; shape < shapes.size(); ++shape) {
      // Every shape gets its own copy of the path and times, so the cost is charged per shape.
      m_source.Charge(sizeof(Track) + weights.path.size() + shapes[shape].name.size() +
                      weights.times.size() * sizeof(float));
      Track track{weights.path, TrackProperty::Shape, shapes[shape].name, weights.interpolation, weights.times};
      // With 2 keys, 3 shapes and one float per key there are 6 values, and shape 1 takes numbers
      // 1 and 4.
      for (size_t i = shape; i < weights.values.size(); i += shapes.size()) {
        track.values.push_back(weights.values[i] * Gltf::FULL_WEIGHT);
      }
      clip.tracks.push_back(std::move(track));
    }
  }

  GltfSource& m_source;
  const BundleData& m_bundle;
  std::vector<int> m_parents;
};

}  // namespace

std::vector<ClipData> ReadClips(GltfSource& source, const BundleData& bundle) {
  ClipReader reader(source, bundle);
  std::vector<ClipData> clips;
  ForEach("animation", source.Records().animations,
          [&](const Gltf::Animation& animation) { clips.push_back(reader.Read(animation)); });
  return clips;
}

}  // namespace Velmor
