// Sits on the prop of a motion that holds up one character, a sign say, and shows the character that a user has put on
// a state in the prop's text renderers; or, for "emoji:" followed by a name, the host's picture of that emoji in the
// prop's image renderers. Only the answer for the text that is current is shown, and none after the prop is gone.
// The owner fills `config`, `uid` and `currentAnimationId`, then calls SetOneCharacter. Main thread only.
#pragma once

#include <string>

#include "avatar/model/animation/prop_components.h"
#include "scenes/plaza/net/state_plaza_records.h"

namespace Pellix {

class GRoleAnimOneCharacter : public Component {
public:
  static constexpr char LogTag[] = "GRoleAnimOneCharacter";
  static constexpr char EmojiStart[] = "emoji:";

  Ref<GRoleAnimConfigComponent> config;
  uint64_t uid = 0;
  int32_t currentAnimationId = 0;

  /// The prop callback of a motion that a state plays: on a one-character prop, the component (added if it is
  /// missing) shows `text`. `animID` is the motion that the animator names; `motionId` the one that its owner logs.
  static void ShowOnProp(const Ref<Node>& prop, int animID, int32_t motionId, uint64_t ownerUid,
                         const std::string& text);

  /// An empty text keeps what the prop shows.
  void SetOneCharacter(const std::string& txt);
  /// What a sign shows of the host's text, cut to that before anything else sees it: "emoji:NAME" as long as a
  /// title, and any other text its first character.
  static std::string Shown(std::string text);
  void UpdateOneText();
  void UpdateOneTMP();
  void UpdateOneImg();
  bool IsValidOneCharacter() const;
  bool IsEmoji() const;
  const std::string& Text() const { return m_oneCharacterTxt; }

protected:
  void OnStart() override { UpdateOneText(); }

private:
  void OnEmoji(const Kivo::GetEmojiResult& result);

  std::string m_oneCharacterTxt;
};

}  // namespace Pellix
