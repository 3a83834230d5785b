// The cells of the mall's goods grids. The grid recycles them, so a cell may stand for another good from one binding to
// the next; every binding sets it afresh. The selected indexes are the owner's list, read when the cell is redrawn.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "avatar/records/role_good.h"
#include "engine/input/pointer.h"
#include "engine/render/sprite.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "runtime/namespaces.h"

namespace Pellix {

class GRoleBaseGridViewCell : public Component, public ClickHandler {
public:
  using ClickCallback = std::function<void(int index, Ref<GRoleBaseGridViewCell> cell)>;

  Ref<Node> selectedBg;
  Ref<SpriteView> iconImage;
  /// Gives the cell its pressed look.
  Ref<Control> button;
  /// May be none.
  Ref<Node> loading;
  /// Of a free good, and of one that has a price.
  Ref<Node> freeIcon;
  Ref<Node> hotIcon;
  /// May be none.
  Ref<Label> debugGoodIdTxt;
  /// The stand-by icon, until the atlas gives the good's own.
  std::shared_ptr<Sprite> m_bgSprite;

  /// A placeholder keeps the look it had.
  virtual void SetBaseModel(const std::shared_ptr<const RoleGood>& good, int index,
                            const std::shared_ptr<const std::vector<int>>& selectedIndexes,
                            ClickCallback onCellClicked);
  /// Shows the sprite named by the good's icon id, when the atlas has one.
  virtual void SetSpriteAtlas(const std::shared_ptr<SpriteAtlas>& atlas);
  virtual void UpdateSelectedIndex(const std::shared_ptr<const std::vector<int>>& selectedIndexes);
  void UpdateIsLoading(bool isLoading);

  /// A placeholder's cell reports nothing.
  void OnClick(const PointerEvent& event) override;

  const std::shared_ptr<const RoleGood>& Good() const { return m_good; }
  int Index() const { return m_index; }

protected:
  bool IsSelected() const;
  std::shared_ptr<Sprite> SpriteOfGood(const SpriteAtlas& atlas) const;

  ClickCallback m_onCellClicked;
  int m_index = 0;
  std::shared_ptr<const std::vector<int>> m_selectedIndexes = std::make_shared<std::vector<int>>();
  std::shared_ptr<const RoleGood> m_good;
  std::shared_ptr<SpriteAtlas> m_spriteAtlas;
};

/// A clothes good, with activity badges, and for a selected good that the user does not hold a view that tells how to
/// get it.
class GRoleClothPartGridViewCell : public GRoleBaseGridViewCell {
public:
  static constexpr char TAG[] = "GRoleClothPartGridViewCell";

  Ref<Node> activitiesIcon;
  Ref<SpriteView> toGetIconImage;
  Ref<Node> toGetActivitiesIcon;
  Ref<Node> toGetHotIcon;
  Ref<Node> normalView;
  Ref<Node> toGetView;
  /// The to-get view's button, which opens the good's activity page.
  Ref<Button> toGetButton;

  void SetBaseModel(const std::shared_ptr<const RoleGood>& good, int index,
                    const std::shared_ptr<const std::vector<int>>& selectedIndexes,
                    ClickCallback onCellClicked) override;
  void SetSpriteAtlas(const std::shared_ptr<SpriteAtlas>& atlas) override;
  void UpdateSelectedIndex(const std::shared_ptr<const std::vector<int>>& selectedIndexes) override;
  /// Opens the activity page of the good, when it has one.
  void OnClickToGet();

protected:
  void OnCreate() override;

private:
  void ShowBadge();
  void RefreshUI();
};

/// The debug tab's cell: any part, with its id written on it, and its icon from whichever tab's atlas has it.
class GRoleTestGridViewCell : public GRoleBaseGridViewCell {
public:
  Ref<Label> m_id;

  void SetBaseModel(const std::shared_ptr<const RoleGood>& good, int index,
                    const std::shared_ptr<const std::vector<int>>& selectedIndexes,
                    ClickCallback onCellClicked) override;
  /// The first atlas that has the sprite gives it.
  virtual void SetSpriteAtlases(const std::vector<std::shared_ptr<SpriteAtlas>>& atlases);

private:
  std::vector<std::shared_ptr<SpriteAtlas>> m_spriteAtlases;
};

}  // namespace Pellix
