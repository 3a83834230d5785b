/*
 * Applies a scene's render settings to the live engine objects and remembers, by two flags, that
 * something has to be put back. InitDefaultQualityConfig takes a snapshot of the live values, and
 * ResetDefaultQualityConfig restores from it what the first flag covers. The second flag covers
 * the streaming budget and shader detail, which return to constants instead. Resolution is kept as
 * a wanted width, from which the actual size is worked out again whenever the view changes.
 */
#include "runtime/quality/default_quality_config.h"

#include "engine/core/device.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

constexpr std::string_view TAG = "DefaultQualityConfig";
constexpr int DEFAULT_STREAMING_MEMORY_BUDGET = 512;
constexpr int DEFAULT_GLOBAL_MAXIMUM_LOD = 300;

QualityLevel& Pipeline() { return Quality::Current().Settings(); }

std::pair<int, int> ViewSize() { return {Screen::Current().viewWidth, Screen::Current().viewHeight}; }

}  // namespace

DefaultQualityConfig::DefaultQualityConfig()
    : m_originalScreenWidth(Screen::Current().Width()), m_originalScreenHeight(Screen::Current().Height()) {
  Log::i(TAG, "Init original resolution : ({0} X {1})", m_originalScreenWidth, m_originalScreenHeight);
}

void DefaultQualityConfig::SetFPS(int fps) {
  // An unchanged rate returns before the flag is raised, so it causes no reset by itself.
  if (fps == Quality::Current().targetFrameRate) return;
  Log::i(TAG, "SetFPS={0}", fps);
  Quality::Current().targetFrameRate = fps;
  m_isChangeFlag = true;
}

void DefaultQualityConfig::SetMsaaSampleCount(int count) {
  Pipeline().samples = count;
  m_isChangeFlag = true;
}

void DefaultQualityConfig::SetRenderScale(float scale) {
  // 0.5 stays 0.5, while 1.5 and -0.2 become 1. NaN fails both comparisons and becomes 1 too.
  Pipeline().renderScale = scale >= 0 && scale < 1 ? scale : 1;
  m_isChangeFlag = true;
}

void DefaultQualityConfig::SetResolutionScale(int width) {
  // Compares with the width at construction, not the present view: on a screen that was 720 wide,
  // a request for 1080 is stored as 0.
  m_currentResolutionWidth = m_originalScreenWidth < width ? 0 : width;
  FitResolutionToView();
  if (m_currentResolutionWidth == 0) return;
  m_isChangeFlag = true;
  Log::i(TAG, "SetResolutionScale({0} X {1})", Screen::Current().Width(), Screen::Current().Height());
}

void DefaultQualityConfig::FollowScreen() {
  // Meant for repeated calls: while the view keeps its size, the resolution is not set again.
  if (m_currentResolutionWidth != 0 && m_scaledView != ViewSize()) FitResolutionToView();
}

// The wanted width itself is left alone when the view is too narrow, so the reduction returns once
// the view widens.
void DefaultQualityConfig::FitResolutionToView() {
  m_scaledView = ViewSize();
  const auto [viewWidth, viewHeight] = m_scaledView;
  const int width = viewWidth < m_currentResolutionWidth ? 0 : m_currentResolutionWidth;
  // Multiplying first keeps the integer division exact enough: a view of 1440 by 3200 with width
  // 1080 gives 3200 * 1080 / 1440 = 2400, whereas 1080 / 1440 alone would be 0.
  Screen::Current().SetResolution(width, viewHeight * width / viewWidth);
}

void DefaultQualityConfig::SetTextureQuality(int skippedLevels) {
  Pipeline().skippedMipLevels = skippedLevels;
  m_isChangeFlag = true;
}

void DefaultQualityConfig::SetShadowDistance(float distance) { Pipeline().shadowDistance = distance; }

void DefaultQualityConfig::SetStreamingMemoryBudget(int megabytes) {
  Quality::Current().streamingBudgetMb = megabytes;
  m_isChangeFlag4HighFrequency = true;
}

void DefaultQualityConfig::SetGlobalMaximumLOD(int lod) {
  Quality::Current().maximumShaderDetail = lod;
  m_isChangeFlag4HighFrequency = true;
}

