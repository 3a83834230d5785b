/*
 * Holds the table of face parts, built on the first call and shared by reference from then on.
 * Lookups by id and the generator's jobs point into it, so its rows must stay put.
 */
#include "standin/art/manifest/manifest.h"

namespace Standin::Art {

const std::vector<FaceRow>& FaceParts() {
  using enum FaceSlot;
  using enum Gender;
  // Rows follow the field order of FaceRow. Where the last two values are left out, the colour is
  // white and there are no colour areas. Ids must be unique, because a lookup returns the first
  // match. The designs of face, nose and mouth shapes are also the keys of FacePreset, so rename
  // them in both places.
  static const std::vector<FaceRow> rows = {
      {408, Head, NoGender, "头", "head"},
      {10001, EyeShape, Female, "圆眼", "round", 0xffd17c, 1},
      {10002, Eyebrow, Female, "弯月眉", "arched", 0x909090, 1},
      {10003, EyeShape, Male, "明眸", "bright", 0xffd17c, 1},
      {10004, Eyebrow, Male, "一字眉", "straight", 0xbeb0a8, 1},
      {10005, EyeShape, NoGender, "猫眼", "cat", 0xffd17c, 1},
      {10006, EyeShape, NoGender, "下垂眼", "gentle", 0xffd17c, 1},
      {10007, Eyebrow, NoGender, "剑眉", "bold", 0x909090, 1},
      {10008, Eyebrow, NoGender, "豆豆眉", "dots", 0xbeb0a8, 1},
      {10011, Pupil, NoGender, "星空", "star", 0x86c5ff, 1},
      {10012, Pupil, NoGender, "心动", "heart", 0xff9ec0, 2},
      {10013, Pupil, NoGender, "翡翠", "slit", 0x8fe6a8, 3},
      {10021, EyeMakeup, NoGender, "蜜桃眼影", "eye shadow", 0xf2788a},
      {10022, EyeMakeup, NoGender, "丁香眼影", "eye shadow", 0x9a7be0},
      {10031, FaceMakeup, NoGender, "害羞腮红", "blush", 0xf7657c},
      {10032, FaceMakeup, NoGender, "小雀斑", "freckles", 0xb5683f},
      {10041, FaceStickers, NoGender, "星星贴", "stars", 0xffc93c},
      {10042, FaceStickers, NoGender, "爱心贴", "hearts", 0xf2587a},
      {10051, FaceShape, NoGender, "包子脸", "round face"},
      {10052, FaceShape, NoGender, "瓜子脸", "slim face"},
      {10061, NoseShape, NoGender, "小巧鼻", "button nose"},
      {10062, NoseShape, NoGender, "高鼻梁", "high nose"},
      {10071, MouthShape, NoGender, "微笑唇", "wide smile"},
      {10072, MouthShape, NoGender, "樱桃嘴", "small mouth"},
  };
  return rows;
}

}  // namespace Standin::Art
