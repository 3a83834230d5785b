// What an animator has to do with nodes: it finds the targets of clips once, mixes the clips'
// values layer by layer, and writes the result. Only what a playing clip drives is written; when
// nothing drives a value any more, it gets back what it had before.
//
// The bones that it moves, and those between them and the root, are held in a skeleton of its
// own, and their placements are written straight into it. A clip's constants are written once, when the clip starts
// to count at full weight, and then stand (see Hold). A pose like the one before it is sampled straight into the
// skeleton and the blend shapes' weights, and its channels are not looked at (see m_plainAdds).
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/large_pages.h"
#include "engine/core/node.h"
#include "engine/core/skeleton.h"

namespace Velmor {

class Pose {
public:
  /// For each of a clip's targets, its channel here, and where its keys were last found.
  struct Binding {
    FrameList<uint32_t> channels;
    /// Only ever a shortcut to the same values.
    mutable FrameList<uint32_t> cursors;
    /// Where the pose keeps whether the clip's constants still stand in their channels, since which Reset.
    uint32_t hold = 0;
    uint32_t generation = 0;
    /// For each target that moves, where its value lies in the skeleton's placements, in floats, while `layout` is
    /// the pose's: an evaluation like the one before writes the clip's values there as they are sampled (see Add).
    mutable FrameList<uint32_t> places;
    mutable uint32_t layout = 0;
    /// Some of the targets that move are not written in place, blend shapes or targets that are missing: such a clip
    /// is sampled into the pose's samples, and each value goes to its bone's placement or its renderer from there (see
    /// WriteSampled).
    mutable bool shapes = false;
  };

  /// Fills `binding` in the memory that it has. A target bound before, since Reset too, keeps its channel.
  void Bind(const AnimationClip& clip, Binding& binding);

  /// One evaluation is Begin, then for each layer some Adds and an EndLayer, then Write. What a
  /// layer's weights leave short of 1 is made up from the layers below.
  void Begin(Node& root);
  void Add(const AnimationClip& clip, const Binding& binding, float seconds, float weight);
  void EndLayer();
  void Write();

  /// The memory that each evaluation walks: the channels' progress, the channels that are not written in place, the
  /// samples and the skeleton; or, after a plain evaluation (below), the skeleton and the list of its clips.
  size_t FrameBytes() const;
  /// Of a binding's: its cursors, and either its channels or, when the evaluation before was plain and the clip drives
  /// no blend shape, its places.
  size_t FrameBytes(const Binding& binding) const {
    const bool places = m_lastWasPlain && !binding.shapes;
    return (binding.cursors.size() + (places ? binding.places.size() : binding.channels.size())) * sizeof(uint32_t);
  }
  /// Asks for that memory ahead of an evaluation, and for the list of what it wrote outside the skeleton the last time.
  void Prefetch() const;
  /// Asks for what that list holds, a step later. Blend shapes' weights lie behind a handle, a renderer and its list,
  /// which would otherwise be waited for one after the other.
  void PrefetchTargets() const { m_targetsWritten.Prefetch(); }

  /// Gives back everything that is driven, and forgets every target. The channels stay, unbound, so that binding the
  /// same clips again asks for no memory; one that is not bound again is never looked for.
  void Reset();

private:
  /// One value of one node or renderer.
  struct Channel {
    /// What the layers have made of it so far, unless it is written in place.
    Vec4 value;
    Ref<Object> target;
    int shape = 0;
    /// The node's index in the skeleton, or -1 when it is not there.
    int32_t joint = -1;
    TrackProperty property;

    Vec4 Get() const;
  };

  /// What every evaluation reads and writes of a channel, apart from the rest, so that a pose written in place
  /// passes through few cache lines.
  struct Progress {
    /// The rotation, position or scale of a bone in the skeleton is written in place, straight into its placement
    /// there, as each layer gives it: `width` floats. Null for every other channel.
    float* inPlace = nullptr;
    uint8_t width = 0;
    bool driven = false;
    bool wasDriven = false;
    /// 1 + the hold whose constant it keeps, unwritten from frame to frame; 0 for none.
    uint32_t holder = 0;
  };

  /// A clip's constants, written into their places in the skeleton at full weight in the evaluation `evaluation`.
  /// While the clip plays at full weight from one evaluation to the next and nothing else writes them, they stand as
  /// written, and cost nothing. A bone placed through its node, by a script or anything else, has them all written
  /// again in the next evaluation, as every value that a clip drives is.
  struct Hold {
    uint32_t evaluation = 0;
    /// Where its channels lie in m_held, how many there are and how many fit.
    uint32_t first = 0;
    uint32_t count = 0;
    uint32_t capacity = 0;
    /// None of its channels has been written by anything else since.
    bool intact = false;
    /// Some of its channels keep its constants.
    bool standing = false;
  };

  /// What a channel needs only when it is found, mixed or let go; apart, to keep the rest dense.
  struct Details {
    AnimationClip::Target address;
    Vec4 rest;
    Vec4 sum;
    float weight = 0;
    /// By a clip since the last Reset.
    bool bound = false;
  };

  /// A clip that an evaluation added at full weight.
  struct Added {
    const AnimationClip* clip;
    const Binding* binding;
  };

