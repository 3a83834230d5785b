/*
 * Turns a typed or scanned text into an outfit code and sends it through the lookup that ends on
 * the host's page. Typed text is itself the code, while a scanned one must be a URL whose query
 * carries the code. Both paths trim their text, stop on an empty one and meet in LookUp. No avatar
 * is dressed here. The URL helpers work on raw bytes, and split the query before they decode it.
 */
#include "scenes/mall/outfits/grole_private_view_contoller.h"

#include <cctype>

#include "avatar/assets/role_network.h"
#include "kivo/useravatar/ootd.pb.h"
#include "runtime/bridge/native_ui.h"
#include "runtime/bridge/qr_code.h"
#include "runtime/log/log.h"
#include "runtime/util/trim.h"
#include "scenes/mall/avatar_bridge.h"

namespace Kivo {
namespace {

// Gives 0 to 15 for a digit of either case, so 'b' and 'B' are both 11, and -1 for any other
// character, which Decoded tests before it does its sum.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// "%e6%90%ad" to its bytes, and "+" to a space; a "%" without two hexadecimal digits stands for itself.
std::string Decoded(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      // For "%e6" the sum is 14 * 16 + 6 = 230, the byte 0xE6. In "%4" the second digit would lie
      // past the end, so the length test fails and the "%" is kept.
      decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

/// A scheme of letters, digits, "+", "-" and ".", beginning with a letter, then "://" and a host.
bool IsAbsoluteUrl(std::string_view url) {
  const size_t colon = url.find("://");
  // The first two tests also guard url[0]: an empty text has no "://" and returns before the
  // character is read.
  if (colon == 0 || colon == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (const char c : url.substr(0, colon)) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  }
  const std::string_view rest = url.substr(colon + 3);
  return !rest.empty() && rest.front() != '/' && rest.front() != '?';
}

}  // namespace

void GRolePrivateViewContoller::OnStart() {
  if (m_inputField) {
    m_inputField->onValueChanged.Add(this, [this](const std::string& text) {
      if (m_placeholderIcon) m_placeholderIcon->SetActive(text.empty());
    });
    m_inputField->onSelect.Add(this, [this](const std::string&) {
      if (m_panel) m_panel->SetSizeDelta({0, m_editingHeight});
    });
    m_inputField->onEndEdit.Add(this, [this](const std::string&) { InputEnd(); });
    m_inputField->onSubmit.Add(this, [this](const std::string& text) { MethodSubmit(text); });
    // The listener above hears only changes, so the icon's first state is set by hand.
    if (m_placeholderIcon) m_placeholderIcon->SetActive(m_inputField->Text().empty());
  }
  if (m_scanButton) m_scanButton->onClick.Add(this, [this] { ScanButtonClick(); });
}

void GRolePrivateViewContoller::InputEnd() {
  if (m_panel) m_panel->SetSizeDelta({0, m_restingHeight});
}

void GRolePrivateViewContoller::MethodSubmit(const std::string& text) {
  // The code is copied before the field is cleared, so that the lookup keeps it even if the text
  // passed in belongs to the field.
  const std::string code = std::string(Trim(text));
  if (code.empty()) return;
  if (m_inputField) m_inputField->SetText("");
  LookUp(code);
}

void GRolePrivateViewContoller::ScanButtonClick() {
  Log::d(TAG, "ScanButtonClick");
  QRCode::Scan(QRCode::BizType::OOTD, Guarded(this, [this](const std::string& text) { OnScanned(text); }));
}

void GRolePrivateViewContoller::OnScanned(const std::string& answer) {
  const std::string text = std::string(Trim(answer));
  if (text.empty()) return;
  const auto params = GetUrlParams(text);
  // The name must match "ootdId" exactly, case included. A bare code in the QR picture is no URL,
  // so it ends in the toast although the same code could be typed.
  const std::string ootdId = params && params->contains("ootdId") ? std::string(Trim(params->at("ootdId"))) : "";
  if (ootdId.empty()) {
    Log::w(TAG, "the scanned text \"{0}\" names no outfit", text);
    return NativeUI::ShowToast(NOT_FOUND);
  }
  LookUp(ootdId);
}

std::optional<std::map<std::string, std::string>> GRolePrivateViewContoller::GetUrlParams(const std::string& url) {
  if (!IsAbsoluteUrl(url)) return std::nullopt;
  std::map<std::string, std::string> params;
  const size_t question = url.find('?');
  if (question == std::string::npos) return params;
  std::string_view query = std::string_view(url).substr(question + 1);
  // The fragment is cut off; without a "#" find gives npos, and substr then keeps the whole query.
  query = query.substr(0, query.find('#'));
  while (!query.empty()) {
    const size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    // After the last pair the query becomes empty, which ends the loop.
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (pair.empty()) continue;
    // Only the first "=" divides, so "a=b=c" gives "a" the value "b=c", and "a" alone gets an
    // empty value. Decoding comes after the split, so an encoded "%26" in a value does not cut it
    // in two.
    const size_t equals = pair.find('=');
    const std::string name = Decoded(pair.substr(0, equals));
    // The first of a repeated name counts.
    params.try_emplace(name, equals == std::string_view::npos ? "" : Decoded(pair.substr(equals + 1)));
  }
  return params;
}

void GRolePrivateViewContoller::LookUp(const std::string& ootdId) {
  // Only this first answer depends on the tab being alive. The later callbacks hold just the code,
  // so the host's page can still open once the tab is gone.
  RoleNetwork::QueryOOTD(ootdId, Guarded(this, [ootdId](bool found, const auto& /*reply*/) {
                           if (!found) return NativeUI::ShowToast(NOT_FOUND);
                           RoleNetwork::GetOOTDPoster(ootdId, [ootdId](bool success, const std::string& posterUrl) {
                             Log::d(TAG, "ScanButtonClick. {0}:{1}:{2}", ootdId, success, posterUrl);
                             AvatarBridge::OpenScanResultPage(ootdId, posterUrl, [](bool answer) {
                               Log::d(TAG, "OpenScanResultPage success. {0}", answer);
                             });
                           });
                         }));
}

}  // namespace Kivo
