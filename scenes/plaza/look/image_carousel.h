// The pictures of a state in its bubble: one is shown still; several slide from right to left, one every 3.5 s,
// once all have loaded. Two image views take turns inside a clipping mask. Each loaded picture holds one reference
// of the texture loader until the pictures are released, replaced, or the carousel is destroyed.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/ui/canvas.h"
#include "kit/images/image_view.h"

namespace Kivo {

class ImageCarousel : public Component {
public:
  static constexpr float SLIDE_DELAY = 3;
  static constexpr float SLIDE_SECONDS = 0.5f;

  Ref<Clip> mask;
  /// Exactly two, of one width.
  std::vector<Ref<Pellix::UI::ImageView>> listImageView;

  /// Shows these pictures, by URL or path. Nothing for none.
  void Init(const std::vector<std::string>& imagePath);
  void ReleaseTexture();
  /// Makes the carousel and its views size x size. A new size starts the slides anew from the picture shown; the size
  /// that they have already changes nothing.
  void ChangeSize(float size);
  /// Empty once released.
  const std::vector<std::string>& GetImagePath() const { return _imagePath; }

protected:
  void OnDestroy() override { ReleaseTexture(); }

private:
  void Load(int index);
  void PlayCycle();
  /// The shown picture slides out to the left by this share of its width, and the next one in.
  void Slide(float t);
  void NextPicture();
  Pellix::UI::ImageView& View(int which) const { return *listImageView[which]; }

  std::vector<std::string> _imagePath;
  std::map<std::string, std::shared_ptr<Texture>> _dictTexture;
  int _currIndex = 0;
  int _currImageView = 0;
  Tween _tween;
  /// Counts the sets, so that a picture that comes for an earlier one is let go.
  int m_generation = 0;
};

}  // namespace Kivo
