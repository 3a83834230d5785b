// The sign-up scene's two kinds of control. Each reports to the one handler that the scene gives it.
#pragma once

#include <functional>
#include <memory>

#include "avatar/records/avatar_types.h"
#include "engine/render/sprite.h"
#include "engine/ui/control.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// Sits beside a Button.
class RegisterCommonButton : public Component {
public:
  void InitButtonView(std::function<void()> onViewClicked) { m_onViewClicked = std::move(onViewClicked); }
  void OnViewClick() { CallIfSet(m_onViewClicked); }

protected:
  void OnCreate() override;

private:
  std::function<void()> m_onViewClicked;
};

/// One button, whose picture shows the gender and whose tap changes it.
class RegisterGenderTab : public Component {
public:
  std::shared_ptr<Sprite> maleSprite;
  std::shared_ptr<Sprite> femaleSprite;
  /// Its face is a SpriteView.
  Ref<Button> button;

  void InitSexView(Gender sex, std::function<void(Gender)> onSexViewClicked);
  /// Does not call the handler.
  void SetGender(Gender sex);

protected:
  void OnStart() override;

private:
  Gender gender = Gender::Female;
  std::function<void(Gender)> m_onSexViewClicked;
};

}  // namespace Kivo
