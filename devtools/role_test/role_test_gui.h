// A panel over the lower part of the screen that sends the avatar, resource, goods and outfit requests one by one
// and shows their replies, as hexadecimal or base64 text, newest first; it also switches the resolution and what is
// drawn. The resource reply is kept in "GetResource.txt" under the data path, and it and the bag go to the test
// server. It comes with the debug option that asks for it and stays for the rest of the process. Laid out for
// 750 x 1334 and scaled onto the screen. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/web_request.h"
#include "engine/ui/immediate.h"
#include "runtime/namespaces.h"

namespace Kivo {

class RoleTestGUI : public ImmediatePanel {
public:
  static constexpr char TAG[] = "RoleTestGUI";

  /// Where uploads go, as "http://host:port"; none uploads nothing. The user whom "getOther" asks for; none sends
  /// nothing. Both are the host's start settings of a debug build.
  static inline std::string testServerUrl;
  static inline std::optional<uint64_t> testUin;

  /// Puts the file to the test server's "/upload/" folder, and lets it go: nobody learns how that went.
  static std::shared_ptr<WebRequest> UploadFile(const std::string& fileName, std::string fileBytes);

  const std::string& LogText() const { return m_logText; }
  /// Adds an entry above the others, and writes it to the engine's log.
  void testLog(const std::string& str);

  Vec2 NativeResolution{750, 1334};

protected:
  void OnImmediate(ImmediateUi& ui) override;

private:
  void BeginUIResizing(ImmediateUi& ui);
  void EndUIResizing(ImmediateUi& ui);

  void RequestButtons(ImmediateUi& ui);
  void SwitchButtons(ImmediateUi& ui);
  /// After a resource reply: its sequence, then the upload and the file.
  void ResourceChain(const std::string& platform, std::string reply, std::string configUrl);

  bool m_isOpen = false;
  std::string m_logText;
  Vec2 m_scrollPos{0};
  bool m_postProcess = true;
  bool m_resolustion = true;
  bool m_avatarEnable = true;
  bool m_shadowEnable = true;

  static inline float _guiScaleFactor = -1;
  static inline std::vector<Mat4> stack;
};

}  // namespace Kivo
