/*
 * Passes button taps on to the handlers that the scene has set. A gender tab also keeps its own
 * gender and picture, which the scene can set without a tap.
 */
#include "scenes/register/register_controls.h"

#include "engine/ui/picture.h"

namespace Kivo {

void RegisterCommonButton::OnCreate() {
  GetNode().GetComponent<Button>()->onClick.Add(this, [this] { OnViewClick(); });
}

void RegisterGenderTab::InitSexView(Gender sex, std::function<void(Gender)> onSexViewClicked) {
  SetGender(sex);
  m_onSexViewClicked = std::move(onSexViewClicked);
}

void RegisterGenderTab::SetGender(Gender sex) {
  gender = sex;
  button->face.As<SpriteView>()->SetSprite(gender == Gender::Female ? femaleSprite : maleSprite);
}

void RegisterGenderTab::OnStart() {
  button->onClick.Add(this, [this] {
    // Flips first, so the handler receives the new gender.
    SetGender(gender == Gender::Female ? Gender::Male : Gender::Female);
    CallIfSet(m_onSexViewClicked, gender);
  });
}

}  // namespace Kivo
