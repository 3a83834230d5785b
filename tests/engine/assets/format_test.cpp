/*
 * Checks the bundle format in both directions: what WriteBundle writes must read back the same,
 * plain glTF must arrive in the engine's axes, and bad input must be refused with a fitting
 * reason. Input comes mainly from two sound samples, the bundle made by ArmBundle and the small
 * GLB made by Triangle. Most refusal tests spoil one thing in a fresh sample and pass the call to
 * IsRefused, which looks for a part of the message. The tests of small files with huge contents
 * build their own JSON instead.
 */
#include <gmock/gmock.h>

#include "engine/assets/format/bundle_reader.h"
#include "engine/assets/format/glb.h"
#include "tests/engine/assets/arm_bundle.h"

namespace Velmor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The matcher takes a callable, not a value, so the call under test is wrapped in a lambda. An
// exception of an unrelated type fails the match even if its text fits.
auto IsRefused(const std::string& complaint) { return ThrowsMessage<BundleError>(HasSubstr(complaint)); }

/// A triangle that moves, as another exporter would write it, with one piece of its text replaced.
std::string Triangle(std::string_view piece = "", std::string_view replacement = "") {
  // Accessor 0 serves twice, as the mesh's positions and as the scale keys of the clip, so a
  // change to its count affects both.
  std::string json = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],
    "nodes":[{"name":"top","children":[1]},{"name":"leaf","mesh":0,"translation":[1,2,3]}],
    "meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1}]}],
    "animations":[{"channels":[{"sampler":0,"target":{"node":1,"path":"scale"}}],"samplers":[{"input":2,"output":0}]}],
    "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
                 {"bufferView":1,"componentType":5125,"count":3,"type":"SCALAR"},
                 {"bufferView":2,"componentType":5126,"count":3,"type":"SCALAR"}],
    "bufferViews":[{"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":12},
                   {"buffer":0,"byteOffset":48,"byteLength":16}],
    "buffers":[{"byteLength":64}]})";
  // The layout must match the buffer views above: 36 bytes of positions, 12 of indices from byte
  // 36 and 16 of times from byte 48, which makes 64. The accessor reads three times, so the NAN at
  // the end stays unread until a test moves the view on by 4 bytes.
  const struct {
    float positions[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    uint32_t indices[3] = {0, 1, 2};
    float times[4] = {0, 1, 2, NAN};
  } binary;
  // Only the first occurrence is replaced. An empty piece is found at 0 and changes nothing, while
  // a piece that isn't in the text makes replace throw std::out_of_range, so a misspelt case can't
  // pass unnoticed.
  json.replace(json.find(piece), piece.size(), replacement);
  return JoinGlb({json, {reinterpret_cast<const char*>(&binary), sizeof binary}});
}

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  while (times-- > 0) text += piece;
  return text;
}

TEST(BundleFormat, ReadsBackWhatWasWritten) {
  const BundleData written = ArmBundle();
  const BundleData read = ReadBundle(WriteBundle(written));
  // Two bundles built alike must give the same bytes, so the output may not depend on addresses or
  // on chance order.
  EXPECT_EQ(WriteBundle(written), WriteBundle(ArmBundle()));

  EXPECT_EQ(read.assets, written.assets);
  EXPECT_EQ(read.nodes[4].position, written.nodes[4].position);
  // The dot product of two unit quaternions is 1 when they are the same rotation, which leaves
  // room for rounding that an exact comparison would not.
  EXPECT_NEAR(glm::dot(read.nodes[4].rotation, written.nodes[4].rotation), 1, 1e-6f);
  EXPECT_EQ(read.meshes[0].positions, written.meshes[0].positions) << "sub-meshes still share their vertices";
  EXPECT_EQ(read.meshes[0].uvs, written.meshes[0].uvs);
  EXPECT_EQ(read.meshes[0].subMeshes[1].indices, written.meshes[0].subMeshes[1].indices);
  EXPECT_EQ(read.meshes[0].shapes[1].positions, written.meshes[0].shapes[1].positions);
  EXPECT_EQ(read.skins[0].bindPoses, written.skins[0].bindPoses);
  EXPECT_EQ(read.materials[1].floats, written.materials[1].floats);
  EXPECT_EQ(read.clips[0].tracks[1], written.clips[0].tracks[1]);
  EXPECT_EQ(read.clips[0].tracks[2], written.clips[0].tracks[2]);
  EXPECT_EQ(read.controllers[0].layers, written.controllers[0].layers);
}

