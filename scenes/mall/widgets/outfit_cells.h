// The cells of the outfit page's grids. The grids recycle them, so every binding sets a cell afresh, and whatever a
// cell waits for (a picture to download or to render) is dropped or checked when it comes, so that it never lands on a
// cell that shows another outfit by then. Each cell reports taps to its owner, which decides. Main thread only.
//
// - GRoleMyGridViewCell: one of the user's favourites, or the cell that keeps the worn outfit, or an empty filler.
//   An own outfit shows what is left of its share quota; another designer's its name and expiry.
// - GRoleOfficialGridViewCell: an official outfit of the bag, with its badge and selection.
// - GRoleReceiveCell: someone who saved one of the user's outfits.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "avatar/records/avatar_model.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "scenes/mall/grid/grole_base_grid_view_cell.h"
#include "scenes/mall/grole_mall_friend_go.h"
#include "scenes/mall/widgets/grole_multi_button.h"

namespace Kivo {

class GRoleMallAvatarShotUtil;

/// A picture from a URL into an image, in one request; logged under `tag` when it fails. The image may be gone by then.
Routine DownloadImage(std::string url, Ref<SpriteView> image, const char* tag);

class GRoleMyGridViewCell : public Component {
public:
  static constexpr char TAG[] = "GRoleMyGridViewCell";
  using CellCallback = std::function<void(int index, Ref<GRoleMyGridViewCell> cell)>;

  Ref<SpriteView> m_avatar;
  Ref<Node> m_save;
  Ref<Node> m_countObj;
  Ref<Label> m_countText;
  Ref<Node> m_shareObj;
  Ref<Node> m_shareFinishObj;
  Ref<Node> m_designerObj;
  Ref<Label> m_designerText;
  /// The cell's body, and its picture.
  Ref<Pellix::GRoleMultiButton> button;
  Ref<Pellix::GRoleMultiButton> avatarButton;
  /// May be none.
  Ref<Node> loading;
  Ref<Node> m_expiredObj;
  Ref<Label> m_expiredText;
  Ref<Node> m_expiredIcon;

  /// The downloads and renders of the picture run on `friendGo`'s node, whose renderer of previews the cell uses.
  void SetModel(std::shared_ptr<const GRoleOOTDModel> ootd, int index, Ref<GRoleMallFriendGo> friendGo,
                CellCallback onCellClicked, CellCallback onCellLongPress, CellCallback onAvatarCellClicked);
  /// Shows the atlas's sprite of the outfit's icon, when it has one and has it.
  void SetSpriteAtlas(const std::shared_ptr<SpriteAtlas>& atlas);
  void UpdateIsLoading(bool isLoading);

  const std::shared_ptr<const GRoleOOTDModel>& Outfit() const { return m_ootd; }
  int Index() const { return m_index; }

  static bool IsExpired(int64_t expiredTime);
  /// "1天5小时后过期", or "5小时后过期" within a day.
  static std::string GetTimeUntilExpiration(int64_t expiredTime);

protected:
  void OnCreate() override;

private:
  void RefreshUI();
  void ShowPicture();
  void Report(const CellCallback& callback);

  std::shared_ptr<SpriteAtlas> m_spriteAtlas;
  int m_index = 0;
  CellCallback m_onCellClicked;
  CellCallback m_onCellLongPress;
  CellCallback m_onAvatarCellClicked;
  Ref<GRoleMallFriendGo> m_friendGo;
  Ref<GRoleMallAvatarShotUtil> m_shotUtil;
  RoutineHandle m_download;
  std::shared_ptr<const GRoleOOTDModel> m_ootd;
};

class GRoleOfficialGridViewCell : public Pellix::GRoleBaseGridViewCell {
public:
  static constexpr char TAG[] = "GRoleOfficialGridViewCell";
  using OfficialClick = std::function<void(int index, Ref<GRoleOfficialGridViewCell> cell)>;

  /// Shown on a selected outfit that the user does not hold, in place of the selection.
  Ref<Node> toGetBg;
  Ref<Node> activityIcon;
  /// Its button; may be none.
  Ref<Button> toGetButton;

  void SetModel(std::shared_ptr<const GRoleOOTDModel> ootd, int index,
                const std::shared_ptr<const std::vector<int>>& selectedIndexes, OfficialClick onCellClicked);
  void SetSpriteAtlas(const std::shared_ptr<SpriteAtlas>& atlas) override;
  void UpdateSelectedIndex(const std::shared_ptr<const std::vector<int>>& selectedIndexes) override;
  void OnClick(const PointerEvent& event) override;
  /// Reports as a tap does.
  void AutoSelectedCell();
  /// Opens the outfit's activity page, when it has one.
  void OnClickedToGet();

  const std::shared_ptr<const GRoleOOTDModel>& Outfit() const { return m_ootd; }

protected:
  void OnCreate() override;

private:
  void ShowBadge();
  void RefreshUI();

  std::shared_ptr<const GRoleOOTDModel> m_ootd;
  OfficialClick m_onOfficialClicked;
};

/// One saver of an outfit, as the share history lists them.
struct GRoleReceiveModel {
  uint64_t uid = 0;
  std::string name;
  std::string photoUrl;
  std::string bgUrl;
  std::string displayId;
  /// Unix seconds.
  int64_t saveTime = 0;
};

class GRoleReceiveCell : public Component, public ClickHandler {
public:
  static constexpr char TAG[] = "GRoleReceiveCell";
  /// What the image service makes of a profile photo for a cell.
  static constexpr char PHOTO_QUERY[] = "?pictmorph2/cut/400x400x0x65/thumbnail/!50p";

  Ref<SpriteView> m_bg;
  Ref<SpriteView> m_avatar;
  Ref<Label> m_nick;
  Ref<Label> m_time;

  virtual void SetModel(const GRoleReceiveModel& model, std::function<void(uint64_t uid)> onCellClicked);
  void OnClick(const PointerEvent& event) override;

  /// "yyyy-MM-dd HH:mm:ss" in the device's time zone.
  static std::string GetDateTime(int64_t timeStamp);

private:
  GRoleReceiveModel m_model;
  std::function<void(uint64_t uid)> m_onCellClicked;
  std::vector<RoutineHandle> m_downloads;
};

}  // namespace Kivo
