/*
 * Checks where the camera puts a character for a given page height, in viewport coordinates with y
 * pointing up. The tests show a character, send heights and zooms as the host does, and compare a
 * framed point and the field of view with formulas in REST, the resting height. Further tests
 * change the character or cover the page in between, as framing has to outlast both.
 */
#include "engine/core/device.h"
#include "tests/scenes/companion/profile/profile_test.h"

namespace Kivo {
namespace {

// A display in pixels, the user shown on it, and the expected results: the divisor enters the
// height of the framed point, the field of view is that at rest.
struct Display {
  int width;
  int height;
  int user;
  float divisor;
  float fieldOfView;
};

class ProfileFraming : public ProfileTest {
protected:
  /// The point that is framed: the container is lower by the height of the shoes.
  static Vec3 Anchor() {
    return Camera::Main()->WorldToViewportPoint(Container()->Position() + AXIS_Y * Avatar()->GetShoeOffset());
  }
};

class ProfileDisplays : public ProfileFraming, public testing::WithParamInterface<Display> {};

TEST_P(ProfileDisplays, PlaceTheAvatarAtRestAndZoomedIn) {
  const Display display = GetParam();
  options.width = display.width;
  options.height = display.height;
  Show(display.user);
  // For a divisor of -10.7 this is -0.5 - 0.0935 = -0.5935, which puts the point at 1 - REST -
  // 0.297 at rest and at 1 - REST - 0.448 when zoomed in.
  const float handHeight = -0.5f + 1 / display.divisor;

  const float restX = Anchor().x;
  EXPECT_GT(restX, 0.52f);
  EXPECT_NEAR(Anchor().y, 1 - REST + handHeight / 2, 1e-3);
  EXPECT_NEAR(Camera::Main()->fieldOfView, display.fieldOfView, 1e-3);

  Tell("SetUIHeight", {REST + 0.1f});
  EXPECT_NEAR(Anchor().y, 1 - REST + handHeight / 2, 1e-3) << "it stays within the pull band";
  // Beyond the band of 0.1 the camera starts to close in: 0.2 above rest it has done half of the
  // full 1.4 degrees.
  Tell("SetUIHeight", {REST + 0.2f});
  EXPECT_NEAR(Camera::Main()->fieldOfView, display.fieldOfView - 0.7f, 1e-3);

  Tell("SetUIHeight", {1.0f});
  EXPECT_NEAR(Anchor().x, 0.5f, 1e-4);
  EXPECT_NEAR(Anchor().y, 1 - REST - 0.25f + handHeight / 3, 1e-3);
  EXPECT_NEAR(Camera::Main()->fieldOfView, display.fieldOfView - 1.4f, 1e-3);

  // Going back must undo the sideways shift completely, or it would grow with each pull.
  Tell("SetUIHeight", {REST});
  EXPECT_NEAR(Anchor().x, restX, 1e-4);
}

// The 9:16 displays and the landscape one share a field of view of 17.7 degrees; the narrower 1080
// by 2400 gets a wider one.
INSTANTIATE_TEST_SUITE_P(, ProfileDisplays,
                         testing::Values(Display{720, 1280, 10003, -10.7f, 17.7f},
                                         Display{1080, 1920, 20002, -17.8f, 17.7f},
                                         Display{1080, 2400, 10003, -17.7f, 18.1725f},
                                         Display{2532, 1170, 20002, -30.8f, 17.7f}));

TEST_F(ProfileFraming, PlacesTheOtherCharactersByRulesOfTheirOwn) {
  Show(AI, IdentityType::ExternalNpc);
  EXPECT_NEAR(FeetInViewport().y, 1 - REST - 0.35f, 1e-4);
  Tell("SetUIHeight", {1.0f});
  EXPECT_NEAR(FeetInViewport().y, 1 - REST - 0.5f, 1e-4);

  // The mascot is asked for while the page is still zoomed in, and then has to find its own
  // resting place.
  ASSERT_EQ(Outcome(Request(SELF, IdentityType::NPC)), YES);
  Tell("SetUIHeight", {REST});
  EXPECT_NEAR(FeetInViewport().y, 1 - REST - 0.25f - 0.5f / 25.8f, 1e-3);
}

TEST_F(ProfileFraming, KeepsAZoomedPageZoomedForTheNextCharacter) {
  Show(HER);
  // This starts a transition of hers that the height does not cut short, so the request for him
  // arrives in the middle of it.
  Tell("ZoomAvatar", {true});
  Tell("SetUIHeight", {1.0f});
  const int request = Request(HIM);
  EXPECT_FALSE(IsParked());
  EXPECT_EQ(Outcome(request), YES);
  EXPECT_NEAR(Anchor().x, 0.5f, 1e-4);
  EXPECT_EQ(Avatar()->animator->CurrentAnimationId(), 100178) << "her unfinished zoom does not hold him up";
}

// The page's heights and zoom that the host sends while another scene covers the page: the newest is where the page
// stands once it is back, as if it had come then.
TEST_F(ProfileFraming, TheHeightsAndZoomSentBehindACoverAreThoseOfThePageOnceItIsBack) {
  Show(HER);
  Tell("ZoomAvatar", {true});
  Tell("SetUIHeight", {1.0f});
  const Vec3 zoomed = Anchor();
  Tell("ZoomAvatar", {false});
  Tell("SetUIHeight", {REST});
  const Vec3 rest = Anchor();
  // If both places were the same, the checks at the end would pass without anything having been
  // applied.
  ASSERT_GT(glm::distance(zoomed, rest), 0.01f);

  Cover();
  // The page was left at rest, so only what is sent from here on can bring it to the zoomed place.
  // The first height is superseded by the second.
  Tell("SetAvatarHeight", {0.5f});
  Tell("SetAvatarHeight", {REST});
  Tell("ZoomAvatar", {true});
  Tell("SetUIHeight", {1.0f});
  Wait(1);
  CloseScene("Cover");
  Wait(1);
  EXPECT_NEAR(Anchor().x, zoomed.x, 1e-4);
  EXPECT_NEAR(Anchor().y, zoomed.y, 1e-3);
}

TEST_F(ProfileFraming, SetsItsShadowsWheneverItComesToTheFront) {
  Open();
  Cover();
  // Wiped behind the cover, so that the values below cannot be left over from the opening.
  Quality::Current().Settings() = {};
  CloseScene("Cover");
  EXPECT_EQ(Quality::Current().Settings().shadowDistance, 11.5f);
  EXPECT_EQ(Quality::Current().Settings().shadowResolution, 4096);
}

}  // namespace
}  // namespace Kivo
