/*
 * Builds bundles in memory from ArmBundle, changes single parts of the data, opens the written
 * bytes and checks what comes out. Open is where damage must show, as a BundleError that names the
 * place; instances made from the template are then checked for references, sound, animation and
 * the pictures they give. Several tests go on to Unload the bundle and look at what is left: its
 * own assets end, while those borrowed from a shared bundle stay loaded. Time passes only through
 * Step, so a test decides how far the clip has run.
 */
#include "engine/assets/bundle.h"

#include "engine/animation/animator.h"
#include "engine/assets/component_types.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/render/skinned_renderer.h"
#include "engine/render/sprite.h"
#include "standin/art/sound/ogg_vorbis.h"
#include "tests/engine/assets/arm_bundle.h"
#include "tests/engine/render/studio.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A component with a field of each kind that a bundle can fill: numbers, nodes, a component, an
// asset and a list of assets. Fields are matched by the names given to VELMOR_FIELDS;
// bonesAtCreation is not among them and records how many bones were there when OnCreate ran.
struct Part : Component {
  void OnCreate() override { bonesAtCreation = bones.size(); }

  int64_t time = 0;
  // Stays 7 where the bundle gives no lift.
  float lift = 7;
  std::vector<Ref<Node>> bones;
  Ref<Renderer> renderer;
  std::shared_ptr<TextAsset> preset;
  std::vector<std::shared_ptr<Asset>> extras;
  VELMOR_FIELDS(time, lift, bones, renderer, preset, extras)

  size_t bonesAtCreation = 0;
};

class OpenBundles : public Studio {
protected:
  // The type has to be known before a bundle is opened, as its fields are checked then.
  OpenBundles() { ComponentTypes::Register<Part>("Part"); }

  static std::shared_ptr<Bundle> Open(BundleData data) { return Bundle::Open(WriteBundle(std::move(data))); }
  static Ref<Node> Instantiate(const Bundle& bundle) { return bundle.Find<Template>("Arm")->Instantiate(); }

  // Adds the part to node 0, the root of the template, behind a component of an unregistered type,
  // which must not keep the bundle from opening.
  static BundleData WithPart(std::string fields) {
    BundleData data = ArmBundle();
    data.nodes[0].components.push_back({"FromTheFuture"});
    data.nodes[0].components.push_back({"Part", std::move(fields)});
    return data;
  }
};

TEST_F(OpenBundles, OffersItsAssetsInOrder) {
  const auto bundle = Open(ArmBundle());
  std::vector<std::string> names;
  for (const auto& asset : bundle->Assets()) names.push_back(asset->name);
  EXPECT_THAT(names, ElementsAre("Arm", "Preset", "bend", "Icons", "Glove", "Bands", "Tube", "Arm"));

  // Template and controller are both called "Arm", so the type asked for decides which is found.
  EXPECT_EQ(bundle->Find<AnimationController>("Arm"), bundle->Assets().back());
  EXPECT_EQ(bundle->Find<TextAsset>("Preset")->text, R"({"名字":1})");
  const auto sprite = bundle->Find<SpriteAtlas>("Icons")->GetSprite("top");
  EXPECT_EQ(sprite->texture->GetPixel(sprite->rect.x, sprite->rect.y).ToColor(), GREEN);
}

TEST_F(OpenBundles, EachInstancePointsIntoItselfBeforeItsHooksRun) {
  // Nodes may be given by path or name, by number or as null. Lamp exists but lies outside the
  // template, so it becomes null, as does the missing asset "Nowhere". The time is 2^53 + 1, which
  // a double cannot hold, so it must be read as an integer.
  const auto bundle = Open(WithPart(R"({"time":9007199254740993,"bones":["elbow",1,null,"Lamp"],"renderer":"Skin",
                                        "preset":"Preset","extras":["Sleeve","Nowhere"],"unknown":1})"));
  // Both instances exist before the first check, so a reference into the other one would be
  // noticed.
  for (const Ref<Node>& arm : {Instantiate(*bundle), Instantiate(*bundle)}) {
    const Ref<Part> part = arm->GetComponent<Part>();
    const Ref<SkinnedRenderer> skin = arm->FindComponent<SkinnedRenderer>();
    EXPECT_EQ(part->bonesAtCreation, 4u);
    EXPECT_THAT(part->bones, ElementsAre(arm->Find("shoulder/elbow"), arm->Find("shoulder"), nullptr, nullptr));
    EXPECT_EQ(part->renderer.Get(), skin.Get());
    EXPECT_EQ(skin->rootBone, arm->Find("shoulder"));
    EXPECT_EQ(part->time, 9007199254740993);
    EXPECT_EQ(part->lift, 7);
    EXPECT_EQ(part->preset, bundle->Assets()[1]);
    EXPECT_THAT(part->extras, ElementsAre(skin->SharedMaterial(), nullptr));

    const Ref<Node> watch = arm->Find("shoulder/elbow/Watch");
    EXPECT_FALSE(watch->IsSwitchedOn());
    EXPECT_EQ(watch->Layer(), Layers::UI);
  }
}

