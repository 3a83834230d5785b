/*
 * Models a red panda from simple solids and skins it to the avatar's body bones, a tail and a set
 * of face bones. The face hangs together through MascotSpot: the bones stand at its places, and
 * skin weights, nose, eyes and mouth are laid out from the same ones, with OnFace carrying flat
 * coordinates onto the head. Mascot gathers the parts and states into a Character, and
 * MissionMascot takes that and replaces its states with looping ones that have triggers.
 */
#include <algorithm>

#include "standin/art/characters/character.h"
#include "standin/art/face/head.h"
#include "standin/art/figure/body.h"
#include "standin/art/manifest/mascot_face.h"

namespace Standin::Art {
namespace {

constexpr Paint FUR = Plain(0xf39a52), CREAM = Plain(0xfff4e4), SOCKS = Plain(0x7a4c3e), SCARF = Plain(0x4db6ac);
constexpr uint32_t DARK = 0x4a2f2c;
constexpr Vec3 CENTRE = MASCOT_HEAD_CENTRE;
constexpr Vec2 EYE_RADII{0.03f, 0.037f};

Vec3 OnFace(Vec2 spot) { return CENTRE + OnMascotHead(spot); }

/// `name` is without its side.
std::string_view FaceBone(float x, const std::string& name) {
  // Looks the joined name up rather than returning it, because the view must point to text that
  // outlives this call. The name has to be on the list. An x of 0 counts as the R side.
  return *std::ranges::find(MascotFaceBones(), (x < 0 ? "L_" : "R_") + name);
}

Skeleton Bones() {
  Skeleton skeleton = BodySkeleton();
  // BodySkeleton has left `face_root` out, so its axes are read from the full avatar skeleton.
  const Quat axes = AvatarSkeleton()["face_root"].orientation;
  skeleton.bones.push_back({"tail", "pelvis", {0, 0.42f, -0.14f}});
  skeleton.bones.push_back({"FaceBone", "head", CENTRE, axes});
  for (std::string_view bone : MascotFaceBones()) {
    skeleton.bones.push_back({bone, "FaceBone", OnFace(MascotSpot(bone)), axes});
  }
  return skeleton;
}

// Starts with all the weight on the head and moves part of it to each bone in turn, by the
// distance from that bone's place. Only the cheek bones of p's own side are asked, so one cheek
// doesn't pull on the other.
Weights SkinWeights(Vec3 p) {
  Weights weights = Weights::Of("head");
  for (std::string_view bone : {FaceBone(p.x, "Cheek01"), FaceBone(p.x, "Cheek04"), std::string_view("Chin")}) {
    weights = weights.Towards(bone, Bump(glm::distance(p, OnFace(MascotSpot(bone))) / 0.1f));
  }
  return weights;
}

Shape Head() {
  const Region muzzle = Inside(OnFace({0, -0.118f}), {0.125f, 0.1f, 0.24f});
  const Region cheeks = BothSides(Inside(OnFace({0.2f, -0.11f}), {0.135f, 0.095f, 0.14f}));
  // Later fills paint over earlier ones, so the fur goes on first as the ground colour.
  Shape head = Ball(CENTRE, MASCOT_HEAD_RADII, 0, 56).Fill(FUR).Fill(CREAM, muzzle | cheeks | Below(CENTRE.y - 0.12f));
  head.Shade([](Vec3 p) {
    // Taking the absolute x folds the head in half, so one cheek's place gives the blush on both.
    const float blush = Bump(glm::distance({std::abs(p.x), p.y, p.z}, OnFace(MascotSpot("R_Cheek01"))) / 0.06f);
    return glm::mix(Vec3(1), Vec3(1, 0.74f, 0.76f), blush);
  });

  Shape tufts = Tube({{0.2f, 1.04f, 0.02f}, {0.26f, 1.025f, 0.02f}, {0.305f, 1.035f, 0.02f}}, {0.05f, 0.03f, 0.004f});
  tufts.Add(Tube({{0.18f, 1.0f, 0.02f}, {0.23f, 0.975f, 0.02f}, {0.275f, 0.97f, 0.02f}}, {0.05f, 0.028f, 0.004f}));
  // The tufts join before the binding, so they move with the cheeks like the skin around them.
  // Ears and nose are bound by themselves and join afterwards.
  head.Add(tufts.Mirror().Fill(CREAM)).Bind(SkinWeights);

  Shape ears =
      Loft({{0, 0.06f, 0.035f}, {0.05f, 0.078f, 0.036f}, {0.11f, 0.058f, 0.028f}, {0.155f, 0.02f, 0.013f}, {0.163f, 0}},
           {.sides = 24, .steps = 4});
  // These regions are measured on an upright ear at the origin, so the colours must go on before
  // it is turned and moved.
  ears.Fill(FUR).Fill(CREAM, InFront(-0.004f)).Fill(SOCKS, Inside({0, 0.055f, 0.04f}, {0.048f, 0.072f, 0.05f}));
  ears.Turn(About(AXIS_Z, -32)).Move(CENTRE + Vec3(0.135f, 0.125f, 0)).Mirror();
  // Binding waits until both ears are in place, since the sign of x picks the bone.
  ears.Bind([](Vec3 p) { return Weights::Of(FaceBone(p.x, "EarAll")); });

  Shape nose = Ball(OnFace(MascotSpot("Nose_MID003")), {0.023f, 0.016f, 0.015f}, 0.1f);
  return head.Add(ears).Add(nose.Fill(Plain(DARK).Glossy().Outlined(0)).Bind("Nose_MID003"));
}

Shape Body() {
  Shape trunk = Loft({{0.21f, 0},
                      {0.25f, 0.145f, 0.12f},
                      {0.39f, 0.22f, 0.18f, 0.01f},
                      {0.54f, 0.208f, 0.168f, 0.01f},
                      {0.68f, 0.168f, 0.135f},
                      {0.82f, 0.125f, 0.1f},
                      {0.94f, 0.07f}},
                     {.sides = 32, .steps = 4});
  trunk.Fill(FUR).Fill(CREAM, Inside({0, 0.52f, 0.17f}, {0.15f, 0.22f, 0.17f}));
  // The belly hangs between the legs, and goes where they go.
  const Weights thighs = Weights::Of("thigh_L").Towards("thigh_R", 0.5f);
  // Below 0.59 the torso's weights stay those of that height. From 0.75 down to 0.25 the thighs
  // take over, with both legs sharing equally.
  trunk.Bind(
      [&](Vec3 p) { return TorsoWeights({p.x, std::max(p.y, 0.59f), p.z}).Towards(thighs, Ramp(0.75f, 0.25f, p.y)); });

  Shape arms = Loft({{-0.37f, 0},
                     {-0.35f, 0.034f, 0.04f},
                     {-0.3f, 0.044f, 0.05f},
                     {-0.2f, 0.049f},
                     {-0.08f, 0.052f},
                     {0, 0.046f},
                     {0.035f, 0}},
                    {.sides = 16, .steps = 4});
  // The arm is modelled hanging from the origin, so paw and pad are coloured by its own heights
  // before OntoArm puts it in place.
  arms.Fill(FUR).Fill(SOCKS, Below(-0.23f)).Fill(Plain(0xf7b3a8), Inside({-0.045f, -0.315f, 0}, Vec3(0.027f)));
  OntoArm(arms).Mirror().Bind(ArmWeights);

  Shape legs = Loft({{0.03f, 0.062f}, {0.12f, 0.07f}, {0.25f, 0.087f}, {0.38f, 0.095f}}, {.steps = 4});
  legs.Add(Ball({0, 0.045f, 0.025f}, {0.074f, 0.048f, 0.1f}, 0.15f, 20)).Fill(FUR).Fill(SOCKS, Below(0.14f));
  legs.Move(AXIS_X * 0.104f).Mirror().Bind(LegWeights);

  Shape tail = Tube({{0, 0.4f, -0.13f}, {-0.14f, 0.38f, -0.28f}, {-0.28f, 0.55f, -0.3f}, {-0.3f, 0.83f, -0.25f}},
                    {0.045f, 0.075f, 0.095f, 0.105f, 0.11f, 0.105f, 0.085f, 0.02f}, {.sides = 18, .rows = 32});
  // The stripes are kept above 0.49, and the dark tip comes last to cover those above 0.74. The
  // whole tail follows one bone, which stands near the start of the tube, so it turns about its
  // root.
  tail.Fill(FUR).Fill(CREAM, Stripes(0.55f, 0.06f, 0.13f) & Above(0.49f)).Fill(SOCKS, Above(0.74f)).Bind("tail");
  return trunk.Add(arms).Add(legs).Add(tail);
}

Shape Scarf() {
  Shape scarf =
      Loft({{0.835f, 0.09f}, {0.845f, 0.135f, 0.12f}, {0.88f, 0.148f, 0.135f}, {0.925f, 0.135f, 0.12f}, {0.95f, 0.08f}},
           {.sides = 28});
  Shape end =
      Tube({{-0.06f, 0.87f, 0.115f}, {-0.075f, 0.79f, 0.12f}, {-0.085f, 0.69f, 0.132f}}, {0.032f, 0.04f, 0.044f},
           {.sides = 12, .flatness = 0.35f, .facing = [](Vec3) { return Vec3(-0.5f, 0, 1); }});
  // One bone carries the wrap and the loose end alike, so they can't drift apart.
  return scarf.Fill(SCARF).Add(end.Fill(SCARF).Fill(CREAM, Above(0.71f) & Below(0.735f))).Bind("chest");
}

/// A layer of ink, whose vertices hang on the bones that `weights` gives for their u and v.
Shape Drawn(uint32_t color, const std::function<Vec2(float, float)>& spot,
            const std::function<Weights(float, float)>& weights) {
  // The grid's size doesn't depend on the expression, so a feature has the same number of vertices
  // in each of its shapes.
  constexpr int COLUMNS = 20, ROWS = 4;
  // Laid out flat first, so that it has all its triangles even where it is shut.
  Shape layer = Sheet(COLUMNS, ROWS, [](float u, float v) { return Vec3(u, v, 0); }).Fill(Ink(color));
  // At this point a vertex's x and y are still its u and v. They are read before the position is
  // overwritten.
  for (Vertex& vertex : layer.vertices) {
    const float u = vertex.position.x, v = vertex.position.y;
    vertex.position = OnFace(spot(u, v));
    vertex.weights = weights(u, v);
  }
  return layer;
}

Shape Eyes(std::string_view expression) {
  Shape eyes;
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 centre = MascotSpot(FaceBone(side, "EyeBall"));
    // Shares a point between the lids by its height on the open eye: at the top, y = 0.037 gives
    // 0.5 + 0.5 = 1, all for the upper lid; the centre gives a half, and the bottom 0.
    const auto lids = [&](Vec2 open) {
      return Weights::Of(FaceBone(side, "EyeLid_DOWN"))
          .Towards(FaceBone(side, "EyeLid_UP"), 0.5f + open.y / EYE_RADII.y / 2);
    };
    // The place follows the expression but the weights are taken from the open eye, so skinning is
    // the same in every shape.
    eyes.Add(Drawn(
        DARK, [&](float u, float v) { return centre + OnEye(expression, EYE_RADII, u, v); },
        [&](float u, float v) { return lids(OnEye("", EYE_RADII, u, v)); }));
    // x and y are the glint's offset from the eye's centre, and z is its radius.
    for (const Vec3& glint : {Vec3(0.009f, 0.014f, 0.011f), Vec3(-0.01f, -0.016f, 0.005f)}) {
      const auto oval = [&](float u, float v, float radius) { return Vec2(glint) + OnEye("", Vec2(radius), u, v); };
      // With any expression the radius becomes 0: the glint shrinks to a point instead of being
      // left out, which would change the number of vertices.
      eyes.Add(Drawn(
          0xffffff, [&](float u, float v) { return centre + oval(u, v, expression.empty() ? glint.z : 0); },
          [&](float u, float v) { return lids(oval(u, v, glint.z)); }));
    }
    const Vec2 brow = MascotSpot(FaceBone(side, "EyesBrow02"));
    // The sign of `side` turns the left brow's u round, so that on both sides it runs from the
    // inner end to the outer one, as the bones in the weights do. Expressions leave the brows as
    // they are.
    eyes.Add(Drawn(
        0xfff4e4, [&](float u, float v) { return brow + OnEye("", {0.024f * side, 0.015f}, u, v); },
        [&](float u, float) {
          return Weights::Of(FaceBone(side, "EyesBrow01")).Towards(FaceBone(side, "EyesBrow03"), Ramp(0, 1, u));
        }));
  }
  return eyes;
}

Shape Mouth(std::string_view expression) {
  const Vec2 corner = MascotSpot("R_MouthCorner");
  const auto depth = [](float u, float v) {
    // Less where the upper lip already dips, so that the open mouth is round below.
    const float round = std::sqrt(std::max(1 - std::pow(2.5f * (u - 0.5f), 2.0f), 0.0f));
    // In the middle the depth is v itself. At u = 0.25, `round` is about 0.78 and the lip takes
    // off 0.25, which leaves 0.53 of v. From u = 0.1 outwards it is 0, so the corners stay shut.
    return v * std::max(round - 0.25f * std::abs(Sin(360 * u)), 0.0f);
  };
  // The upper lip dips halfway to each corner and comes back up in the middle. Without a smile the
  // opening is 0, so all rows fall onto that one line; with it the middle drops by up to 0.052.
  const auto lips = [&](float u, float v) {
    const float across = 2 * u - 1, opening = expression == "face_smile" ? 0.052f * depth(u, v) : 0;
    return Vec2(corner.x * across, corner.y - 0.013f * Sin(180 * std::abs(across)) - opening);
  };
  // The corners take over towards the ends and the lower lip with depth. The expression plays no
  // part, so a closed mouth already has the weights that open it.
  const auto weights = [&](float u, float v) {
    return Weights::Of("Mouth_UP_MID001")
        .Towards(FaceBone(u - 0.5f, "MouthCorner"), std::pow(std::abs(2 * u - 1), 1.3f))
        .Towards("Mouth_DOWN_MID001", depth(u, v));
  };
  // Wraps `lips` or `weights` so that a full grid covers only the tongue's part of the mouth: u
  // from 0.25 to 0.75, and v from 0.5 to 0.92 in the middle, narrowing to 0.92 at the sides. Using
  // it for both keeps the tongue's weights those of the mouth around it.
  const auto onTongue = [](auto of) {
    return [=](float u, float v) {
      return of(0.25f + u / 2, 0.92f - 0.42f * (1 - v) * std::sqrt(std::abs(Sin(180 * u))));
    };
  };
  // A band 0.006 high along the upper edge of the mouth, where v is 0, so it stays put when the
  // mouth opens.
  const auto line = [&](float u, float v) { return lips(u, 0) + Vec2(0, 0.006f * (0.5f - v)); };
  const auto cleft = [&](float u, float v) { return Vec2(0.005f * (u - 0.5f), corner.y + 0.02f * v); };
  // The layers go from back to front: the inside of the mouth, the tongue, then the dark lines.
  return Drawn(0x9c3f45, lips, weights)
      .Add(Drawn(0xf79a9c, onTongue(lips), onTongue(weights)))
      .Add(Drawn(DARK, line, [&](float u, float) { return weights(u, 0); }))
      .Add(Drawn(DARK, cleft, [](float, float v) { return Weights::Of("Mouth_UP_MID001").Towards("Nose_MID003", v); }));
}

}  // namespace

Character Mascot() {
  return {.skeleton = Bones(),
          .bulk = {{0.28f, 0.225f, 0.23f}, {0.205f, 0.14f}},
          .body = Body().Add(Scarf()).Add(Head()),
          .eyes = Eyes,
          .mouth = Mouth,
          .states = {{"IdleActionAnim", "lie", true},
                     {"CasualAnim", "greet"},
                     {"LyingToIdleAnim", "get up"},
                     {"ZoomInAnim", "show off", true},
                     {"IdleToLyingAnim", "lie down"}},
          .tail = "tail"};
}

Character MissionMascot() {
  Character character = Mascot();
  // The whole list is replaced, so none of the profile page's states remain. Idle comes first and
  // is where it starts; as all three loop, a trigger is what leads from one to another.
  character.states = {{"Idle", "look around", true, "IdleAnim"},
                      {"Dance", "disco", true, "DanceAnim"},
                      {"Talk", "greet", true, "TalkAnim"}};
  character.speed = "Speed";
  return character;
}

}  // namespace Standin::Art
