// The outfit card's controller: it gives the pages their records, at once and again with the icons of the outfit's
// goods once their atlases have come; it renders the page shown into a picture, has the host upload it and stores it
// as the outfit's poster; and it hands the picture, or for the host's messenger its URL, to the seven share targets.
//
// Only a page that holds its record and its pose is rendered, so neither the poster nor a share ever shows a card
// without its avatar; and what an upload's answer stores, and where it is shared, is taken when the rendering starts.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "avatar/assets/res_manager.h"
#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"
#include "scenes/mall/card/grole_card_view.h"
#include "scenes/mall/mall_panels.h"

namespace Kivo {

class GRoleCardViewController : public MallOutfitCard {
public:
  static constexpr char TAG[] = "GRoleCardViewController";
  /// The mall icon atlases in which the worn goods' icons are looked for, in the order in which they are loaded.
  static constexpr int ICON_ATLASES[] = {2, 3, 5, 6, 7, 8, 9};
  static constexpr int PAGES = 5;

  // Set by the layout.
  Ref<GRoleCardView> m_cardView;
  Ref<GRoleCardInspectView> m_inspectView;
  Ref<GRoleCardShareView> m_cardShareView;
  /// The card panel's own, which goes back to its top whenever the card opens.
  Ref<ScrollView> m_content;
  Ref<Button> m_actionButton;
  Ref<Button> m_closeButton;

  bool IsOpen() const override { return GetNode().IsActive(); }
  void InitCardVC(const std::string& displayUid, const std::string& nickName, const std::string& ootdId,
                  const std::string& ootdUrl, const GRoleAvatarModel& avatarModel, PoseAsked onActionCallback,
                  Closed onCloseCallback) override;
  /// Of the page shown, the poster is uploaded again.
  void UpdateTexture(const std::shared_ptr<Texture>& texture, int index) override;

  /// Renders the page shown into `path`, uploads it and stores it as the poster; then `callback` gets the file and the
  /// URL, empty when the upload failed. False, and nothing happens, when there is no outfit, the page has no pose yet,
  /// or the picture cannot be written.
  bool UploadOOTDPreviewPhoto(const std::string& path,
                              std::function<void(const std::string& savePath, const std::string& url)> callback);
  /// Writes the page shown as a PNG file: false when there is none, or the file cannot be written.
  bool SaveCardTexture(const std::string& path);

  void OnActionButtonClick();
  void OnCloseButtonClick();

  /// Where the page shown is written as the outfit's poster: the user's display id and the outfit's, each made safe
  /// for a file name, and "_OOTDShot.png". The next card, of another outfit, writes another file, so that a poster's
  /// upload that is still outstanding keeps its picture.
  std::string PosterPath() const;
  /// Where a share writes the page shown: the same ids, and "_OOTDShare.png". A share is handed this file only once
  /// its upload has answered, and the poses that come meanwhile write the poster's.
  std::string SharePath() const;

protected:
  void OnCreate() override;
  void OnEnable() override;

private:
  Routine GetMallIconInternal(std::vector<int> ids);
  /// Of every page, with the icons found so far.
  void GiveModels(std::shared_ptr<const std::vector<std::shared_ptr<Sprite>>> sprites,
                  std::shared_ptr<const std::map<AvatarPartType, std::shared_ptr<Sprite>>> partSprites);
  std::shared_ptr<SpriteAtlas> LoadedAtlas(int id) const;
  void OnShare(int index);

  std::string m_displayUid;
  std::string m_nickName;
  std::string m_ootdId;
  std::string m_ootdUrl;
  GRoleAvatarModel m_avatarModel;
  std::vector<GRoleCardModel> m_models;
  PoseAsked m_onActionCallback;
  Closed m_onCloseCallback;
  std::map<int, ResourceRequestPtr<SpriteAtlas>> m_reqDic;
  RoutineHandle m_routine;
};

}  // namespace Kivo