TEST_F(OpenBundles, DamageIsFoundOnOpeningNotOnInstantiating) {
  // A node that does not exist is damage, unlike an asset that is not found, which only gives
  // null. 1e99 is a valid JSON number but too large for a float.
  for (const auto& [fields, complaint] : {std::pair{R"({"bones":[999]})", "node 999 does not exist"},
                                          {R"({"renderer":"Nobody"})", "renderer: there is no node \"Nobody\""},
                                          {R"({"lift":1e99})", "lift: a number is not finite"},
                                          {R"({"time":[]})", "node 0: time: "}}) {
    EXPECT_THAT([&] { Open(WithPart(fields)); }, ThrowsMessage<BundleError>(HasSubstr(complaint)));
  }
  BundleData cutImage = ArmBundle();
  // Leaves the PNG's signature and header, 33 bytes, but no complete pixel data.
  cutImage.textures[0].image.resize(40);
  EXPECT_THAT([&] { Open(cutImage); }, ThrowsMessage<BundleError>(HasSubstr("texture 0: ")));
}

TEST_F(OpenBundles, CarriesSoundsAndMixersThatSourcesPlayInto) {
  BundleData data = ArmBundle();
  // A tenth of a second at 44100 samples a second.
  const std::vector<float> hum(4410, 0.25f);
  data.sounds = {{"Hum", Standin::EncodeOggVorbis(hum, 1, 44100)}};
  data.mixers = {{.name = "Mixer",
                  .groups = {{.name = "Master", .exposed = "MasterVolume"},
                             {.name = "Music", .parent = "Master", .exposed = "MusicVolume", .decibels = -6}}}};
  data.assets.push_back({AssetKind::Sound, 0});
  data.assets.push_back({AssetKind::Mixer, 0});
  data.nodes[0].components.push_back(
      {"AudioSource", R"({"clip":"Hum","mixer":"Mixer","output":"Music","loop":true,"volume":0.5})"});

  const auto bundle = Open(data);
  const auto hummed = bundle->Find<AudioClip>("Hum");
  ASSERT_TRUE(hummed);
  EXPECT_EQ(hummed->Frames(), hum.size());
  const auto mixer = bundle->Find<AudioMixer>("Mixer");
  EXPECT_EQ(mixer->Level("MusicVolume"), -6);
  const Ref<AudioSource> source = Instantiate(*bundle)->GetComponent<AudioSource>();
  EXPECT_EQ(source->clip, hummed);
  EXPECT_EQ(source->output.Path(), "Master/Music");
  EXPECT_TRUE(source->loop);
  EXPECT_EQ(source->volume, 0.5f);
  bundle->Unload();
  EXPECT_TRUE(hummed->Samples().empty());
  EXPECT_EQ(source->output.Gain(), 0);

  // This wrong group stays in the data for the two cases below, where the error must name the
  // sound all the same.
  data.nodes[0].components.back().fields = R"({"mixer":"Mixer","output":"Voices"})";
  EXPECT_THAT([&] { Open(data); }, ThrowsMessage<BundleError>(HasSubstr("no group \"Voices\"")));
  data.sounds[0].ogg.resize(100);
  EXPECT_THAT([&] { Open(data); }, ThrowsMessage<BundleError>(HasSubstr("sound 0: ")));
  data.sounds.clear();
  EXPECT_THAT([&] { Open(data); }, ThrowsMessage<BundleError>(HasSubstr("sound 0 does not exist")));
}

TEST_F(OpenBundles, BorrowsFromASharedBundleAndLeavesItWhole) {
  BundleData data = WithPart(R"({"preset":"Preset"})");
  data.materials[0] = {.name = "Sleeve", .shared = true};
  data.textures[0] = {.name = "Bands", .shared = true};
  // Only the template stays listed, because an entry for the text removed here would point at
  // nothing.
  data.texts.clear();
  data.assets.resize(1);

  const auto common = Open(ArmBundle());
  // Opening works without the shared bundle and leaves the preset null. Share has to come before
  // Open, so the data is opened anew below.
  EXPECT_EQ(Instantiate(*Open(data))->GetComponent<Part>()->preset, nullptr) << "it is not shared yet";
  common->Share();
  const auto bundle = Open(data);
  const Ref<Node> arm = Instantiate(*bundle);
  const MaterialList materials = arm->FindComponent<Renderer>()->SharedMaterials();
  EXPECT_EQ(arm->GetComponent<Part>()->preset, common->Find<TextAsset>("Preset"));
  EXPECT_EQ(materials[0], Instantiate(*common)->FindComponent<Renderer>()->SharedMaterial());
  EXPECT_EQ(materials[1]->GetTexture("_BaseMap"), common->Find<Texture>("Bands"));

  // Glove is the bundle's own and goes with it; Sleeve and the texture that Glove used belong to
  // the other bundle.
  bundle->Unload();
  EXPECT_TRUE(materials[0]->IsLoaded());
  EXPECT_FALSE(materials[1]->IsLoaded());
  EXPECT_TRUE(common->Find<Texture>("Bands")->IsLoaded());
}

