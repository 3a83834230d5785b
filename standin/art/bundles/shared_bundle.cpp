#include "standin/art/bundles/avatar_bundles.h"
#include "standin/art/bundles/common.h"
#include "standin/art/face/face_pictures.h"

namespace Standin::Art {

BundleData SharedBundle() {
  BundleData bundle;
  bundle.assets.push_back({AssetKind::Texture, Append(bundle.textures, {DEFAULT_IRIS, IrisPicture("plain"), false})});
  return bundle;
}

}  // namespace Standin::Art