TEST(BundleFormat, APlainModelArrivesInTheEnginesAxesWithItsClips) {
  const BundleData model = ReadBundle(Triangle());
  // The order matters as well as the contents: users of a bundle look for the template first and
  // its clips after it.
  EXPECT_EQ(model.assets, (std::vector<AssetEntry>{{AssetKind::Template, 0}, {AssetKind::Clip, 0}}));
  // The engine's x axis runs the other way from glTF's, so x = 1 arrives as -1.
  EXPECT_EQ(model.nodes[1].position, Vec3(-1, 2, 3));
  // Track paths start below the root, so "top" is not part of the path.
  EXPECT_EQ(model.clips[0].tracks[0].path, "leaf");

  // Corners are looked up through the indices because the winding is held there, not in the order
  // of the positions.
  const auto corner = [&](int i) { return model.meshes[0].positions[model.meshes[0].subMeshes[0].indices[i]]; };
  // Mirroring x alone turns the corners into (0,0,0), (-1,0,0), (0,1,0), whose cross product is
  // (0,0,-1). The reader must also swap two corners of each triangle to get +1 back.
  EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), Vec3(0, 0, 1)) << "it still faces +z";
}

TEST(BundleFormat, TakesMatricesAndExtrasThatToolsExportAsText) {
  // The matrix is stored by columns: x goes to 2y and y to -2x, a quarter turn about z with scale
  // 2. Mirrored, the turn is -90 degrees, which is read as 270. The unknown key "theirs" holds
  // broken JSON on purpose: only known keys may be parsed as text.
  const BundleData model =
      ReadBundle(Triangle(R"("translation":[1,2,3])", R"("matrix":[0,2,0,0, -2,0,0,0, 0,0,2,0, 1,2,3,1],
      "extras":{"active":0,"theirs":"{","components":"[{\"type\":\"Tag\",\"time\":9007199254740993}]"})"));
  const NodeData& leaf = model.nodes[1];
  EXPECT_EQ(leaf.position, Vec3(-1, 2, 3));
  EXPECT_EQ(leaf.scale, Vec3(2));
  EXPECT_NEAR(ToEuler(leaf.rotation).z, 270, 0.01f);
  EXPECT_FALSE(leaf.active);
  // The number is 2^53 + 1, which a double would round to ...992, so it must pass through without
  // becoming one. The type is taken out of the fields.
  EXPECT_EQ(leaf.components.at(0).fields, R"({"time":9007199254740993})");
}

TEST(BundleFormat, NamelessAndTwinNodesGetPathsOfTheirOwn) {
  const BundleData model =
      ReadBundle(Triangle(R"("children":[1]},)", R"("children":[2,1,3]},{"name":"leaf"},{"name":"leaf"},{},)"));
  EXPECT_EQ(model.clips[0].tracks[0].path, model.nodes[1].name);
  // Clips find their nodes by name, so siblings with equal names would leave a track's target
  // unclear.
  EXPECT_NE(model.nodes[1].name, model.nodes[2].name);
  EXPECT_NE(model.nodes[3].name, "");
}

TEST(BundleFormat, RefusesAFileCutAnywhere) {
  const std::string file = WriteBundle(ArmBundle());
  // Since 7 is odd, the cuts fall at every offset within a 4-byte word, inside headers and chunks
  // as well as on their borders.
  for (size_t size = 0; size < file.size(); size += 7)
    EXPECT_THROW(ReadBundle(file.substr(0, size)), BundleError) << size;
}

TEST(BundleFormat, RefusesHostileFilesSayingWhy) {
  // Replacing this key with some text followed by the key itself adds a new entry at the top level
  // of the JSON.
  const std::string asset = R"("asset":)";
  // Cases that replace this drop the buffer view. glTF then defines the values as zeros, so no
  // bytes in the file limit the count, and the reader must set a limit itself.
  const std::string positions = R"("bufferView":0,"componentType":5126,"count":3)";
  // The index is read from byte 4 of the times, where 1.0f has the bits 1065353216, far beyond the
  // 3 elements.
  const std::string sparse =
      R"(,"sparse":{"count":1,"values":{"bufferView":0},"indices":{"componentType":5125,"bufferView":2,"byteOffset":4}})";
  // Several numbers are chosen to look right after a careless sum. Mesh 4294967296 would become 0
  // in 32 bits, and offset 4294967295 plus 12 bytes would wrap to 11. A stride of 16 needs 2 * 16
  // + 12 = 44 bytes where the view has 36, and a stride of 4 is less than the 12 bytes of one
  // position.
  const struct {
    std::string piece, replacement, complaint;
  } cases[] = {
      {"2.0", "1.0", "only glTF 2.0 is read, and this file is of version 1.0"},
      {asset, R"("extensionsRequired":["KHR_draco"],)" + asset, "needs the extension KHR_draco"},
      {asset, R"("extras":)" + Repeated("[", 100'000) + asset, "nested too deeply"},
      {asset, R"("skins":[)" + Repeated("{},", 500'000) + "{}]," + asset, "absurdly long"},
      {R"("nodes":[0])", R"("nodes":[7])", "node 7 does not exist"},
      {R"("nodes":[0])", R"("nodes":[1])", "has a parent"},
      {R"("children":[1])", R"("children":[-2])", "node -2 does not exist"},
      {R"("children":[1])", R"("children":[1,1])", "two parents"},
      {R"("mesh":0)", R"("children":[0])", "cycle"},
      {R"("mesh":0)", R"("mesh":1)", "node 1: mesh 1 does not exist"},
      {R"("mesh":0)", R"("mesh":4294967296)", "out of range"},
      {R"("mesh":0)", R"("extras":{"components":[{}]})", "no type"},
      {"[1,2,3]", "[1,2]", "wrong number of values"},
      {"[1,2,3]", "[1,2,1e300]", "not finite"},
      {"[1,2,3]", R"([1,2,"NaN"])", "not finite"},
      {R"("POSITION":0)", R"("POSITION":2)", "accessor 2: its type is wrong"},
      {R"("indices":1)", R"("indices":2)", "component type is wrong"},
      {R"("indices":1)", R"("material":0)", "material 0 does not exist"},
      {R"("byteOffset":36)", R"("byteOffset":48)", "index is out of range"},
      {R"("byteOffset":36)", R"("byteOffset":4294967295)", "beyond the buffer"},
      {R"("byteOffset":48,"byteLength":16)", R"("byteOffset":52,"byteLength":12)", "not finite"},
      {R"("byteOffset":48)", R"("byteOffset":0)", "do not ascend"},
      {R"("byteLength":36)", R"("byteLength":36,"byteStride":16)", "beyond its buffer view"},
      {R"("byteLength":36)", R"("byteLength":36,"byteStride":4)", "overlap"},
      {R"("byteLength":64)", R"("byteLength":68)", "shorter than it says"},
      {R"("byteLength":64)", R"("byteLength":64,"uri":"/etc/passwd")", "another file"},
      {positions, R"("componentType":5126,"count":4000000000)", "absurd size"},
      {positions, R"("componentType":5126,"count":0)", "empty"},
      {positions, R"("componentType":5126,"count":4)", "do not fit its times"},
      {positions, positions + sparse, "sparse index is out of range"},
      {R"("sampler":0)", R"("sampler":1)", "sampler 1 does not exist"},
      {R"("path":"scale"}}],"samplers":[{"input":2,"output":0)",
       R"("path":"weights"}}],"samplers":[{"input":2,"output":2)", "do not fit the mesh's shapes"},
      {asset, R"("textures":[{"source":0}],"images":[{"bufferView":9}],)" + asset, "buffer view 9 does not exist"},
      {asset, R"("skins":[{"joints":[0,5]}],)" + asset, "skin 0: node 5 does not exist"},
      {asset, R"("extras":{"assets":[{"text":0}]},)" + asset, "text 0 does not exist"},
      {asset, R"("extras":{"scenes":[0,0]},)" + asset, "listed twice"},
  };
  for (const auto& [piece, replacement, complaint] : cases) {
    // Some replacements are over a megabyte long, so just their start is printed.
    EXPECT_THAT([&] { ReadBundle(Triangle(piece, replacement)); }, IsRefused(complaint)) << replacement.substr(0, 80);
  }
}

TEST(BundleFormat, RefusesASmallFileThatNamesTheSameBytesOverAndOver) {
  // 50,001 textures share one image of 1,000,000 bytes, about 50 GB if each gets its copy, from a
  // file below 2 MB. Each texture is fine by itself, so the sizes have to be added up.
  const std::string json = R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":1000000}],
      "bufferViews":[{"byteLength":1000000}],"images":[{"bufferView":0}],"textures":[)" +
                           Repeated(R"({"source":0},)", 50'000) + R"({"source":0}]})";
  EXPECT_THAT([&] { ReadBundle(JoinGlb({json, std::string(1'000'000, 'x')})); }, IsRefused("absurd size"));
}

TEST(BundleFormat, RefusesASmallFileThatShowsALargeMeshOverAndOver) {
  // 16,000 nodes times 300,000 vertices make 4.8 billion, though the accessor has no buffer view
  // and the JSON stores none of them. The closing {} takes up the last comma.
  const std::string json = R"({"asset":{"version":"2.0"},
      "accessors":[{"componentType":5126,"count":300000,"type":"VEC3"}],
      "meshes":[{"primitives":[{"attributes":{"POSITION":0},"targets":[{}]}],"weights":[1]}],"nodes":[)" +
                           Repeated(R"({"mesh":0},)", 16'000) + "{}]}";
  EXPECT_THAT([&] { ReadBundle(json); }, IsRefused("absurdly many vertices"));
}

TEST(BundleFormat, TheWriterRefusesWhatCouldNotBeLoaded) {
  // The lambdas capture nothing, so they convert to plain function pointers and can stand in a
  // table beside their complaints.
  const std::pair<void (*)(BundleData&), std::string> cases[] = {
      {[](BundleData& bundle) { bundle.meshes[0].joints.back()[1] = 2; }, "a joint that its skin lacks"},
      {[](BundleData& bundle) {
         // 1,000 animators times 5,000 tracks make 5 million pairs, so the limit must look at the
         // product of the two.
         bundle.nodes.resize(1000, bundle.nodes[5]);
         for (NodeData& node : bundle.nodes) node.components = {{"Animator"}};
         bundle.clips[0].tracks.resize(5000, bundle.clips[0].tracks[0]);
       },
       "animators are absurdly large"},
      {[](BundleData& bundle) { bundle.materials[0].floats.resize(2000); }, "absurdly many values"},
      {[](BundleData& bundle) { bundle.assets.push_back(bundle.assets[0]); }, "listed twice"},
      {[](BundleData& bundle) { bundle.meshes[0].uvs.pop_back(); }, "differ in length"},
      {[](BundleData& bundle) { bundle.skins[0].bindPoses.pop_back(); }, "one bind pose for each bone"},
      {[](BundleData& bundle) { bundle.controllers[0].layers[0].states[0].name = "Other"; }, "leads to no state"},
      {[](BundleData& bundle) { bundle.nodes[0].components[0].fields = "{"; }, "node 0: Invalid JSON"},
      {[](BundleData& bundle) { bundle.textures[0].image = "GIF89a"; }, "neither PNG nor JPEG"},
  };
  for (const auto& [spoil, complaint] : cases) {
    // A new bundle for each case keeps one spoiled part from being blamed for the next.
    BundleData bundle = ArmBundle();
    spoil(bundle);
    EXPECT_THAT([&] { WriteBundle(bundle); }, IsRefused(complaint));
  }
}

}  // namespace
}  // namespace Velmor
