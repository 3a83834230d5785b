// An avatar's colours and outline, and the looks of parts that depend on their neighbours.
#include "avatar/model/grole.h"

namespace Kivo {

void GRole::SetColor(AvatarPartType type, uint32_t area, const Color& color) {
  const auto part = GetPart(type);
  if (!part) return;
  Log(Format("SetColor {0}:{1}:{2}", static_cast<int>(type), area, color));
  part->SetColor(area, color);
}

Color GRole::GetColor(AvatarPartType type, uint32_t area) const {
  const auto part = GetPart(type);
  // An avatar without such a part answers with the default colour, so a caller cannot tell that
  // case from a part that really has it.
  return part ? part->GetColor(area) : s_defaultColor;
}

Color GRole::GetFaceColor(FacePartType type, uint32_t area) const {
  const auto part = GetFacePart(type);
  return part ? part->GetColor(area) : s_defaultColor;
}

void GRole::SetSkinColor(const Color& color) {
  if (m_hasOldId) return;
  for (const auto& [type, part] : m_avatar->getPartDic()) part->SetSkinColor(color);
  face->SetSkinColor(color);
  // Remembered only when the call is let through; with m_hasOldId set, neither the parts nor this
  // value change.
  m_skinColor = color;
}

void GRole::SetOutlinEnabled(bool enabled) {
  // The wish is stored even before the avatar is ready; resolveOutline then reads it from
  // m_outlineEnabled when it goes over the parts.
  if (std::exchange(m_outlineEnabled, enabled) == enabled || !m_isReady) return;
  for (const auto& [type, part] : m_avatar->getPartDic()) part->SetOutLineEnabled(enabled);
  m_headView->SetOutLineEnabled(enabled);
}

void GRole::resolveOutline(const std::vector<Ref<RoleAvatarPartComponet>>& parts) {
  for (const auto& part : parts) {
    if (part) part->SetOutLineEnabled(m_outlineEnabled);
  }
  m_headView->SetOutLineEnabled(m_outlineEnabled);
}

void GRole::resolveSock() {
  const auto shoes = GetPart(AvatarPartType::Shoes);
  const auto socks = GetPart(AvatarPartType::Sock);
  if (!shoes) return;
  // Only the first sock material is used. Without socks, or with socks that bring no material, the
  // shoes go back to skin there.
  if (socks && !socks->GetSockMatList().empty()) {
    shoes->SetSockMat(*socks->GetSockMatList().front());
  } else {
    shoes->RevertSockMatToSkin();
  }
}

void GRole::resolveLeg() {
  const auto bottom = GetPart(AvatarPartType::Bottom);
  const auto foot = GetPart(AvatarPartType::Foot);
  // Foot wins over Sock when both are there, and with neither there are no legs to give a skin to.
  if (const auto legs = foot ? foot : GetPart(AvatarPartType::Sock)) resolveFaximBottomSkinMat(bottom, *legs);
  // Last, since exchanging the skin brings back the sections that were shown then.
  if (foot) foot->HideLegSections(bottom ? bottom->footReduce : 0);
}

void GRole::resolveFaximBottomSkinMat(const Ref<RoleAvatarPartComponet>& bottom, RoleAvatarPartComponet& legs) {
  // The skins count only as a pair: index 0 for female, index 1 for every other value. With one
  // asset or three, or a null one at the chosen index, the legs return to their own skin.
  const bool bringsSkin = bottom && bottom->extendsAssets.size() == 2;
  if (const auto skin = bringsSkin ? bottom->extendsAssets[m_gender == Gender::Female ? 0 : 1] : nullptr) {
    // The legs get a copy, so changes made to it later do not reach the bottom's shared asset.
    legs.ReplaceSkinMat(std::make_shared<Material>(*skin));
  } else {
    legs.RevertSkinMat();
  }
}

}  // namespace Kivo
