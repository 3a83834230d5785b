// What the engine knows of the device and how hard it may work it. Plain values, for the main thread: the entry
// point fills in what the host tells, the module adjusts them, and the renderer reads them each frame. A new World
// starts from the defaults given here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Velmor {

std::string EngineVersion();

struct Device {
  static Device& Current();

  std::string cdnUrl;  // Scheme and host of the server that its content comes from, without a closing slash.
  std::string platform = "Android";
  std::string model;
  int memoryMb = 0;
  int processorMhz = 0;
  std::string dataPath;                           // The folder for files that outlive the process.
  int64_t bundleCacheBytes = int64_t{256} << 20;  // What downloaded bundles may take there.

  // Set by the renderer.
  std::string graphicsName;
  std::string graphicsVendor;
  std::string graphicsVersion;

  bool IsAndroid() const { return platform == "Android"; }
  bool IsIPhone() const { return platform == "iOS" || platform == "iPhone"; }
};

/// A size in pixels.
struct Resolution {
  int width = 0;
  int height = 0;

  bool operator==(const Resolution&) const = default;
};

struct Screen {
  static Screen& Current();

  /// The sizes in which the picture can be drawn without distortion, smallest first: the view's own at a half, at
  /// three quarters and, last and largest, whole.
  std::vector<Resolution> Resolutions() const;

  /// The host's view, in its pixels.
  int viewWidth = 750;
  int viewHeight = 1334;

  /// Has the picture drawn at another size and stretched over the view; zeros follow the view again.
  void SetResolution(int width, int height) {
    m_width = width;
    m_height = height;
  }

  /// The size in which the picture is drawn, and in which screen positions are given.
  int Width() const { return m_width > 0 ? m_width : viewWidth; }
  /// A resolution that was chosen before the view changed its shape keeps only its width, so nothing is distorted.
  int Height() const;

private:
  int m_width = 0;
  int m_height = 0;
};

struct QualityLevel {
  float renderScale = 1;
  int samples = 4;
  float shadowDistance = 20;
  int shadowResolution = 1024;
  int shadowCascades = 1;
  int skippedMipLevels = 0;
};

struct Quality {
  static Quality& Current();

  /// Low, middle and high. A change to a level's settings stays with that level.
  std::array<QualityLevel, 3> levels{
      QualityLevel{.samples = 1, .shadowDistance = 10, .shadowResolution = 512},
      QualityLevel{.samples = 2, .shadowDistance = 15},
      QualityLevel{},
  };
  int targetFrameRate = -1;  // Negative: as often as the host asks.
  int streamingBudgetMb = 512;
  int maximumShaderDetail = 300;

  int Level() const { return m_level; }
  void SetLevel(int level);  // Clamped to the levels there are.
  QualityLevel& Settings() { return levels[m_level]; }

private:
  int m_level = 2;
};

}  // namespace Velmor
