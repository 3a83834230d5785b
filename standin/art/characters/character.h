// A character that comes in one piece instead of being dressed. It has the avatar's body bones, so that it can play
// the avatar's motions, and adds bones of its own.

#pragma once

#include "engine/animation/data/state_machine.h"
#include "standin/art/motion/solver.h"
#include "standin/art/toolkit/primitives.h"

namespace Standin::Art {

struct Character {
  struct State {
    std::string name;
    std::string_view motion;
    bool loop = false;
    // Set, it leads to the state from any other, with a short cross-fade.
    std::string_view trigger = {};
  };

  Skeleton skeleton;
  Bulk bulk;
  float scale = 1;
  Shape body;
  // Drawn on the head, for one of the blend shapes "eye_close_all", "eye_smile" and "face_smile", or at rest for "".
  Shape (*eyes)(std::string_view expression);
  Shape (*mouth)(std::string_view expression);
  // It starts in the first.
  std::vector<State> states;
  // A float parameter that sets the pace of every state; empty for none.
  std::string_view speed = {};
  // Bones that it wags, and that swing as cloth; either may be empty.
  std::string_view tail;
  std::string_view cloth;
};

// A red panda cub with a scarf, for the profile page.
Character Mascot();
// The same cub on the plaza, where it gives the user missions: it idles, dances and talks as its triggers say.
Character MissionMascot();
// What the account of an assistant looks like.
Character Robot();

// The avatar's skeleton without the bones of the face and the hair.
Skeleton BodySkeleton();

// A place on an oval eye, from its centre: u goes across it and v from the upper lid to the lower one. Shut, the oval
// is a curved line.
Vec2 OnEye(std::string_view expression, Vec2 radii, float u, float v);

}  // namespace Standin::Art
