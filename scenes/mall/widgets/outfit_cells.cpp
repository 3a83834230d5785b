/*
 * Binds outfits and share records to recycled grid cells. SetModel replaces a cell's data and
 * callbacks and redraws it, while SetSpriteAtlas puts in an icon later, once there is an atlas.
 * Pictures arrive asynchronously: downloads are held by handles that the next binding stops, and
 * rendered previews are matched by outfit id on arrival. Taps go back to the owner through the
 * stored callbacks, with the cell's index or the record's uid.
 */
#include "scenes/mall/widgets/outfit_cells.h"

#include <algorithm>
#include <charconv>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/io/web_request.h"
#include "runtime/bridge/native_ui.h"
#include "runtime/log/log.h"
#include "scenes/mall/widgets/grole_mall_avatar_shot_util.h"
#include "scenes/mall/widgets/grole_text_truncation_utils.h"

namespace Kivo {
namespace {

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

// Rounds to the nearest second: 1499 ms gives 1, and 1500 ms gives 2.
int64_t NowSeconds() { return (WallClock::NowMs() + 500) / 1000; }

/// A time of the servers', in seconds, as milliseconds. Beyond the last second of the year 9999 it is that second, so
/// that no product overflows.
int64_t ToMs(int64_t seconds) {
  constexpr int64_t LATEST = 253'402'300'799;
  return std::clamp(seconds, -LATEST, LATEST) * 1000;
}

std::shared_ptr<Sprite> SpriteOf(std::shared_ptr<Texture> texture) {
  // No texture gives no sprite, so setting the result clears the view.
  return texture ? std::make_shared<Sprite>(std::move(texture)) : nullptr;
}

/// The sprite named by an icon id, formatted in place: binding runs for every cell that scrolls into view.
std::shared_ptr<Sprite> IconSprite(const SpriteAtlas& atlas, int64_t iconId) {
  // An int64_t takes at most 20 characters with its sign, so the conversion cannot run out of
  // room. It writes no terminator, hence the explicit length below.
  char name[24];
  const auto end = std::to_chars(std::begin(name), std::end(name), iconId).ptr;
  return atlas.GetSprite(std::string_view(name, end - name));
}

}  // namespace

Routine DownloadImage(std::string url, Ref<SpriteView> image, const char* tag) {
  const std::shared_ptr<WebRequest> request = WebRequest::GetImage(url);
  co_await request;
  if (!request->Succeeded()) {
    Log::d(tag, "DownloadImage error: " + request->Error());
    co_return;
  }
  const Image& picture = request->GetImage();
  // The view is tested after the wait, since it may have been destroyed meanwhile. An empty
  // picture leaves what the view shows as it is.
  if (picture.width == 0 || picture.height == 0 || !image) co_return;
  image->SetSprite(SpriteOf(std::make_shared<Texture>(picture)));
}

// The own-outfit cell.

void GRoleMyGridViewCell::OnCreate() {
  // The handlers are added once and read the callback members when raised, so a new binding only
  // has to replace those members. A long press on the body and one on the picture report to the
  // same callback.
  if (button) {
    button->onClick.Add(this, [this] { Report(m_onCellClicked); });
    button->onLongPress.Add(this, [this] { Report(m_onCellLongPress); });
  }
  if (avatarButton) {
    avatarButton->onClick.Add(this, [this] { Report(m_onAvatarCellClicked); });
    avatarButton->onLongPress.Add(this, [this] { Report(m_onCellLongPress); });
  }
}

void GRoleMyGridViewCell::Report(const CellCallback& callback) {
  // Fillers, and cells not bound yet, report nothing.
  if (!m_ootd || m_ootd->isPlaceholder) return;
  CallIfSet(callback, m_index, Ref<GRoleMyGridViewCell>(this));
}

void GRoleMyGridViewCell::SetModel(std::shared_ptr<const GRoleOOTDModel> ootd, int index,
                                   Ref<GRoleMallFriendGo> friendGo, CellCallback onCellClicked,
                                   CellCallback onCellLongPress, CellCallback onAvatarCellClicked) {
  m_ootd = std::move(ootd);
  m_index = index;
  m_friendGo = std::move(friendGo);
  m_onCellClicked = std::move(onCellClicked);
  m_onCellLongPress = std::move(onCellLongPress);
  m_onAvatarCellClicked = std::move(onAvatarCellClicked);
  // Without a friendGo there is neither a download nor a render, and the picture stays empty.
  m_shotUtil = m_friendGo ? m_friendGo->GetNode().GetComponent<GRoleMallAvatarShotUtil>() : nullptr;
  // Must come before RefreshUI, which may start the new download: an old one still running could
  // put the former outfit's picture into this cell.
  m_download.Stop();
  m_download = {};
  RefreshUI();
}

void GRoleMyGridViewCell::RefreshUI() {
  // Everything is cleared and hidden first, so each early return below leaves just the marks shown
  // up to that point, and none from the former outfit.
  if (m_avatar) {
    m_avatar->SetSprite(nullptr);
    m_avatar->GetNode().SetActive(false);
  }
  for (const Ref<Node>& mark :
       {m_save, m_countObj, m_shareObj, m_shareFinishObj, m_designerObj, m_expiredIcon, m_expiredObj}) {
    Show(mark, false);
  }
  if (!m_ootd || m_ootd->isPlaceholder) return;
  ShowPicture();
  // The cell that keeps the worn outfit returns before the picture's node is made active, so its
  // mark shows without a picture.
  if (m_ootd->isSave) return Show(m_save, true);

  if (m_avatar) m_avatar->GetNode().SetActive(true);
  const GRoleOOTDModel& ootd = *m_ootd;
  if (ootd.isSelf) {
    Show(m_countObj, true);
    if (m_countText) {
      // A total of 5 with 2 used reads "剩余3/5". The share mark gives way to the finished mark when
      // the two numbers are equal.
      m_countText->SetText(Format("剩余{0}/{1}", ootd.totalQuota - ootd.usedQuota, ootd.totalQuota));
    }
    Show(m_shareObj, ootd.usedQuota != ootd.totalQuota);
    Show(m_shareFinishObj, ootd.usedQuota == ootd.totalQuota);
    return;
  }
  Show(m_designerObj, true);
  if (m_designerText) {
    Pellix::GRoleTextTruncationUtils::textTruncation(*m_designerText, ootd.isOfficial ? "官方设计师" : ootd.authorName);
  }
  // An expiry of 0 means none: neither the icon nor the time left is shown.
  if (ootd.expireTs == 0) return;
  const bool expired = IsExpired(ootd.expireTs);
  Show(m_expiredIcon, expired);
  Show(m_expiredObj, !expired);
  if (!expired && m_expiredText) m_expiredText->SetText(GetTimeUntilExpiration(ootd.expireTs));
}

/// A render cannot be taken back, so its answer is checked against what the cell shows when it comes.
void GRoleMyGridViewCell::ShowPicture() {
  if (!m_ootd->previewUrl.empty()) {
    // The routine belongs to friendGo rather than to this cell, so the handle is kept for SetModel
    // to stop it.
    if (m_friendGo) m_download = m_friendGo->StartRoutine(DownloadImage(m_ootd->previewUrl, m_avatar, TAG));
    return;
  }
  if (m_ootd->isOfficial || m_ootd->isSave || !m_shotUtil) return;
  // The answer may come within this call, from the cache, or much later, when the cell may show
  // another outfit. The id is therefore captured by value and compared with the one then bound.
  m_shotUtil->FetchOOTDPreview(*m_ootd, Guarded(this, [this, id = m_ootd->ootdId](const auto& preview) {
    if (!m_ootd || m_ootd->ootdId != id || !m_avatar) return;
    m_avatar->SetSprite(SpriteOf(preview));
  }));
}

void GRoleMyGridViewCell::SetSpriteAtlas(const std::shared_ptr<SpriteAtlas>& atlas) {
  m_spriteAtlas = atlas;
  if (!atlas || !m_ootd || m_ootd->iconId == 0 || !m_avatar) return;
  // An icon that the atlas lacks leaves the present picture in place.
  if (std::shared_ptr<Sprite> sprite = IconSprite(*atlas, m_ootd->iconId)) m_avatar->SetSprite(std::move(sprite));
}

void GRoleMyGridViewCell::UpdateIsLoading(bool isLoading) { Show(loading, isLoading); }

// An outfit still counts as valid in its last second. As the present is rounded, an expiry of 100
// s has passed from 100.5 s on.
bool GRoleMyGridViewCell::IsExpired(int64_t expiredTime) { return expiredTime < NowSeconds(); }

std::string GRoleMyGridViewCell::GetTimeUntilExpiration(int64_t expiredTime) {
  const int64_t left = ToMs(expiredTime) - WallClock::NowMs();
  // Both toward zero, as a span's parts are.
  const int64_t days = left / 86'400'000;
  // 104,400,000 ms are 29 hours: one day, and 29 % 24 = 5 hours. In the half second before
  // IsExpired turns true the rest is slightly negative, and both parts are 0.
  const int64_t hours = left / 3'600'000 % 24;
  return days != 0 ? Format("{0}天{1}小时后过期", days, hours) : Format("{0}小时后过期", hours);
}

// The official-outfit cell.

void GRoleOfficialGridViewCell::OnCreate() {
  if (toGetButton) toGetButton->onClick.Add(this, [this] { OnClickedToGet(); });
}

// The outfit must not be null, as ShowBadge and RefreshUI read it without a check.
void GRoleOfficialGridViewCell::SetModel(std::shared_ptr<const GRoleOOTDModel> ootd, int index,
                                         const std::shared_ptr<const std::vector<int>>& selectedIndexes,
                                         OfficialClick onCellClicked) {
  m_ootd = std::move(ootd);
  m_index = index;
  m_selectedIndexes = selectedIndexes;
  m_onOfficialClicked = std::move(onCellClicked);
  // Replaces the icon of the outfit shown before, until SetSpriteAtlas finds the new one.
  if (iconImage) iconImage->SetSprite(m_bgSprite);
  ShowBadge();
  RefreshUI();
}

// Exactly one badge is chosen: an activity goes before free, and free before hot. A free outfit
// with an activity shows the activity alone.
void GRoleOfficialGridViewCell::ShowBadge() {
  const bool activity = m_ootd->activityInfo.has_value();
  Show(activityIcon, activity);
  Show(freeIcon, !activity && m_ootd->isFree);
  Show(hotIcon, !activity && !m_ootd->isFree);
}

void GRoleOfficialGridViewCell::RefreshUI() {
  if (debugGoodIdTxt) debugGoodIdTxt->SetText(m_ootd->ootdId);
  const bool selected = IsSelected();
  // A selected outfit shows one of the two backgrounds, by whether its balance is 0; an unselected
  // one shows neither.
  Show(selectedBg, selected && m_ootd->balance != 0);
  Show(toGetBg, selected && m_ootd->balance == 0);
}

void GRoleOfficialGridViewCell::SetSpriteAtlas(const std::shared_ptr<SpriteAtlas>& atlas) {
  m_spriteAtlas = atlas;
  if (!atlas || !m_ootd || !iconImage) return;
  if (std::shared_ptr<Sprite> sprite = IconSprite(*atlas, m_ootd->iconId)) iconImage->SetSprite(std::move(sprite));
}

void GRoleOfficialGridViewCell::UpdateSelectedIndex(const std::shared_ptr<const std::vector<int>>& selectedIndexes) {
  m_selectedIndexes = selectedIndexes;
  // Before the first SetModel there is no outfit to redraw.
  if (m_ootd) RefreshUI();
}

void GRoleOfficialGridViewCell::OnClick(const PointerEvent& /*event*/) { AutoSelectedCell(); }

void GRoleOfficialGridViewCell::AutoSelectedCell() {
  if (!m_ootd) return;
  CallIfSet(m_onOfficialClicked, m_index, Ref<GRoleOfficialGridViewCell>(this));
}

void GRoleOfficialGridViewCell::OnClickedToGet() {
  const std::string id = m_ootd ? m_ootd->ootdId : "";
  if (!m_ootd || !m_ootd->activityInfo || m_ootd->activityInfo->jumpURL.empty()) {
    return Log::d(TAG, "OnClickToGet good" + id + " Fail, jump url is null");
  }
  Log::i(TAG, "OnClickToGet good" + id + " url:" + m_ootd->activityInfo->jumpURL);
  NativeUI::OpenJumpURL(m_ootd->activityInfo->jumpURL);
}

// The share history's cell.

void GRoleReceiveCell::SetModel(const GRoleReceiveModel& model, std::function<void(uint64_t uid)> onCellClicked) {
  // A copy is kept because OnClick needs the uid after the caller's record may be gone.
  m_model = model;
  m_onCellClicked = std::move(onCellClicked);
  // A recycled cell drops the pictures of whom it showed before.
  for (const RoutineHandle& download : m_downloads) download.Stop();
  m_downloads.clear();
  if (m_bg) m_bg->SetSprite(nullptr);
  if (m_avatar) m_avatar->SetSprite(nullptr);
  // Both handles are kept, so that the next binding can stop whichever download still runs.
  if (!model.bgUrl.empty()) m_downloads.push_back(StartRoutine(DownloadImage(model.bgUrl, m_bg, TAG)));
  if (!model.photoUrl.empty()) {
    m_downloads.push_back(StartRoutine(DownloadImage(model.photoUrl + PHOTO_QUERY, m_avatar, TAG)));
  }
  // A record without a name or a time shows none, rather than those of the record before.
  if (m_nick) {
    if (model.name.empty()) {
      m_nick->SetText("");
    } else {
      Pellix::GRoleTextTruncationUtils::textTruncation(*m_nick, model.name);
    }
  }
  Log::d(TAG, "{0}:{1}", model.name, m_nick ? m_nick->Text() : "");
  if (m_time) m_time->SetText(model.saveTime > 0 ? GetDateTime(model.saveTime) : "");
}

void GRoleReceiveCell::OnClick(const PointerEvent& /*event*/) {
  if (m_onCellClicked) CallIfSet(m_onCellClicked, m_model.uid);
}

std::string GRoleReceiveCell::GetDateTime(int64_t timeStamp) {
  // ToMs bounds the time before it is converted. The fields are padded with zeros, so five past
  // nine reads 09:05:00.
  const LocalTime time = WallClock::ToLocal(ToMs(timeStamp));
  return Format("{0:0000}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", time.year, time.month, time.day, time.hour, time.minute,
                time.second);
}

}  // namespace Kivo
