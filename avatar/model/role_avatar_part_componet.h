// A body part: hair, a top, shoes, a bare foot. Its public fields come from its bundle; docs/avatar-content.md says
// what they must hold.
#pragma once

#include <array>
#include <optional>

#include "avatar/model/role_part.h"
#include "engine/motion/cloth.h"

namespace Kivo {

class KawaiiAsset;

class RoleAvatarPartComponet : public RolePart {
public:
  /// The labels that authoring tools show. A type at or beyond their number is not supported.
  static constexpr std::array AVATAR_PART_STRING{
      "自动,0", "发型+发饰,1", "肤色,2",    "上装,3",    "下装,4",    "鞋子,5", "袜子,6",  "帽子,7",     "眼镜,8",
      "手套,9", "背包,10",     "裸模脚,11", "裸模手,12", "裸模脸,13", "NPC,14", "耳环,15", "手环手表,20"};

  /// The bare foot is both legs, in this many sub-meshes from the soles up.
  static constexpr int LEG_SECTIONS = 9;

  int avatarid = 0;
  std::string version;
  int64_t time = 0;
  /// Of shoes: how far they lift the avatar.
  float shoesOffsetY = 0;
  /// Of a bottom: how many sections of the legs it hides, from the hips down.
  int footReduce = 0;
  /// Of a bottom, if there are exactly two: the skin of the legs that goes with it, female and then male.
  MaterialList extendsAssets;
  bool isNPC = false;
  std::vector<Ref<Cloth>> clothComponentList;
  VELMOR_FIELDS(avatarid, version, time, shoesOffsetY, footReduce, nameList, boneList, skinDrivenList, extendsAssets,
                isNPC, clothComponentList)

  /// Leaves out what is dressed as a sock.
  void SetSkinColor(const Color& color);

  const MaterialList& GetSockMatList() const { return m_sockMatList; }
  /// Has the skin that shoes leave open look like the sock, until it is reverted.
  void SetSockMat(const Material& sock);
  void RevertSockMatToSkin();

  /// Of the bare foot: hides as many sections as a bottom's `footReduce` asks, but never the lowest.
  void HideLegSections(int count);

  /// Points the cloth at the shared skeleton's bones, and lets it swing.
  void UpdateClothBones(const BoneMap& skeleton);

  /// Empty for a part without settings for the native bone physics.
  Ref<KawaiiAsset> GetPhysicsAsset() const { return m_kawaiiPhysices; }

protected:
  void OnCreate() override;
  void RefreshMatList() override;

private:
  Ref<KawaiiAsset> m_kawaiiPhysices;
  MaterialList m_sockMatList;
  std::optional<Material> m_sockSkinMat;  // The skin's look from before the first sock.
  bool m_showsSock = false;
};

}  // namespace Kivo
