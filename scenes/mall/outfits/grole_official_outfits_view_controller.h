// The outfit page's second tab: the official outfits that the user's bag holds, of the shown avatar's gender or for
// both. A tap on a free outfit selects it and puts it on the avatar shown; a tap on the selected one only deselects it;
// one that is not free asks the user to update the app. The host may ask for one outfit by its good: the tab scrolls
// to it and selects it, also when the bag comes later. The list is read from the bag at the set-up, after every
// switch of the avatar and of the entry. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "avatar/assets/resource_request.h"
#include "scenes/mall/grid/grole_base_grid_view.h"
#include "scenes/mall/outfits/grole_ootd_base_view_controller.h"
#include "scenes/mall/widgets/outfit_cells.h"

namespace naxel::kivo::useravatar {
class GetBagRsp;
class SelfItem;
}  // namespace naxel::kivo::useravatar

namespace Kivo {

class GRoleOfficialOutfitsViewController : public GRoleOOTDBaseViewController {
public:
  static constexpr char TAG[] = "GRoleOfficialOutfitsViewController";
  /// The share links of official outfits; the host's own.
  static constexpr char SHARE_HOST[] = "kivo.vexapp.cn";
  static constexpr int64_t OOTD_ID_OFFSET = 100000;

  Ref<Element> cellTemplate;
  Ref<Pellix::GRoleBaseGridView> m_UIGridView;

  void InitVC(Setup setup) override;
  void UpdateRole(Ref<GRole> role, Gender gender) override;
  void SetSceneType(RoleMallSceneType type) override;
  void Refresh(bool isShow) override;
  void AutoSelectedCell(int64_t goodId) override;
  const char* Tag() const override { return TAG; }

  /// A tap on a cell, or a focus. An index outside the list is ignored.
  void SelectedCell(int index, Ref<GRoleOfficialGridViewCell> cell);
  /// Forgets the selection, and unmarks the cells in view.
  void ClearSelectedIndex();

  /// The record of an owned good.
  static GRoleOOTDModel ModelOf(const RoleGood& good, const naxel::kivo::useravatar::SelfItem& item);

  const std::vector<std::shared_ptr<const GRoleOOTDModel>>& Models() const { return m_ootdModels; }
  const std::vector<int>& SelectedIndexes() const { return *m_selectedIndexes; }

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  void ConstructData();
  void Build(const naxel::kivo::useravatar::GetBagRsp& bag);
  void StartShowBaseUI();
  void BindCell(int index, const Ref<Element>& cell);
  void ScrollToCell();
  void CalcAutoFocusGoodIdToListIndex();
  void RefreshBaseUI();
  void LoadIcons();
  Routine LoadSpriteIcon(RetainedRequest<SpriteAtlas> request);
  void SetSpriteAtlas(const std::shared_ptr<SpriteAtlas>& atlas);
  void ChangePart(int index);
  void ForgetLastSelectedCell();

  std::vector<std::shared_ptr<const GRoleOOTDModel>> m_ootdModels;
  /// Shared with the cells, which read it when they are redrawn; never more than one.
  std::shared_ptr<std::vector<int>> m_selectedIndexes = std::make_shared<std::vector<int>>();
  bool hasInited = false;
  std::shared_ptr<SpriteAtlas> m_atlas;
  RetainedRequest<SpriteAtlas> m_atlasRequest;
  RoutineHandle m_routine;
  int m_autoSelectedIndex = -1;
  Ref<GRoleOfficialGridViewCell> m_lastSelectedCell;
  int64_t m_autoFocusGoodId = -1;
};

}  // namespace Kivo
