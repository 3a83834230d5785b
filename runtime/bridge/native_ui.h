// Toasts, dialogs and moving between pages, all of which are the host's to show. The thread rules are NativeBridge's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "runtime/bridge/native_callback.h"

namespace Kivo {

/// One row of an action sheet.
struct ActionSheetOptions {
  std::string content;
  /// For rows that delete or discard.
  bool isRed = false;
  VELMOR_FIELDS(content, isRed)
};

/// A dialog with two buttons.
struct DialogParams {
  std::string title;
  std::string content;
  std::string leftButton;
  std::string rightButton;
  VELMOR_FIELDS(title, content, leftButton, rightButton)
};

class NativeUI {
public:
  static constexpr int32_t DIALOG_RESULT_LEFT = 1;
  static constexpr int32_t DIALOG_RESULT_RIGHT = 2;

  static void ShowToast(const std::string& content);
  /// Answers the index of the chosen row. Any other number means that none was chosen.
  static void ShowActionSheet(const std::vector<ActionSheetOptions>& options, const NativeCallback<int32_t>& callback);
  /// Answers DIALOG_RESULT_LEFT or DIALOG_RESULT_RIGHT.
  static void ShowDialog(const DialogParams& dialogParams, const NativeCallback<int32_t>& callback);

  static void Back();
  static void GotoAppStore();
  static void GotoVelmorScene(const std::string& sceneName, const std::string& data);
  static void OpenJumpURL(const std::string& jumpURL);
};

}  // namespace Kivo
