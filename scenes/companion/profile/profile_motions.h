// The motions of the profile page. At rest a character leans on the upper edge of the host's card, which the names call
// lying. Pulling the page down stands it up, and zoomed in it stands free.
#pragma once

namespace Kivo {

inline constexpr int MaleZoomInActionID = 100178;
inline constexpr int FemaleZoomInActionID = 100179;
inline constexpr int MaleIdleActionID = 100180;
inline constexpr int FemaleIdleActionID = 100181;
inline constexpr int MaleCasualActionID = 100182;
inline constexpr int FemaleCasualActionID = 100183;
inline constexpr int MaleIdleToLyingActionID = 100184;
inline constexpr int FemaleIdleToLyingActionID = 100185;
inline constexpr int MaleLyingToIdleActionID = 100186;
inline constexpr int FemaleLyingToIdleActionID = 100187;
/// All that an external character plays.
inline constexpr int AIIdleActionID = 100001;

/// One motion, by its animation id for each gender. The mascot goes by the female one.
struct ProfileMotion {
  int maleAnimationId;
  int femaleAnimationId;
};

namespace ProfileMotions {

inline constexpr ProfileMotion ZoomIn{MaleZoomInActionID, FemaleZoomInActionID};
inline constexpr ProfileMotion Idle{MaleIdleActionID, FemaleIdleActionID};
inline constexpr ProfileMotion Casual{MaleCasualActionID, FemaleCasualActionID};
inline constexpr ProfileMotion IdleToLying{MaleIdleToLyingActionID, FemaleIdleToLyingActionID};
inline constexpr ProfileMotion LyingToIdle{MaleLyingToIdleActionID, FemaleLyingToIdleActionID};

}  // namespace ProfileMotions
}  // namespace Kivo
