// The share history of one of the user's outfits: who saved it, each of whom opens their profile when tapped. Each
// opening asks for the first hundred afresh and shows only the answer to its own request. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "scenes/mall/grid/grole_base_grid_view.h"
#include "scenes/mall/widgets/outfit_cells.h"

namespace naxel::kivo::useravatar {
class ListOOTDSharedHistoryRsp;
}

namespace Kivo {

class GRoleReceiveViewController : public Component {
public:
  static constexpr char TAG[] = "GRoleReceiveViewController";
  static constexpr uint32_t PAGE_SIZE = 100;

  Ref<Element> cellTemplate;
  Ref<Pellix::GRoleBaseGridView> m_UIGridView;
  Ref<Button> m_closeButton;
  /// Shown while the history has nobody to show; may be none.
  Ref<Node> m_emptyHint;

  /// Shows the history of that outfit.
  void InitVC(const std::string& ootdId);
  void OnCloseButtonClick();

  const std::vector<GRoleReceiveModel>& Models() const { return m_models; }

protected:
  void OnCreate() override;
  void OnEnable() override;

private:
  void ConstructData(const naxel::kivo::useravatar::ListOOTDSharedHistoryRsp& reply);
  virtual void StartShowBaseUI();

  std::string m_ootdId;
  bool m_hasMore = false;
  std::string m_cursor;
  std::vector<GRoleReceiveModel> m_models;
  bool hasInited = false;
  /// An answer came while another scene covered the mall: it is shown with the mall.
  bool m_coveredAnswer = false;
  /// Counts the openings, so that a late reply for an earlier one is dropped.
  int m_request = 0;
};

}  // namespace Kivo
