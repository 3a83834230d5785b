// A shader is one .glsl file: its name, its defaults and its passes (see docs/shaders.md). Shaders are registered once,
// found by name from any thread, and never change or die. A pass is compiled when it is first drawn.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/embedded_file.h"
#include "engine/render/shader_values.h"

namespace Velmor {

/// Objects are drawn by rising queue. From TRANSPARENT_QUEUE on they go from back to front and cast no shadow.
inline constexpr int OPAQUE_QUEUE = 2000;
inline constexpr int TRANSPARENT_QUEUE = 3000;

/// The engine's own shaders.
inline constexpr std::string_view LIT_SHADER = "Velmor/Lit";
inline constexpr std::string_view UNLIT_SHADER = "Velmor/Unlit";
inline constexpr std::string_view SKY_SHADER = "Velmor/Sky";
inline constexpr std::string_view SHADOW_CATCHER_SHADER = "Velmor/Shadow Catcher";
inline constexpr std::string_view PICTURE_SHADER = "Velmor/Picture";

/// The fixed-function side of a pass.
struct RenderState {
  enum class Cull { Back, Front, Off };
  /// `Over` lays a premultiplied colour over what is there.
  enum class Blend { Off, Over, Add };
  /// `Test` does not write; `Off` neither tests nor writes.
  enum class Depth { Write, Test, Off };
  /// `Mark` sets the stencil and draws no colour; `Unmarked` draws only where it is not set.
  enum class Stencil { Off, Mark, Unmarked };

  Cull cull = Cull::Back;
  Blend blend = Blend::Off;
  Depth depth = Depth::Write;
  Stencil stencil = Stencil::Off;

  bool operator==(const RenderState&) const = default;
};

struct ShaderPass {
  /// May be empty.
  std::string name;
  RenderState state;
  /// The text of both stages, with its includes in place.
  std::string source;
  /// Its text tests SHADOWS.
  bool showsShadows = false;
};

struct Shader {
  static constexpr size_t MAX_KEYWORDS = 24;

  /// Makes the shaders among these files known by name, and all of them available to #include. Registering a file
  /// again changes nothing. Throws std::invalid_argument, naming the file, for a directive that makes no sense.
  static void Register(std::span<const EmbeddedFile> files);
  /// Null when there is none of this name.
  static const Shader* Find(std::string_view name);

  std::string name;
  int queue = OPAQUE_QUEUE;
  ShaderValues defaults;
  /// The keywords that its text tests.
  std::vector<PropertyId> keywords;
  /// The samplers that read colours already multiplied by alpha.
  std::vector<PropertyId> premultiplied;
  /// What cameras draw, in order.
  std::vector<ShaderPass> passes;
  /// What is drawn into the shadow map, where the plain shape will not do.
  std::unique_ptr<ShaderPass> shadowPass;
};

}  // namespace Velmor
