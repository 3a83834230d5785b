/*
 * Turns recorded expression weights into poses of the face's bones. OnStart reads the recording,
 * collects the bones and builds mContext from the tables; only when all of that succeeds does
 * isAvatarLoaded let OnFrame show anything. OnFrame then shows one recorded frame per call and
 * picks the next. Each pose is built anew from the neutral one, so nothing adds up from frame to
 * frame.
 */
#include "devtools/face_replay/velmor_editor_test.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/engine_log.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/io/json.h"
#include "runtime/log/log.h"
#include "scenes/companion/profile/face/face_orders.h"
#include "scenes/companion/profile/user_center_manager_with_npc.h"

namespace Kivo {
namespace {

// The tables and the sums stay in centimetres; only the values written to a node are divided, so
// 2.5 becomes 0.025.
constexpr float CENTIMETRES_PER_METRE = 100;
constexpr std::string_view TEETH = "TeethDown";
constexpr std::string_view LOWER_LIP = "Mouth_DOWN_MID001";

float Attribute(const OrderedMap<std::string, float>& attributes, const std::string& name) {
  const auto found = attributes.find(name);
  // A missing attribute counts as 0, so a table may leave out axes.
  return found == attributes.end() ? 0 : found->second;
}

/// From the authoring tool's axes into the engine's.
AttrValue ToEngineAxes(const OrderedMap<std::string, float>& attributes) {
  const auto axes = [&](const char* stem) {
    const std::string name(stem);
    return Vec3(Attribute(attributes, name + "_x"), Attribute(attributes, name + "_y"),
                Attribute(attributes, name + "_z"));
  };
  return FromAuthoringAxes(axes("translate"), axes("rotate"));
}

/// The first node of that name below `parent`, depth first in child order.
Ref<Node> FindChild(Node& parent, std::string_view name) {
  for (int index = 0; index < parent.ChildCount(); ++index) {
    if (const Ref<Node> found = parent.Child(index)->FindInSubtree(name)) return found;
  }
  return nullptr;
}

/// A blink is squared, so that a tracker's jitter around open eyes does not make them droop.
float ExpressionWeightMapping(std::string_view name, float weight) {
  // A weight of 0.1 becomes 0.01, while a full 1 stays 1. The name compared is that of the table
  // ShouldBsProcess chose, which can differ from the recording's.
  return name == "eyeBlink_R" || name == "eyeBlink_L" ? weight * weight : weight;
}

/// Translations add up as offsets from the neutral pose; each rotation is pulled from where the shapes before left it.
void GetSumDeltaControlValues(OrderedMap<std::string, AttrValue>& sum, const OrderedMap<std::string, AttrValue>& mean,
                              const Replay::ConvertContext::Placements& shape, float weight) {
  for (const auto& [bone, target] : shape) {
    AttrValue& value = sum[bone];
    // The neutral pose must hold every bone of the shape, which ToPlacements ensures. With a
    // neutral x of 2, a target of 6 at weight 0.5 adds 2, and another shape's target of 3 at
    // weight 1 adds 1, giving 5.
    value.translate += (target.translate - mean.find(bone)->second.translate) * weight;
    // Unlike the sum above, this depends on the order in which the shapes are applied.
    value.rotate = BlendRotation(value.rotate, target.rotate, weight);
  }
}

}  // namespace

void VelmorEditorTest::LoadTuvik() {
  // Does nothing until OnFrame has found the manager.
  if (npcManager) npcManager->LoadTuvik();
}

// Set-up

void VelmorEditorTest::OnStart() {
  if (!aiJsonAsset) return Log::e(FACE_LOG_TAG, "VelmorEditorTest has no recording");
  try {
    avatarAiInfo = FromJson<Replay::AvatarAiInfo>(aiJsonAsset->text);
  } catch (const JsonError& error) {
    return Log::e(FACE_LOG_TAG, "the recording {0} is refused: {1}", aiJsonAsset->name, error.what());
  }
  EngineLog::Info(Format("JSON Frames Count: {0}", avatarAiInfo.aiInfos.size()));
  if (!InitAvatarBoneTransforms() || !InitConvertContext()) return;
  isAvatarLoaded = true;
  Log::d(FACE_LOG_TAG, "npc avatar loaded");
}

bool VelmorEditorTest::InitAvatarBoneTransforms() {
  const Ref<Node> root = FindChild(GetNode(), "FaceBone");
  if (!root) {
    Log::e(FACE_LOG_TAG, "VelmorEditorTest finds no FaceBone below {0}", GetNode().Name());
    return false;
  }
  faceBoneTransforms.clear();
  // Inactive nodes are left out, so their bones are not posed.
  root->Walk([this](Node& bone) { faceBoneTransforms.emplace_back(bone); }, Inactive::Skip);
  // Bones missing from the list are not found by UpdateAvatarInfo and so keep their pose. The
  // switch is read here only at the start; turning it on later affects just the shapes that
  // ShouldBsProcess drops.
  if (enableEyesFreezing) {
    std::erase_if(faceBoneTransforms, [](const Ref<Node>& bone) {
      return std::ranges::count(EYE_AREA_BONES, std::string_view(bone->Name())) > 0;
    });
  }
  return true;
}

bool VelmorEditorTest::InitConvertContext() {
  mContext = {};
  mContext.blendShapeNames.assign(BLEND_SHAPE_NAMES.begin(), BLEND_SHAPE_NAMES.end());
  mContext.dovrelBsNameMap = {
      {"jawLeft", "jaw_L"}, {"jawRight", "jaw_R"}, {"mouthLeft", "mouth_L"}, {"mouthRight", "mouth_R"}};

  // The neutral pose comes before the shapes, because ToPlacements checks their bones against it.
  // It is also the one table that replaying cannot do without: a shape that fails to load is
  // merely missing from bsInfos.
  const OrderedMap<std::string, Replay::BsInfo> mean = ReadBSTranInfo(TABLES_FOLDER, {MEAN_TABLE});
  if (mean.empty()) {
    Log::e(FACE_LOG_TAG, "VelmorEditorTest has no neutral pose");
    return false;
  }
  // A later entry for a bone replaces an earlier one.
  for (const auto& entries : mean.begin()->second.bone) {
    for (const auto& [bone, attributes] : entries) mContext.meanTransValues[bone] = ToEngineAxes(attributes);
  }
  for (const auto& [shape, table] : ReadBSTranInfo(TABLES_FOLDER, mContext.blendShapeNames)) {
    mContext.bsInfos[shape] = ToPlacements(shape, table);
  }
  return true;
}

OrderedMap<std::string, Replay::BsInfo> VelmorEditorTest::ReadBSTranInfo(const std::string& path,
                                                                         const std::vector<std::string>& names) const {
  OrderedMap<std::string, Replay::BsInfo> tables;
  std::vector<std::string> unread;
  for (const std::string& name : names) {
    try {
      const std::shared_ptr<TextAsset> text = Resources::Load<TextAsset>(path + name);
      // Thrown so that a missing text is handled like a malformed one: it is noted, and the
      // remaining tables are still read.
      if (!text) throw JsonError("there is no text " + path + name);
      // The right side is evaluated first, so a parse that throws leaves no empty entry behind.
      // The caller's test for an empty result depends on this.
      tables[name] = FromJson<Replay::BsInfo>(text->text);
    } catch (const JsonError& error) {
      Log::d(FACE_LOG_TAG, "ReadBSTranInfo failed:{0}", error.what());
      unread.push_back(name);
    }
  }
  for (const std::string& name : unread) Log::d(FACE_LOG_TAG, "Not Read Jsons: {0}", name);
  return tables;
}

Replay::ConvertContext::Placements VelmorEditorTest::ToPlacements(const std::string& shape,
                                                                  const Replay::BsInfo& table) const {
  Replay::ConvertContext::Placements placements;
  std::vector<std::string> missing;
  for (const auto& entries : table.bone) {
    for (const auto& [bone, attributes] : entries) {
      if (mContext.meanTransValues.contains(bone)) {
        // A bone listed twice is kept twice, and both placements are then applied, whereas in the
        // neutral pose the later one wins.
        placements.emplace_back(bone, ToEngineAxes(attributes));
      } else {
        missing.push_back(bone);
      }
    }
  }
  if (!missing.empty()) {
    Log::w(FACE_LOG_TAG, "the neutral pose has no {0}, which {1} moves", Join(missing, ", "), shape);
  }
  return placements;
}

// Replaying

std::optional<std::string> VelmorEditorTest::ShouldBsProcess(const std::string& name) const {
  std::string table = name;
  // A table of the recorded name itself takes precedence over the alias: "jawLeft" uses "jaw_L"
  // only if there is no "jawLeft" table.
  if (!mContext.bsInfos.contains(table)) {
    const auto alias = mContext.dovrelBsNameMap.find(name);
    if (alias == mContext.dovrelBsNameMap.end() || !mContext.bsInfos.contains(alias->second)) return std::nullopt;
    table = alias->second;
  }
  // Tests the name after the alias is resolved, and is case-sensitive.
  if (enableEyesFreezing && table.find("eye") != std::string::npos) return std::nullopt;
  return table;
}

OrderedMap<std::string, AttrValue> VelmorEditorTest::ConvertFaceAppleBSToAvatarExpressions(
    const Replay::Face& face) const {
  // Starting from the whole neutral pose returns bones that no weight moves to rest, instead of
  // leaving them as the last frame had them.
  OrderedMap<std::string, AttrValue> sum = mContext.meanTransValues;
  std::set<std::string> notConverted;
  for (const auto& [name, weight] : face.expressionWeights) {
    const std::optional<std::string> table = ShouldBsProcess(name);
    if (!table) {
      notConverted.insert(name);
      continue;
    }
    const Replay::ConvertContext::Placements& shape = mContext.bsInfos.find(*table)->second;
    if (shape.empty()) {
      Log::d(FACE_LOG_TAG, "Empty Bone Trans List: {0}", *table);
      continue;
    }
    GetSumDeltaControlValues(sum, mContext.meanTransValues, shape, ExpressionWeightMapping(*table, weight));
  }
  for (const std::string& name : notConverted) Log::d(FACE_LOG_TAG, "Not Converted BSs: {0}", name);
  return sum;
}

void VelmorEditorTest::UpdateAvatarInfo(const Replay::Face& face, const Replay::Body& /*body*/) {
  Log::d(FACE_LOG_TAG, "update avatar info");
  const OrderedMap<std::string, AttrValue> values = ConvertFaceAppleBSToAvatarExpressions(face);
  const auto boneNamed = [this](std::string_view name) {
    // Takes the first bone of that name and passes over references whose node has gone.
    const auto found =
        std::ranges::find_if(faceBoneTransforms, [&](const Ref<Node>& bone) { return bone && bone->Name() == name; });
    return found == faceBoneTransforms.end() ? Ref<Node>() : *found;
  };

  // Both values stay 0 if the pose lacks their bone. They are collected in the loop and used after
  // it, since the correction needs the two together, whichever comes first.
  Vec3 teeth(0);
  float mouthX = 0;
  for (const auto& [name, value] : values) {
    const Ref<Node> bone = boneNamed(name);
    if (!bone) continue;
    if (name == TEETH) {
      teeth = value.translate;
      EngineLog::Info(Format("TeethDown: {0}", teeth.x));
    }
    if (name == LOWER_LIP) {
      mouthX = value.translate.x;
      EngineLog::Info(Format("Mouth_DOWN_MID001: {0}", mouthX));
    }
    bone->SetLocalPosition(value.translate / CENTIMETRES_PER_METRE);
    bone->SetLocalRotation(value.rotate);
  }
  const Ref<Node> teethBone = boneNamed(TEETH);
  // Works on the values in centimetres and replaces the position that the loop gave the teeth, so
  // it has to come last.
  if (const std::optional<Vec3> moved = TeethBehindLip(teeth, mouthX); moved && teethBone) {
    teethBone->SetLocalPosition(*moved / CENTIMETRES_PER_METRE);
    EngineLog::Info(Format("teethDownX{0}", teethBone->LocalPosition()));
  }
}

void VelmorEditorTest::OnFrame() {
  // Looks for the manager on the first frame only, even if the avatar is not loaded; if there is
  // none then, npcManager stays as it was.
  if (!std::exchange(m_lookedForManager, true)) npcManager = Scenes::FindComponent<UserCenterManagerWithNpc>();
  if (!isAvatarLoaded) return;

  const size_t count = avatarAiInfo.aiInfos.size();
  // A debugI of 1 or more pins that frame, while 0 and below leave the replay running. With 10
  // frames, 9 is the last that can be pinned.
  if (count == 0 || (debugI >= 1 && static_cast<size_t>(debugI) >= count)) return NoteNothingToShow(count);
  // Lets the message be logged again if there is nothing to show later on.
  m_saidNothingToShow = false;

  if (debugI >= 1) {
    i = debugI;
    ShowFrame(debugI);
  } else if (i >= 0) {
    // Shows the frame that the previous call picked; the code below picks the one for the next
    // call.
    ShowFrame(i);
  }

  const auto frames = static_cast<int64_t>(count);
  if (enableScreenCapture) {
    // Capturing goes one recorded frame per engine frame, so that none is skipped however long a
    // frame takes. With 3 frames, `i` goes 0, 1, 2, and then returns to 0 as capturing switches
    // itself off.
    if (++i >= frames) {
      enableScreenCapture = false;
      i = 0;
    }
  } else {
    // Follows the clock instead, skipping or repeating frames as needed, and loops: tick 65 of a
    // 30-frame recording gives frame 5.
    i = static_cast<int>(static_cast<int64_t>(std::floor(Time::Now() * FRAMES_PER_SECOND)) % frames);
  }
}

void VelmorEditorTest::ShowFrame(int index) {
  m_shownFrame = index;
  // The index is not checked here; OnFrame keeps it below the number of frames.
  UpdateAvatarInfo(avatarAiInfo.aiInfos[static_cast<size_t>(index)].face, {});
}

void VelmorEditorTest::NoteNothingToShow(size_t frameCount) {
  // OnFrame comes here on every frame while nothing can be shown, so only the first call logs.
  if (std::exchange(m_saidNothingToShow, true)) return;
  if (frameCount == 0) return Log::i(FACE_LOG_TAG, "the recording has no frames: nothing is shown");
  Log::i(FACE_LOG_TAG, "debugI {0} pins a frame that the recording does not have: it has {1}", debugI, frameCount);
}

}  // namespace Kivo
