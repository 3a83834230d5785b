/*
 * Turns the entry given to a picture frame into a texture on that frame. SetAlbumData and OnEnable
 * both lead to Refresh, which decides whether a download is needed. DownloadImage fetches the
 * picture and hands it to UpdateAlbumByTexture, which crops it and records its address as shown.
 * Three addresses keep this in step: the one on show, the one being worked on, and the request
 * address that a finished download must still match.
 */
#include "scenes/room/room_scene_album.h"

#include "engine/io/web_request.h"
#include "engine/render/renderer.h"
#include "runtime/log/log.h"
#include "scenes/room/room_scene_bridge.h"

namespace Kivo {
namespace {

void Note(std::string_view format, const auto&... args) { Log::d(RoomSceneAlbum::m_logTag, format, args...); }
void Fault(std::string_view format, const auto&... args) { Log::e(RoomSceneAlbum::m_logTag, format, args...); }

}  // namespace

std::string RoomSceneAlbum::DownloadUrl(const std::string& imageUrl) {
  if (!imageUrl.starts_with("http")) return FileUrl(imageUrl);
  // The crop command goes straight after the first '?', ahead of whatever query was there; an
  // address without a query gets the '?' as well.
  const size_t query = imageUrl.find('?');
  if (query == std::string::npos) return imageUrl + "?" + CROP;
  return imageUrl.substr(0, query + 1) + CROP + imageUrl.substr(query + 1);
}

// Pixels are four bytes each, stored row by row. A 300 x 200 picture gives side 200, left 50 and
// top 0, so each row copies 800 bytes starting 50 pixels in. An odd remainder is rounded down,
// which puts the extra pixel on the right or at the bottom.
Image RoomSceneAlbum::CenterSquare(const Image& image) {
  const int side = std::min(image.width, image.height);
  const int left = (image.width - side) / 2;
  const int top = (image.height - side) / 2;
  Image square{side, side, std::vector<uint8_t>(size_t{4} * side * side)};
  for (int row = 0; row < side; ++row) {
    const auto from = image.pixels.begin() + static_cast<ptrdiff_t>(4 * ((size_t(top + row) * image.width) + left));
    std::copy(from, from + 4 * side, square.pixels.begin() + static_cast<ptrdiff_t>(size_t{4} * row * side));
  }
  return square;
}

void RoomSceneAlbum::SetAlbumData(std::optional<RoomSceneAlbumData> data) {
  const RoomSceneAlbumData shown = data.value_or(RoomSceneAlbumData{});
  Note("SetAlbumData ID:{0} title:{1} Url:{2}", data ? std::to_string(shown.imageID) : "", shown.imageTitle,
       shown.imageUrl);
  m_albumData = std::move(data);
  Refresh();
}

void RoomSceneAlbum::Refresh() {
  const RoomSceneAlbumData entry = m_albumData.value_or(RoomSceneAlbumData{});
  Note("UpdateAlbum, {0}, {1}, {2}, {3}, {4}", m_currentImageUrl, m_targetDownloadImageUrl, entry.imageUrl,
       entry.imageID, entry.imageTitle);
  // Without an entry or an address nothing is touched: the photo already on the frame stays.
  if (!m_albumData || entry.imageUrl.empty()) return;
  if (entry.imageUrl == m_shownImageUrl) {
    // Back to the photo on show: whatever is on its way for another entry is dropped when it comes.
    m_currentImageUrl = m_shownImageUrl;
    m_targetDownloadImageUrl = DownloadUrl(m_shownImageUrl);
    return;
  }
  if (!GetNode().IsActive() && !GetNode().IsCovered()) return;  // Its OnEnable will see to it.
  // The same entry sent again while its download runs does not start a second one.
  if (entry.imageUrl == m_currentImageUrl && m_download.IsRunning()) return;
  m_currentImageUrl = entry.imageUrl;
  // The target is set before the routine starts, because DownloadImage compares its own address
  // with it once the request is done.
  m_targetDownloadImageUrl = DownloadUrl(entry.imageUrl);
  m_download = StartRoutine(DownloadImage(m_targetDownloadImageUrl));
}

Routine RoomSceneAlbum::DownloadImage(std::string url) {
  // Decodes JPEG, PNG and WebP alike, off the main thread.
  const std::shared_ptr<WebRequest> request = WebRequest::GetImage(url);
  co_await request;
  if (url != m_targetDownloadImageUrl) co_return;  // A newer download has started.
  if (!request->Succeeded()) {
    Note("DownloadImage error:{0} reqUrl:{1} curUrl:{2}", request->Error(), url, m_targetDownloadImageUrl);
    // So that the host sending the same entry again tries again.
    m_currentImageUrl.clear();
    co_return;
  }
  UpdateAlbumByTexture(request->GetImage());
}

void RoomSceneAlbum::UpdateAlbumByTexture(const Image& image) {
  if (image.width == 0 || image.height == 0) {
    return Fault("UpdateAlbumByTexture fail texture width:{0} height:{1} curUrl:{2}", image.width, image.height,
                 m_currentImageUrl);
  }
  Fault("UpdateAlbumByTexture texture width:{0} height:{1} curUrl:{2}", image.width, image.height, m_currentImageUrl);
  const Ref<Renderer> renderer = GetNode().GetComponent<Renderer>();
  // Leaving here keeps m_shownImageUrl as it was, so Refresh does not take this photo for one on
  // show.
  if (!renderer || !renderer->SharedMaterial()) return;
  m_shown = std::make_shared<Texture>(CenterSquare(image));
  m_shown->name = "album_resize";
  // The first photo gives the frame a material of its own.
  renderer->OwnMaterial()->SetTexture("_BaseMap", m_shown);
  // Set only once the texture is on the material; Refresh relies on it to skip a download.
  m_shownImageUrl = m_currentImageUrl;
  m_hasBeenUpdate = true;
}

void RoomSceneAlbum::OnClick(const PointerEvent&) {
  const RoomSceneAlbumData entry = m_albumData.value_or(RoomSceneAlbumData{});
  Note("OnclickAlbum ID:{0} title:{1} Url:{2}", entry.imageID, entry.imageTitle, entry.imageUrl);
  const Ref<RoomSceneBridge> bridge = RoomSceneBridge::Existing();
  // Without a bridge the tap is logged and dropped.
  if (!bridge) return Fault("OnclickAlbum but RoomSceneBridge.Instance is null");
  bridge->ClickAlbum(m_albumData);
}

}  // namespace Kivo
