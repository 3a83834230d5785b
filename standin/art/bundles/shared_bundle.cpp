/*
 * Fills the bundle that others lean on: the default iris texture, which eye shapes refer to by
 * name alone, and for each gender the idle, walk and run body clips and an idle expression clip,
 * told apart by a prefix.
 */
#include "standin/art/bundles/avatar_bundles.h"
#include "standin/art/bundles/common.h"
#include "standin/art/face/face_pictures.h"
#include "standin/art/motion/clips.h"
#include "standin/art/repertoire/repertoire.h"

namespace Standin::Art {

BundleData SharedBundle() {
  BundleData bundle;
  bundle.assets.push_back({AssetKind::Texture, Append(bundle.textures, {DEFAULT_IRIS, IrisPicture("plain"), false})});
  for (Gender gender : {Gender::Male, Gender::Female}) {
    const std::string prefix = gender == Gender::Male ? "male" : "female";
    AddClip(bundle, BodyClip(prefix + "Idle", MakeMotion("idle", gender)));
    AddClip(bundle, BodyClip(prefix + "Walk", MakeMotion("walk", gender)));
    AddClip(bundle, BodyClip(prefix + "Run", MakeMotion("run", gender)));
    AddClip(bundle, ExpressionClip(prefix + "EmoIdle", MakeMotion("idle", gender)));
  }
  return bundle;
}

}  // namespace Standin::Art
