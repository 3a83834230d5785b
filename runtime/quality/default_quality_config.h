// The render settings that a scene may change for itself, and the current level's values to which they go back when
// another scene opens. Reach it through GlobalQualityManager. Main thread only.
#pragma once

#include <utility>

#include "runtime/namespaces.h"

namespace Kivo {

class DefaultQualityConfig {
public:
  /// The screen's size when the manager was created.
  int OriginalScreenWidth() const { return m_originalScreenWidth; }
  int OriginalScreenHeight() const { return m_originalScreenHeight; }

  void SetFPS(int fps);
  void SetMsaaSampleCount(int count);
  /// A scale below 0 or above 1 is taken as 1.
  void SetRenderScale(float scale);
  /// Draws this many pixels wide, in the screen's proportions. With 0, or on a narrower screen, at the screen's size.
  void SetResolutionScale(int width);
  /// The number of mip levels that are skipped.
  void SetTextureQuality(int skippedLevels);
  /// Unlike the others, this stays when another scene opens.
  void SetShadowDistance(float distance);
  void SetStreamingMemoryBudget(int megabytes);
  void SetGlobalMaximumLOD(int lod);

  /// Keeps a reduced resolution in the screen's proportions after the host has resized its view, and suspends it while
  /// the view is narrower than that.
  void FollowScreen();

protected:
  DefaultQualityConfig();

  /// Takes the engine's present values as those of the level.
  void InitDefaultQualityConfig();
  /// Puts back what has been changed since.
  void ResetDefaultQualityConfig();

private:
  void FitResolutionToView();
  void ResetLevelValues();
  void ResetFixedValues();

  int m_originalScreenWidth;
  int m_originalScreenHeight;
  int m_currentResolutionWidth = 0;
  std::pair<int, int> m_scaledView;  ///< The view's size when the resolution was last set.

  float m_defaultShadowDistance = 0;
  float m_defaultRenderScale = 0;
  int m_defaultMsaaSampleCount = 0;
  int m_defaultTextureQuality = 0;
  int m_defaultFPS = 0;
  int m_defaultResolutionWidth = 0;

  bool m_isInitDefaultQualityConfig = false;
  bool m_isChangeFlag = false;
  bool m_isChangeFlag4HighFrequency = false;  ///< The streaming budget or the shader detail.
};

}  // namespace Kivo
