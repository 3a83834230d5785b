// The pictures of a state: a set that is replaced before its picture comes shows none of it and gives it back, a path
// named twice is held once, and several pictures slide by in turn.
#include "scenes/plaza/look/image_carousel.h"

#include "engine/io/image.h"
#include "engine/ui/build.h"
#include "kit/textures/texture_loader.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using namespace Ui;

/// Pictures are told apart by their width.
std::string Png(int width) { return EncodePng({width, 2, std::vector<uint8_t>(size_t{8} * width, 255)}); }

class Carousel : public Standin::HostTest {
protected:
  void SetUp() override {
    Start();
    const auto canvas = AddCanvas(nullptr, "Canvas");
    carousel = Add<ImageCarousel>(canvas, "Pictures", Sized(100, 100));
    carousel->mask = Attach<Clip>(carousel);
    for (int i = 0; i < 2; ++i)
      carousel->listImageView.push_back(Add<Pellix::UI::ImageView>(carousel, "View", Sized(100, 100)));
    for (int width = 1; width <= 4; ++width) {
      urls.push_back(servers.cdn.Publish("/" + std::to_string(width) + ".png", Png(width)));
    }
  }

  /// A reference of the test's own to the picture at `url`, asked for while its download is held, so that it is the
  /// carousel's texture too. Once the test gives it back, the picture stays loaded only if the carousel holds it.
  std::shared_ptr<Texture> ShareOf(const std::string& url) {
    auto texture = std::make_shared<std::shared_ptr<Texture>>();
    TextureLoader::LoadTexture(carousel, url, [texture](std::shared_ptr<Texture> loaded) { *texture = loaded; });
    Wait(0.5f);
    return *texture;
  }

  int WidthShown(int view) const {
    const auto texture = carousel->listImageView[view]->GetTexture();
    return texture && texture->IsLoaded() ? texture->Width() : 0;
  }
  float XOf(int view) const { return carousel->listImageView[view]->GetNode().LocalPosition().x; }

  Ref<ImageCarousel> carousel;
  std::vector<std::string> urls;
};

TEST_F(Carousel, APictureForASetThatHasGoneIsNotShown) {
  faults.Hold("/1.png");
  carousel->Init({urls[0]});
  Step(2);
  carousel->Init({urls[1]});
  Wait(0.5f);
  EXPECT_EQ(WidthShown(0), 2);
  faults.Restore("/1.png");
  Wait(0.5f);
  EXPECT_EQ(WidthShown(0), 2);

  // Released, it shows nothing, and a picture that comes late stays away.
  faults.Hold("/3.png");
  carousel->Init({urls[2]});
  carousel->ReleaseTexture();
  faults.Restore("/3.png");
  Wait(0.5f);
  EXPECT_EQ(WidthShown(0), 0);
  EXPECT_TRUE(carousel->GetImagePath().empty());
}

TEST_F(Carousel, APictureThatComesLateIsGivenBackAtOnce) {
  faults.Hold("/3.png");
  carousel->Init({urls[2]});
  Step(2);
  carousel->ReleaseTexture();
  faults.Restore("/3.png");
  const std::shared_ptr<Texture> picture = ShareOf(urls[2]);
  ASSERT_TRUE(picture);
  TextureLoader::Release(picture);
  EXPECT_FALSE(picture->IsLoaded());
}

TEST_F(Carousel, APathNamedTwiceIsHeldOnceAndGivenBackWhole) {
  faults.Hold("/1.png");
  carousel->Init({urls[0], urls[0]});
  Step(2);
  faults.Restore("/1.png");
  const std::shared_ptr<Texture> picture = ShareOf(urls[0]);
  ASSERT_TRUE(picture);
  EXPECT_EQ(WidthShown(0), 1);
  carousel->ReleaseTexture();
  TextureLoader::Release(picture);
  EXPECT_FALSE(picture->IsLoaded());
}

TEST_F(Carousel, ItsPicturesAreGivenBackWhenItIsDestroyed) {
  carousel->Init({urls[0], urls[1]});
  Wait(0.5f);
  ASSERT_EQ(WidthShown(1), 2);
  std::vector<std::shared_ptr<Texture>> pictures = {ShareOf(urls[0]), ShareOf(urls[1])};
  carousel->GetNode().Destroy();
  Step();
  for (const std::shared_ptr<Texture>& picture : pictures) {
    ASSERT_TRUE(picture);
    TextureLoader::Release(picture);
    EXPECT_FALSE(picture->IsLoaded()) << "held by nobody";
  }
}

TEST_F(Carousel, SeveralPicturesSlideByOneEveryThreeAndAHalfSeconds) {
  carousel->Init({urls[0], urls[1], urls[2]});
  Wait(0.5f);
  EXPECT_EQ(WidthShown(0), 1);
  EXPECT_EQ(WidthShown(1), 2);
  EXPECT_EQ(XOf(1), 100);
  Wait(3.2f);
  // The first has slid out and waits on the right with the third.
  EXPECT_EQ(XOf(1), 0);
  EXPECT_EQ(XOf(0), 100);
  EXPECT_EQ(WidthShown(0), 3);
  Wait(3.5f);
  EXPECT_EQ(XOf(0), 0);
  EXPECT_EQ(WidthShown(1), 1);
}

TEST_F(Carousel, OnlyAChangeOfSizeRestartsTheSlidesAndThePictureShownStays) {
  carousel->Init({urls[0], urls[1], urls[2]});
  // The plaza asks for the size at every stop of its camera, and a finger that rests makes one a frame.
  for (int frame = 0; frame < 130; ++frame) {
    carousel->ChangeSize(100);
    Step();
  }
  EXPECT_EQ(WidthShown(1), 2) << "the second slid in";
  EXPECT_EQ(XOf(1), 0);

  Wait(1);
  carousel->ChangeSize(120);
  EXPECT_EQ(XOf(1), 0) << "the second is still shown";
  EXPECT_EQ(XOf(0), 120);
  Wait(2.9f);
  EXPECT_EQ(XOf(1), 0) << "after a full wait of its own";
  Wait(0.7f);
  EXPECT_EQ(XOf(0), 0);
  EXPECT_EQ(WidthShown(0), 3) << "then the third";
}

}  // namespace
}  // namespace Kivo
