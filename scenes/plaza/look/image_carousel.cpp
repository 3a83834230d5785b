/*
 * Loads a set of pictures and, once the map of textures holds as many entries as the list has
 * paths, runs an endless sequence of wait, slide and swap over two image views. Init starts a set,
 * the load callbacks fill the map, and the callback that completes it starts the cycle. From then
 * on Slide moves both views, and NextPicture swaps their roles and refills the one that has left.
 * A generation number ties each callback to the set that asked for it, so Init and ReleaseTexture
 * both raise it.
 */
#include "scenes/plaza/look/image_carousel.h"

#include "engine/core/format.h"
#include "engine/io/json.h"
#include "kit/textures/texture_loader.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

constexpr char TAG[] = "ImageCarousel";

}  // namespace

void ImageCarousel::Init(const std::vector<std::string>& imagePath) {
  if (imagePath.empty() || listImageView.size() < 2) return;
  Log::i(TAG, "^^^ ImageCarousel imagePath {0}", ToJson(imagePath));
  _imagePath = imagePath;
  // Raised before any Load, because each callback captures the number of its own set and compares
  // it on arrival.
  ++m_generation;
  _tween.Kill();
  if (imagePath.size() == 1) {
    mask->SetEnabled(false);
    View(0).GetNode().SetLocalPosition(Vec3(0));
    View(1).GetNode().SetActive(false);
    if (imagePath[0].empty()) {
      Log::e(TAG, "imagePath is empty");
      return;
    }
    Load(0);
    return;
  }
  _currIndex = 0;
  _currImageView = 0;
  mask->SetEnabled(true);
  View(1).GetNode().SetActive(true);
  const float width = View(0).GetElement().Width();
  // The first view fills the mask and the second waits one width to its right: at a width of 200
  // they stand at 0 and 200.
  for (int i = 0; i < 2; ++i) View(i).GetNode().SetLocalPosition({width * static_cast<float>(i), 0, 0});
  for (int i = 0; i < static_cast<int>(imagePath.size()); ++i) {
    if (imagePath[i].empty()) {
      Log::e(TAG, "imagePath is empty");
      continue;
    }
    Load(i);
  }
}

void ImageCarousel::Load(int index) {
  // A copy, since _imagePath may be replaced or cleared before the callback runs.
  const std::string path = _imagePath[index];
  TextureLoader::LoadTexture(this, path,
                             [this, index, path, generation = m_generation](std::shared_ptr<Texture> texture) {
                               Log::i(TAG, "load over {0}", path);
                               if (!texture) return;
                               // A picture for a set that has gone, or one that the set names twice, is given back at
                               // once.
                               if (generation != m_generation || _dictTexture.contains(path)) {
                                 TextureLoader::Release(texture);
                                 return;
                               }
                               _dictTexture.emplace(path, texture);
                               if (_imagePath.size() == 1) {
                                 View(0).SetTexture(texture);
                                 return;
                               }
                               // The first two pictures belong to the views that start with them.
                               // Later ones stay in the map until NextPicture fetches them.
                               if (index < 2) View(index).SetTexture(texture);
                               if (_dictTexture.size() == _imagePath.size()) PlayCycle();
                             });
}

void ImageCarousel::PlayCycle() {
  if (_imagePath.size() < 2 || _dictTexture.size() != _imagePath.size()) return;
  _tween.Kill();
  // One sequence loops for as long as the pictures stay, so that sliding allocates nothing.
  _tween = Tween::Sequence(this)
               .Wait(SLIDE_DELAY)
               .Then(Tween::Progress(this, SLIDE_SECONDS, [this](float t) { Slide(t); }).Eased(Ease::Linear))
               .Call([this] { NextPicture(); })
               .Looped(Tween::FOREVER);
}

void ImageCarousel::Slide(float t) {
  const float width = View(0).GetElement().Width();
  // Both views stay one width apart: with a width of 200 and t = 0.25, they stand at -50 and 150.
  View(_currImageView).GetNode().SetLocalPosition({-width * t, 0, 0});
  View(1 - _currImageView).GetNode().SetLocalPosition({width * (1 - t), 0, 0});
}

void ImageCarousel::NextPicture() {
  const int count = static_cast<int>(_imagePath.size());
  _currIndex = (_currIndex + 1) % count;
  _currImageView = 1 - _currImageView;
  Pellix::UI::ImageView& out = View(1 - _currImageView);
  out.GetNode().SetLocalPosition({View(0).GetElement().Width(), 0, 0});
  // The view now outside gets the picture after the one shown. With three pictures and _currIndex
  // 2, the index wraps to 0 and picture 1 is fetched.
  const auto next = _dictTexture.find(_imagePath[(_currIndex + 1) % count]);
  if (next != _dictTexture.end()) out.SetTexture(next->second);
}

void ImageCarousel::ReleaseTexture() {
  // An empty list means that nothing is held, so OnDestroy after an explicit release does nothing.
  if (_imagePath.empty()) return;
  for (const Ref<Pellix::UI::ImageView>& view : listImageView) {
    if (view) view->SetTexture(nullptr);
  }
  _tween.Kill();
  for (const auto& [path, texture] : _dictTexture) TextureLoader::Release(texture);
  _dictTexture.clear();
  _imagePath.clear();
  ++m_generation;
}

void ImageCarousel::ChangeSize(float size) {
  if (listImageView.size() < 2 || _imagePath.empty()) return;
  const Ref<Element> own = GetNode().GetComponent<Element>();
  // The plaza asks at every stop of its camera, and a finger at rest makes one a frame.
  if (own->Size() == Vec2(size) && View(0).GetElement().Size() == Vec2(size)) return;
  own->SetSize({size, size});
  if (_imagePath.size() == 1) {
    View(0).GetElement().SetSize({size, size});
    return;
  }
  // The picture shown stays, and the next waits beside it.
  for (int i = 0; i < 2; ++i) View(i).GetElement().SetSize({size, size});
  View(_currImageView).GetNode().SetLocalPosition(Vec3(0));
  View(1 - _currImageView).GetNode().SetLocalPosition({size, 0, 0});
  // Ends a slide in progress and begins again with the full wait. While pictures are still
  // loading, PlayCycle returns at its own check.
  PlayCycle();
}

}  // namespace Kivo
