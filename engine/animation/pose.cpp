#include "engine/animation/pose.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/render/skinned_renderer.h"

namespace Velmor {
namespace {

static_assert(offsetof(Quat, x) == 0 && offsetof(Quat, w) == 3 * sizeof(float), "written in place as x, y, z, w");

/// q and -q are one rotation; summing needs the one on the same side as the rest.
Vec4 Plus(const Vec4& sum, const Vec4& value, float weight, TrackProperty property) {
  const bool opposed = property == TrackProperty::Rotation && glm::dot(sum, value) < 0;
  return sum + value * (opposed ? -weight : weight);
}

}  // namespace

void Pose::Bind(const AnimationClip& clip, Binding& binding) {
  m_lastWasPlain = false;
  binding.layout = 0;
  binding.channels.clear();
  binding.cursors.assign(clip.Targets().size(), 0);
  // Filled in when the clip first plays alone, which may be in any frame: one that must not allocate.
  binding.places.assign(clip.Targets().size(), 0);
  for (const AnimationClip::Target& address : clip.Targets()) {
    const auto key = std::tie(address.path, address.property, address.shape);
    auto entry = m_channelByAddress.find(key);
    if (entry == m_channelByAddress.end()) {
      entry = m_channelByAddress.emplace(key, m_channels.size()).first;
      m_channels.push_back({.property = address.property});
      m_progress.emplace_back();
      m_details.push_back({.address = address});
    }
    binding.channels.push_back(entry->second);
    if (!std::exchange(m_details[entry->second].bound, true)) m_searchedVersion = 0;
  }
  m_samples.resize(std::max(m_samples.size(), binding.channels.size()));

  const std::span<const uint32_t> targets = clip.ConstantTargets();
  const auto constants = static_cast<uint32_t>(targets.size());
  if (std::exchange(binding.generation, m_generation) != m_generation) {
    binding.hold = static_cast<uint32_t>(m_holds.size());
    m_holds.emplace_back();
  } else {
    // The clip before may have held other channels.
    Release(binding.hold);
  }
  Hold& hold = m_holds[binding.hold];
  if (constants > hold.capacity) {
    hold.first = static_cast<uint32_t>(m_held.size());
    hold.capacity = constants;
    m_held.resize(m_held.size() + constants);
  }
  hold = {.first = hold.first, .count = constants, .capacity = hold.capacity};
  for (uint32_t i = 0; i < constants; ++i) m_held[hold.first + i] = binding.channels[targets[i]];
  m_visitsStale = true;
}

void Pose::Release(uint32_t index) {
  Hold& hold = m_holds[index];
  if (!std::exchange(hold.standing, false)) return;
  hold.intact = false;
  for (uint32_t i = hold.first; i < hold.first + hold.count; ++i) {
    Progress& progress = m_progress[m_held[i]];
    if (progress.holder == index + 1) progress.holder = 0;
  }
  m_visitsStale = true;
}

void Pose::Begin(Node& root) {
  ++m_evaluation;
  m_adds.clear();
  m_retracing = 0;
  m_retracedPlacement = false;
  m_isRetracing = m_lastWasPlain;
  m_evaluationPlain = true;
  // Whatever placed a bone through its node may have written over a constant: each is written again.
  if (m_skeleton.TakeNodeMoves()) {
    for (Hold& hold : m_holds) hold.intact = false;
  }
  // Meshes come and go while an avatar is dressed: a target that is missing is taken up when it appears.
  const bool reshaped = std::exchange(m_searchedVersion, root.StructureVersion()) != root.StructureVersion();
  if (!reshaped && !m_skeleton.NeedsBuild()) return;
  m_isRetracing = m_evaluationPlain = false;
  // Targets may be other nodes or places now: every constant is written again.
  for (Hold& hold : m_holds) hold.intact = false;
  // The skeleton is built again when a bone has come, gone or changed parents, or one outside it may join now.
  bool bonesChanged = m_skeleton.NeedsBuild();
  for (size_t i = 0; i < m_channels.size(); ++i) {
    Channel& channel = m_channels[i];
    const bool isBone = channel.property != TrackProperty::Shape;
    if (!channel.target) {
      if (!m_details[i].bound) continue;
      m_progress[i].wasDriven = false;
      FindTarget(root, channel, m_details[i].address);
      bonesChanged |= isBone && channel.target;
    } else if (isBone) {
      bonesChanged |= channel.joint < 0 && channel.target.Get() != &root;
    } else {
      // The renderer may have another mesh now, whose shapes lie elsewhere.
      const auto& renderer = static_cast<const SkinnedRenderer&>(*channel.target);
      const int shape = renderer.GetMesh() ? renderer.GetMesh()->FindBlendShape(m_details[i].address.shape) : -1;
      if (shape != channel.shape) {
        channel.shape = shape;
        m_progress[i].wasDriven = false;
      }
    }
  }
  if (bonesChanged) BuildSkeleton(root);
}

void Pose::BuildSkeleton(Node& root) {
  ++m_layout;
  m_bones.clear();
  for (const Channel& channel : m_channels) {
    const bool isBone = channel.property != TrackProperty::Shape;
    m_bones.push_back(isBone ? static_cast<Node*>(channel.target.Get()) : nullptr);
  }
  m_joints.resize(m_bones.size());
  m_skeleton.Build(root, m_bones, m_joints);
  for (size_t i = 0; i < m_channels.size(); ++i) {
    Channel& channel = m_channels[i];
    channel.joint = m_joints[i];
    Progress& progress = m_progress[i];
    progress.inPlace = nullptr;
    if (channel.joint < 0 || channel.property == TrackProperty::Shape) continue;
    NodePlacement& placement = m_skeleton[channel.joint];
    const bool rotation = channel.property == TrackProperty::Rotation;
    // A quaternion's x, y, z and w lie in that order, as a clip gives them.
    progress.inPlace = rotation                                      ? &placement.rotation.x
                       : channel.property == TrackProperty::Position ? &placement.position.x
                                                                     : &placement.scale.x;
    progress.width = rotation ? 4 : 3;
  }
}

void Pose::FindTarget(Node& root, Channel& channel, const AnimationClip::Target& address) {
  const Ref<Node> node = root.Find(address.path);
  if (channel.property != TrackProperty::Shape) {
    channel.target = node;
    return;
  }
  const Ref<SkinnedRenderer> renderer = node ? node->GetComponent<SkinnedRenderer>() : nullptr;
  if (!renderer || !renderer->GetMesh()) return;
  channel.target = renderer;
  channel.shape = renderer->GetMesh()->FindBlendShape(address.shape);
}

void Pose::Add(const AnimationClip& clip, const Binding& binding, float seconds, float weight) {
  if (weight >= 1 && m_isRetracing && RetracesPlain(clip, binding)) {
    Hold& hold = m_holds[binding.hold];
    if (clip.ConstantTargets().empty() || (hold.intact && hold.evaluation + 1 == m_evaluation)) {
      hold.evaluation = m_evaluation;
      if (binding.shapes) {
        WriteSampled(clip, binding, seconds);
      } else if (!clip.MovingTargets().empty()) {
        clip.SampleMovingInto(seconds, m_skeleton.Base(), binding.places, binding.cursors);
        m_retracedPlacement = true;
      }
      ++m_retracing;
      return;
    }
  }
  StopRetracing();

  const size_t count = clip.Targets().size();
  const FrameList<uint32_t>& channels = binding.channels;
  if (weight >= 1) {
    m_adds.push_back({&clip, &binding});
    clip.SampleMoving(seconds, m_samples, binding.cursors);
    if (clip.ConstantTargets().empty()) {
      for (size_t i = 0; i < count; ++i) Drive(channels[i], m_samples[i]);
      return;
    }
    for (const uint32_t i : clip.MovingTargets()) Drive(channels[i], m_samples[i]);
    Hold& hold = m_holds[binding.hold];
    if (hold.intact && hold.evaluation + 1 == m_evaluation) {
      hold.evaluation = m_evaluation;
      return;
    }
    const std::span<const Vec4> constants = clip.Constants();
    const std::span<const uint32_t> targets = clip.ConstantTargets();
    m_evaluationPlain = false;
    bool inPlace = true;
    for (size_t i = 0; i < constants.size(); ++i) {
      Drive(channels[targets[i]], constants[i]);
      inPlace &= m_progress[channels[targets[i]]].inPlace != nullptr;
    }
    // Only the skeleton can tell when something else has written a value: any other is written in every evaluation.
    if (!inPlace) return;
    for (const uint32_t target : targets) m_progress[channels[target]].holder = binding.hold + 1;
    hold.evaluation = m_evaluation;
    hold.intact = hold.standing = true;
    m_visitsStale = true;
    return;
  }

  clip.Sample(seconds, m_samples, binding.cursors);
  m_layerIsMixed = true;
  m_evaluationPlain = false;
  for (size_t i = 0; i < count; ++i) {
    Details& details = m_details[channels[i]];
    details.sum = Plus(details.sum, m_samples[i], weight, details.address.property);
    details.weight += weight;
  }
}

void Pose::WriteSampled(const AnimationClip& clip, const Binding& binding, float seconds) {
  clip.SampleMoving(seconds, m_samples, binding.cursors);
  for (const uint32_t target : clip.MovingTargets()) {
    const uint32_t index = binding.channels[target];
    const Progress& progress = m_progress[index];
    if (progress.inPlace) {
      std::memcpy(progress.inPlace, &m_samples[target], progress.width * sizeof(float));
      m_retracedPlacement = true;
      continue;
    }
    // Kept, as Drive keeps it, for Write to write again if the evaluation stops retracing. The renderers' memory
    // is what the plain evaluation before wrote, and its footprint stands.
    Channel& channel = m_channels[index];
    channel.value = m_samples[target];
    if (channel.property != TrackProperty::Shape) continue;
    if (auto* renderer = static_cast<SkinnedRenderer*>(channel.target.Get())) {
      renderer->SetBlendShapeWeight(channel.shape, channel.value.x);
    }
  }
}

void Pose::StopRetracing() {
  if (!std::exchange(m_isRetracing, false)) return;
  for (uint32_t i = 0; i < m_retracing; ++i) {
    const Added& added = m_plainAdds[i];
    for (const uint32_t target : added.clip->MovingTargets()) m_progress[added.binding->channels[target]].driven = true;
    m_adds.push_back(added);
  }
}

void Pose::EndLayer() {
  if (!std::exchange(m_layerIsMixed, false)) return;
  for (uint32_t i = 0; i < m_channels.size(); ++i) {
    const Progress& progress = m_progress[i];
    Details& details = m_details[i];
    if (details.weight == 0) continue;

    const TrackProperty property = details.address.property;
    const Vec4 below = progress.driven || Held(progress) ? Value(i)
                       : progress.wasDriven              ? details.rest
                                                         : m_channels[i].Get();
    const float shortfall = std::max(1 - std::exchange(details.weight, 0.0f), 0.0f);
    const Vec4 value = Plus(std::exchange(details.sum, Vec4(0)), below, shortfall, property);
    Drive(i, property == TrackProperty::Rotation ? UnitRotation(value) : value);
  }
}

void Pose::Write() {
  // Each clip of the plain evaluation before has written its values in place, and each channel is driven as it was.
  if (m_isRetracing && m_retracing == m_plainAdds.size()) {
    m_isRetracing = false;
    if (m_retracedPlacement) m_skeleton.Placed();
    return;
  }
  // Blend shapes that the evaluation wrote before it stopped retracing are written again below, and counted then.
  m_targetsWritten.Clear();
  StopRetracing();
  bool plain = std::exchange(m_evaluationPlain, false);
  // A bone may have left since Begin, and broken the skeleton up. Then nothing has been written in place since.
  if (m_skeleton.NeedsBuild()) {
    for (Channel& channel : m_channels) channel.joint = -1;
    for (Progress& progress : m_progress) progress.inPlace = nullptr;
    ++m_layout;
    plain = false;
  }
  // Constants that no clip has given in this evaluation are let go.
  for (uint32_t hold = 0; hold < m_holds.size(); ++hold) {
    if (m_holds[hold].standing && m_holds[hold].evaluation != m_evaluation) Release(hold), plain = false;
  }
  plain &= !m_visitsStale;
  if (m_visitsStale) {
    m_visitsStale = false;
    m_visits.clear();
    for (uint32_t i = 0; i < m_progress.size(); ++i) {
      // A constant just written is looked at once, and left out from the next evaluation on.
      if (m_progress[i].holder) {
        if (!m_progress[i].driven) continue;
        m_visitsStale = true;
      }
      m_visits.push_back(i);
    }
  }
  bool placed = false;
  for (const uint32_t i : m_visits) {
    Progress& progress = m_progress[i];
    if (progress.driven != progress.wasDriven) [[unlikely]] {
      plain = false;
      if (!progress.driven) {
        placed |= Set(m_channels[i], m_details[i].rest);
      } else if (!progress.inPlace) {
        m_details[i].rest = m_channels[i].Get();
      }
      progress.wasDriven = progress.driven;
    }
    if (std::exchange(progress.driven, false)) {
      if (progress.inPlace) {
        placed = true;
        continue;
      }
      // A blend shape's weight, or a value whose target is missing, is written as the plain evaluation retraces it.
      const Channel& channel = m_channels[i];
      plain &= channel.property == TrackProperty::Shape || !channel.target;
      placed |= Set(channel, channel.value);
    }
  }
  if (placed) m_skeleton.Placed();

  m_lastWasPlain = plain;
  if (!plain) return;
  std::swap(m_plainAdds, m_adds);
  // Where each clip's values go, found once for each build of the skeleton.
  m_plainShapes = false;
  for (const Added& added : m_plainAdds) {
    m_plainShapes |= added.binding->layout == m_layout && added.binding->shapes;
    const Binding& binding = *added.binding;
    if (binding.layout == m_layout) continue;
    binding.layout = m_layout;
    const std::span<const uint32_t> moving = added.clip->MovingTargets();
    binding.shapes =
        std::ranges::any_of(moving, [&](uint32_t target) { return !m_progress[binding.channels[target]].inPlace; });
    binding.places.assign(added.clip->Targets().size(), 0);
    m_plainShapes |= binding.shapes;
    if (binding.shapes) continue;
    const std::byte* base = m_skeleton.Base();
    for (const uint32_t target : moving) {
      const auto* place = reinterpret_cast<const std::byte*>(m_progress[binding.channels[target]].inPlace);
      binding.places[target] = static_cast<uint32_t>((place - base) / sizeof(float));
    }
  }
}

void Pose::Reset() {
  m_lastWasPlain = false;
  m_plainAdds.clear();
  for (uint32_t hold = 0; hold < m_holds.size(); ++hold) Release(hold);
  Write();
  m_skeleton.Disband();
  for (Channel& channel : m_channels) channel = {.property = channel.property};
  for (Progress& progress : m_progress) progress = {};
  m_holds.clear();
  m_held.clear();
  m_visitsStale = true;
  ++m_generation;
  for (Details& details : m_details) {
    details.sum = Vec4(0);
    details.weight = 0;
    details.bound = false;
  }
  m_searchedVersion = 0;
  m_layerIsMixed = false;
}

void Pose::Prefetch() const {
  // A plain evaluation reads the channels of blend shapes alone, and none where its clips drive none.
  if (!m_lastWasPlain || m_plainShapes) Velmor::Prefetch<true>(std::span(m_channels));
  Velmor::Prefetch(std::span(m_visits));
  Velmor::Prefetch<true>(std::span(m_progress));
  Velmor::Prefetch<true>(std::span(m_samples));
  m_skeleton.Prefetch();
  m_targetsWritten.PrefetchList();
}

size_t Pose::FrameBytes() const {
  // An evaluation like a plain one before it walks the skeleton, and the clips' places that each binding keeps; for a
  // clip that drives blend shapes, its samples and its channels instead.
  if (m_lastWasPlain) {
    size_t bytes = m_plainAdds.size() * sizeof(Added) + m_skeleton.Bytes();
    for (const Added& added : m_plainAdds) {
      if (!added.binding->shapes) continue;
      bytes += added.clip->MovingTargets().size() * (sizeof(Vec4) + sizeof(Progress) + sizeof(Channel));
    }
    return bytes;
  }
  size_t bytes =
      m_visits.size() * (sizeof(uint32_t) + sizeof(Progress)) + m_samples.size() * sizeof(Vec4) + m_skeleton.Bytes();
  for (const uint32_t i : m_visits) bytes += m_progress[i].inPlace ? 0 : sizeof(Channel);
  return bytes;
}

Vec4 Pose::Channel::Get() const {
  Object* object = target.Get();
  if (!object) return Vec4(0);
  if (property == TrackProperty::Shape) return Vec4(static_cast<SkinnedRenderer*>(object)->GetBlendShapeWeight(shape));

  const Node& node = *static_cast<Node*>(object);
  if (property == TrackProperty::Position) return {node.LocalPosition(), 0};
  if (property == TrackProperty::Scale) return {node.LocalScale(), 0};
  const Quat& rotation = node.LocalRotation();
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void Pose::SetTarget(const Channel& channel, const Vec4& value) {
  Object* object = channel.target.Get();
  if (!object) return;
  switch (channel.property) {
    case TrackProperty::Position: return static_cast<Node*>(object)->SetLocalPosition(value);
    case TrackProperty::Scale: return static_cast<Node*>(object)->SetLocalScale(value);
    case TrackProperty::Rotation:
      return static_cast<Node*>(object)->SetLocalRotation({value.w, value.x, value.y, value.z});
    case TrackProperty::Shape: {
      auto& renderer = *static_cast<SkinnedRenderer*>(object);
      renderer.SetBlendShapeWeight(channel.shape, value.x);
      m_targetsWritten.Add(ObjectTable::SlotOf(channel.target.GetHandle()), 1);
      return renderer.AddShapeFootprint(channel.shape, m_targetsWritten);
    }
  }
}

}  // namespace Velmor
