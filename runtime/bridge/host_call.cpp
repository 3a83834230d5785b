#include "runtime/bridge/host_call.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "engine/core/engine_log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/io/image.h"
#include "engine/io/json_value.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

constexpr const char* TAG = "AndroidInvocationHandler";
/// Where the calls that wait for their scene, or are refused for it, are told of.
constexpr const char* COVERED_TAG = "VelmorBridge";

/// The code's own errors are how it refuses bad arguments and content. Any other exception escaped code that should
/// have known better.
bool IsOwnError(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const Error&) {
    return true;
  } catch (const JsonError&) {
    return true;
  } catch (const ImageError&) {
    return true;
  } catch (...) {
    return false;
  }
}

/// The calls kept for each covered scene, oldest first. A scene has an entry while its work to make them is waiting.
struct KeptCalls {
  std::unordered_map<Ref<Scene>, std::deque<HostCall>> byScene;
};

bool Repeats(const HostCall& later, const HostCall& earlier) {
  return !earlier.bound.refuse && later.module == earlier.module && later.method == earlier.method && later.arguments &&
         later.arguments == earlier.arguments;
}

/// Makes room for one more call: the oldest that a later one repeats gives way, or else the oldest.
void GiveWay(std::deque<HostCall>& kept, const HostCall& coming, const Ref<Scene>& scene) {
  auto repeated = kept.end();
  for (auto earlier = kept.begin(); earlier != kept.end() && repeated == kept.end(); ++earlier) {
    const bool later =
        Repeats(coming, *earlier) ||
        std::any_of(std::next(earlier), kept.end(), [&](const HostCall& call) { return Repeats(call, *earlier); });
    if (later) repeated = earlier;
  }
  const bool isRepeated = repeated != kept.end();
  const auto giving = isRepeated ? repeated : kept.begin();
  HostCall call = std::move(*giving);
  kept.erase(giving);
  Log::w(COVERED_TAG, "{0}.{1} gives way: {2} keeps {3} calls at most, and {4}", call.module, call.method,
         scene->Name(), MAX_KEPT_CALLS, isRepeated ? "a later one repeats it" : "it is the oldest kept");
  CallIfSet(call.bound.refuse);
}

void MakeKept(HostCall& call) {
  const std::string module = call.module, method = call.method;
  try {
    Deliver(std::move(call));
  } catch (...) {
    LogFailedCall(module, method);
  }
}

/// Makes the calls kept for `scene`, in order, until it is covered again; once it has closed, all of them.
void MakeKeptFor(const Ref<Scene>& scene) {
  auto& byScene = World::Service<KeptCalls>().byScene;
  for (;;) {
    const auto found = byScene.find(scene);
    if (found == byScene.end()) return;
    if (found->second.empty()) return void(byScene.erase(found));
    if (scene && scene->IsCovered()) return scene->WhenShown([scene] { MakeKeptFor(scene); });
    HostCall call = std::move(found->second.front());
    found->second.pop_front();
    MakeKept(call);
  }
}

void Keep(HostCall call, const Ref<Scene>& scene) {
  auto& byScene = World::Service<KeptCalls>().byScene;
  const auto [found, first] = byScene.try_emplace(scene);
  std::deque<HostCall>& kept = found->second;
  if (kept.size() >= MAX_KEPT_CALLS) GiveWay(kept, call, scene);
  kept.push_back(std::move(call));
  if (first) scene->WhenShown([scene] { MakeKeptFor(scene); });
}

}  // namespace

void Deliver(HostCall call) {
  if (!call.target->isAlive()) {
    // Its scene closed with the call kept: the module went with it.
    Log::w(COVERED_TAG, "{0}.{1} comes after its module has gone, and is {2}", call.module, call.method,
           call.bound.refuse ? "answered with nothing" : "dropped");
    return CallIfSet(call.bound.refuse);
  }
  const Ref<Scene> scene = call.target->scene ? call.target->scene() : nullptr;
  if (!scene || !scene->IsCovered()) return call.bound.make();
  if (call.whileCovered == WhileCovered::Refuse) {
    Log::i(COVERED_TAG, "{0}.{1} is answered with nothing: another scene covers {2}", call.module, call.method,
           scene->Name());
    return call.bound.refuse();
  }
  Log::i(COVERED_TAG, "{0}.{1} is kept until {2} is in front again", call.module, call.method, scene->Name());
  Keep(std::move(call), scene);
}

void DeliverOwn(const Ref<Component>& module, std::string name, std::string method, std::string arguments,
                std::function<void()> make) {
  auto target = std::make_shared<HostModule>();
  target->isAlive = [module] { return static_cast<bool>(module); };
  target->scene = [module]() -> Ref<Scene> { return module ? module->GetNode().GetScene() : nullptr; };
  Deliver({std::move(name),
           std::move(method),
           std::move(target),
           WhileCovered::Keep,
           {std::move(make), {}},
           std::move(arguments)});
}

std::optional<std::string> ArgumentsText(Java::Arguments arguments) {
  std::string text;
  try {
    for (const Java::Value& argument : arguments) {
      text.append(argument.TypeName()).append(":").append(argument.IsNull() ? "" : argument.ToString()).append("\n");
    }
  } catch (const std::exception&) {
    // Only a host's own object can fail here; its call then stands for itself.
    return std::nullopt;
  }
  return text;
}

void LogFailedCall(const std::string& module, const std::string& method) {
  const std::exception_ptr exception = std::current_exception();
  const ErrorReport error = Describe(exception);
  Log::e(TAG, "invoke failed, module: {0}, method: {1}, message: {2}, stack: {3}", module, method, error.message,
         error.stack);
  if (!IsOwnError(exception)) EngineLog::Exception(exception);
}

}  // namespace Kivo
