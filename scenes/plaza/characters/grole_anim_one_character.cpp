/*
 * Puts a user's short text on a prop that the avatar's animation brings along, either as written
 * text or as an emoji picture. ShowOnProp checks that the prop is made for this, attaches the
 * component and hands it the text, which then takes one of two paths. Plain text is written at
 * once, while an emoji's picture is requested from the host and drawn in OnEmoji when the answer
 * comes. Both paths work on the renderer lists in the prop's config, showing one list and hiding
 * the other. The stored text also decides whether a late answer still applies.
 */
#include "scenes/plaza/characters/grole_anim_one_character.h"

#include <memory>

#include "engine/io/image.h"
#include "engine/render/texture.h"
#include "runtime/bridge/host_texts.h"
#include "runtime/log/log.h"
#include "scenes/plaza/net/state_plaza_native_bridge.h"

namespace Pellix {

using Kivo::Log;

// Props without a config, or whose config is not for one character, are left as they are, with no
// component added.
void GRoleAnimOneCharacter::ShowOnProp(const Ref<Node>& prop, int animID, int32_t motionId, uint64_t ownerUid,
                                       const std::string& text) {
  if (!prop) return;
  const Ref<GRoleAnimConfigComponent> found = prop->GetComponent<GRoleAnimConfigComponent>();
  if (!found) {
    return Log::i(LogTag, "AnimatorPropCallback animation:{0} does not contain GRoleAnimConfig, instance:{1}", animID,
                  prop->Name());
  }
  Log::i(LogTag, "AnimatorPropCallback animation:{0} contain GRoleAnimConfig, instance:{1}", animID, prop->Name());
  if (!found->IsOneCharacter()) return;
  Log::i(LogTag, "AnimatorPropCallback animation:{0} is IsOneCharacter, instance:{1}", animID, prop->Name());
  // A prop shown again reuses its component, so the new text replaces the old one instead of
  // competing with it.
  const Ref<GRoleAnimOneCharacter> sign = prop->GetOrAddComponent<GRoleAnimOneCharacter>();
  // These fields go in before the text, because SetOneCharacter draws at once and needs the config
  // to do so.
  sign->currentAnimationId = motionId;
  sign->config = found;
  sign->uid = ownerUid;
  sign->SetOneCharacter(text);
}

// Both lists must have entries even though one kind of text fills only one of them: showing either
// kind also hides the other list. Single entries may still be null, and the loops skip those.
bool GRoleAnimOneCharacter::IsValidOneCharacter() const {
  if (!config || !config->IsOneCharacter()) {
    Log::e(LogTag,
           "prop is not a one character, config is null or config.IsOneCharacter() is false, uid{0}, animationId:{1} "
           "value:{2}",
           uid, currentAnimationId, m_oneCharacterTxt);
    return false;
  }
  if (config->oneTMPs.empty() || config->oneImgs.empty()) {
    Log::e(LogTag,
           "prop is not a one character, config.oneTMP or config.oneImg is null, uid{0}, animationId:{1} value:{2}",
           uid, currentAnimationId, m_oneCharacterTxt);
    return false;
  }
  return true;
}

// An emoji is named by a code of several characters that starts with EmojiStart, so it gets the
// longer limit: cut to one character it would no longer name its picture. Other text gets a limit
// of 1. SetOneCharacter does not apply this limit itself.
std::string GRoleAnimOneCharacter::Shown(std::string text) {
  const size_t shown = text.starts_with(EmojiStart) ? Kivo::MAX_TITLE_CHARACTERS : 1;
  return Kivo::FitHostText(std::move(text), shown, "A one-character text");
}

bool GRoleAnimOneCharacter::IsEmoji() const { return m_oneCharacterTxt.starts_with(EmojiStart); }

// An empty text is logged and ignored, so the prop keeps its earlier text instead of going blank.
void GRoleAnimOneCharacter::SetOneCharacter(const std::string& txt) {
  if (txt.empty()) {
    Log::e(LogTag, "SetOneCharacter, but txt is null, old value:{0} uid:{1}, animationId:{2}, instance:{3}",
           m_oneCharacterTxt, uid, currentAnimationId, GetNode().Name());
    return;
  }
  Log::i(LogTag, "SetOneCharacter: new value:{0}, old value:{1} uid:{2}, animationId:{3}, instance:{4}", txt,
         m_oneCharacterTxt, uid, currentAnimationId, GetNode().Name());
  m_oneCharacterTxt = txt;
  UpdateOneText();
}

// Draws the stored text again from scratch. The validity test comes first, so an emoji is not
// requested for a prop that could not show it.
void GRoleAnimOneCharacter::UpdateOneText() {
  if (!IsValidOneCharacter()) {
    Log::e(LogTag, "UpdateOneText but it is not a OneCharacter prop, uid:{0}, animationId:{1}", uid,
           currentAnimationId);
  } else if (m_oneCharacterTxt.empty()) {
    Log::e(LogTag, "UpdateOneText but m_oneCharacterTxt is null, uid:{0}, animationId:{1}", uid, currentAnimationId);
  } else if (IsEmoji()) {
    UpdateOneImg();
  } else {
    UpdateOneTMP();
  }
}

void GRoleAnimOneCharacter::UpdateOneTMP() {
  if (m_oneCharacterTxt.empty()) {
    Log::e(LogTag, "UpdateOneTMP  but txt is null. uid:{0}, animationId:{1}", uid, currentAnimationId);
    return;
  }
  // Repeats the caller's test so that the method also holds when called by itself: the loops below
  // dereference config.
  if (!IsValidOneCharacter()) {
    Log::e(LogTag, "UpdateOneTMP but oneTMP is null. uid:{0}, animationId:{1}", uid, currentAnimationId);
    return;
  }
  // The pictures are switched off before the texts come on, so a prop that showed an emoji does
  // not end up with both.
  for (const Ref<SpriteRenderer>& image : config->oneImgs) {
    if (!image) {
      Log::e(LogTag, "UpdateOneTMP but oneImg is null. uid:{0}, animationId:{1}", uid, currentAnimationId);
      continue;
    }
    image->GetNode().SetActive(false);
  }
  for (const Ref<WorldText>& text : config->oneTMPs) {
    if (!text) {
      Log::e(LogTag, "UpdateOneTMP but oneTMP is null. uid:{0}, animationId:{1}", uid, currentAnimationId);
      continue;
    }
    text->SetText(m_oneCharacterTxt);
    text->GetNode().SetActive(true);
  }
  Log::i(LogTag, "UpdateOneTMP {0} success, uid:{1}, animationId:{2}", m_oneCharacterTxt, uid, currentAnimationId);
}

// Only sends the request. The prop goes on showing what it had until OnEmoji has a decoded
// picture.
void GRoleAnimOneCharacter::UpdateOneImg() {
  Log::i(LogTag, "UpdateOneImg start, txt:${0}, uid:{1}, animationId:{2}", m_oneCharacterTxt, uid, currentAnimationId);
  // An answer after the prop is gone is dropped.
  Kivo::StatePlazaNativeBridge::GetEmojiByte(
      m_oneCharacterTxt, Guarded(this, [this](const Kivo::GetEmojiResult& result) { OnEmoji(result); }));
}

// Any failed test leaves the renderers untouched, because they are changed only after the picture
// has been decoded.
void GRoleAnimOneCharacter::OnEmoji(const Kivo::GetEmojiResult& result) {
  if (!result.success || result.emoji.empty()) {
    Log::e(LogTag, "UpdateOneImg fail, GetEmoji fail or response is empty , txt:${0} uid:{1}, animationId:{2}",
           m_oneCharacterTxt, uid, currentAnimationId);
    return;
  }
  // Answers may arrive after the text has changed. If one emoji is requested and a second is set
  // before the answer, the first answer no longer matches the stored text and is dropped.
  if (result.emojiName != m_oneCharacterTxt) {
    Log::e(LogTag, "UpdateOneImg, but result.emojiName != m_oneCharacterTxt,result.emojiName:{0} {1}", result.emojiName,
           m_oneCharacterTxt);
    return;
  }
  // Tested again because time has passed since the request, and the config may have changed in
  // between.
  if (!IsValidOneCharacter()) {
    Log::e(LogTag, "UpdateOneImg fail oneImg is null, m_oneCharacterTxt:${0}", m_oneCharacterTxt);
    return;
  }
  Log::i(LogTag, "UpdateOneImg start by bytes:{0} {1} {2} uid:{3}, animationId:{4}", result.emoji.size(),
         m_oneCharacterTxt, result.emojiName, uid, currentAnimationId);
  Image picture;
  try {
    // The decoder is given a string, so the received bytes are copied into one with their length
    // kept, zero bytes included.
    const std::string bytes(result.emoji.begin(), result.emoji.end());
    picture = DecodeImage(bytes);
  } catch (const ImageError& error) {
    // Bytes that are no picture: the prop keeps what it shows.
    Log::e(LogTag, "UpdateOneImg fail, GetEmoji fail or response is empty , txt:${0} uid:{1}, animationId:{2}",
           m_oneCharacterTxt, uid, currentAnimationId);
    Log::e(LogTag, "UpdateOneImg cannot decode the emoji: {0}", error.what());
    return;
  }
  Log::i(LogTag, "UpdateOneImg before sprite ${0}, emoji size[{1}, {2}],", m_oneCharacterTxt, picture.width,
         picture.height);
  // A picture of 128 by 64 pixels gives a side of 128, thus 128 pixels per metre and a sprite of 1
  // by 0.5 metres. Its proportions are kept.
  const int side = std::max(picture.width, picture.height);
  // One sprite and one texture serve all the image renderers, which share ownership, so nothing
  // has to be released here.
  auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(picture));
  // The pivot is in the middle, so pictures of different proportions stay centred on the
  // renderer's node.
  sprite->pivot = Vec2(0.5f);
  // A metre on its longer side, whatever the host's picture measures: the prop sizes its image renderers.
  sprite->pixelsPerMetre = static_cast<float>(side);
  // The counterpart of UpdateOneTMP: the texts go off before the pictures come on, and a null
  // entry is logged without stopping the rest.
  for (const Ref<WorldText>& text : config->oneTMPs) {
    if (!text) {
      Log::e(LogTag, "UpdateOneImg but oneTMP is null. uid:{0}, animationId:{1}", uid, currentAnimationId);
      continue;
    }
    text->GetNode().SetActive(false);
  }
  for (const Ref<SpriteRenderer>& image : config->oneImgs) {
    if (!image) {
      Log::e(LogTag, "UpdateOneImg but oneTMP is null. uid:{0}, animationId:{1}", uid, currentAnimationId);
      continue;
    }
    image->SetSprite(sprite);
    image->GetNode().SetActive(true);
  }
  Log::i(LogTag, "UpdateOneImg end ${0}, emoji size[{1}, {2}],", m_oneCharacterTxt, picture.width, picture.height);
}

}  // namespace Pellix
