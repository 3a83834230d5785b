// The outfit page's first tab: the user's favourite outfits, page by page, behind a first cell that keeps the outfit
// the avatar wears. A tap on a picture wears the outfit; a tap on the rest of a cell opens the author's profile, or
// for an own outfit its card; a long press offers its share history and deleting it.
//
// The first page is asked for whenever the tab is shown and after every change of the favourites. A first page whose
// bytes are those that the list was built from changes nothing, so the user keeps the place they scrolled to. A
// request that fails leaves the list as it was; a further page asked for before the list was last rebuilt is dropped.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "avatar/assets/resource_request.h"
#include "scenes/mall/grid/grole_base_grid_view.h"
#include "scenes/mall/outfits/grole_ootd_base_view_controller.h"
#include "scenes/mall/widgets/outfit_cells.h"

namespace naxel::kivo::useravatar {
class ListOOTDsRsp;
class OOTD;
}  // namespace naxel::kivo::useravatar

namespace Kivo {

class GRoleReceiveViewController;

class GRoleMyOutfitsViewController : public GRoleOOTDBaseViewController {
public:
  static constexpr char TAG[] = "GRoleMyOutfitsViewController";
  /// The source code of the mall, for the host's profile pages.
  static constexpr int PROFILE_SOURCE = 100;

  Ref<Element> cellTemplate;
  Ref<Pellix::GRoleBaseGridView> m_UIGridView;
  Ref<GRoleReceiveViewController> m_receiveVC;
  uint32_t m_pageCount = 20;

  void InitVC(Setup setup) override;
  void Refresh(bool isShow) override;
  const char* Tag() const override { return TAG; }

  void FetchFirstData();
  /// The grid's hook for a list pulled past its end.
  void FetchNextData();

  /// The outfit record of one entry of a reply.
  static GRoleOOTDModel ModelOf(const naxel::kivo::useravatar::OOTD& ootd);
  static std::string GetMessageMd5(const naxel::kivo::useravatar::ListOOTDsRsp& message);
  /// An expired outfit with a part that is not free.
  static bool CheckNeedUpdate(const GRoleOOTDModel& record);

  const std::vector<std::shared_ptr<const GRoleOOTDModel>>& Models() const { return m_ootdModels; }
  bool HasMore() const { return m_hasMore; }
  const std::string& Cursor() const { return m_cursor; }

protected:
  void OnDestroy() override;
  void OnDisable() override;

private:
  void ConstructData(bool success, const naxel::kivo::useravatar::ListOOTDsRsp& reply);
  void ConstructAddData(bool success, const naxel::kivo::useravatar::ListOOTDsRsp& reply);
  void StartShowBaseUI();
  void BindCell(int index, const Ref<Element>& cell);
  void LoadIcons();
  Routine LoadSpriteIcon(RetainedRequest<SpriteAtlas> request);
  void SetSpriteAtlas(const std::shared_ptr<SpriteAtlas>& atlas);

  void OnCellClick(int index);
  void OnCellLongPress(int index);
  void OnAvatarCellClick(int index, const Ref<GRoleMyGridViewCell>& cell);
  /// A tap on the first cell: the worn outfit goes to the favourites, unless it has edits that are not saved.
  void KeepWornOutfit(bool logged);
  void Delete(const std::string& ootdId);
  void ShowUpdateDialog();
  void ChangePart();
  void ShowReceivePanel(const std::string& ootdId);
  Ref<GRole> GetCurrentRole() const;
  void ForgetLastSelectedCell();

  bool m_hasMore = false;
  std::string m_cursor;
  bool m_canFecth = true;
  std::vector<std::shared_ptr<const GRoleOOTDModel>> m_ootdModels;
  std::string m_lastMd5;
  float m_lastPostionY = 0;
  int m_selectedIndex = -1;
  bool hasInited = false;
  /// A list has been built at least once, shown or not.
  bool m_hasList = false;
  /// The list was built while the tab was hidden, and the grid still shows the one before.
  bool m_gridIsStale = false;
  /// Counts the rebuilds from a first page, so that a further page of an older list is dropped.
  int m_listGeneration = 0;
  std::shared_ptr<SpriteAtlas> m_atlas;
  RetainedRequest<SpriteAtlas> m_atlasRequest;
  RoutineHandle m_routine;
  Ref<GRoleMyGridViewCell> m_lastSelectedCell;
};

}  // namespace Kivo
