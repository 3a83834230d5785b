// The graphics device as the rest of the renderer sees it: a context, compiled programs, and draw calls. It is a
// service of the world, and is used through a DeviceScope.
#pragma once

#include <cstdint>
#include <glm/mat3x4.hpp>
#include <map>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/math.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/host_state.h"
#include "engine/render/gl/program.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"

namespace Velmor::Gl {

/// The uniform block of view.glsl, which says what the fields mean.
struct ViewBlock {
  Mat4 viewProjection{1};
  Mat4 worldToShadow{1};
  Vec4 cameraPosition{0};
  Vec4 cameraForward{0, 0, 1, 0};
  Vec4 cameraRight{0};
  Vec4 cameraUp{0};
  Vec4 targetSize{0};
  Vec4 time{0};
  Vec4 lightDirection{0, 1, 0, 0};
  Vec4 lightColor{0};
  Vec4 skyLight{0};
  Vec4 groundLight{0};
  Vec4 shadowParams{0};
};

/// The first three rows of an affine matrix, as skinning.glsl reads them.
using MatrixRows = glm::mat3x4;

inline MatrixRows RowsOf(const Mat4& affine) { return MatrixRows(glm::transpose(affine)); }

/// Where triangles come from and how they get into the world.
struct Geometry {
  enum class Placing { Model, Skinned, Instanced };

  unsigned vertexArray = 0;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  Placing placing = Placing::Model;
  Mat4 model{1};
  /// Of its bones or instances, among those given to SetMatrices.
  int firstMatrix = 0;
  int instances = 1;
  /// Its placing turns it inside out.
  bool mirrored = false;
};

/// How they are shaded.
struct Shading {
  const Material& material;
  /// One of the material's shader's.
  const ShaderPass& pass;
  const ShaderValues* values = nullptr;
  bool inShadows = false;
  bool ignoresDepth = false;
};

class Device {
public:
  bool HostHasContext() const { return m_context.HostHasOne(); }
  /// Deletes the objects whose owners have died, if that can be done without making a context current.
  void Sweep();

  /// Draws into the framebuffer that the host had bound.
  void BindHostFramebuffer(int width, int height);
  /// Takes a colour with straight alpha.
  void ClearColor(const Color& color);
  void ClearDepthAndStencil();
  /// Within the part, if there is one.
  void SetClip(const std::optional<PixelRect>& clip);
  /// Clears and draws reach only this part of the target until it is set again, and a clip falls within it; nullopt
  /// for the whole target. The shadow map is drawn whole.
  void SetPart(const std::optional<PixelRect>& part);
  const std::optional<PixelRect>& Part() const { return m_part; }
  /// Off for a picture of which only alpha is read: clears and draws leave its colours as they were, and the device
  /// need not shade them. Holds until it is set again.
  void WriteColours(bool colours);

  void SetView(const ViewBlock& view);
  void SetMatrices(std::span<const MatrixRows> matrices);

  /// What is drawn between these two goes into the shadow map, which is cleared first.
  void BeginShadowMap(int size);
  void EndShadowMap();

  void Draw(const Geometry& geometry, const Shading& shading);
  /// For passes that include fullscreen.glsl.
  void Cover(const Shading& shading);

  size_t DrawCalls() const { return m_drawCalls; }
  size_t Instances() const { return m_instances; }
  size_t Vertices() const { return m_vertices; }
  size_t PassChanges() const { return m_passChanges; }

private:
  friend class DeviceScope;

  void Enter();
  void Leave();
  void CreateSharedObjects();
  void SetState(const RenderState& state);
  void Scissor(const std::optional<PixelRect>& rect);
  bool Prepare(const Geometry& geometry, const Shading& shading);
  const Program& ProgramFor(const Geometry& geometry, const Shading& shading, const RenderState& state);

  Context m_context;
  int m_scopes = 0;
  HostState m_host;
  const ShaderValues* m_globals = nullptr;
  std::optional<RenderState> m_state;
  bool m_writesColours = true;
  std::optional<PixelRect> m_part;

  /// By pass and by a bit for each define.
  std::map<std::pair<const ShaderPass*, uint32_t>, Program> m_programs;
  Object m_viewBuffer;
  Object m_emptyVertexArray;
  Object m_matrices;
  int m_matrixRows = 0;
  Object m_shadowMap;
  Object m_shadowFramebuffer;
  int m_shadowSize = 0;

  size_t m_drawCalls = 0;
  size_t m_instances = 0;
  size_t m_vertices = 0;
  size_t m_passChanges = 0;
  std::pair<const void*, const void*> m_lastPass;  // A material and its pass; only ever compared.
};

/// Has the context current and in a known state for as long as it lives, and hands it back to the host
/// afterwards. Scopes nest. Throws GraphicsError when there is no context to be had.
class DeviceScope {
public:
  DeviceScope();
  DeviceScope(const DeviceScope&) = delete;
  DeviceScope& operator=(const DeviceScope&) = delete;
  ~DeviceScope() { m_device.Leave(); }

  Device& operator*() const { return m_device; }
  Device* operator->() const { return &m_device; }

private:
  Device& m_device;
};

}  // namespace Velmor::Gl
