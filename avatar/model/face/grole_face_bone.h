// Holds an avatar's slider values and poses its face bones by them. It sits on the avatar's node, and does nothing
// until the face has handed it the head.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "avatar/model/face/slider_math.h"
#include "avatar/records/face_data.h"
#include "engine/assets/text_asset.h"
#include "engine/core/node.h"

namespace Kivo {

/// By slider key.
using SliderValues = OrderedMap<std::string, FaceBoneData>;

/// Nothing, after a log line, for a text that is not face parameters.
std::optional<FaceData> ReadFaceData(const std::string& json);

class GRoleFaceBone : public Component {
public:
  /// Finds the bones under the head, takes their placement as the rest pose, and sets every slider to 0.
  void InitFaceBone(const FaceConfig& config, Node& head);

  /// Each of these poses the bones anew. A key that is no slider is kept and saved, but drives nothing.
  void UpdateBoneData(const FaceBoneData& slider, const std::string& key);
  /// Sliders that the map lacks go to 0. Each slider is named by its key, whatever the map says.
  void UpdateAllBoneData(SliderValues sliders);
  /// Applies the preset of a face, nose or mouth shape.
  void UpdateBoneDataByTextAsset(const std::shared_ptr<TextAsset>& preset);
  void RevertFaceBone();
  void RefreshFaceBone();

  /// Poses the named bones directly, as changes to their rest pose, whatever the sliders say.
  void UpdateBoneChageData(const OrderedMap<std::string, BonePose>& changes);

  /// Finds the hair bones that follow the face again, after new hair was put on.
  void UpdateLinkageBones();

  const SliderValues& GetScrollBoneDatas() const { return m_scrollBoneDatas; }
  const OrderedMap<std::string, BoneConfig>& GetBoneConfigs() const { return m_scrollBoneConfigs; }
  std::vector<std::string> GetBoneNames() const;
  /// The bones that a slider drives.
  std::vector<Ref<Node>> GetFaceBoneTransforms(const std::string& key) const;
  FaceData GetFaceData() const { return {.bone = m_scrollBoneDatas}; }

private:
  struct FaceBone {
    Ref<Node> node;
    BonePose rest;
    /// What the sliders add up to, worked out in place at each refresh.
    BonePose change;
  };

  /// A slider's configuration and bones, as places in `m_scrollBoneConfigs` and `m_faceBones`, found once so that a
  /// refresh looks nothing up by name. Places, not pointers: a copy of the component takes them as they are.
  struct SliderBones {
    size_t config = 0;
    std::vector<size_t> bones;
  };

  struct Follower {
    Ref<Node> node;
    Vec3 rest;
    Vec3 placed;
  };

  void InitConfig(const FaceBoneTabData& tabs);
  void InitFaceBone(const std::string& name);
  void MoveFollowers(const std::string& faceBone, const Vec3& offset);
  void Pose(const std::string& name, const FaceBone& bone, const BonePose& change);

  Ref<Node> m_rootView;
  SliderValues m_scrollBoneDatas;
  OrderedMap<std::string, BoneConfig> m_scrollBoneConfigs;
  OrderedMap<std::string, FaceBone> m_faceBones;
  OrderedMap<std::string, SliderBones> m_sliderBones;
  OrderedMap<std::string, std::vector<std::string>> m_faceLinkageConfig;
  OrderedMap<std::string, Follower> m_faceLinkageBones;
};

}  // namespace Kivo
