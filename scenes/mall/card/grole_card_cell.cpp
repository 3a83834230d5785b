/*
 * Fills one page from two sources that arrive apart: SetModel brings the record and UpdateTexture
 * the pose. Neither undoes the other, so a record can be given again, first without icons and then
 * with them, while the pose stays. Clear drops both, and the page is complete again only after
 * both have come anew.
 */
#include "scenes/mall/card/grole_card_cell.h"

#include "engine/core/node.h"
#include "scenes/mall/widgets/grole_text_truncation_utils.h"

namespace Kivo {
namespace {

void Show(const Ref<GRoleCardIconCell>& slot, std::shared_ptr<Sprite> sprite) {
  if (slot) slot->SetIcon(std::move(sprite));
}

void ShowPicture(const Ref<SpriteView>& image, std::shared_ptr<Sprite> sprite) {
  if (!image) return;
  // The colour goes before the move, which leaves `sprite` empty: tested after it, every picture
  // would turn invisible.
  image->SetColor(sprite ? Color::White() : Color::Clear());
  image->SetSprite(std::move(sprite));
}

}  // namespace

std::shared_ptr<Sprite> GRoleCardModel::PartSprite(AvatarPartType type) const {
  if (!partSprites) return nullptr;
  const auto found = partSprites->find(type);
  return found == partSprites->end() ? nullptr : found->second;
}

void GRoleCardIconCell::SetIcon(std::shared_ptr<Sprite> sprite) {
  m_icon->SetColor(sprite ? Color::White() : Color::Clear());
  m_icon->SetSprite(std::move(sprite));
}

// A page without a two-icon layout is left as it is, so callers need not ask first.
void GRoleCardCell::ShowLayout(bool limited) {
  if (!limitObj) return;
  limitObj->SetActive(limited);
  if (normalObj) normalObj->SetActive(!limited);
}

void GRoleCardCell::SetModel(const GRoleCardModel& model) {
  m_model = model;
  m_hasModel = true;
  // Undoes the two-icon layout of an earlier record before the new one is judged.
  ShowLayout(false);

  const auto either = [](const Ref<Label>& own, const Ref<Label>& shared) { return own ? own : shared; };
  // Counts the icons found, not the goods worn: three goods of which one has no icon make 2. A
  // record whose icons have not loaded yet counts 0 and takes the normal layout.
  const bool limited = limitObj && model.SpriteCount() == 2;
  if (limited) {
    ShowLayout(true);
    Pellix::GRoleTextTruncationUtils::textTruncation(*either(limitNameText, NameText), model.nickName);
    either(limitIDText, IDText)->SetText(model.uid);
    Show(limitTopImage, model.PartSprite(AvatarPartType::Top));
    Show(limitShoesImage, model.PartSprite(AvatarPartType::Shoes));
  } else {
    Pellix::GRoleTextTruncationUtils::textTruncation(*NameText, model.nickName);
    IDText->SetText(model.uid);
    const auto orDefault = [&](AvatarPartType type, const std::shared_ptr<Sprite>& fallback) {
      const auto sprite = model.PartSprite(type);
      return sprite ? sprite : fallback;
    };
    Show(topImage, model.PartSprite(AvatarPartType::Top));
    Show(bottomImage, orDefault(AvatarPartType::Bottom, bottomDefault));
    Show(shoesImage, model.PartSprite(AvatarPartType::Shoes));
    Show(sockImage, orDefault(AvatarPartType::Sock, sockDefault));
    Show(bagImage, orDefault(AvatarPartType::Bag, bagDefault));
    Show(capImage, orDefault(AvatarPartType::Cap, capDefault));
    Show(glassesImage, orDefault(AvatarPartType::Glasses, glassesDefault));
    Show(gloveImage, orDefault(AvatarPartType::Glove, gloveDefault));
  }

  // An outfit without a link has no code to show, and not another's either.
  if (model.ootdUrl.empty()) {
    qrCodeImage->GetNode().SetActive(false);
  } else {
    // A card gives its pages the same link twice, before and after the icons load. The second time
    // the content matches, and the code is asked for again only if it has no texture.
    qrCodeImage->GetNode().SetActive(true);
    // The host makes each code anew, so one that is shown is kept.
    if (qrCodeImage->content != model.ootdUrl || !qrCodeImage->GetTexture()) qrCodeImage->SetContent(model.ootdUrl);
  }
  OOTDText->SetText("NO:" + model.ootdId);
}

void GRoleCardCell::UpdateTexture(const std::shared_ptr<Texture>& texture) {
  // Without a texture the page is incomplete again and its pictures turn clear. One sprite serves
  // both layouts, so a later change of layout needs no new pose.
  m_hasTexture = static_cast<bool>(texture);
  const auto sprite = texture ? std::make_shared<Sprite>(texture) : nullptr;
  ShowPicture(avatarImage, sprite);
  ShowPicture(limitAvatarImage, sprite);
}

void GRoleCardCell::Clear() {
  m_hasModel = m_hasTexture = false;
  m_model = {};
  ShowLayout(false);
  ShowPicture(avatarImage, nullptr);
  Show(topImage, nullptr);
  Show(shoesImage, nullptr);
  Show(bottomImage, bottomDefault);
  Show(sockImage, sockDefault);
  Show(bagImage, bagDefault);
  Show(capImage, capDefault);
  Show(glassesImage, glassesDefault);
  Show(gloveImage, gloveDefault);
  if (limitObj) {
    ShowPicture(limitAvatarImage, nullptr);
    Show(limitTopImage, nullptr);
    Show(limitShoesImage, nullptr);
  }
  qrCodeImage->GetNode().SetActive(false);
}

}  // namespace Kivo
