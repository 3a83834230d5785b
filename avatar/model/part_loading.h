// How the body and the face both get their parts: all are requested at once, and none is instantiated until every
// one has arrived, so that an avatar is never seen half changed.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "avatar/assets/resource_request.h"
#include "avatar/assets/role_utils.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/resources.h"
#include "engine/render/renderer.h"

namespace Kivo {

using PartRequests = std::vector<RetainedRequest<Template>>;

/// Why what a request has loaded cannot serve as a Part, or nothing when it can.
template <class Part>
std::optional<std::string> Unfit(const std::shared_ptr<Template>& recipe, const Ref<Node>& node) {
  if (!recipe) return "its first asset is no template";
  if (!node->IsActive() && !node->IsCovered()) return "its template is inactive";
  if (!node->GetComponent<Part>()) return Format("its template has no {0}", TypeName(typeid(Part)));
  return std::nullopt;
}

/// An instance of each request's template, in order, each holding its request. Nothing, after an error line under
/// `tag`, when a load fails or does not bring a Part; a bundle that brings none is refused (resource_request.h).
/// Stopping the routine releases the requests. `ids` name the parts in the log.
template <class Part>
Task<std::optional<std::vector<Ref<Part>>>> LoadParts(PartRequests requests, std::vector<int> ids, Ref<Node> parent,
                                                      std::string_view tag) {
  const auto fail = [tag](int code) {
    RoleUtils::ErrorLog(tag, Format("load failed errorCode:{0}", code));
    return std::nullopt;
  };
  for (const auto& request : requests) {
    co_await request.Get();
    if (request->getErrCode() != GResourceRequestBase::CODE_SUCCESS) co_return fail(request->getErrCode());
  }

  // They begin as roots, so that they are created even while the avatar is hidden or its scene covered.
  std::vector<Ref<Part>> parts;
  for (size_t i = 0; i < requests.size(); ++i) {
    const auto& request = requests[i];
    const auto recipe = request->asset();
    const Ref<Node> node = recipe ? recipe->Instantiate() : nullptr;
    const std::optional<std::string> unfit = request->IsDestroy() ? std::nullopt : Unfit<Part>(recipe, node);
    const Ref<Part> part = node && !unfit ? node->GetComponent<Part>() : nullptr;
    if (!part) {
      if (node) node->DestroyNow();
      for (const auto& earlier : parts) earlier->GetNode().DestroyNow();
      if (unfit) request->Refuse(Format("part {0}", i < ids.size() ? std::to_string(ids[i]) : "?"), *unfit);
      co_return fail(request->IsDestroy() ? request->getErrCode() : GResourceRequestBase::CODE_NET_ERROR);
    }
    part->setReq(request);
    node->SetParent(parent);
    parts.push_back(part);
  }
  co_return parts;
}

/// Renderers that are kept from view until all that belongs with them is in place.
class HiddenRenderers {
public:
  void Hide(Node& subtree) {
    for (const Ref<Renderer>& renderer : subtree.FindComponents<Renderer>(Inactive::Include)) {
      renderer->SetEnabled(false);
      m_renderers.push_back(renderer);
    }
  }

  void Show() {
    for (const Ref<Renderer>& renderer : std::exchange(m_renderers, {})) {
      if (renderer) renderer->SetEnabled(true);
    }
  }

private:
  std::vector<Ref<Renderer>> m_renderers;
};

}  // namespace Kivo
