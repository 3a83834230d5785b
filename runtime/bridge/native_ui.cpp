/*
 * Passes each request on to the host's module CommonUI under a method name and keeps no state of
 * its own. Whether the call was made is dropped here, so a caller does not learn from these
 * methods that the host lacks the module.
 */
#include "runtime/bridge/native_ui.h"

#include "runtime/bridge/native_bridge.h"

namespace Kivo {
namespace {

constexpr std::string_view MODULE = "CommonUI";

}  // namespace

void NativeUI::ShowToast(const std::string& content) { NativeBridge::Call(MODULE, "showToast", content); }

void NativeUI::ShowActionSheet(const std::vector<ActionSheetOptions>& options,
                               const NativeCallback<int32_t>& callback) {
  // The rows go as one JSON text. An empty callback reaches the host as null, not as an object to
  // answer through.
  NativeBridge::Call(MODULE, "showActionSheet", options, callback);
}

void NativeUI::ShowDialog(const DialogParams& dialogParams, const NativeCallback<int32_t>& callback) {
  NativeBridge::Call(MODULE, "showDialog", dialogParams, callback);
}

void NativeUI::Back() { NativeBridge::Call(MODULE, "back"); }

void NativeUI::GotoAppStore() { NativeBridge::Call(MODULE, "gotoAppStore"); }

void NativeUI::GotoVelmorScene(const std::string& sceneName, const std::string& data) {
  NativeBridge::Call(MODULE, "gotoVelmorScene", sceneName, data);
}

void NativeUI::OpenJumpURL(const std::string& jumpURL) { NativeBridge::Call(MODULE, "openJumpURL", jumpURL); }

}  // namespace Kivo
