// What the mall scene asks of the pages that it does not build itself: the outfit page, the face page, and the card
// that follows a save. The scene holds each through one of these, and a layout puts the real one, or a stand-in that
// only keeps its state, on the page's node. The scene shows and hides the pages' nodes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "avatar/model/grole.h"
#include "runtime/log/log.h"
#include "runtime/modules/role_mall_scene_data.h"
#include "scenes/mall/clothes/grole_base_part_view_controller.h"
#include "scenes/mall/grole_mall_friend_go.h"

namespace Kivo {

/// The outfit page: the user's saved outfits (tab 0), the official ones (tab 1), and the lookup of a shared one (tab
/// 2).
class MallOutfitPanel : public Component {
public:
  /// An outfit is on `gender`'s avatar; `source` is a DressSource.
  using OutfitChanged = std::function<void(bool success, Gender gender, int source)>;
  using OutfitShared = std::function<void(const GRoleOOTDModel& outfit)>;

  /// What the page hands each of its tabs: the mall's two avatars and the one shown, how the mall was entered, its
  /// runner of routines and its callbacks.
  struct Setup {
    Ref<GRole> male;
    Ref<GRole> female;
    Ref<GRole> role;
    Gender gender = Gender::Male;
    RoleMallSceneType sceneType = RoleMallSceneType::DefaultSceneType;
    Ref<GRoleMallFriendGo> friendGo;
    OutfitChanged changePartCallback;
    OutfitShared shareOOTDtCallback;
  };

  virtual bool IsInit() const = 0;
  /// Once, when the mall first shows the page.
  virtual void InitOOTDVC(Ref<GRole> male, Ref<GRole> female, Ref<GRole> role, Gender gender,
                          RoleMallSceneType sceneType, Ref<GRoleMallFriendGo> friendGo,
                          OutfitChanged changePartCallback, OutfitShared shareOOTDtCallback) = 0;
  virtual void SetTabIndex(int tabIndex) = 0;
  virtual int GetTabIndex() const = 0;
  /// Focuses the official outfit of that good; 0 does nothing.
  virtual void AutoSelectedCell(int64_t goodId) = 0;
  virtual void UpdateRole(Ref<GRole> role, Gender gender) = 0;
  /// The official outfits forget which one is worn.
  virtual void ClearSelectedIndex() = 0;
};

/// The face page: face parts, their colours, and the shape sliders.
class MallFacePanel : public Component {
public:
  using FaceChanged = std::function<void(bool success)>;
  /// Asks for the avatar to be turned to that angle about its vertical axis.
  using CameraAngle = std::function<void(float angle)>;

  virtual bool IsInit() const = 0;
  virtual void InitFaceVC(Ref<GRole> role, Gender gender, Ref<GRoleMallFriendGo> friendGo,
                          FaceChanged changePartCallback, CameraAngle roleCameraCallback) = 0;
  virtual void UpdateGoodData(const Goods& goods) = 0;
  virtual void UpdateRole(Ref<GRole> role, Gender gender) = 0;
  /// After a change of the whole avatar, the current tab follows it.
  virtual void UpdateVC() = 0;
  /// After a save: open panels close without a word.
  virtual void OnSaveAvatarFinish() {}
};

/// The card that shows a saved or shared outfit with its poses, which the mall takes and hands in page by page.
class MallOutfitCard : public Component {
public:
  /// Asks the mall for another pose of that page.
  using PoseAsked = std::function<void(int page)>;
  /// The close button's.
  using Closed = std::function<void(bool)>;

  /// While it is open, the avatar on the stage does not turn.
  virtual bool IsOpen() const = 0;
  /// Opens on an outfit: the user's uid and nickname (empty when the host has not said who the user is), the outfit's
  /// id and URL, and the model of the avatar that wears it. Its pages have no poses until they are handed in.
  virtual void InitCardVC(const std::string& uid, const std::string& nickName, const std::string& ootdId,
                          const std::string& ootdUrl, const GRoleAvatarModel& model, PoseAsked onActionCallback,
                          Closed onCloseCallback) = 0;
  /// The pose of page `index`, from 0; an index beyond the pages does nothing.
  virtual void UpdateTexture(const std::shared_ptr<Texture>& texture, int index) = 0;
};

/// A face page that has no parts to show yet.
class EmptyFacePanel final : public MallFacePanel {
public:
  bool IsInit() const override { return m_isInit; }
  void InitFaceVC(Ref<GRole>, Gender, Ref<GRoleMallFriendGo>, FaceChanged, CameraAngle) override { m_isInit = true; }
  void UpdateGoodData(const Goods&) override {}
  void UpdateRole(Ref<GRole>, Gender) override {}
  void UpdateVC() override {}

private:
  bool m_isInit = false;
};

}  // namespace Kivo
