/*
 * Models a robot from blocks, balls and tubes and skins it to the avatar's body bones and an
 * antenna. Its face is a flat screen on which Glowing lays sheets of light for eyes and mouth; an
 * expression moves their vertices and leaves their number alone. Robot joins the parts and adds
 * the antenna's bones, to which Head binds by name, and lets the antenna swing as cloth.
 */
#include "standin/art/characters/character.h"
#include "standin/art/face/head.h"
#include "standin/art/figure/body.h"

namespace Standin::Art {
namespace {

constexpr Paint SHELL = Plain(0xf7f8fc).Glossy(), TRIM = Plain(0x7c8cf0).Glossy(), JOINT = Plain(0x565c80);
constexpr uint32_t GLOW = 0x86f3ea;
constexpr Vec3 CENTRE{0, 1.1f, 0};
constexpr Vec3 HEAD_SIZE{0.235f, 0.175f, 0.18f};
constexpr float SCREEN_Z = HEAD_SIZE.z + 0.012f;

Shape Head() {
  Shape head = Block(CENTRE, HEAD_SIZE, Vec3(0.13f, 0.13f, 0.08f)).Fill(SHELL);
  head.Add(Block(CENTRE + Vec3(0, -0.008f, SCREEN_Z - 0.04f), {0.185f, 0.122f, 0.04f}, {0.09f, 0.09f, 0.02f})
               .Fill(Plain(0x2f3457)));
  // Binds all that the head has so far. The antenna joins afterwards with a binding of its own,
  // which this call would otherwise replace.
  head.Add(Ball(CENTRE + AXIS_X * HEAD_SIZE.x, {0.036f, 0.07f, 0.07f}, 0.25f, 24).Mirror().Fill(TRIM)).Bind("head");

  Shape antenna = Tube({{0, 1.27f, 0}, {0, 1.34f, 0}}, {0.012f, 0.007f}).Fill(JOINT);
  return head.Add(antenna.Add(Ball({0, 1.36f, 0}, Vec3(0.03f)).Fill(Plain(0xffc95c).Glossy())).Bind("antenna"));
}

Shape Body() {
  Shape trunk = Loft({{0.44f, 0},
                      {0.47f, 0.1f, 0.08f},
                      {0.58f, 0.145f, 0.115f},
                      {0.74f, 0.14f, 0.115f},
                      {0.86f, 0.105f, 0.088f},
                      {0.905f, 0.045f},
                      {0.91f, 0}},
                     {.sides = 28, .steps = 4});
  trunk.Fill(SHELL).Fill(TRIM, Above(0.55f) & Below(0.59f)).Fill(JOINT, Above(0.895f));
  // The heart is fitted to the trunk's surface, so the trunk must have its form by now.
  trunk.Add(Applique(Cushion(Heart(0.042f), 0.01f), trunk, {0, 0.79f, 0}).Fill(Plain(0xff8fa3).Outlined(0.5f)));
  trunk.Add(Loft({{0.89f, 0.04f}, {0.96f, 0.04f}}).Fill(JOINT));
  // With x set to 0, left and right get equal weights, and everything below 0.59 gets those of
  // that height.
  trunk.Bind([](Vec3 p) { return TorsoWeights({0, std::max(p.y, 0.59f), p.z}); });

  // A thin tube runs the whole length and the shells are threaded on it, so the joints show
  // between them. Its 16 rows let it bend.
  Shape arms = Tube({Vec3(0), -AXIS_Y * WRIST_REACH}, {0.022f}, {.sides = 10, .rows = 16}).Fill(JOINT);
  arms.Add(Ball({0, -0.025f, 0}, {0.05f, 0.06f, 0.05f}).Fill(TRIM));
  arms.Add(Ball({0, -0.225f, 0}, {0.043f, 0.062f, 0.043f}, 0.3f).Fill(SHELL));
  arms.Add(Ball({0, -0.33f, 0}, {0.028f, 0.046f, 0.04f}).Add(Ball({-0.005f, -0.32f, 0.04f}, Vec3(0.018f))).Fill(TRIM));
  OntoArm(arms).Mirror().Bind(ArmWeights);

  Shape legs = Tube({AXIS_Y * 0.1f, AXIS_Y * 0.5f}, {0.028f}, {.sides = 10, .rows = 16}).Fill(JOINT);
  legs.Add(Ball({0, 0.41f, 0}, {0.05f, 0.08f, 0.052f}, 0.3f)
               .Add(Ball({0, 0.165f, 0}, {0.058f, 0.105f, 0.06f}, 0.3f))
               .Fill(SHELL));
  legs.Add(Ball({0, 0.04f, 0.022f}, {0.06f, 0.04f, 0.088f}, 0.35f, 20).Fill(TRIM));
  return trunk.Add(arms).Add(OntoLeg(legs).Mirror().Bind(LegWeights));
}

Shape Glowing(Vec2 at, const std::function<Vec2(float, float)>& spot) {
  return Sheet(16, 1, [&](float u, float v) { return CENTRE + Vec3(at + spot(u, v), SCREEN_Z); }).Fill(Ink(GLOW));
}

Shape Eyes(std::string_view expression) {
  const auto eye = [&](float u, float v) { return OnEye(expression, {0.03f, 0.044f}, u, v); };
  return Glowing({0.085f, 0.008f}, eye).Mirror().Bind("head");
}

Shape Mouth(std::string_view expression) {
  const float opening = expression == "face_smile" ? 1 : 0;
  const auto smile = [&](float u, float v) {
    // At rest the band lies between 0.011 and 0.022 below the corners, a thin line. Smiling, it
    // runs from 0 to 0.036, a filled half-moon.
    const float drop = glm::mix(0.011f * (1 - opening), 0.022f + 0.014f * opening, v);
    return Vec2(-0.032f * Cos(180 * u), -drop * Sin(180 * u));
  };
  return Glowing({0, -0.05f}, smile).Bind("head");
}

}  // namespace

Character Robot() {
  Skeleton skeleton = BodySkeleton();
  skeleton.bones.push_back({"antenna", "head", {0, 1.27f, 0}});
  // No vertex is bound to the tip; it marks the antenna's end, at the centre of its ball.
  skeleton.bones.push_back({"antenna_tip", "antenna", {0, 1.36f, 0}});
  return {.skeleton = skeleton,
          .bulk = {{0.28f, 0.21f, 0.21f}, {0.15f, 0.12f}},
          .scale = 1.14f,
          .body = Body().Add(Head()),
          .eyes = Eyes,
          .mouth = Mouth,
          .states = {{"idle", "attend", true}},
          .cloth = "antenna"};
}

}  // namespace Standin::Art
