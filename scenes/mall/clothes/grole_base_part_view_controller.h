// One page of goods in the mall: the goods of one tab type in a recycling grid, with the worn ones marked. A tap is an
// edit of the mall's runner (grole_mall_friend_go.h): once what is loading has come, it puts the good on or takes it
// off, and once the avatar is whole again the tab marks what it wears, reports the change to the mall and plays a
// short try-on motion. The clothes tabs are this base with a tab type; the debug tab and the face tabs replace some of
// its steps, which the base calls virtually.
//
// Hiding the page stops the icon load, which each showing asks for again while the atlas is missing; a change under
// way still finishes and is reported (without its motion), so the mall's undo history and Save follow every change.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "avatar/assets/resource_request.h"
#include "avatar/model/grole.h"
#include "avatar/records/role_config.h"
#include "avatar/records/role_good.h"
#include "engine/core/ordered_map.h"
#include "scenes/mall/grid/grole_base_grid_view.h"
#include "scenes/mall/grid/grole_base_grid_view_cell.h"
#include "scenes/mall/grole_mall_friend_go.h"

namespace Kivo {

using Goods = std::vector<std::shared_ptr<RoleGood>>;

class GRoleBasePartViewController : public Component {
public:
  static constexpr char TAG[] = "GRoleBasePartViewController";
  /// A list this short is filled up with empty cells.
  static constexpr int MIN_CELLS = 6;

  using ChangeCallback = std::function<void(bool changed)>;
  using CameraCallback = std::function<void(float angle)>;

  /// Cloned for every cell; its node carries a GRoleBaseGridViewCell.
  Ref<Element> cellTemplate;
  Ref<GRoleBaseGridView> m_UIGridView;
  /// Passed to the dressing: also take off unimportant parts that the good does not name.
  bool m_needRemoveUnImportantPart = false;

  /// Shows the page and fills it, or hides it.
  virtual void Refresh(bool isShow);
  virtual void SetRoleConfig(Ref<GRole> role, Gender gender, Goods allGoods, MallConfigColors allColors,
                             Ref<GRoleMallFriendGo> friendGo, ChangeCallback changePartCallback,
                             CameraCallback roleCameraCallback);
  virtual void OnSaveAvatarFinish() {}
  /// After a sex switch or a change of the whole avatar: the list and its marks are made afresh.
  virtual void UpdateRole(Ref<GRole> role, Gender gender);
  virtual void SetSpriteAtlas(std::shared_ptr<SpriteAtlas> atlas);

  int TabType() const { return m_tabType; }
  /// The goods shown, placeholders included.
  const std::vector<std::shared_ptr<const RoleGood>>& ShownGoods() const { return m_goods; }
  /// The good selected for each body slot.
  const OrderedMap<AvatarPartType, int>& SelectedIndexes() const { return m_selectedIndexes; }

  void UpdateSelectedIndexes(int index, AvatarPartType type);
  /// The selected indexes, in the order of their slots; the same list until the selection changes.
  std::shared_ptr<const std::vector<int>> GetSelectedIndexList() const;

  /// Whole seconds since 1970 UTC, from the engine's clock.
  static int64_t GetTimeStamp();
  /// A good that costs something and was never got can only be worn after an update of the app.
  static bool CheckNeedUpdate(const RoleGood& good);
  /// "#rrggbb", alpha left out.
  static std::string ConvertColorHex(const Color& color);

protected:
  explicit GRoleBasePartViewController(int tabType = 0) : m_tabType(tabType) {}

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  virtual void ConstructGoodsData();
  virtual void StartShowBaseUI();
  virtual void RefreshBaseUI();
  /// Starts the grid the first time, and lists the goods anew after.
  void ShowGoods();
  virtual void RevertDefaultPart(AvatarPartType partType);
  virtual std::vector<int> GetDefaultPart() { return {}; }
  virtual void ChangePart(AvatarPartType avatarPartType);
  virtual bool RoleHasCurrenPart(const std::vector<int>& parts);
  virtual bool CanShowGoods(const RoleGood& goodItem);
  /// The body slot of a good's first part. Throws Error for a part that the table lacks.
  virtual AvatarPartType GetPartType(const std::vector<int>& part_ids);

  /// A tap puts something on or takes it off: the outfit is edited. Face tabs mark the face.
  virtual void MarkEdited() { m_role->SetIsChanged(true); }
  /// The tap handler of the cells.
  void OnCellClicked(int index, Ref<GRoleBaseGridViewCell> cell);
  /// A tap's change, on the look that has come: off when the avatar wears the good, else on.
  void PutOnOrTakeOff(const RoleGood& good);
  /// Once the avatar is whole after a tap.
  virtual void OnChangeSettled();
  /// The selection of the goods listed that the avatar wears, and of no other.
  void MarkWorn();
  /// Marks the goods that the avatar wears, in the cells in view.
  void RemarkWorn();
  /// The atlas of the tab, unless it has it or is loading it.
  virtual void LoadIcons();
  /// A panel's confirm, as an edit of the mall's: `apply` once what is loading has come, and the report once the
  /// avatar is whole.
  void ReportOnceWhole(const Ref<GRole>& role, std::function<void()> apply);
  /// Binds a cell that has come into view.
  virtual void BindCell(int index, const Ref<Element>& cell);
  /// The answer to the update dialog.
  virtual void OnUpdateDialogAnswer(int answer);
  /// Whether a good may be listed at all: it has parts, and the part table has its first. Logs why not. Face tabs
  /// look in the face part table.
  virtual bool IsListable(const RoleGood& good) const;

  Routine LoadSpriteIcon(RetainedRequest<SpriteAtlas> req);
  void ForgetLastSelectedCell();

  Goods m_allGoods;
  MallConfigColors m_allColors;
  int m_tabType = 0;
  std::vector<std::shared_ptr<const RoleGood>> m_goods;
  OrderedMap<AvatarPartType, int> m_selectedIndexes;
  bool hasInited = false;
  /// The page went away only under another scene.
  bool m_coveredAway = false;
  std::shared_ptr<SpriteAtlas> m_atlas;
  Ref<GRole> m_role;
  Gender m_gender{};
  NotCopied<RoutineHandle> m_iconRoutine;
  Ref<GRoleMallFriendGo> m_friendGo;
  Ref<GRoleBaseGridViewCell> m_lastSelectedCell;
  /// The slot whose try-on motion the last tap plays: none for a good taken off.
  AvatarPartType m_tryOnSlot = AvatarPartType::None;
  ChangeCallback m_changePartCallback;
  CameraCallback m_roleCameraCallback;

private:
  void RebuildSelectedList();

  RetainedRequest<SpriteAtlas> m_atlasRequest;
  std::shared_ptr<const std::vector<int>> m_selectedList = std::make_shared<std::vector<int>>();
};

class GRoleTopPartViewController : public GRoleBasePartViewController {
public:
  GRoleTopPartViewController() : GRoleBasePartViewController(5) {}
};

class GRoleBottomPartViewController : public GRoleBasePartViewController {
public:
  GRoleBottomPartViewController() : GRoleBasePartViewController(6) {}
};

class GRoleShoesPartViewController : public GRoleBasePartViewController {
public:
  GRoleShoesPartViewController() : GRoleBasePartViewController(7) {}
};

class GRoleSockPartViewController : public GRoleBasePartViewController {
public:
  GRoleSockPartViewController() : GRoleBasePartViewController(8) {}
};

class GRoleAccessoriesPartViewController : public GRoleBasePartViewController {
public:
  GRoleAccessoriesPartViewController() : GRoleBasePartViewController(9) {}
};

}  // namespace Kivo
