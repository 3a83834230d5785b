/*
 * Builds the thing that a character holds in a motion, as a template of its own with a looping
 * clip. AddProp looks the design up in PROPS, models the shape around its grip, and follows the
 * right hand of the solved figure through the motion. The table decides how the prop turns: with
 * the hand, or by a sway of its own. The parts find each other by name, so "Item", "Held" and
 * "PropController" must be spelled alike wherever they occur.
 */
#include "standin/art/repertoire/props.h"

#include "standin/art/figure/body.h"
#include "standin/art/motion/clips.h"
#include "standin/art/toolkit/export.h"

namespace Standin::Art {
namespace {

/// Where the middle of the sign's face is above the grip.
constexpr float SIGN_FACE_HEIGHT = 0.52f;

/// Modelled around the middle of the grip.
struct Prop {
  // Plain function pointers, so the lambdas in the table cannot capture anything.
  Shape (*model)();
  /// How it is turned, given how the hand is.
  Quat (*turn)(Quat hand, float phase);
};

Shape Phone() {
  Shape phone = Ball({-0.008f, -0.02f, 0}, {0.007f, 0.068f, 0.037f}, 0.9f, 24).Fill(Plain(0x7c8cf0));
  // Reaches 0.001 beyond the body's surface at -0.015, so the two do not flicker through each
  // other.
  phone.Add(Ball({-0.013f, -0.02f, 0}, {0.003f, 0.061f, 0.031f}, 0.9f, 24).Fill(Plain(0xd9f1ff).Outlined(0)));
  phone.Add(Ball({0, -0.07f, 0.018f}, {0.003f, 0.009f, 0.009f}).Fill(Plain(0x3d3a4b).Outlined(0)));
  // The phone is the one prop that turns with the hand, so it gets the same rotation that AddProp
  // gives the grip.
  return phone.Turn(RotationBetween(-AXIS_Y, ARM_DIRECTION));
}

Shape Balloon() {
  Shape balloon = Loft({{0.42f, 0.014f},
                        {0.44f, 0.008f},
                        {0.48f, 0.06f},
                        {0.57f, 0.112f},
                        {0.66f, 0.098f},
                        {0.705f, 0.05f},
                        {0.715f, 0}},
                       {.steps = 3});
  balloon.Fill(Plain(0xf5788a).Glossy());
  // The string passes through the grip at the origin and ends at 0.43, inside the neck that starts
  // at 0.42, so no gap shows.
  return balloon.Add(Tube({{0, -0.08f, 0.01f}, Vec3(0), {0.006f, 0.2f, 0}, {0, 0.43f, 0}}, {0.0022f}, {.sides = 5})
                         .Fill(Plain(0xb9a9a0).Outlined(0)));
}

/// A round board on a stick, whose face is left for the one character that a state puts on it.
Shape Sign() {
  // The stick ends at 0.34, just inside the board, whose lower edge is at 0.33.
  Shape sign = Tube({{0, -0.07f, 0}, {0, 0.34f, 0}}, {0.009f}, {.sides = 8}).Fill(Plain(0xc9935f));
  sign.Add(Ball({0, SIGN_FACE_HEIGHT, -0.012f}, {0.19f, 0.19f, 0.018f}, 0.25f, 32).Fill(Plain(0xffb74d)));
  sign.Add(Ball({0, SIGN_FACE_HEIGHT, 0.004f}, {0.165f, 0.165f, 0.006f}, 0.25f, 32).Fill(Plain(0xfff8ec).Outlined(0)));
  return sign;
}

// The keys are names of motions. The sways run through whole cycles, so phases 0 and 1 agree and
// the loop has no jump: the balloon rolls between -12 and -6 degrees, the sign between -8 and 0.
const std::map<std::string_view, Prop> PROPS = {
    {"phone", {Phone, [](Quat hand, float) { return hand; }}},
    {"balloon",
     {Balloon, [](Quat, float phase) { return FromEuler(3 * Cos(360 * phase), 0, 3 * Sin(720 * phase) - 9); }}},
    {"sign", {Sign, [](Quat, float phase) { return FromEuler(2 * Sin(360 * phase), 0, 4 * Sin(360 * phase) - 4); }}},
};

/// The one character, or the emoji's picture, on the sign's face, facing the way the avatar does.
void AddSignFace(BundleData& bundle, int root, int item) {
  // The face's surface is at 0.010, so the text at 0.012 and the picture at 0.013 lie just in
  // front of it.
  const int text = bundle.AddNode(
      {.name = "one_text", .position = {0, SIGN_FACE_HEIGHT, 0.012f}, .rotation = FromEuler(0, 180, 0)}, item);
  AddComponent(bundle, text, "WorldText",
               {{"text", ""}, {"fontSize", 22.0}, {"bold", true}, {"color", Json::Array{0.36, 0.23, 0.12, 1.0}}});
  // Starts inactive, while the text node is active.
  const int picture = bundle.AddNode({.name = "one_img",
                                      .position = {0, SIGN_FACE_HEIGHT, 0.013f},
                                      .rotation = FromEuler(0, 180, 0),
                                      .scale = Vec3(0.24f),
                                      .active = false},
                                     item);
  AddComponent(bundle, picture, "SpriteRenderer", {});
  // Refers to the two nodes by name, so a renamed node must be renamed here too.
  AddComponent(bundle, root, "GRoleAnimConfigComponent",
               {{"animType", 1}, {"oneTMPs", Json::Array{"one_text"}}, {"oneImgs", Json::Array{"one_img"}}});
}

}  // namespace

void AddProp(BundleData& bundle, std::string_view design, const Motion& motion) {
  // A motion without a prop leaves the bundle as it was.
  if (!PROPS.contains(design)) return;
  const Prop& prop = PROPS.at(design);
  const int root = AddTemplate(bundle, "Prop");
  const int item = AddMesh(bundle, root, "Item", prop.model(), {{Append(bundle.materials, ToonMaterial("M_Prop"))}});
  if (design == "sign") AddSignFace(bundle, root, item);

  const auto hand = [&](float time) { return Solve(motion.at(time)).at("hand_R"); };
  const auto position = [&](float time) {
    // The palm's place relative to the hand's joint, given for a hand hanging down and rotated to
    // the arm's direction.
    const Vec3 grip = RotationBetween(-AXIS_Y, ARM_DIRECTION) * Vec3(-0.022f, -0.045f, 0);
    // Turning the offset with the hand keeps the grip in the palm, even for props that do not turn
    // with it.
    return hand(time).position + hand(time).turn * grip;
  };
  // Divides by the motion's length, which must not be 0.
  const auto rotation = [&](float time) { return prop.turn(hand(time).turn, time / motion.seconds); };
  // Both tracks last as long as the motion, so the prop stays in step when the two start together.
  bundle.clips.push_back({"Held",
                          {VectorTrack("Item", TrackProperty::Position, motion.seconds, position),
                           RotationTrack("Item", motion.seconds, rotation)}});
  bundle.controllers.push_back({"PropController", {{"Base", {{.name = "PlayAction", .slot = "Held", .loop = true}}}}});
  AddComponent(bundle, root, "Animator", {{"controller", "PropController"}});
}

}  // namespace Standin::Art
