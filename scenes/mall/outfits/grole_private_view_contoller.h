// The outfit page's third tab: an outfit looked up by its code, typed or scanned from the QR code of its share link.
// The outfit service checks the code, and the host opens its page for the outfit with the outfit's poster, where it
// offers to keep it. While the code is typed the panel grows above the keyboard. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/ui/text_field.h"
#include "scenes/mall/outfits/grole_ootd_base_view_controller.h"

namespace Kivo {

class GRolePrivateViewContoller : public GRoleOOTDBaseViewController {
public:
  static constexpr char TAG[] = "GRolePrivateViewContoller";
  static constexpr char NOT_FOUND[] = "OOTD编码错误，搜索无结果";
  Ref<TextField> m_inputField;
  Ref<Element> m_panel;
  Ref<Button> m_scanButton;
  Ref<Node> m_placeholderIcon;
  /// The panel's heights while a code is typed, and while it is not.
  float m_editingHeight = 1166;
  float m_restingHeight = 644;

  const char* Tag() const override { return TAG; }

  void InputEnd();
  void MethodSubmit(const std::string& text);
  void ScanButtonClick();
  /// The pairs of a URL's query, decoded; none for a text that is no absolute URL.
  static std::optional<std::map<std::string, std::string>> GetUrlParams(const std::string& url);

protected:
  void OnStart() override;

private:
  void LookUp(const std::string& ootdId);
  void OnScanned(const std::string& text);
};

}  // namespace Kivo
