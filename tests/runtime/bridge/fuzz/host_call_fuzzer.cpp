// Makes the calls of a careless host: a module, a method and a list of values, made up by libFuzzer and given to the
// module's handler as the host gives them, between frames of the stand-in's stepped clock. A refusal is fine; a crash,
// a hang, a report of the sanitizers or an exception that leaves a frame is a finding.
//
// The module starts once in a process, so the inputs of a run follow one another in one module, as a host's calls do.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <limits>

#include "engine/core/engine_log.h"
#include "engine/io/encoding.h"
#include "engine/java/local_runtime.h"
#include "runtime/bridge/velmor_bridge.h"
#include "standin/host/stepped_host.h"
#include "tests/support/host_modules.h"

using namespace Velmor;

namespace {

/// The scenes that bring those modules, opened first.
constexpr const char* SCENES[] = {"AvatarShotScene", "UserCenterScene", "AiRobotScene", "AIOScene"};

/// Texts that reach further than random bytes: names, ids, and the JSON that the methods read.
constexpr const char* TEXTS[] = {
    "",
    "AIOScene",
    "AvatarShotScene",
    "UserCenterScene",
    "Splash",
    "QualitySettings",
    "Register",
    "RoleMallScene",
    "StatePlaza",
    "RoomLoadingScene",
    "MyPlayerFocus",
    "AfterRegister",
    "AiRobotScene",
    "CharacterHeightScene",
    "10001",
    "20002",
    "-1",
    "1e309",
    "null",
    "[]",
    "{}",
    "[1,2,3]",
    R"([{"uid":10001},{"uid":20002}])",
    R"([{"uid":10001,"maleAnimationId":100046,"femaleAnimationId":100031,"actionType":1}])",
    R"({"nickname":"Mia","birthday":946684800})",
    R"({"expressionWeights":[1,2,3]})",
    R"("AAEC")",
    "[[[[[[[[]]]]]]]]",
    "Role/GRoleAvatarShotCamera",
    "\xF0\x9F\x98\x80",
    "\xEF\xBF\xBD",
};

Standin::SteppedHost& Host() {
  static Standin::SteppedHost* const host = [] {
    auto* started = new Standin::SteppedHost();  // Never destroyed: the process ends with the run.
    started->Start();
    for (const char* scene : SCENES) started->OpenScene(scene);
    return started;
  }();
  return *host;
}

template <class Number>
Number AnyNumber(FuzzedDataProvider& data) {
  using Limits = std::numeric_limits<Number>;
  switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0: return Limits::max();
    case 1: return Limits::lowest();
    case 2: return Number(data.ConsumeIntegralInRange<int>(-3, 30000));
    default:
      if constexpr (std::floating_point<Number>) {
        return data.ConsumeBool() ? Limits::quiet_NaN() : Number(data.ConsumeFloatingPoint<double>());
      } else {
        return data.ConsumeIntegral<Number>();
      }
  }
}

/// What a Java String can hold, as the JNI back end hands it on: UTF-8, with U+FFFD for whatever UTF-16 cannot say.
std::string AsJavaString(std::string_view bytes) { return ToUtf8(ToUtf16(bytes)); }

std::string AnyText(FuzzedDataProvider& data) {
  if (data.ConsumeBool()) return TEXTS[data.ConsumeIntegralInRange<size_t>(0, std::size(TEXTS) - 1)];
  return AsJavaString(data.ConsumeRandomLengthString(512));
}

Java::Value AnyValue(FuzzedDataProvider& data) {
  // The first when the input is used up: an int, which most methods take somewhere.
  switch (data.ConsumeIntegralInRange(0, 12)) {
    case 0: return Java::Value(data.ConsumeIntegralInRange<int32_t>(-3, 30000));
    case 1: return data.ConsumeBool();
    case 2: return static_cast<char16_t>(data.ConsumeIntegral<uint16_t>());
    case 3: return AnyNumber<int8_t>(data);
    case 4: return AnyNumber<int16_t>(data);
    case 5: return AnyNumber<int32_t>(data);
    case 6: return AnyNumber<int64_t>(data);
    case 7: return AnyNumber<float>(data);
    case 8: return AnyNumber<double>(data);
    case 9: return Java::Bytes{data.ConsumeRandomLengthString(256)};
    case 10: {
      // Any object of the host's, which the module knows only by its toString().
      std::string text = AnyText(data);
      return Java::Object(Java::LocalObject().Method("toString", [text] { return text; }));
    }
    case 11: return nullptr;
    default: return AnyText(data);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EngineLog::Listen([](const std::string&, const std::string&, LogKind) {});
  Host();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzedDataProvider data(bytes, size);
  Standin::SteppedHost& host = Host();
  while (data.remaining_bytes() > 0) {
    // Each module of the host's reference, or one that there is not. A scene's module takes calls once a call of
    // "SceneLoader" has opened its scene, whose name is among the texts.
    const size_t chosen = data.ConsumeIntegralInRange<size_t>(0, std::size(Standin::HOST_MODULES));
    const std::string module = chosen < std::size(Standin::HOST_MODULES) ? Standin::HOST_MODULES[chosen] : "Nobody";
    const std::shared_ptr<const Kivo::HostModule> found = Kivo::VelmorBridge::GetModule(module);
    // Mostly a method that there is, with the right count, so that the conversion of each value is tried. What the
    // provider gives once the input is used up, zeros, chooses those.
    std::string method;
    size_t count = 0;
    if (!found || found->methods.empty() || data.ConsumeIntegralInRange(0, 7) == 7) {
      method = AsJavaString(data.ConsumeRandomLengthString(16));
      count = data.ConsumeIntegralInRange<size_t>(0, 6);
    } else {
      const auto chosen =
          std::next(found->methods.begin(), data.ConsumeIntegralInRange<ptrdiff_t>(0, std::ssize(found->methods) - 1));
      method = chosen->first;
      count = data.ConsumeIntegralInRange(0, 3) == 3 ? data.ConsumeIntegralInRange<size_t>(0, 6)
                                                     : chosen->second.parameterCount;
    }
    Standin::Arguments arguments;
    for (size_t i = 0; i < count; ++i) arguments.push_back(AnyValue(data));
    // Each name after a "#" is a further scene: a host that opens thousands would run out of memory for good reason.
    if (module == "SceneLoader" && !arguments.empty() && arguments[0].Is<std::string>()) {
      const std::string name = arguments[0].As<std::string>();
      arguments[0] = name.substr(0, name.find('#'));
    }
    host.Invoke(module + "." + method, arguments);
    host.Step(data.ConsumeIntegralInRange(0, 3));
  }
  host.Step(1);
  // Nobody reads them, and a long run would fill the memory with them.
  host.log.Clear();
  host.answers.Clear();
  return 0;
}
