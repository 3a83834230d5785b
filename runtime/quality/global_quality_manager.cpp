/*
 * Decides which quality level is in force, from the stored level, the server's reply or a direct
 * choice, and puts it into effect. All three routes end in ApplyQualityLevel, which sets the
 * engine level, then the resolution and frame rate, then takes the snapshot to which scenes are
 * reset. Two preferences carry the state between starts: the level, and a flag that the server has
 * replied. InitFirstQualityLevel has to come before InitCurrentQualityLevel, because the local
 * route uses the stored level without checking that there is one.
 */
#include "runtime/quality/global_quality_manager.h"

#include "engine/core/device.h"
#include "engine/core/engine_log.h"
#include "engine/core/world.h"
#include "engine/io/preferences.h"
#include "kivo/usersetting/usersetting.pb.h"
#include "runtime/log/log.h"
#include "runtime/quality/global_quality_net.h"

namespace Kivo {
namespace {

namespace usersetting = naxel::kivo::usersetting;

constexpr std::string_view TAG = "GlobalQualityManagerImpl";
constexpr std::string_view CONFIG_TAG = "DefaultQualityConfig";

constexpr char TagQualityLevel[] = "QualityLevel";
/// Present once the server has answered on this device.
constexpr char TagRequestedQualityFlag[] = "REQUESTED_QUALITY_FLAG_V1";
// Lies outside the level indexes 0 to 2, so it cannot be mistaken for a stored level.
constexpr int MISSING = -1;

/// Screen widths in pixels, and frame rates.
struct GlobalQualityConst {
  static constexpr int HighQualityResolutionScale = 1080;
  static constexpr int MidQualityResolutionScale = 900;
  static constexpr int LowQualityResolutionScale = 720;
  // All three rates are 30, so the levels' extras differ only in width.
  static constexpr int HighQualityFPS = 30;
  static constexpr int MidQualityFPS = 30;
  static constexpr int LowQualityFPS = 30;
};

struct LevelExtras {
  std::string_view name;
  int resolutionWidth;
  int fps;
};

// Any value other than High or Mid gets the Low extras.
LevelExtras ExtrasOf(GlobalQualityLevel level) {
  using Const = GlobalQualityConst;
  if (level == GlobalQualityLevel::High) return {"High", Const::HighQualityResolutionScale, Const::HighQualityFPS};
  if (level == GlobalQualityLevel::Mid) return {"Mid", Const::MidQualityResolutionScale, Const::MidQualityFPS};
  return {"Low", Const::LowQualityResolutionScale, Const::LowQualityFPS};
}

// Mid also takes in every reply that is neither high definition nor fluency, including values the
// enum does not know.
GlobalQualityLevel ConvertQualityLevel(usersetting::EImageQualityType quality) {
  if (quality == usersetting::EINMAGE_QUALITY_TYPE_HIGH_DEFINITION) return GlobalQualityLevel::High;
  if (quality == usersetting::EINMAGE_QUALITY_TYPE_FLUENCY) return GlobalQualityLevel::Low;
  return GlobalQualityLevel::Mid;
}

std::string NameOf(usersetting::EImageQualityType quality) {
  return EImageQualityType_IsValid(quality) ? EImageQualityType_Name(quality) : std::to_string(quality);
}

int StoredLevel() { return Preferences::GetInt(TagQualityLevel, MISSING); }

void StoreLevel(GlobalQualityLevel level) {
  Preferences::SetInt(TagQualityLevel, static_cast<int>(level));
  Preferences::Save();
}

}  // namespace

GlobalQualityManager& GlobalQualityManager::GetInstance() { return World::Service<GlobalQualityManager>(); }

GlobalQualityLevel GlobalQualityManager::GetCurrentQualityLevel() const {
  return GlobalQualityLevel{Quality::Current().Level()};
}

// Storing matters as much as applying: RefreshQualitySetting would otherwise bring back the older
// stored level. The replied flag is not touched, so a later answer from the server still replaces
// this choice.
void GlobalQualityManager::SetQualityLevel(GlobalQualityLevel level) {
  EngineLog::Info(Format("{0}, SetQualityLevel() {1}", TAG, level));
  StoreLevel(level);
  ApplyQualityLevel(level, Extras::WhenChanged);
}

void GlobalQualityManager::ResetCurrentLevelSettings() {
  // The second condition limits the repeated request to one per run; after it, calls reset the
  // scene's changes even without a reply.
  if (isSucceedRequestQualityLevel() || m_isRequestedQualityLevelAgain) return ResetDefaultQualityConfig();
  Log::i(CONFIG_TAG, "ResetDefaultQualityConfig(1)-->retrun! because isSucceedRequestQualityLevel() = false");
  m_isRequestedQualityLevelAgain = true;
  InitCurrentQualityLevel();
}

void GlobalQualityManager::PrintQualityConfig() const {
  const auto print = [](std::string_view name, const auto& value) {
    EngineLog::Info(Format("GlobalQualityManager, {0} = {1}", name, value));
  };
  const QualityLevel& settings = Quality::Current().Settings();
  print("engineLevel", Quality::Current().Level());
  print("screenWidth", Screen::Current().Width());
  print("screenHeight", Screen::Current().Height());
  print("renderScale", settings.renderScale);
  print("shadowDistance", settings.shadowDistance);
  print("textureQuality", settings.skippedMipLevels);
  print("shadowResolution", settings.shadowResolution);
  print("shadowCascades", settings.shadowCascades);
  print("qualityLevel", GetCurrentQualityLevel());
}

void GlobalQualityManager::InitFirstQualityLevel() {
  if (StoredLevel() == MISSING) StoreLevel(GetCurrentQualityLevel());
}

void GlobalQualityManager::InitCurrentQualityLevel() {
  Log::i(TAG, "DefaultQualityConfig Init()--> InitCurrentQualityLevel()");
  if (isSucceedRequestQualityLevel()) {
    SetQualityLevelFromLocal();
  } else {
    SetQualityLevelFromNet();
  }
}

// Only the presence of the flag counts. Its value is the level of the server's reply, which the
// stored level may since have left.
bool GlobalQualityManager::isSucceedRequestQualityLevel() const {
  return Preferences::GetInt(TagRequestedQualityFlag, MISSING) != MISSING;
}

void GlobalQualityManager::RefreshQualitySetting() {
  const int stored = StoredLevel();
  EngineLog::Info(Format("{0}, stored level {1}, engine level {2}", TAG, stored, Quality::Current().Level()));
  if (stored == MISSING || stored == Quality::Current().Level()) return;
  ApplyQualityLevel(GlobalQualityLevel{stored}, Extras::WhenChanged);
  EngineLog::Info(Format("{0}, engine level now {1}", TAG, Quality::Current().Level()));
}

void GlobalQualityManager::SetQualityLevelFromLocal() {
  Log::i(TAG, "DefaultQualityConfig SetQualityLevelFromLocal()<---");
  // At start-up the engine may already be at the stored level. With Mid stored and the engine at
  // 1, SetLevel is skipped, but width 900 and 30 frames still have to be set.
  ApplyQualityLevel(GlobalQualityLevel{StoredLevel()}, Extras::Always);
}

void GlobalQualityManager::SetQualityLevelFromNet() {
  Log::i(TAG, "DefaultQualityConfig SetQualityLevelFromNet()<---");
  const auto onSuccess = [this](const usersetting::QueryDeviceImageQualityRsp& reply) {
    Log::d(TAG, "{0} GetQualityLevelFromNet() onSuccess qualityType={1}", CONFIG_TAG, NameOf(reply.image_quality()));
    const GlobalQualityLevel level = ConvertQualityLevel(reply.image_quality());
    // Set before StoreLevel, whose Save then follows both values.
    Preferences::SetInt(TagRequestedQualityFlag, static_cast<int>(level));
    StoreLevel(level);
    ApplyQualityLevel(level, Extras::Always);
    Log::d(TAG, "ConvertQualityLevel() qualityLevel={0}, data.IsBottomLine={1}", level, reply.is_bottom_line());
  };
  const auto onError = [this](int code, const std::string& message) {
    Log::e(TAG, "{0} GetQualityLevelFromNet() onError errorCode={1}, errorMsg={2}", CONFIG_TAG, code, message);
    // The replied flag stays absent, so the next start asks again; meanwhile the stored level is
    // used.
    SetQualityLevelFromLocal();
  };
  GlobalQualityNet::GetQualityLevel(onSuccess, onError);
}

void GlobalQualityManager::ApplyQualityLevel(GlobalQualityLevel level, Extras extras) {
  const bool isChange = level != GetCurrentQualityLevel();
  if (isChange) Quality::Current().SetLevel(static_cast<int>(level));
  if (isChange || extras == Extras::Always) {
    // High asks for width 1080: a screen that was 1440 wide draws at 1080, while one that was 1000
    // wide keeps its own size.
    const LevelExtras values = ExtrasOf(level);
    EngineLog::Info(Format("{0}, Set{1}QualityExtra()", TAG, values.name));
    SetResolutionScale(values.resolutionWidth);
    SetFPS(values.fps);
  }
  // Comes last so that the width and frame rate just set count as the level's own, and a scene
  // reset returns to them.
  InitDefaultQualityConfig();
}

}  // namespace Kivo
