#include "engine/io/encoding.h"
#include "standin/host/modules/modules.h"

namespace Standin {
namespace {

using std::string;

constexpr int NETWORK_WIFI = 2;

void DefineAppState(Host& host) {
  host.modules.Define("AppSetting.getSettings", [&host] {
    return JavaRecord(Json(Json::Object{{"isDebug", host.options.debug},
                                        {"isPublic", !host.options.debug},
                                        {"isPowerSaving", host.options.powerSaving},
                                        {"version", "1.0"}}));
  });
  host.modules.Define("AppSetting.isSimulator", [] { return false; });
  host.modules.Define("Account.currentUin", [&host] { return std::to_string(host.servers.loggedInUser); });
  host.modules.Define("Network.getType", [] { return NETWORK_WIFI; });
}

/// A group exists when the CDN has the file /config/GROUP.json.
void DefineRemoteConfig(Host& host) {
  host.modules.Define("UnitedConfig.load", [&cdn = host.servers.cdn](const string& group) {
    const string path = "/config/" + group + ".json";
    const std::optional<string> content = cdn.Find(path);
    if (!content) return string();
    return Json(Json::Object{{"url", cdn.Url(path)}, {"md5", Md5Hex(*content)}, {"version", 1}}).Text();
  });
}

/// Whoever drives the host follows the noted calls, shows them, and answers the dialogs.
void DefineCommonUi(HostModules& modules) {
  modules.Define<string>("CommonUI.showToast");
  modules.Define<string, Callback>("CommonUI.showActionSheet");
  modules.Define<string, Callback>("CommonUI.showDialog");
  modules.Define<>("CommonUI.back");
  modules.Define<>("CommonUI.gotoAppStore");
  modules.Define<>("CommonUI.needPopUpdateDialog");
  modules.Define<string, string>("CommonUI.gotoVelmorScene");
  modules.Define<string>("CommonUI.openJumpURL");
}

}  // namespace

void DefineAppModules(Host& host) {
  DefineAppState(host);
  DefineRemoteConfig(host);
  DefineCommonUi(host.modules);
  host.modules.Define<>("UserCenterModule.onTapEvent");
  host.modules.Define<int64_t, int64_t>("Push.registerType");
  host.modules.Define<int64_t, int64_t>("Push.unregisterType");
  host.modules.Define<string, string>("Report.reportEvent");
  host.modules.Define<string, string, string, string>("ExceptionReporter.report");
  // Timing marks of a business (a scene's load), named by the scene's argument.
  host.modules.Define<string>("Performance.beginPerformanceBusiness");
  host.modules.Define<string>("Performance.reportFullLoaded");
  host.modules.Define<string>("Performance.endPerformanceBusiness");
}

}  // namespace Standin
