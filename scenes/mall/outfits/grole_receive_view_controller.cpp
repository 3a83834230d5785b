/*
 * Fetches the share history of one outfit and fills a grid with its savers. InitVC clears the last
 * outfit's state and sends a numbered request; the answer passes through ConstructData into
 * m_models, and StartShowBaseUI draws from there. If the mall is covered at that moment, the
 * drawing waits for OnEnable.
 */
#include "scenes/mall/outfits/grole_receive_view_controller.h"

#include <limits>
#include <utility>

#include "avatar/assets/role_network.h"
#include "kivo/useravatar/ootd.pb.h"
#include "runtime/log/log.h"
#include "scenes/mall/avatar_bridge.h"

namespace Kivo {
namespace {

/// The mall's source code for the host's profile pages.
constexpr int PROFILE_SOURCE = 100;

}  // namespace

void GRoleReceiveViewController::OnCreate() {
  if (m_closeButton) m_closeButton->onClick.Add(this, [this] { OnCloseButtonClick(); });
}

void GRoleReceiveViewController::InitVC(const std::string& ootdId) {
  m_ootdId = ootdId;
  m_cursor.clear();
  m_hasMore = false;
  m_models.clear();
  // An answer still waiting to be drawn belonged to the former outfit, and must not be drawn by
  // the next OnEnable.
  m_coveredAnswer = false;
  if (hasInited && m_UIGridView) m_UIGridView->Clear();
  if (m_emptyHint) m_emptyHint->SetActive(false);
  // If outfit A is opened as request 1 and then B as request 2, A's late reply still carries 1,
  // differs from m_request and is ignored.
  const int request = ++m_request;
  RoleNetwork::FetchListOOTDSharedHistory(PAGE_SIZE, m_cursor, ootdId,
                                          Guarded(this, [this, request](bool success, const auto& reply) {
                                            if (request != m_request) return;
                                            // A failure is no empty answer, and has no hint.
                                            if (!success) return Log::d(TAG, "FetchListOOTDSharedHistory fail");
                                            m_hasMore = reply.has_more();
                                            m_cursor = reply.next_cursor();
                                            ConstructData(reply);
                                          }));
}

void GRoleReceiveViewController::OnEnable() {
  // The flag is taken and reset in one step, so an answer is drawn once; if the mall is covered
  // again, StartShowBaseUI sets it anew.
  if (std::exchange(m_coveredAnswer, false)) StartShowBaseUI();
}

void GRoleReceiveViewController::OnCloseButtonClick() {
  Log::d(TAG, "OnCloseButtonClick");
  // Closing does not cancel the request: its answer still fills m_models, but StartShowBaseUI
  // draws no cells while the node is inactive.
  GetNode().SetActive(false);
}

void GRoleReceiveViewController::ConstructData(const useravatar::ListOOTDSharedHistoryRsp& reply) {
  Log::d(TAG, "FetchListOOTDSharedHistory success. {0} : {1} : {2}", reply.has_more(), reply.next_cursor(),
         reply.records_size());
  m_models.clear();
  for (const auto& record : reply.records()) {
    m_models.push_back({.uid = record.uid(),
                        .name = record.name(),
                        .photoUrl = record.photo_url(),
                        .bgUrl = record.background_url(),
                        .displayId = record.display_id(),
                        .saveTime = record.saved_at()});
  }
  StartShowBaseUI();
}

void GRoleReceiveViewController::StartShowBaseUI() {
  // The hint is set before the early returns, so it is right even when no cells are drawn.
  if (m_emptyHint) m_emptyHint->SetActive(m_models.empty());
  if (GetNode().IsCovered()) {
    m_coveredAnswer = true;
    return;
  }
  if (!GetNode().IsActive() || !m_UIGridView || !cellTemplate || m_models.empty()) return;
  if (hasInited) m_UIGridView->Clear();
  // From now on the grid has been started, and both InitVC and the next drawing clear it first.
  hasInited = true;
  m_UIGridView->StartShow(cellTemplate, static_cast<int>(m_models.size()), [this](int index, const Ref<Element>& cell) {
    const auto view = cell->GetNode().GetComponent<GRoleReceiveCell>();
    // The index is checked against m_models as it is when the cell is filled, since InitVC can
    // empty the list after the grid was given its count.
    if (!view || index < 0 || index >= std::ssize(m_models)) return;
    view->SetModel(m_models[index], [](uint64_t uid) {
      // The host's profile pages take signed ids; a larger one would open somebody else's, or nobody's.
      if (uid > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        return Log::w(TAG, "the saver {0} is no user id, so no profile opens", uid);
      }
      AvatarBridge::OpenUserCenter(static_cast<int64_t>(uid), PROFILE_SOURCE);
    });
  });
}

}  // namespace Kivo
