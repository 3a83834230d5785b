/*
 * Poses dressed mannequins and characters at chosen moments of their motions, photographs them and
 * lays the pictures out as contact sheets. A moment is a share of the motion's length, from 0 at
 * its start towards 1 at its end. The sheets of motions share one path: Cast dresses a mannequin,
 * Perform freezes it with its prop, and the studio takes the picture. What was photographed is
 * destroyed before the next subject is set up.
 */
#include "standin/art/studio/motion_pictures.h"

#include "engine/animation/animator.h"
#include "standin/art/repertoire/repertoire.h"

namespace Standin::Art {
namespace {

/// Takes the gender's outfits in turn.
Ref<Node> Cast(Studio& studio, Gender gender, int turn) {
  std::vector<OutfitRow> outfits = Outfits();
  std::erase_if(outfits, [&](const OutfitRow& outfit) { return outfit.gender != gender; });
  // The remainder lets any turn from 0 up pick an outfit: with three outfits, turn 5 takes the one
  // at index 2. The gender needs at least one outfit.
  return studio.Dress(gender, outfits[turn % outfits.size()].parts);
}

void Perform(Studio& studio, Ref<Node> mannequin, int motionId, float share) {
  const std::shared_ptr<Bundle> bundle = studio.Open(Resource::Motion(motionId));
  Freeze(*mannequin, *bundle, {"anim", "bsEmo"}, share);
  if (const auto prop = bundle->Find<Template>("Prop")) {
    // The prop is made once and found by its name afterwards, so a mannequin can be posed again
    // and again in the same motion without piling up props.
    if (!mannequin->Find("Prop")) prop->Instantiate(mannequin)->SetName("Prop");
    const Ref<Animator> animator = mannequin->Find("Prop")->GetComponent<Animator>();
    animator->Play("PlayAction", share);
    animator->Advance(0);
  }
}

}  // namespace

Image PoseSheet(Studio& studio) {
  std::vector<Image> pictures;
  std::map<Gender, int> turns;
  for (const MotionRow& row : Motions()) {
    if (!Poses().contains(row.design) && row.design != "balloon") continue;
    // Each gender counts its own turns from 0, and skipped motions use none up.
    const Ref<Node> mannequin = Cast(studio, row.gender, turns[row.gender]++);
    Perform(studio, mannequin, row.id, 0.99f);
    const Color backdrop = Backdrop(pictures.size());
    pictures.push_back(studio.Photograph(
        {.width = 330, .height = 480, .target = {0, 0.77f, 0}, .span = 1.76f, .background = backdrop}));
    mannequin->DestroyNow();
  }
  return ContactSheet(pictures, 6);
}

Image RoomSheet(Studio& studio) {
  struct Still {
    int room, left, right;
    float share;
    int outfit;
  };
  constexpr Still STILLS[] = {{31001, 100168, 100171, 0.55f, 0},
                              {31002, 100176, 100167, 0.2f, 1},
                              {31002, 100164, 100163, 0.38f, 2},
                              {31001, 100174, 100173, 0.3f, 5}};
  std::vector<Image> pictures;
  for (const Still& still : STILLS) {
    const Ref<Node> room = studio.Instantiate(Resource::Room(still.room));
    for (int id : {still.left, still.right}) {
      const Ref<Node> mannequin = Cast(studio, FindMotion(id).gender, still.outfit);
      // As a child of the room, the mannequin goes when the room is destroyed.
      mannequin->SetParent(room);
      Perform(studio, mannequin, id, still.share);
      // A copy for each, since an animator that takes a new clip lets go of what the last one drove.
      Freeze(*room->Find("Foreground_props")->Instantiate(room), *studio.Open(Resource::Motion(id)), {"prop"},
             still.share);
    }
    pictures.push_back(studio.Photograph({990, 660, {0, 0.66f, -0.3f}, 1.8f, 0, 10, Color::Hex(0xf3f4f8)}));
    room->DestroyNow();
  }
  return ContactSheet(pictures, 2);
}

Image CharacterSheet(Studio& studio) {
  std::vector<Image> pictures;
  for (const PartRow& row : Parts()) {
    if (row.slot != Slot::NPC) continue;
    const Ref<Node> character = studio.Instantiate(Resource::Part(row.id));
    Animator& animator = *character->GetComponent<Animator>();
    // Two pictures for each state of the first layer, so a character with three states takes six.
    for (const AnimationState& state : animator.Controller()->Layers()[0].states) {
      for (float share : {0.3f, 0.62f}) {
        animator.Play(state.name, share);
        animator.Advance(0);
        pictures.push_back(studio.Photograph({330, 480, {0, 0.8f, 0}, 1.8f, 0, 4, Backdrop(0)}));
      }
    }
    character->DestroyNow();
  }
  return ContactSheet(pictures, 6);
}

Image FilmStrips(Studio& studio, const std::vector<int>& motionIds) {
  constexpr int MOMENTS = 10;
  std::vector<Image> pictures;
  for (int id : motionIds) {
    // The id serves as the turn, so a motion keeps its outfit whichever others are asked for.
    const Ref<Node> mannequin = Cast(studio, FindMotion(id).gender, id);
    for (int moment = 0; moment < MOMENTS; ++moment) {
      // The shares run from 0 to 0.9 in steps of 0.1.
      Perform(studio, mannequin, id, static_cast<float>(moment) / MOMENTS);
      // Read after posing, so that the camera follows a root that the motion moves.
      const Vec3 target = mannequin->Find("root")->Position() + AXIS_Y * 0.74f;
      pictures.push_back(studio.Photograph({200, 290, target, 1.7f, 25, 4, Backdrop(0)}));
    }
    mannequin->DestroyNow();
  }
  return ContactSheet(pictures, MOMENTS);
}

}  // namespace Standin::Art
