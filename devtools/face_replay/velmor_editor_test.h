// Plays a recording of a face tracker's frames on the face bones below its node, for developers who tune the
// mascot's retargeting. Each frame's weights become bone placements through one table a shape, read once from the
// built-in texts "F_Json/NAME", over the neutral pose of "F_Json/mean". It shows 25 frames to the second in a loop,
// or with `enableScreenCapture` one recorded frame a rendered frame, once through, or the frame that `debugI` pins.
//
// The frame shown in one update is the one chosen at the end of the one before. Nothing is shown of a recording that
// has no frames, or while `debugI` pins one that it does not have.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/text_asset.h"
#include "engine/core/fields.h"
#include "engine/core/node.h"
#include "engine/core/ordered_map.h"
#include "scenes/companion/profile/face/convert_context.h"

namespace Kivo {

class UserCenterManagerWithNpc;

namespace Replay {

struct Face {
  /// Read, and not used.
  OrderedMap<std::string, OrderedMap<std::string, float>> faceBoneMap;
  /// By the tracker's names, in the order in which they are applied.
  OrderedMap<std::string, float> expressionWeights;
  VELMOR_FIELDS(faceBoneMap, expressionWeights)
};

/// Accepted, and not used.
struct Body {
  std::map<std::string, Quat> bonesQuaternion;
  int isRootPositionValid = 0;
  Vec3 rootPosition{0};
  VELMOR_FIELDS(bonesQuaternion, isRootPositionValid, rootPosition)
};

struct AiInfo {
  Face face;
  VELMOR_FIELDS(face)
};

/// A recording, its frames in playing order.
struct AvatarAiInfo {
  std::vector<AiInfo> aiInfos;
  VELMOR_FIELDS(aiInfos)
};

/// One table as its text has it. An attribute object holds "translate_x" to "translate_z", in the authoring tool's
/// units and axes, and "rotate_x" to "rotate_z", in degrees about them.
struct BsInfo {
  /// Read, and not used.
  std::vector<OrderedMap<std::string, float>> exp;
  /// Attribute objects by bone name.
  std::vector<OrderedMap<std::string, OrderedMap<std::string, float>>> bone;
  VELMOR_FIELDS(exp, bone)
};

/// The tables, in the engine's axes and still in centimetres.
struct ConvertContext {
  /// A shape's bones in the order of its table.
  using Placements = std::vector<std::pair<std::string, AttrValue>>;

  std::vector<std::string> blendShapeNames;
  OrderedMap<std::string, Placements> bsInfos;
  /// The tracker's names of the sideways shapes, to the tables' names.
  OrderedMap<std::string, std::string> dovrelBsNameMap;
  OrderedMap<std::string, AttrValue> meanTransValues;
};

}  // namespace Replay

class VelmorEditorTest : public Component {
public:
  static constexpr char TABLES_FOLDER[] = "F_Json/";
  static constexpr char MEAN_TABLE[] = "mean";
  static constexpr float FRAMES_PER_SECOND = 25;
  // clang-format off
  /// The shapes that have tables, by the tables' names.
  static constexpr std::array<std::string_view, 51> BLEND_SHAPE_NAMES = {
      "mouthLowerDown_R", "noseSneer_R", "mouthPress_R", "cheekSquint_L", "mouthRollUpper", "eyeLookIn_R",
      "mouthFunnel", "mouthShrugUpper", "mouthPress_L", "mouthFrown_R", "mouthStretch_R", "mouthUpperUp_L",
      "noseSneer_L", "eyeLookUp_R", "cheekSquint_R", "mouth_L", "mouthClose", "eyeLookOut_L", "browDown_L",
      "eyeLookIn_L", "eyeLookDown_R", "mouthSmile_R", "mouthDimple_R", "mouth_R", "browInnerUp", "eyeBlink_R",
      "browOuterUp_L", "jaw_R", "jawOpen", "mouthSmile_L", "browOuterUp_R", "mouthPucker", "mouthDimple_L",
      "mouthLowerDown_L", "mouthStretch_L", "jaw_L", "eyeSquint_R", "mouthRollLower", "eyeLookDown_L", "mouthFrown_L",
      "jawForward", "eyeSquint_L", "browDown_R", "cheekPuff", "eyeWide_L", "eyeWide_R", "eyeBlink_L",
      "mouthUpperUp_R", "mouthShrugLower", "eyeLookOut_R", "eyeLookUp_L"};
  // clang-format on

  /// The recording, as JSON text.
  std::shared_ptr<TextAsset> aiJsonAsset;
  bool enableScreenCapture = false;
  /// Leaves the bones around the eyes alone, and the shapes whose names have "eye" in them.
  bool enableEyesFreezing = false;
  /// 1 or more pins that frame.
  int debugI = -1;

  /// Has the profile page show its mascot, when one is open.
  void LoadTuvik();

  /// The frame shown last, or -1.
  int ShownFrame() const { return m_shownFrame; }
  bool IsSetUp() const { return isAvatarLoaded; }

  /// Converts a frame and places the bones. `body` is not used.
  void UpdateAvatarInfo(const Replay::Face& face, const Replay::Body& body);
  /// The placement of each bone that the neutral pose names, in centimetres.
  OrderedMap<std::string, AttrValue> ConvertFaceAppleBSToAvatarExpressions(const Replay::Face& face) const;

protected:
  void OnStart() override;
  void OnFrame() override;

private:
  bool InitAvatarBoneTransforms();
  bool InitConvertContext();
  /// Each table that loads, by name; what does not is logged.
  OrderedMap<std::string, Replay::BsInfo> ReadBSTranInfo(const std::string& path,
                                                         const std::vector<std::string>& names) const;
  /// The name of the table that the weight goes by, or none.
  std::optional<std::string> ShouldBsProcess(const std::string& name) const;
  /// Leaves out the bones that the neutral pose lacks, with a line for each table that names any.
  Replay::ConvertContext::Placements ToPlacements(const std::string& shape, const Replay::BsInfo& table) const;
  void ShowFrame(int index);
  /// Says once, while it lasts, that there is nothing to show.
  void NoteNothingToShow(size_t frameCount);

  Replay::AvatarAiInfo avatarAiInfo;
  int i = -1;
  std::vector<Ref<Node>> faceBoneTransforms;
  Ref<UserCenterManagerWithNpc> npcManager;
  bool isAvatarLoaded = false;
  Replay::ConvertContext mContext;

  bool m_lookedForManager = false;
  bool m_saidNothingToShow = false;
  int m_shownFrame = -1;
};

}  // namespace Kivo
