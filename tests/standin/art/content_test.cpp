// Checks the files that the build has generated.

#include <gmock/gmock.h>

#include <set>

#include "avatar/records/role_config.h"
#include "engine/assets/format/bundle_reader.h"
#include "engine/assets/format/bundle_writer.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "get_resource_service/getresource.pb.h"
#include "kivo/useravatar/goods.pb.h"
#include "standin/art/bundles/avatar_bundles.h"
#include "standin/art/studio/studio.h"

namespace Standin::Art {
namespace {

using testing::Contains;

// The path must be relative: joining one that starts with a slash would replace CDN_DIR instead of
// extending it.
std::string CdnFile(std::string_view path) { return ReadFile(std::filesystem::path(CDN_DIR) / path).value(); }

template <class Message>
Message Table(const std::string& file) {
  // The file holds a serialized message as Base64 text. A fatal assertion needs a function that
  // returns void, so a parse failure is only recorded here and the message is still returned.
  Message message;
  EXPECT_TRUE(message.ParseFromString(FromBase64(ReadFile(TABLES_DIR "/" + file).value()).value()));
  return message;
}

TEST(SampleContent, EveryResourceOfTheTableLoadsInTheEngine) {
  // The studio has the shaders and the shared bundle.
  const Studio studio(CDN_DIR);
  const auto table = Table<naxel::kivo::avatares::ResourceRsp>("resources.base64");
  // An empty table would let the loop below pass without opening a single bundle.
  ASSERT_GT(table.res_infos_size(), 100);
  for (const auto& resource : table.res_infos()) {
    SCOPED_TRACE(resource.velmor_url());
    const auto bundle =
        Bundle::Open(CdnFile(table.base_dir() + "/" + table.client_plat() + "/" + resource.velmor_url()));
    ASSERT_TRUE(bundle->MainAsset() || !bundle->SceneNames().empty());
    // The cast gives null for a bundle that has only scenes and for a main asset of another type.
    // Those only have to open.
    const auto recipe = std::dynamic_pointer_cast<Template>(bundle->MainAsset());
    if (!recipe) continue;
    for (const Ref<Renderer>& renderer : recipe->Instantiate()->FindComponents<Renderer>()) {
      for (const auto& material : renderer->SharedMaterials()) EXPECT_TRUE(material && material->GetShader());
    }
  }
}

TEST(SampleContent, EveryIdInTheTablesHasItsBundle) {
  const auto table = Table<naxel::kivo::avatares::ResourceRsp>("resources.base64");
  std::set<std::string> keys;
  for (const auto& resource : table.res_infos()) {
    // The insert reports false for an id already seen. Ids are kept as text because the lookups
    // below build their keys by joining strings.
    EXPECT_TRUE(keys.insert(std::to_string(resource.resource_id())).second) << resource.velmor_url() << " twice";
  }
  const auto expectBundle = [&](const char* kind, int64_t id) {
    // The kind is a text prefix, not a number to add: "10" and 9044 give the key "109044".
    EXPECT_THAT(keys, Contains(kind + std::to_string(id)));
  };

  // The first character of the URL is dropped so that the rest can be joined to CDN_DIR as a
  // relative path.
  const auto mall = FromJson<Kivo::GRoleConfig>(CdnFile(table.avatar_conf_url().substr(1))).mall;
  for (const auto& part : mall.parts) {
    expectBundle("10", part.part_id);
    // A sub_id of 0 means there is no second part. Without the check it would ask for the key
    // "100".
    if (part.type == Slot::Hair && part.sub_id != 0) expectBundle("10", part.sub_id);
  }
  for (const auto& part : mall.faceParts) expectBundle("12", part.part_id);
  for (const auto& motion : mall.anim) {
    expectBundle("20", motion.animId);
    if (motion.peerAnimId != 0) expectBundle("20", motion.peerAnimId);
  }
  const auto goods = Table<naxel::kivo::useravatar::SyncGoodsListRsp>("goods.base64");
  for (const auto& good : goods.goods()) {
    // The tag type picks the prefix: 10 still looks under "10", while 11 looks under "12".
    for (int64_t part : good.parts()) expectBundle(good.tag_type() > 10 ? "12" : "10", part);
  }

  // What the module asks for by number: defaults, fallbacks and a hair with its cap variant.
  for (int id :
       {9013, 9014, 9015, 208, 9016, 209, 9008, 9009, 9010, 203, 9011, 204, 9018, 9019, 9020, 9021, 9001, 90041}) {
    expectBundle("10", id);
  }
  for (int id : {408, 10001, 10002, 10003, 10004}) expectBundle("12", id);
}

TEST(SampleContent, EveryOutfitIsCompleteAndHasAnIcon) {
  Studio studio(CDN_DIR);
  const auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(studio.Open(Resource::Icons(OUTFIT_TAB))->MainAsset());
  ASSERT_TRUE(atlas);
  for (const OutfitRow& outfit : Outfits()) {
    SCOPED_TRACE(outfit.id);
    EXPECT_TRUE(atlas->GetSprite(std::to_string(outfit.id)));
    std::set<Slot> claimed;
    for (int id : outfit.parts) {
      const PartRow& part = FindPart(id);
      EXPECT_THAT(part.gender, testing::AnyOf(outfit.gender, Gender::NoGender));
      // The insert fails when an earlier part of the outfit has the same slot or excludes it.
      // Excluded slots count as claimed, so a Top that excludes Bottom satisfies both in the
      // completeness check below.
      EXPECT_TRUE(claimed.insert(part.slot).second) << id;
      claimed.insert(part.excludes.begin(), part.excludes.end());
    }
    EXPECT_THAT(claimed, testing::IsSupersetOf({Slot::Hair, Slot::Top, Slot::Bottom, Slot::Shoes}));
  }
}

/// How many pixels of two sprites of one size differ clearly.
int DifferentPixels(const Sprite& one, const Sprite& other) {
  // The loop takes its size from the first sprite, so the other must be at least as large. Each
  // rect's origin is added because a sprite may be only a region of its texture.
  int different = 0;
  for (int y = 0; y < static_cast<int>(one.rect.height); ++y) {
    for (int x = 0; x < static_cast<int>(one.rect.width); ++x) {
      const Color32 a = one.texture->GetPixel(static_cast<int>(one.rect.x) + x, static_cast<int>(one.rect.y) + y);
      const Color32 b = other.texture->GetPixel(static_cast<int>(other.rect.x) + x, static_cast<int>(other.rect.y) + y);
      // The differences of the three colour channels are summed and alpha is ignored. Differences
      // of 8, 8 and 8 make 24 and don't count; 8, 8 and 9 do.
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24) ++different;
    }
  }
  return different;
}

// Pupils, make-up, blush and stickers are pictures on the head, and shapes are slider values: an icon that left them
// out would show a plain head, the same for every good of its tab.
TEST(SampleContent, EachIconOfAFaceGoodShowsIt) {
  Studio studio(CDN_DIR);
  for (const FaceSlot slot : {FaceSlot::Pupil, FaceSlot::EyeMakeup, FaceSlot::FaceMakeup, FaceSlot::FaceStickers,
                              FaceSlot::FaceShape, FaceSlot::NoseShape, FaceSlot::MouthShape}) {
    const auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(studio.Open(Resource::Icons(TabOf(slot)))->MainAsset());
    ASSERT_TRUE(atlas);
    std::vector<std::shared_ptr<Sprite>> icons;
    for (const FaceRow& row : FaceParts()) {
      if (row.slot != slot) continue;
      icons.push_back(atlas->GetSprite(std::to_string(row.id)));
      ASSERT_TRUE(icons.back()) << row.id;
    }
    // With fewer than two icons the loop below would compare nothing and pass.
    ASSERT_GE(icons.size(), 2u);
    // Comparing with the first icon is enough to catch a plain head drawn for every good, as each
    // pair would then differ in 0 pixels.
    for (size_t i = 1; i < icons.size(); ++i) {
      // A thousandth of the picture: freckles are small.
      EXPECT_GT(DifferentPixels(*icons[0], *icons[i]), 60) << "tab " << TabOf(slot) << ", icons 0 and " << i;
    }
  }
}

// Counts from the bundle's raw mesh data, without loading it into the engine. Meshes whose names
// end in "_LOD1" are counted only for low detail, and the others only for full detail. Three
// indices make a triangle, so 300 indices add 100.
size_t Triangles(const Resource& resource, bool lowDetail) {
  size_t count = 0;
  for (const BundleMesh& mesh : ReadBundle(CdnFile(resource.File())).meshes) {
    if (mesh.name.ends_with("_LOD1") != lowDetail) continue;
    for (const SubMeshData& subMesh : mesh.subMeshes) count += subMesh.indices.size() / 3;
  }
  return count;
}

TEST(SampleContent, TheHeaviestAvatarStaysWithinItsTriangles) {
  for (const auto& [lowDetail, limit] : {std::pair(false, 20000u), std::pair(true, 4000u)}) {
    std::map<FaceSlot, size_t> face;
    for (const FaceRow& row : FaceParts()) {
      // Keeps the largest count per slot. A slot seen for the first time starts at 0.
      face[row.slot] = std::max(face[row.slot], Triangles(Resource::Face(row.id), lowDetail));
    }
    // A part that takes another's place (socks, gloves, a dress) is counted with it.
    std::map<Slot, size_t> body;
    for (const PartRow& row : Parts()) {
      if (row.excludes.empty()) body[row.slot] = std::max(body[row.slot], Triangles(Resource::Part(row.id), lowDetail));
    }
    size_t total = 0, excess = 0;
    for (const auto& [slot, count] : face) total += count;
    for (const auto& [slot, count] : body) total += count;
    for (const PartRow& row : Parts()) {
      if (row.excludes.size() != 1) continue;
      const size_t replaced = body[row.slot] + body[row.excludes[0]];
      // Adds only what a replacement costs beyond the two slots it fills. If those hold 1500
      // together, a part of 1800 adds 300 and one of 1200 adds 0. Taking the maximum before
      // subtracting keeps the unsigned result from wrapping below zero. The excess is summed over
      // all such parts, even ones that share a slot, so the total is an upper bound.
      excess += std::max(Triangles(Resource::Part(row.id), lowDetail), replaced) - replaced;
    }
    EXPECT_LE(total + excess, limit);
    // The lower bound, 10000 for full detail and 2000 for low, fails if the meshes are missing or
    // the suffix no longer matches, where a total of 0 would pass the limit.
    EXPECT_GT(total, limit / 2);
  }
}

// Builds one part and one face again from their rows and compares them with the generated files
// byte for byte, so anything that varies between runs, such as a time or an unstable order, would
// fail here. EXPECT_TRUE around the comparison keeps the binary contents out of the failure
// message.
TEST(SampleContent, ComesOutTheSameEveryTime) {
  EXPECT_TRUE(WriteBundle(PartBundle(FindPart(9044))) == CdnFile(Resource::Part(9044).File()));
  EXPECT_TRUE(WriteBundle(FaceBundle(FindFacePart(10001))) == CdnFile(Resource::Face(10001).File()));
}

}  // namespace
}  // namespace Standin::Art
