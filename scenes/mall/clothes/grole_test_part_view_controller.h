// The developer's tab of the clothes page: every part of the avatar's gender in the part table, as a free good with its
// id written on the cell, whatever the goods list says. It is there only while the built-in configuration is in use.
#pragma once

#include "scenes/mall/clothes/grole_base_part_view_controller.h"

namespace Kivo {

class GRoleTestPartViewController : public GRoleBasePartViewController {
public:
  static constexpr char TAG[] = "GRoleTestPartViewController";

  /// Hands the atlases of all clothes tabs to the cells in view.
  virtual void SetSpriteAtlases(std::vector<std::shared_ptr<SpriteAtlas>> atlases);

  using GRoleBasePartViewController::CanShowGoods;
  /// The parts that a tab of this gender lists.
  bool CanShowGoods(const AvatarPartConfig& partConfig) const;
  static std::shared_ptr<RoleGood> ConstructGood(const AvatarPartConfig& partConfig);

protected:
  void ConstructGoodsData() override;
  /// The atlases of every clothes tab, as the page is shown without them.
  void LoadIcons() override;
  void BindCell(int index, const Ref<Element>& cell) override;
  void OnUpdateDialogAnswer(int answer) override;

private:
  Routine LoadSpriteAtlases();

  std::vector<std::shared_ptr<SpriteAtlas>> m_spriteAtlases;
};

}  // namespace Kivo
