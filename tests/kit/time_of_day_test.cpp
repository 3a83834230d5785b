/*
 * Checks what entries driven by a time of day write into a light, the ambient colour, the sky and
 * materials when SetMaterialProperty is called with a time between 0 and 1. The fixture gives its
 * TimeToRenderingParams one sky entry and ties it to a driver component; its tests step the clock
 * in tenths of a second to see when the light of a changed sky follows. The material test needs
 * neither the studio nor the clock.
 */
#include "kit/time_of_day/material_params.h"
#include "kit/time_of_day/rendering_params.h"
#include "tests/engine/render/studio.h"

namespace Kivo {
namespace {

class Driver : public ParamsDiver {};

// The returned reference stays valid while the list grows, because the list holds shared pointers
// and moves only those.
template <class Entry, class Base>
Entry& AddEntry(ICompentList<Base>& asset) {
  const auto entry = std::make_shared<Entry>();
  asset.ParamsList().push_back(entry);
  return *entry;
}

template <class Property>
Property& AddProperty(TimeToValueParams& asset, const char* name) {
  Property& property = AddEntry<Property>(asset);
  property.propertyName = name;
  return property;
}

class TimeOfDay : public Studio {
protected:
  TimeOfDay() {
    lighting.sky = std::make_shared<Material>(SKY_SHADER);
    lighting.ambientFromSky = true;
    SkyboxParams& sky = AddEntry<SkyboxParams>(day);
    sky.skybox = lighting.sky;
    sky.color = Gradient::Between(BLUE, RED);
    day.Init(driver);
  }

  void Wait(int tenths) {
    for (int i = 0; i < tenths; ++i) Step(0.1f);
  }

  Lighting& lighting = Lighting::Active();
  Ref<Driver> driver = Node::Create("Driver")->AddComponent<Driver>();
  TimeToRenderingParams day;
};

TEST_F(TimeOfDay, ActiveEntriesSetTheLightAndTheAmbientColour) {
  AddEntry<DirectionalLightParams>(day).directionalLightIntensity = Curve::Linear(0, 0, 1, 2);
  AddEntry<EnvironmentColorParams>(day).environmentColor = Gradient::Between(Color::Black(), GREEN);
  AddEntry<ShadowStrengthParams>(day).shadowStrength = Curve::Linear(0, 1, 1, 0);
  // It comes after the active entry of the same type, so the 0.75 below also shows that an
  // inactive entry leaves the earlier result alone.
  AddEntry<ShadowStrengthParams>(day).isActive = false;
  AddEntry<SkyboxParams>(day);
  // Without a light its entries must be passed over, while the ambient colour is still set:
  // halfway from black to green is 0.5.
  day.SetMaterialProperty(0.5f, nullptr);
  EXPECT_THAT(lighting.ambientColor, Shows(Color{0, 0.5f, 0, 1}));

  const Ref<Light> sun = AddLight({});
  day.SetMaterialProperty(0.25f, sun);
  EXPECT_THAT(sun->color, Shows(Color{1, 0.957f, 0.839f, 1}));
  // A quarter of the way from 0 to 2 gives 0.5, and from 1 down to 0 gives 0.75.
  EXPECT_FLOAT_EQ(sun->intensity, 0.5f);
  EXPECT_FLOAT_EQ(sun->shadowStrength, 0.75f);
}

TEST_F(TimeOfDay, TheSkyChangesAtOnceAndItsLightASecondLater) {
  Add(Mesh::Quad(), {Paint(WHITE, LIT_SHADER)});
  const Color before = Shoot().At(0, 0);
  day.SetMaterialProperty(1, nullptr);
  // At 0.9 s the sky pixel is already red, but the quad must still be lit as before; the two
  // further tenths pass the full second.
  Wait(9);
  const Picture picture = Shoot();
  EXPECT_GT(picture.At(0, 4).r, 0.3f);
  EXPECT_EQ(picture.At(0, 4).b, 0);
  EXPECT_THAT(picture.At(0, 0), Shows(before));

  Wait(2);
  const Color after = Shoot().At(0, 0);
  EXPECT_GT(after.r, after.b + 0.1f);
}

TEST_F(TimeOfDay, EachChangeSchedulesAnUpdateAndAllCanBeCancelled) {
  const auto updatesWithin = [&](int tenths) {
    int updates = 0;
    for (int i = 0; i < tenths; ++i) {
      // Green is a marker that no blend of the blue and red sky can produce, so a tenth that ends
      // without it had an update.
      lighting.skyLight = GREEN;
      Wait(1);
      updates += lighting.skyLight != GREEN;
    }
    return updates;
  };
  const auto changeThreeTimes = [&] {
    for (const float time : {0.f, 0.5f, 1.f}) {
      day.SetMaterialProperty(time, nullptr);
      Wait(2);
    }
  };
  changeThreeTimes();
  // The changes lie 0.2 s apart and take 0.6 s in all, so their updates, due after about 1.0, 1.2
  // and 1.4 s, fall inside the counted window and in separate tenths.
  EXPECT_EQ(updatesWithin(20), 3);
  changeThreeTimes();
  driver->ClearUpdateEnvironment();
  EXPECT_EQ(updatesWithin(20), 0);
}

TEST(TimeToMaterials, WritesEveryActivePropertyOfEveryMaterialThereIs) {
  const auto material = std::make_shared<Material>(LIT_SHADER);
  const Gradient fading = Gradient::Between(RED, BLUE.WithAlpha(0));
  TimeToColorParams colors;
  // The null comes first, so a loop that stopped at it would leave the real material unwritten.
  colors.materials = {nullptr, material};
  colors.gradientColors = {{"_Listed", fading}};
  TimeToValueParams values;
  values.materials = colors.materials;
  AddProperty<ColorMaterialProperty>(values, "_Color").color = fading;
  AddProperty<HdrColorMaterialProperty>(values, "_Hdr").hdrColor = Gradient::Between(WHITE, {7, 1, 1, 1});
  AddProperty<FloatMaterialProperty>(values, "_Float");
  AddProperty<FloatMaterialProperty>(values, "_Skipped").isActive = false;
  AddProperty<VectorMaterialProperty>(values, "_Vector").vectorZ = Curve::Linear(0, 0, 1, 8);
  auto& glow = AddProperty<ColorWithIntensityMaterialProperty>(values, "_Glow");
  glow.color = fading;
  glow.intensity = Curve::Linear(0, 0, 1, 8);

  colors.SetMaterialProperty(0.5f, nullptr);
  values.SetMaterialProperty(0.5f, nullptr);
  EXPECT_EQ(material->GetColor("_Listed"), (Color{0.5f, 0, 0.5f, 0.5f}));
  EXPECT_EQ(material->GetColor("_Color"), (Color{0.5f, 0, 0.5f, 0.5f}));
  EXPECT_EQ(material->GetColor("_Hdr"), (Color{4, 1, 1, 1}));
  // The halfway colour 0.5 times the halfway intensity 4 gives 2, while alpha comes out as 1 and
  // follows neither the fade nor the intensity.
  EXPECT_EQ(material->GetColor("_Glow"), (Color{2, 0, 2, 1}));
  EXPECT_EQ(material->GetFloat("_Float"), 1);
  EXPECT_EQ(material->GetVector("_Vector"), Vec4(0, 0, 4, 0));
  EXPECT_FALSE(material->Has("_Skipped"));
}

}  // namespace
}  // namespace Kivo
