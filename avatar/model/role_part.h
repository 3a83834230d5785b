// What body parts and face parts have in common. A part is the component on the root of a downloaded template: some
// skinned meshes, in one or two levels of detail, with a copy of the bones they need below a child named "root". An
// instance has materials of its own, and keeps its bundle loaded for as long as it lives.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "avatar/assets/resource_request.h"
#include "avatar/model/part_materials.h"
#include "engine/core/fields.h"
#include "engine/core/resources.h"
#include "engine/render/skinned_renderer.h"

namespace Kivo {

using BoneMap = std::unordered_map<std::string, Ref<Node>>;
using SkinList = std::vector<Ref<SkinnedRenderer>>;

class RolePart : public Component {
public:
  static constexpr std::string_view BONE_ROOT = "root";

  /// The bone record: the part's bones, and the names by which the shared skeleton knows them.
  std::vector<std::string> nameList;
  std::vector<Ref<Node>> boneList;
  /// The bones that the part brings to the skeleton, and takes along when it goes.
  std::vector<std::string> skinDrivenList;

  const SkinList& GetSkinnedMeshRendererList() const { return m_skinMeshList; }
  const SkinList& GetMainRenders() const { return m_mainSkinMeshList; }
  const SkinList& GetLodRenders() const { return m_lodSkinMeshList; }
  const MaterialList& GetSkinMatList() const { return m_skinMatList; }

  void setReq(RetainedRequest<Template> request) { m_req = std::move(request); }

  /// The recorded name of one of the part's bones; a bone that the record lacks goes by its own.
  const std::string& BoneName(Node& bone) const;
  /// The part's own bone of that name, if it has one.
  Ref<Node> GetSkinDrivenBoneTransform(const std::string& name) const;
  /// True when the part has any.
  bool DeleteAllSkinDrivenBone();

  /// Colour areas count from 1. A part without any reads as white.
  void SetColor(uint32_t area, const Color& color) { SetColorOnAll(m_colorMatList, TintProperty(area), color); }
  Color GetColor(uint32_t area) const { return ColorOfFirst(m_colorMatList, TintProperty(area)); }

  void SetOutLineEnabled(bool enabled);

  /// Puts `material` in place of every skin material, until it is reverted.
  void ReplaceSkinMat(const std::shared_ptr<Material>& material);
  void RevertSkinMat();

protected:
  void OnCreate() override;
  void OnDestroy() override { m_req = {}; }

  /// Sorts the materials into their roles; called whenever they have been exchanged.
  virtual void RefreshMatList();
  /// The part's own materials whose names hold that word.
  MaterialList MaterialsNamed(std::string_view word) const;

  SkinList m_skinMeshList;
  MaterialList m_skinMatList;

private:
  void SortRenderers();

  RetainedRequest<Template> m_req;
  std::unordered_map<Ref<Node>, std::string> boneDic;
  BoneMap boneNameDic;
  SkinList m_mainSkinMeshList;
  SkinList m_lodSkinMeshList;
  MaterialList m_colorMatList;
  MaterialList m_outLineMatList;
  std::unordered_map<Ref<SkinnedRenderer>, MaterialList> m_sourceMatList;  // From before the first replacement.
  bool m_outlineEnabled = true;
};

}  // namespace Kivo
