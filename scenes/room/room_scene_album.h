// One of the room's picture frames. Given an album entry, it downloads the photo (a 200 x 200 centre crop from the
// image service, or a file on the device), cuts it to its centred square and shows it on the frame's own material
// as "_BaseMap". A tap tells the host which entry the frame shows.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/input/pointer.h"
#include "engine/render/texture.h"
#include "scenes/room/room_records.h"

namespace Kivo {

class RoomSceneAlbum : public Component, public ClickHandler {
public:
  static constexpr char m_logTag[] = "RoomSceneAlbum";
  static constexpr char CROP[] = "pictmorph2/crop/200x200/gravity/center/";

  const std::optional<RoomSceneAlbumData>& AlbumData() const { return m_albumData; }
  void SetAlbumData(std::optional<RoomSceneAlbumData> data);

  /// What is requested for an entry's address: web addresses with the crop command, paths as file URLs.
  static std::string DownloadUrl(const std::string& imageUrl);
  /// The centred square of a picture.
  static Image CenterSquare(const Image& image);

  /// The square on show; null before the first.
  const std::shared_ptr<Texture>& Shown() const { return m_shown; }

  void OnClick(const PointerEvent& event) override;

private:
  /// A download that ended unfinished, as when the frame was switched off, starts again.
  void OnEnable() override { Refresh(); }
  void Refresh();
  Routine DownloadImage(std::string url);
  void UpdateAlbumByTexture(const Image& image);

  std::optional<RoomSceneAlbumData> m_albumData;
  std::string m_currentImageUrl;
  std::string m_targetDownloadImageUrl;
  /// The entry's address whose photo is on show.
  std::string m_shownImageUrl;
  RoutineHandle m_download;
  bool m_hasBeenUpdate = false;
  std::shared_ptr<Texture> m_shown;
};

}  // namespace Kivo
