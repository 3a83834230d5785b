// A fixture for tests that look at pixels: a world, and an orthographic camera at z = -10 that shows x and y from -5
// to 5 on 100 x 100 pixels of transparent black. An error in the engine's log fails the test unless it is taken.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <memory>
#include <ostream>

#include "engine/core/engine_log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace Velmor {

inline constexpr Color RED{1, 0, 0, 1};
inline constexpr Color GREEN{0, 1, 0, 1};
inline constexpr Color BLUE{0, 0, 1, 1};
inline constexpr Color WHITE = Color::White();
inline constexpr Color NOTHING = Color::Clear();

inline void PrintTo(const Color& color, std::ostream* out) {
  *out << '(' << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ')';
}

// Compares the four channels, alpha included, and each must lie strictly within 0.02. That is
// about five steps of an 8-bit channel (0.02 * 255 = 5.1), so rounding in the picture does not
// fail a test.
MATCHER_P(Shows, expected, "") { return glm::all(glm::lessThan(glm::abs((arg - expected).ToVec4()), Vec4(0.02f))); }

struct Picture : Image {
  /// From the bottom left.
  Color Pixel(int x, int y) const {
    // Rows are stored from the top, so y is flipped: in a 100 x 100 picture Pixel(0, 0) starts at
    // byte 4 * 100 * 99 = 39600. Keep x below width, since at() checks against the whole buffer
    // and not against the row.
    const uint8_t* pixel = &pixels.at((size_t{4} * width * (height - 1 - y)) + 4 * x);
    return Color32{pixel[0], pixel[1], pixel[2], pixel[3]}.ToColor();
  }

  /// Where the studio's camera shows this point of the world.
  Color At(float x, float y) const {
    // Maps -5..5 onto the picture's size: At(0, 0) reads pixel (50, 50) of 100 x 100. A coordinate
    // of exactly 5 gives 100, one past the last pixel.
    return Pixel(static_cast<int>((x + 5) / 10 * static_cast<float>(width)),
                 static_cast<int>((y + 5) / 10 * static_cast<float>(height)));
  }

  /// For a person to look at: written only when KIVO_PICTURES names a folder.
  const Picture& Keep(const std::string& name) const {
    if (const char* folder = std::getenv("KIVO_PICTURES")) {
      WriteFile(std::filesystem::path(folder) / (name + ".png"), EncodePng(*this));
    }
    // Returns the picture itself so that a check can follow in the same expression. A reference
    // kept from a call on a temporary would dangle after that statement.
    return *this;
  }
};

inline std::shared_ptr<Material> Paint(const Color& color, std::string_view shader = UNLIT_SHADER) {
  auto material = std::make_shared<Material>(shader);
  material->SetColor("_BaseColor", color);
  material->transparent = color.a < 1;
  return material;
}

/// Of diameter 1.
inline MeshData BallData() {
  constexpr uint32_t RINGS = 24;
  constexpr uint32_t COLUMNS = 2 * RINGS + 1;
  MeshData data;
  for (uint32_t ring = 0; ring <= RINGS; ++ring) {
    for (uint32_t column = 0; column < COLUMNS; ++column) {
      // The last column lies on the first one but has u = 1 instead of 0, which is why there are
      // 49 columns for 48 steps.
      const Vec2 uv = Vec2(column, ring) / Vec2(COLUMNS - 1, RINGS);
      data.uvs.push_back(uv);
      data.normals.push_back(FromEuler(90 - 180 * uv.y, -360 * uv.x, 0) * AXIS_Z);
      data.positions.push_back(data.normals.back() * 0.5f);
      const uint32_t here = ring * COLUMNS + column;
      // Each vertex closes the quad behind it, so the first ring and column have none, and the
      // unsigned subtraction below cannot wrap. Vertex 50 (ring 1, column 1) adds the triangles 0,
      // 49, 50 and 0, 50, 1.
      if (ring == 0 || column == 0) continue;
      data.indices.insert(data.indices.end(),
                          {here - COLUMNS - 1, here - 1, here, here - COLUMNS - 1, here, here - COLUMNS});
    }
  }
  return data;
}

class Studio : public testing::Test {
protected:
  Studio() {
    camera->GetNode().SetPosition({0, 0, -10});
    camera->orthographic = true;
  }

  ~Studio() override {
    // Stops listening before the check, so what is logged while the members are destroyed is not
    // recorded. A test that provokes an error must empty errors before it ends.
    EngineLog::StopListening(m_listener);
    EXPECT_THAT(errors, testing::IsEmpty());
  }

  template <class T = MeshRenderer>
  static Ref<T> Add(std::shared_ptr<Mesh> mesh, MaterialList materials, const Vec3& position = {},
                    const Vec3& scale = Vec3(1)) {
    const Ref<Node> node = Node::Create("Thing");
    node->SetPosition(position);
    node->SetLocalScale(scale);
    const Ref<T> renderer = node->AddComponent<T>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetSharedMaterials(std::move(materials));
    return renderer;
  }

  static Ref<MeshRenderer> AddSquare(const Color& color, const Vec3& position = {}, float side = 2) {
    return Add(Mesh::Quad(), {Paint(color)}, position, {side, side, 1});
  }

  static Ref<Light> AddLight(const Vec3& euler) {
    const Ref<Node> node = Node::Create("Light");
    node->SetEuler(euler);
    return node->AddComponent<Light>();
  }

  Picture Shoot(const TargetSpec& spec = {.width = 100, .height = 100}) {
    camera->target = std::make_shared<RenderTarget>(spec);
    camera->Render();
    // Takes the target off the camera again, and the temporary pointer keeps it alive until the
    // image is read.
    return {std::exchange(camera->target, nullptr)->ToImage()};
  }

  void Step(float seconds = 1.f / 60) { world.Frame(seconds); }

  // The order of the members matters: the world exists before the camera's node is created, and
  // errors before the listener that writes to it.
  World world;
  Ref<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
  std::vector<std::string> errors;

private:
  ListenerToken m_listener = EngineLog::Listen([this](const std::string& message, const std::string&, LogKind kind) {
    if (kind > LogKind::Warning) errors.push_back(message);
  });
};

}  // namespace Velmor