// Reads live values, so it must run after the level and its extras have been applied.
void DefaultQualityConfig::InitDefaultQualityConfig() {
  m_isInitDefaultQualityConfig = true;
  m_defaultShadowDistance = Pipeline().shadowDistance;
  m_defaultRenderScale = Pipeline().renderScale;
  m_defaultMsaaSampleCount = Pipeline().samples;
  m_defaultTextureQuality = Pipeline().skippedMipLevels;
  m_defaultFPS = Quality::Current().targetFrameRate;
  m_defaultResolutionWidth = m_currentResolutionWidth;

  Log::i(TAG, "InitDefaultQualityConfig(), defaultShadowDistance={0}", m_defaultShadowDistance);
  Log::i(TAG, "InitDefaultQualityConfig(), defaultRenderScale={0}", m_defaultRenderScale);
  Log::i(TAG, "InitDefaultQualityConfig(), defaultTextureQuality={0}", m_defaultTextureQuality);
  Log::i(TAG, "InitDefaultQualityConfig(), defaultFPS={0}", m_defaultFPS);
  Log::i(TAG, "InitDefaultQualityConfig(), defaultResolutionWidth={0}", m_defaultResolutionWidth);
  Log::i(TAG, "InitDefaultQualityConfig(), defaultMsaaSampleCount={0}", m_defaultMsaaSampleCount);
}

void DefaultQualityConfig::ResetDefaultQualityConfig() {
  // Until the snapshot is taken the defaults are all 0, and restoring them would write a render
  // scale and frame rate of 0.
  if (!m_isInitDefaultQualityConfig) {
    return Log::i(TAG, "ResetDefaultQualityConfig(2)-->retrun! because isInitDefaultQualityConfig = false");
  }
  Log::d(TAG, "ResetDefaultQualityConfig(3)");
  if (std::exchange(m_isChangeFlag, false)) ResetLevelValues();
  if (std::exchange(m_isChangeFlag4HighFrequency, false)) ResetFixedValues();
}

void DefaultQualityConfig::ResetLevelValues() {
  Log::d(TAG, "real action ResetDefaultQualityConfig(4) for isChangeFlag");
  Pipeline().renderScale = m_defaultRenderScale;
  Pipeline().samples = m_defaultMsaaSampleCount;
  Pipeline().skippedMipLevels = m_defaultTextureQuality;
  // Written directly, since SetFPS would raise the change flag again.
  Quality::Current().targetFrameRate = m_defaultFPS;
  if (m_defaultResolutionWidth != m_currentResolutionWidth) {
    Log::d(TAG, "ResetDefaultResolution()");
    // The saved width has already passed the check against the original width, so it comes through
    // unchanged. A width other than 0 raises the change flag again, and the next reset then writes
    // the same defaults once more.
    SetResolutionScale(m_defaultResolutionWidth);
  }

  Log::d(TAG, "Reset-->1 defaultShadowDistance = {0}", m_defaultShadowDistance);
  Log::d(TAG, "Reset-->2 defaultTextureQuality = {0}", m_defaultTextureQuality);
  Log::d(TAG, "Reset-->3 defaultFPS = {0}", m_defaultFPS);
  Log::d(TAG, "Reset-->4 defaultResolutionWidth = {0}", m_defaultResolutionWidth);
  Log::d(TAG, "Reset-->5 defaultRenderScale = {0}", m_defaultRenderScale);
  Log::d(TAG, "Reset-->6 defaultMsaaSampleCount = {0}", m_defaultMsaaSampleCount);
}

void DefaultQualityConfig::ResetFixedValues() {
  Log::i(TAG, "real action ResetDefaultQualityConfig(5) for isChangeFlag4HighFrequency");
  Quality& quality = Quality::Current();
  quality.streamingBudgetMb = DEFAULT_STREAMING_MEMORY_BUDGET;
  quality.maximumShaderDetail = DEFAULT_GLOBAL_MAXIMUM_LOD;
  Log::d(TAG, "Reset-->7 streamingMipmapsMemoryBudget = {0}", quality.streamingBudgetMb);
  Log::d(TAG, "Reset-->8 globalMaximumLOD = {0}", quality.maximumShaderDetail);
}

}  // namespace Kivo
