#include "avatar/assets/display_poses.h"

#include <span>

#include "engine/core/random.h"

namespace Kivo::RoleUtils {
namespace {

constexpr int m_maleOOTDAnims[] = {100039, 100040, 100043, 100045, 100046};
constexpr int m_femaleOOTDAnims[] = {100031, 100032, 100033, 100035};
constexpr int m_maleAvatarAnims[] = {100059, 100060};
constexpr int m_femaleAvatarAnims[] = {100057, 100058};
constexpr int MALE_SHARE_ANIM = 100133;
constexpr int FEMALE_SHARE_ANIM = 100132;

int AnyOf(std::span<const int> ids) { return ids[Random::Int(0, static_cast<int>(ids.size()))]; }

}  // namespace

int GetOOTDAnimationId(Gender gender) {
  return gender == Gender::Female ? AnyOf(m_femaleOOTDAnims) : AnyOf(m_maleOOTDAnims);
}

int GetAvatarAnimationId(Gender gender) {
  return gender == Gender::Female ? AnyOf(m_femaleAvatarAnims) : AnyOf(m_maleAvatarAnims);
}

int GetAvatarShareAnimationId(Gender gender) { return gender == Gender::Female ? FEMALE_SHARE_ANIM : MALE_SHARE_ANIM; }

}  // namespace Kivo::RoleUtils
