// The previews of outfits that the servers have no picture of yet. A preview is rendered on an avatar of its own, far
// from the mall's stage, handed to whoever asked, and kept for as long as the mall is open; then it is written to the
// data folder, uploaded through the host, and its URL stored with the outfit, so that later lists bring the picture.
//
// Renders run one at a time, in the order asked for, on the mall's runner object. The avatar of the last render stays
// until the next one starts. A render whose avatar cannot be dressed, or that gives no picture, ends without an
// answer, and the next one starts. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "avatar/model/grole.h"
#include "avatar/records/avatar_model.h"
#include "engine/render/texture.h"
#include "scenes/mall/widgets/coroutine_queue.h"

namespace Kivo {

class GRoleMallAvatarShotUtil : public Component {
public:
  static constexpr char TAG[] = "GRoleMallAvatarShotUtil";
  /// Where the preview's avatar stands: out of sight of the mall's camera.
  static constexpr Vec3 SHOT_POSITION{2000, 2000.1f, 2000};
  static constexpr int PREVIEW_WIDTH = 364;
  static constexpr int PREVIEW_HEIGHT = 640;

  using PreviewCallback = std::function<void(const std::shared_ptr<Texture>& preview)>;

  /// Answers at once from the cache, within the call; otherwise once its render is done. An outfit without an id, or a
  /// request without a callback, is ignored. A request cannot be taken back: the caller checks what it shows then.
  void FetchOOTDPreview(const GRoleOOTDModel& model, PreviewCallback callback);

  /// Where the preview of that outfit is written.
  static std::string PreviewPath(const std::string& ootdId);
  /// The picture of a dressed avatar, as a preview shows it; null when the shot fails.
  static std::shared_ptr<Texture> RenderPreview(const GRole& role);
  /// Writes the preview to its path. False, with a log line, when it cannot.
  static bool WritePreview(const Texture& preview, const std::string& ootdId);

  /// The rendered preview of that outfit, or null.
  std::shared_ptr<Texture> Cached(const std::string& ootdId) const {
    const auto preview = m_ootdShotDic.find(ootdId);
    return preview == m_ootdShotDic.end() ? nullptr : preview->second;
  }

protected:
  void OnCreate() override;
  void OnDestroy() override;

private:
  Routine ShotAvatar(GRoleOOTDModel model, PreviewCallback callback);
  /// Starts the upload of the written preview, and stores its URL with the outfit.
  static void Upload(const std::string& ootdId);

  NotCopied<std::optional<CoroutineQueue>> m_coroutineQueue;
  Ref<GRole> m_shotRole;
  NotCopied<std::unordered_map<std::string, std::shared_ptr<Texture>>> m_ootdShotDic;
};

}  // namespace Kivo
