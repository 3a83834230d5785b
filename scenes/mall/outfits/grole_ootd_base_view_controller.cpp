/*
 * Keeps what the mall hands over and carries a wear from the tap to the avatar's motion. Wear
 * gives the mall's runner an edit whose apply dresses the avatar, and whose settled or dropped
 * ends the wait. Only settled leads on to OnWorn, which tells the mall of the change and starts
 * the motion.
 */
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
  // A wear under way keeps the avatar it began with, because its callbacks hold their own role and
  // do not read m_role.
  m_role = std::move(role);
  m_gender = gender;
}

// An outfit is a whole look: it replaces the edits that load and wait, and the mall hears of it once it has come.
void GRoleOOTDBaseViewController::Wear(const Ref<GRole>& role, const GRoleOOTDModel& outfit, DressSource source,
                                       std::function<void()> clearLoading) {
  // Nothing to put on: the tapped cell's spinner goes at once.
  if (outfit.dressList.empty() || !role || !m_friendGo) return CallIfSet(clearLoading);
  Log::d(Tag(), "ChangePart " + outfit.ootdId + ":" + outfit.ootdUrl);
  m_isWearing = true;
  const auto ended = Guarded(this, [this, clearLoading] {
    m_isWearing = false;
    CallIfSet(clearLoading);
  });
  m_friendGo->Edit({.role = role,
                    .apply =
                        [role, outfit] {
                          // Both are captured by value: the edit can wait its turn after Wear has
                          // returned, when the objects behind its reference parameters may be
                          // gone.
                          role->ChangeAvatarByOOTDModel(outfit);
                          role->SetOOTDID(outfit.ootdId);
                        },
                    .settled = Guarded(this,
                                       [this, role, source, ended] {
                                         // The wait ends first, so IsWearing is already false when
                                         // the mall's callback runs.
                                         ended();
                                         OnWorn(role, source);
                                       }),
                    .dropped = ended,
                    .replaces = true});
}

void GRoleOOTDBaseViewController::OnWorn(const Ref<GRole>& role, DressSource source) {
  // Settled alone does not mean dressed, so the avatar's readiness decides whether the mall hears
  // of a change.
  if (!role || !role->isReady()) return Log::w(Tag(), "the outfit could not be put on, so nothing changes");
  // The gender comes from the worn avatar, since UpdateRole may have changed m_gender during the
  // wait.
  CallIfSet(m_changePartCallback, true, role->GetGender(), static_cast<int>(source));
  m_isCurrentPlaying = true;
  m_lastPartAnimationId = role->GetGender() == Gender::Female ? FEMALE_WEAR_ANIMATION : MALE_WEAR_ANIMATION;
  if (!role->animator) return;
  role->animator->PlayAnimation(m_lastPartAnimationId, 1, 0, {}, Guarded(this, [this](bool finished) {
                                  if (finished) m_isCurrentPlaying = false;
                                }));
}

}  // namespace Kivo
