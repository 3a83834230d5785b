/*
 * Keeps the last copied text in a World service and raises the event on each SetText, even when
 * the text is the same as before.
 */
#include "engine/input/clipboard.h"

#include "engine/core/world.h"

namespace Velmor::Clipboard {
namespace {

struct State {
  std::string text;
  Event<const std::string&> changed;
};

State& Current() { return World::Service<State>(); }

}  // namespace

const std::string& Text() { return Current().text; }

void SetText(std::string text) {
  Current().text = std::move(text);
  const std::string copy = Current().text;  // A listener may copy something else.
  Current().changed(copy);
}

Event<const std::string&>& Changed() { return Current().changed; }

}  // namespace Velmor::Clipboard