  /// Lets go of the channels that keep a hold's constants.
  void Release(uint32_t hold);
  /// Whether Add can write the clip's values straight into their places, as the last evaluation's Add did.
  bool RetracesPlain(const AnimationClip& clip, const Binding& binding) const {
    return m_retracing < m_plainAdds.size() && m_plainAdds[m_retracing].binding == &binding &&
           m_plainAdds[m_retracing].clip == &clip && binding.layout == m_layout &&
           binding.places.size() == clip.Targets().size();
  }
  /// Gives the channels that Add wrote straight into their places what Drive would have: an evaluation that retraced
  /// the last one so far goes another way from here on.
  void StopRetracing();
  /// Samples a clip that drives blend shapes, as a plain evaluation before it did, and writes each value where it goes.
  void WriteSampled(const AnimationClip& clip, const Binding& binding, float seconds);
  void FindTarget(Node& root, Channel& channel, const AnimationClip::Target& address);
  void BuildSkeleton(Node& root);
  /// Gives a channel what the layers have made of it so far.
  void Drive(uint32_t index, const Vec4& value) {
    Progress& progress = m_progress[index];
    if (progress.holder) [[unlikely]] {
      m_holds[std::exchange(progress.holder, 0) - 1].intact = false;
      m_visitsStale = true;
      m_evaluationPlain = false;
    }
    if (!progress.inPlace) {
      m_channels[index].value = value;
    } else {
      // What it had before is kept before the first layer writes over it.
      if (!progress.driven && !progress.wasDriven) [[unlikely]]
        m_details[index].rest = m_channels[index].Get();
      if (progress.width == 4) {
        std::memcpy(progress.inPlace, &value, 4 * sizeof(float));
      } else {
        std::memcpy(progress.inPlace, &value, 3 * sizeof(float));
      }
    }
    progress.driven = true;
  }
  /// Whether a channel keeps a constant that its clip has given in this evaluation.
  bool Held(const Progress& progress) const {
    return progress.holder && m_holds[progress.holder - 1].evaluation == m_evaluation;
  }
  Vec4 Value(uint32_t index) const {
    const Progress& progress = m_progress[index];
    if (!progress.inPlace) return m_channels[index].value;
    Vec4 value(0);
    std::memcpy(&value, progress.inPlace, progress.width * sizeof(float));
    return value;
  }
  /// Returns whether it wrote into the skeleton.
  bool Set(const Channel& channel, const Vec4& value) {
    if (channel.joint < 0) return SetTarget(channel, value), false;
    NodePlacement& placement = m_skeleton[channel.joint];
    if (channel.property == TrackProperty::Rotation) {
      placement.rotation = {value.w, value.x, value.y, value.z};
    } else if (channel.property == TrackProperty::Position) {
      placement.position = value;
    } else {
      placement.scale = value;
    }
    return true;
  }
  void SetTarget(const Channel& channel, const Vec4& value);

  FrameList<Channel> m_channels;
  FrameList<Progress> m_progress;
  /// On the heap, apart from what a plain evaluation walks: only a mix below full weight, a channel found, or one let
  /// go reads it.
  std::vector<Details> m_details;
  std::map<std::tuple<std::string, TrackProperty, std::string>, uint32_t, std::less<>> m_channelByAddress;
  FrameList<Vec4> m_samples;
  FrameList<Hold> m_holds;
  /// On the heap too: only binding and letting go read it.
  std::vector<uint32_t> m_held;
  /// The channels that Write looks at: all but those whose constants stand.
  FrameList<uint32_t> m_visits;
  bool m_visitsStale = true;
  Skeleton m_skeleton;
  /// What the last Write wrote through the channels' targets.
  Footprint m_targetsWritten;
  /// For building the skeleton, kept to allocate nothing.
  std::vector<Node*> m_bones;
  std::vector<int32_t> m_joints;
  /// The root's StructureVersion at which missing targets were last looked for.
  uint64_t m_searchedVersion = 0;
  /// Counts Begin.
  uint32_t m_evaluation = 0;
  uint32_t m_generation = 1;
  bool m_layerIsMixed = false;

  // An evaluation is plain when each of its clips plays at full weight, writes bones in the skeleton and blend shapes
  // alone, finds no other clip's constants in its channels, and keeps its own standing; and when no channel starts or
  // stops being driven. The next evaluation that adds the same clips in the same order does the same: it writes their
  // values straight into the skeleton and the renderers, and Write has nothing to look at. Anything else in it ends
  // that, and the channels written so far are given what Drive would have given them.

  /// Those of the last evaluation, if it was plain; or of this one so far.
  FrameList<Added> m_plainAdds;
  FrameList<Added> m_adds;
  /// Counts the skeleton's builds and break-ups: where its placements lie.
  uint32_t m_layout = 1;
  /// How many of m_plainAdds this evaluation has retraced, writing straight into the skeleton.
  uint32_t m_retracing = 0;
  bool m_lastWasPlain = false;
  /// Some clip of the last plain evaluation drives blend shapes.
  bool m_plainShapes = false;
  bool m_isRetracing = false;
  bool m_evaluationPlain = false;
  /// Something was written into the skeleton while retracing.
  bool m_retracedPlacement = false;
};

}  // namespace Velmor