TEST_F(OpenBundles, LoadsItsScenesUntilItIsUnloaded) {
  const auto bundle = Open(ArmBundle());
  ASSERT_THAT(bundle->SceneNames(), ElementsAre("Room"));
  const auto load = bundle->LoadScene("Room");
  Step();
  EXPECT_EQ(load->scene->Roots().at(0)->GetComponent<Light>()->intensity, 0.5f);
  EXPECT_EQ(Lighting::Of(load->scene).ambientColor.g, 0.2f);

  const auto late = bundle->LoadScene("Room");
  // The load has been asked for but no frame has run, so it must end without a scene and report an
  // error.
  bundle->Unload();
  Step();
  EXPECT_TRUE(late->IsDone() && !late->scene);
  // Takes the expected error out of the list.
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("unloaded")));
}

TEST_F(OpenBundles, AnInstanceIsDrawnBendsAndVanishesWhenUnloaded) {
  Lighting::Active().ambientColor = WHITE;
  // Finer rings than the default: the top row now tapers only from y = 3.75, so the tube has its
  // full width at 3.6.
  const auto bundle = Open(ArmBundle(16, 8));
  const auto recipe = bundle->Find<Template>("Arm");
  // The instance must vanish on unloading even after asking for materials of its own.
  recipe->Instantiate()->FindComponent<Renderer>()->OwnMaterials();
  Picture picture = Shoot();
  EXPECT_THAT(picture.At(0, 1), Shows(RED));
  EXPECT_THAT(picture.At(0, 2.3f), Shows(BLUE));
  EXPECT_THAT(picture.At(0, 3.6f), Shows(GREEN));
  EXPECT_THAT(picture.At(-0.65f, 1), Shows(NOTHING));

  Step(1);
  picture = Shoot();
  // The point once 3.6 high, 1.6 above the elbow, now lies 1.6 to the right of it at height 2. At
  // y = 1 the swollen arm reaches out to 0.8 and so covers -0.65.
  EXPECT_THAT(picture.At(0, 3.6f), Shows(NOTHING));
  EXPECT_THAT(picture.At(1.6f, 2), Shows(GREEN));
  EXPECT_THAT(picture.At(-0.65f, 1), Shows(RED));

  bundle->Unload();
  Step();
  EXPECT_THAT(Shoot().At(0, 1), Shows(NOTHING));
  EXPECT_FALSE(recipe->Instantiate());
}

TEST_F(OpenBundles, TheShadowFollowsThePose) {
  Instantiate(*Open(ArmBundle(48, 32)));
  Add(Mesh::Quad(), {Paint(WHITE, LIT_SHADER)}, {0, 0, 1}, Vec3(10));
  // Shadows fall on the wall behind, 2 to the left and 1 below.
  AddLight({})->GetNode().LookAt({-2, -1, 1});
  const auto brightness = [&](const char* name) { return Shoot({.width = 400, .height = 400}).Keep(name).At(-1, 1).r; };

  const float lit = brightness("arm_straight");
  Step(1);
  EXPECT_LT(brightness("arm_bent"), lit - 0.1f);
}

TEST_F(OpenBundles, AnAnimatorThatCullsPosesOnlyWhatIsSeen) {
  const Ref<Node> arm = Instantiate(*Open(ArmBundle()));
  const Ref<Node> elbow = arm->Find("shoulder/elbow");
  arm->GetComponent<Animator>()->culling = AnimatorCulling::WhenUnseen;
  // No picture has been taken yet, so the arm counts as unseen and keeps its pose.
  Step(0.25f);
  EXPECT_EQ(elbow->LocalEuler().z, 0);

  Shoot();
  Step(0.25f);
  // The clip's time ran on unseen: 0.5 seconds in all make half of -90 degrees, -45 or 315. Had it
  // waited for the picture, the angle would be 337.5.
  EXPECT_NEAR(elbow->LocalEuler().z, 315, 0.01f);
}

}  // namespace
}  // namespace Velmor
