// The numbers by which tables, servers and avatars name genders and kinds of part. Outside data may hold numbers that
// have no name here.
#pragma once

#include "runtime/namespaces.h"

namespace Kivo {

/// On a part, a good or an animation, NoGender means that it fits both.
enum class Gender { Male = 1, Female = 2, NoGender = 3 };

/// The slots of a body: an avatar wears at most one part of each type.
enum class AvatarPartType {
  None = 0,
  Hair = 1,
  Skin = 2,
  Top = 3,
  Bottom = 4,
  Shoes = 5,
  Sock = 6,
  Cap = 7,
  Glasses = 8,
  Glove = 9,
  Bag = 10,
  Foot = 11,
  Hand = 12,
  Head = 13,
  NPC = 14,
  RING = 15,
  WATCH = 20,
};

/// The slots of a face. Types above Head are not supported.
enum class FacePartType {
  None = 0,
  Eyebrow = 1,
  EyeShape = 2,
  Pupil = 3,
  EyeMakeup = 4,
  FaceMakeup = 5,
  FaceStickers = 6,
  FaceShape = 7,
  NoseShape = 8,
  MouthShape = 9,
  Head = 10,
};

}  // namespace Kivo
