// The entry points of the native bone-physics library, which a host app may bring along. It calls back only from
// within one of them, on the calling thread.
#pragma once

#include "avatar/model/physics/kawaii_records.h"

namespace VelmorAvatar {

struct KawaiiLibrary {
  static constexpr char dllName[] = "KawaiiPhysicsVelmor";

  using LogCallback = void (*)(const char* text);
  /// The text stays the caller's.
  using ReadTextCallback = const char* (*)(const char* name);
  using DebugDrawCallback = void (*)(const DebugDrawParam* shape);
  /// 1 when it has filled the triangle, else 0.
  using TraceCallback = int32_t (*)(const SkinDrivenTraceParam* trace, SkinDrivenTriangle* triangle);

  /// Loads it on first use, for good. Null when it or one of its entry points is missing, which is logged once.
  static const KawaiiLibrary* Get();

  /// Once in a process, before the others.
  void (*Boot)(LogCallback, ReadTextCallback, DebugDrawCallback, TraceCallback);
  /// The id of a system that goes on using `frame`; negative on failure. A null pointer ends `settingsNames`.
  int32_t (*CreatePhysics)(int32_t boneCount, const KawaiiBone* bones, VelmorFrameData* frame,
                           const char* bodyLimitName, const char* const* settingsNames, int32_t settingsCount);
  /// Not zero when the frame holds a result.
  int32_t (*UpdatePhysics)(int32_t id, float seconds);
  void (*DisposePhysics)(int32_t id);
};

}  // namespace VelmorAvatar
