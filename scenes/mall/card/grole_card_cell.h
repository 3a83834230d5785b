// One page of the outfit card: the pose, the user's name and id, the icons of the outfit's goods, its QR code and its
// number. A page whose outfit has just two icons shows them in a layout of its own, when the page has one. The layout
// sets the references; those marked optional may be none.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "runtime/bridge/qr_code_image.h"
#include "scenes/mall/card/grole_card_model.h"

namespace Kivo {

/// A slot for one good's icon.
class GRoleCardIconCell : public Component {
public:
  Ref<SpriteView> m_icon;

  /// Opaque with a sprite, and invisible without.
  void SetIcon(std::shared_ptr<Sprite> sprite);
};

class GRoleCardCell : public Component {
public:
  Ref<SpriteView> avatarImage;
  Ref<Label> NameText;
  Ref<Label> IDText;
  Ref<Label> OOTDText;
  Ref<QRCodeImage> qrCodeImage;

  Ref<GRoleCardIconCell> topImage;
  Ref<GRoleCardIconCell> bottomImage;
  Ref<GRoleCardIconCell> shoesImage;
  Ref<GRoleCardIconCell> sockImage;
  Ref<GRoleCardIconCell> bagImage;
  Ref<GRoleCardIconCell> capImage;
  Ref<GRoleCardIconCell> glassesImage;
  Ref<GRoleCardIconCell> gloveImage;

  /// The two-icon layout, all optional: without `limitObj` there is none. The name and id labels of the normal layout
  /// serve where it has none of its own.
  Ref<Node> limitObj;
  Ref<SpriteView> limitAvatarImage;
  Ref<Label> limitNameText;
  Ref<Label> limitIDText;
  Ref<GRoleCardIconCell> limitTopImage;
  Ref<GRoleCardIconCell> limitShoesImage;
  Ref<Node> normalObj;

  /// Shown in the slots of goods that the outfit lacks; top and shoes have none.
  std::shared_ptr<Sprite> bottomDefault;
  std::shared_ptr<Sprite> sockDefault;
  std::shared_ptr<Sprite> bagDefault;
  std::shared_ptr<Sprite> capDefault;
  std::shared_ptr<Sprite> glassesDefault;
  std::shared_ptr<Sprite> gloveDefault;

  void SetModel(const GRoleCardModel& model);
  void UpdateTexture(const std::shared_ptr<Texture>& texture);
  /// Back to a page without record or pose.
  void Clear();

  /// It holds a record and a pose: only then is it worth a picture.
  bool IsComplete() const { return m_hasModel && m_hasTexture; }

private:
  void ShowLayout(bool limited);

  GRoleCardModel m_model;
  bool m_hasModel = false;
  bool m_hasTexture = false;
};

}  // namespace Kivo
