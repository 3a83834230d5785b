// Some scenes are only part of a page, whose rest the real host draws with its own views. These are light mocks of that
// rest, so that journeys and the window show whole pages. Tests do without them.
//
// A page is a function that lays out the children of a node, listed in host_pages.cpp under its scene's name. That node
// is a root of the scene, and so is hidden and destroyed with it.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/io/json_value.h"
#include "engine/ui/build.h"

namespace Standin {

class Host;

/// From now on each scene that has a page gets it when it opens. The module must be running.
void ShowHostPages(Host& host);

/// A component of a page that moves as the host says it does.
class CallFollower : public Velmor::Component {
public:
  /// A call that the module has accepted, such as "UserCenterBridge.SetUIHeight"; one that it has made of the host,
  /// such as "StatePost.showStateDetail"; or its answer to a call, "answer:" and the call's name, whose one argument is
  /// the answer's text.
  virtual void Follow(const std::string& name, const Velmor::Json::Array& arguments) = 0;
};

// The host's own colours, beside the ink of the engine's widgets.
inline constexpr Velmor::Color GREY = Velmor::Color::Hex(0x8a8d99);
inline constexpr Velmor::Color PALE = Velmor::Color::Hex(0xf3f4f8);
inline constexpr Velmor::Color ACCENT = Velmor::Color::Hex(0x6f6af0);

/// The bar at the top of a sheet that rises from the foot of the screen, by which it is pulled.
void AddGrip(const Velmor::Ui::Parent& sheet);

void BuildChatPage(Velmor::Node& root);
void BuildProfilePage(Velmor::Node& root);
void BuildRobotPage(Velmor::Node& root);
void BuildPostPage(Velmor::Node& root);
void BuildStateDetailPage(Velmor::Node& root);

}  // namespace Standin
