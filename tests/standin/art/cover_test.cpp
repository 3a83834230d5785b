// Checks that what clothes cover at rest stays covered in motion. The part that lies underneath is painted a pure
// green, which is more than half bright above the hem of what is worn over it.

#include <gtest/gtest.h>

#include <set>

#include "engine/render/skinned_renderer.h"
#include "standin/art/studio/studio.h"

namespace Standin::Art {
namespace {

/// Cloth rides up a little on what it covers.
constexpr float HEM_ALLOWANCE = 0.03f;
constexpr uint8_t HALF_BRIGHT = 128;
/// At a triangle's edge, multisampling can take its colour from beyond its corners.
constexpr int STRAY_PIXELS = 2;

void PaintGreen(Node& part, Node& cover) {
  const float hem = cover.FindComponent<Renderer>()->GetMesh()->GetBounds().min.y + HEM_ALLOWANCE;
  for (const Ref<SkinnedRenderer>& renderer : part.FindComponents<SkinnedRenderer>()) {
    MeshData mesh = renderer->GetMesh()->Data();
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
      mesh.colors[i] = {0, static_cast<uint8_t>(HALF_BRIGHT * std::max(1 + mesh.positions[i].y - hem, 0.0f)), 0, 255};
    }
    renderer->SetMesh(std::make_shared<Mesh>(mesh));
    renderer->SetSharedMaterials({renderer->SharedMaterials().size(), std::make_shared<Material>(UNLIT_SHADER)});
  }
}

class Cover : public testing::Test {
protected:
  /// Shows nothing but `parts`, of which the second covers the first. Bare legs keep all their sections, as socks do.
  void Wear(const std::vector<int>& parts) {
    if (m_mannequin) m_mannequin->DestroyNow();
    m_gender = FindPart(parts[0]).gender;
    m_mannequin = m_studio.Dress(m_gender, parts);
    for (const Ref<Node>& child : m_mannequin->Children()) child->SetActive(child->Name() == "root");
    for (int id : parts) Worn(id)->SetActive(true);
    PaintGreen(*Worn(parts[0]), *Worn(parts[1]));
  }

  Ref<Node> Worn(int id) const { return m_mannequin->Find(Resource::Part(id).name); }

  int Uncovered(float around, float above, int levelOfDetail = 0) {
    const Vec3 hips = m_mannequin->FindInSubtree("pelvis")->Position();
    const Image picture = m_studio.Photograph({96, 96, hips, 0.9f, around, above, Color::Clear(), levelOfDetail});
    int count = 0;
    for (size_t i = 0; i < picture.pixels.size(); i += 4) {
      if (picture.pixels[i] == 0 && picture.pixels[i + 1] > HALF_BRIGHT && picture.pixels[i + 2] == 0) ++count;
    }
    return count;
  }

  /// From one picture to the next the camera goes on round, and up or down.
  void ExpectCoveredThroughout(const Resource& resource, const std::string& clip) {
    for (const auto& [share, level] : {std::pair(0.2f, 1), {0.4f, 0}, {0.7f, 1}, {0.95f, 0}}) {
      Freeze(*m_mannequin, *m_studio.Open(resource), {clip}, share);
      ++m_shots;
      EXPECT_LE(Uncovered(100.0f * m_shots, m_shots % 3 == 0 ? 10 : -25, level), STRAY_PIXELS)
          << resource.name << " " << clip << " at " << share << ", level " << level;
    }
  }

  void ExpectCoveredInEveryMotion() {
    for (const MotionRow& motion : Motions()) {
      if (motion.gender == m_gender && !motion.mirrored) ExpectCoveredThroughout(Resource::Motion(motion.id), "anim");
    }
    const std::string prefix = m_gender == Gender::Male ? "male" : "female";
    for (const char* gait : {"Walk", "Run"}) ExpectCoveredThroughout(Resource::Shared(), prefix + gait);
  }

  Studio m_studio{CDN_DIR};
  Ref<Node> m_mannequin;
  Gender m_gender = Gender::Male;
  int m_shots = 0;
};

TEST_F(Cover, LegsStayInsideEveryCutOfTrousersSkirtAndDress) {
  std::set<std::pair<Gender, std::string_view>> cuts;
  for (const PartRow& part : Parts()) {
    const bool isDress = part.slot == Slot::Top && !part.excludes.empty();
    if ((part.slot != Slot::Bottom && !isDress) || !cuts.insert({part.gender, part.design}).second) continue;
    SCOPED_TRACE(part.id);
    const bool male = part.gender == Gender::Male;
    std::vector<int> parts = {male ? 208 : 203, part.id};
    if (!isDress) parts.push_back(male ? 9014 : 9009);
    Wear(parts);
    EXPECT_LE(Uncovered(0, -80), STRAY_PIXELS) << "from below";
    ExpectCoveredInEveryMotion();

    Worn(part.id)->SetActive(false);
    EXPECT_GT(Uncovered(0, 0), 50) << "the legs are not painted";
  }
}

TEST_F(Cover, WaistbandsStayUnderTheTightestTops) {
  for (const auto& [bottom, top] : {std::pair(9015, 9014), {9045, 9009}, {9055, 9054}}) {
    SCOPED_TRACE(bottom);
    Wear({bottom, top});
    ExpectCoveredInEveryMotion();
  }
}

}  // namespace
}  // namespace Standin::Art
