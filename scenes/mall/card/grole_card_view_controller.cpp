/*
 * Runs one card from opening to closing. InitCardVC fills the pages without icons and starts a
 * routine that loads the icon atlases and fills them again; poses come from outside through
 * UpdateTexture, before or after the icons. Each of these two steps, once the shown page is
 * complete, has its picture written, uploaded and set as the outfit's poster. A share takes a
 * fresh picture the same way under another file name, and hands it to the target when the upload
 * has answered.
 */
#include "scenes/mall/card/grole_card_view_controller.h"

#include "avatar/assets/config_manager.h"
#include "avatar/assets/role_network.h"
#include "avatar/model/grole_card_shot_util.h"
#include "engine/core/device.h"
#include "engine/io/files.h"
#include "engine/io/image.h"
#include "kit/snapshot/photo_upload.h"
#include "runtime/bridge/native_ui.h"
#include "runtime/bridge/orbel.h"
#include "runtime/log/log.h"
#include "scenes/mall/avatar_bridge.h"
#include "scenes/mall/widgets/file_names.h"

namespace Kivo {
namespace {

/// The card's pictures are drawn on a layer of their own, which no other camera sees.
constexpr int SHOT_LAYER = 30;
constexpr char NOW_PAGE[] = "3";
constexpr char SAVE_FAILED[] = "保存相册失败";
constexpr char SHARE_FAILED[] = "分享失败";
constexpr char SHARED[] = "分享成功";

/// A target of the share strip, by its index there: what the analytics call it, and the toasts of its answer. An
/// empty toast is none.
struct ShareTarget {
  const char* shareType;
  const char* shareWay;
  const char* succeeded;
  const char* failed;
};

// Indexed like the list of MakeCardShareModels and the switch in CallShareTarget; a target added
// or moved in one must change in all three.
constexpr ShareTarget SHARE_TARGETS[] = {
    {"0", "0", "已保存到相册", SAVE_FAILED},  // The album.
    {"2", "1", SHARED, SHARE_FAILED},         // The host's messenger, which takes the uploaded picture's URL.
    {"1", "2", SHARED, SHARE_FAILED},         // Its social space.
    {"1", "3", SHARED, SHARE_FAILED},         // The other messenger,
    {"1", "4", SHARED, SHARE_FAILED},         // and its feed.
    {"1", "5", "", ""},                       // The address book.
    {"1", "7", "", SHARE_FAILED},             // A contact.
};

void Toast(const char* text) {
  if (*text) NativeUI::ShowToast(text);
}

/// The host's share call of a target, with the toast of its answer.
void CallShareTarget(int index, const std::string& ootdId, const std::string& savePath, const std::string& url) {
  const ShareTarget& target = SHARE_TARGETS[index];
  // Holds a copy of the row, whose texts are literals, so a late answer still finds them.
  const NativeCallback<bool> answered = [target](bool shared) { Toast(shared ? target.succeeded : target.failed); };
  switch (index) {
    case 0: return AvatarBridge::OnSaveImage(savePath, answered);
    case 1: return AvatarBridge::OnShareVorna(ootdId, url, answered);
    case 2: return AvatarBridge::OnShareZelvan("", savePath, answered);
    case 3: return AvatarBridge::OnShareQuessel("", savePath, answered);
    case 4: return AvatarBridge::OnShareQuesselFeedlet("", savePath, answered);
    case 5: return AvatarBridge::OnShareAddress(savePath, answered);
    case 6: return AvatarBridge::OnShareContact(savePath, answered);
    default: return;
  }
}

}  // namespace

void GRoleCardViewController::OnCreate() {
  if (m_actionButton) m_actionButton->onClick.Add(this, [this] { OnActionButtonClick(); });
  if (m_closeButton) m_closeButton->onClick.Add(this, [this] { OnCloseButtonClick(); });
}

void GRoleCardViewController::OnEnable() {
  if (m_content) m_content->SetVerticalPosition(1);
}

void GRoleCardViewController::InitCardVC(const std::string& displayUid, const std::string& nickName,
                                         const std::string& ootdId, const std::string& ootdUrl,
                                         const GRoleAvatarModel& avatarModel, PoseAsked onActionCallback,
                                         Closed onCloseCallback) {
  m_displayUid = displayUid;
  m_nickName = nickName;
  m_ootdId = ootdId;
  m_ootdUrl = ootdUrl;
  m_avatarModel = avatarModel;
  m_onActionCallback = std::move(onActionCallback);
  m_onCloseCallback = std::move(onCloseCallback);

  // The pages have their texts and code at once; the icons follow.
  m_cardView->Clear();
  // The Clear above takes away the last outfit's poses. SetModel keeps a pose, so an old one
  // beside the new record would count as complete and could go out as the new outfit's poster.
  m_cardView->ShowPage(0);
  GiveModels(nullptr, nullptr);
  m_inspectView->SetModels(PAGES);
  m_cardShareView->SetCardShareViewModels([this](int index) { OnShare(index); });

  // A routine still loading for the last card would write to the same m_reqDic as the new one, and
  // end by filling the pages again.
  m_routine.Stop();
  m_routine = StartRoutine(GetMallIconInternal({std::begin(ICON_ATLASES), std::end(ICON_ATLASES)}));
  Orbel::ReportEvent("ev_kivo_share_components_imp", {{"share_template_id", m_ootdId}, {"now_page", NOW_PAGE}});
}

void GRoleCardViewController::GiveModels(
    std::shared_ptr<const std::vector<std::shared_ptr<Sprite>>> sprites,
    std::shared_ptr<const std::map<AvatarPartType, std::shared_ptr<Sprite>>> partSprites) {
  // The pages share one set of icons through the pointers. The record's `texture` stays empty
  // here, as a pose goes straight to its page through UpdateTexture.
  const GRoleCardModel model{.uid = m_displayUid,
                             .nickName = m_nickName,
                             .ootdId = m_ootdId,
                             .ootdUrl = m_ootdUrl,
                             .avatarModel = m_avatarModel,
                             .sprites = std::move(sprites),
                             .partSprites = std::move(partSprites)};
  m_models.assign(PAGES, model);
  m_cardView->SetModels(m_models, m_inspectView);
}

std::shared_ptr<SpriteAtlas> GRoleCardViewController::LoadedAtlas(int id) const {
  const auto found = m_reqDic.find(id);
  return found != m_reqDic.end() && found->second ? found->second->asset() : nullptr;
}

// The ids come by value, so that the coroutine's frame owns them after the caller's temporary list
// is gone.
Routine GRoleCardViewController::GetMallIconInternal(std::vector<int> ids) {
  m_reqDic.clear();
  for (const int id : ids) {
    const ResourceRequestPtr<SpriteAtlas> request = ResManager::Instance().LoadMallIconAsync(id);
    m_reqDic[id] = request;
    // The atlases load one after another, and one that is ready costs no wait. The predicate holds
    // its own reference to the request, so clearing m_reqDic cannot take it away.
    if (request && request->keepWaiting()) co_await Until{[request] { return !request->keepWaiting(); }};
  }

  auto sprites = std::make_shared<std::vector<std::shared_ptr<Sprite>>>();
  auto partSprites = std::make_shared<std::map<AvatarPartType, std::shared_ptr<Sprite>>>();
  for (const AvatarPartType type :
       {AvatarPartType::Top, AvatarPartType::Bottom, AvatarPartType::Shoes, AvatarPartType::Sock, AvatarPartType::Bag,
        AvatarPartType::Cap, AvatarPartType::Glasses, AvatarPartType::Glove}) {
    (*partSprites)[type] = nullptr;
  }
  // Files an icon by slot, and counts it only when it was found, as the number in `sprites`
  // decides the page's layout. Of two goods in one slot the later one's result stands.
  const auto take = [&](int atlasId, const std::string& name, AvatarPartType type) {
    const auto atlas = LoadedAtlas(atlasId);
    const auto sprite = atlas ? atlas->GetSprite(name) : nullptr;
    if (sprite) sprites->push_back(sprite);
    (*partSprites)[type] = sprite;
  };
  const GConfigManager& config = GConfigManager::Instance();
  // Two part ids have a fixed atlas and sprite name. From 1000 on the id is a good's: its tab type
  // picks the atlas and its icon id the sprite, so tab type 5 with icon 1234 takes sprite "1234"
  // of atlas 5. Other ids below 1000 are passed over, as are goods of tab types 2 and 3.
  for (const GRoleAvatarDress& dress : m_avatarModel.dressList) {
    const int part = dress.partId;
    if (part == 902) {
      take(5, "902", AvatarPartType::Top);
    } else if (part == 904) {
      take(7, "904", AvatarPartType::Shoes);
    } else if (part >= 1000) {
      const auto good = config.GetSingleGoodItem(part);
      if (!good || good->tab_type == 2 || good->tab_type == 3) continue;
      const auto partConfig = config.GetAvatarConfig(part, false);
      if (!partConfig) {
        Log::w(TAG, "the part {0} is not in the part table, and has no icon on the card", part);
        continue;
      }
      take(good->tab_type, std::to_string(good->icon_id), partConfig->type);
    }
  }
  GiveModels(std::move(sprites), std::move(partSprites));
  Log::d(TAG, "Card nickName: " + m_nickName + ", uid: " + m_displayUid);
  // A pose that came before the icons made a poster without them.
  const Ref<GRoleCardCell> shown = m_cardView->GetCurrentShowCardObj();
  // If the pose is still to come, nothing is uploaded here, and UpdateTexture does it on arrival.
  if (shown && shown->IsComplete()) UploadOOTDPreviewPhoto(PosterPath(), nullptr);
}

void GRoleCardViewController::UpdateTexture(const std::shared_ptr<Texture>& texture, int index) {
  m_cardView->UpdateTexture(texture, index);
  // The page gets its pose first, since the poster is taken from the page itself. A pose for a
  // page that is not shown uploads nothing.
  if (index == m_cardView->GetCurrentPage()) UploadOOTDPreviewPhoto(PosterPath(), nullptr);
}

std::string GRoleCardViewController::PosterPath() const {
  return Device::Current().dataPath + "/" + PercentEncodeId(m_displayUid) + "_" + PercentEncodeId(m_ootdId) +
         "_OOTDShot.png";
}

std::string GRoleCardViewController::SharePath() const {
  return Device::Current().dataPath + "/" + PercentEncodeId(m_displayUid) + "_" + PercentEncodeId(m_ootdId) +
         "_OOTDShare.png";
}

// True means that the picture was written and the upload begun, not that it arrived. After false
// the callback is never called. The lambdas hold copies and not `this`, so an answer may come
// after the card has closed or changed.
bool GRoleCardViewController::UploadOOTDPreviewPhoto(
    const std::string& path, std::function<void(const std::string& savePath, const std::string& url)> callback) {
  if (m_ootdId.empty()) {
    Log::d(TAG, "UploadOOTDPreviewPhoto error. ootdId is null");
    return false;
  }
  if (!SaveCardTexture(path)) return false;
  // The card may have moved on to another outfit by the time the host answers.
  UploadPhotoByPath(path, [ootdId = m_ootdId, path, callback](const std::string& url) {
    // Called before the URL is tested, because a target that shares the file can go on without
    // one; only the poster is then given up.
    CallIfSet(callback, path, url);
    if (url.empty()) return Log::w(TAG, "the card of {0} was not uploaded, and its poster stays", ootdId);
    RoleNetwork::SetOOTDPoster(ootdId, url,
                               [url](bool success) { Log::d(TAG, "UploadOOTDPreviewPhoto {0}:{1}", success, url); });
  });
  return true;
}

bool GRoleCardViewController::SaveCardTexture(const std::string& path) {
  const Ref<GRoleCardCell> page = m_cardView->GetCurrentShowCardObj();
  if (!page || !page->IsComplete()) {
    Log::d(TAG, "the card's page has no pose yet, and is not saved");
    return false;
  }
  const GRoleCardShotUtil cell = GRoleCardShotUtil::CreateCell(SHOT_LAYER, page->GetNode());
  bool written = false;
  try {
    // Thrown so that a missing template ends in the same log line and the same false as a failed
    // render or write.
    if (!cell.ShotObject()) throw std::runtime_error("there is no template to take it in");
    WriteFile(path, EncodePng(cell.RenderCellImage()));
    written = true;
  } catch (const std::exception& error) {
    Log::e(TAG, "Shot. save exception: {0}", error.what());
  }
  // Outside the try, so the shot cell is disposed of after a caught failure too.
  cell.Dispose();
  return written;
}

void GRoleCardViewController::OnShare(int index) {
  if (index < 0 || index >= std::ssize(SHARE_TARGETS)) return;
  const Ref<GRoleCardCell> page = m_cardView->GetCurrentShowCardObj();
  if (!page || !page->IsComplete()) return Log::d(TAG, "a share before the page has its pose does nothing");

  // The share's own file, which no later pose or card rewrites before the target has it.
  const bool rendering = UploadOOTDPreviewPhoto(
      SharePath(), [index, ootdId = m_ootdId](const std::string& savePath, const std::string& url) {
        const ShareTarget& target = SHARE_TARGETS[index];
        // Reported when the upload answers, not at the tap, and also when it failed. The outfit's
        // id is the one at the tap, even if another card is open by now.
        Orbel::ReportEvent("ev_kivo_share_components_click", {{"share_template_id", ootdId},
                                                              {"now_page", NOW_PAGE},
                                                              {"share_type", target.shareType},
                                                              {"share_way", target.shareWay}});
        // The messenger shares the uploaded picture, which there is not; the others the file, which there is.
        if (index == 1 && url.empty()) return Toast(target.failed);
        CallShareTarget(index, ootdId, savePath, url);
      });
  // The page was complete, so false with an outfit id means that the picture could not be written.
  // Without an id there is just the log line.
  if (!rendering && !m_ootdId.empty()) Toast(SHARE_TARGETS[index].failed);
}

void GRoleCardViewController::OnActionButtonClick() {
  Log::d(TAG, "OnActionButtonClick");
  CallIfSet(m_onActionCallback, m_cardView->GetCurrentPage());
}

void GRoleCardViewController::OnCloseButtonClick() {
  Log::d(TAG, "OnCloseButtonClick");
  // Stopped first, so that icons which load later do not fill the cleared pages.
  m_routine.Stop();
  CallIfSet(m_onCloseCallback, true);
  m_cardView->Clear();
}

}  // namespace Kivo
