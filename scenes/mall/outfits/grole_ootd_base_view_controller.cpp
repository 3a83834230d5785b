#include "scenes/mall/outfits/grole_ootd_base_view_controller.h"

#include "runtime/log/log.h"

namespace Kivo {

void GRoleOOTDBaseViewController::InitVC(Setup setup) {
  m_male = std::move(setup.male);
  m_female = std::move(setup.female);
  m_role = std::move(setup.role);
  m_gender = setup.gender;
  m_sceneType = setup.sceneType;
  m_friendGo = std::move(setup.friendGo);
  m_changePartCallback = std::move(setup.changePartCallback);
  m_shareOOTDtCallback = std::move(setup.shareOOTDtCallback);
}

void GRoleOOTDBaseViewController::Refresh(bool isShow) { GetNode().SetActive(isShow); }

void GRoleOOTDBaseViewController::UpdateRole(Ref<GRole> role, Gender gender) {
  m_role = std::move(role);
  m_gender = gender;
}

void GRoleOOTDBaseViewController::Wear(const Ref<GRole>& role, const GRoleOOTDModel& outfit, DressSource source,
                                       Watch watch, std::function<void()> clearLoading) {
  // Nothing to put on: the tapped cell's spinner goes at once.
  if (outfit.dressList.empty() || !role || !m_friendGo) return CallIfSet(clearLoading);
  role->ChangeAvatarByOOTDModel(outfit);
  Log::d(Tag(), "ChangePart " + outfit.ootdId + ":" + outfit.ootdUrl);
  role->SetOOTDID(outfit.ootdId);
  m_changePartRoutine.Stop();
  m_changePartRoutine = m_friendGo->StartRoutine(ChangePartFinish(role, source, watch, std::move(clearLoading)));
}

Routine GRoleOOTDBaseViewController::ChangePartFinish(Ref<GRole> dressed, DressSource source, Watch watch,
                                                      std::function<void()> clearLoading) {
  // The avatar may outlive the routine, and keep the callback.
  const auto failed = std::make_shared<bool>(false);
  dressed->SetErrorCallback([failed] { *failed = true; });
  const auto avatar = [&] { return watch == Watch::Shown ? m_role : dressed; };
  co_await Until{[&] { return *failed || !avatar() || avatar()->isReady(); }};
  CallIfSet(clearLoading);
  const Ref<GRole> role = avatar();
  if (*failed || !role) {
    Log::w(Tag(), "the outfit could not be put on, so nothing changes");
    co_return;
  }
  CallIfSet(m_changePartCallback, true, role->GetGender(), static_cast<int>(source));
  m_isCurrentPlaying = true;
  m_lastPartAnimationId = role->GetGender() == Gender::Female ? FEMALE_WEAR_ANIMATION : MALE_WEAR_ANIMATION;
  if (!role->animator) co_return;
  role->animator->PlayAnimation(m_lastPartAnimationId, 1, 0, {}, Guarded(this, [this](bool finished) {
                                  if (finished) m_isCurrentPlaying = false;
                                }));
}

}  // namespace Kivo
