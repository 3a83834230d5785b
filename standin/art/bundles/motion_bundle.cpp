/*
 * Makes one motion, mirrored first if the row says so, and derives everything else from the
 * result: a body clip, an expression clip, a foreground clip where there is one, and the prop.
 */
#include "standin/art/bundles/avatar_bundles.h"
#include "standin/art/motion/clips.h"
#include "standin/art/repertoire/props.h"
#include "standin/art/repertoire/repertoire.h"
#include "standin/art/rooms/foreground.h"

namespace Standin::Art {

BundleData MotionBundle(const MotionRow& row) {
  Motion motion = MakeMotion(row.design, row.gender);
  if (row.mirrored) motion = motion.Mirrored();

  BundleData bundle;
  AddClip(bundle, BodyClip("anim", motion));
  AddClip(bundle, ExpressionClip("bsEmo", motion));
  if (const std::optional<ClipData> clip = ForegroundClip(row, motion.seconds)) AddClip(bundle, *clip);
  AddProp(bundle, row.design, motion);
  return bundle;
}

}  // namespace Standin::Art
