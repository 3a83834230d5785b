// How a method that the host calls gives its answer. The host passes an integer id where the method takes a
// VelmorCallback; each invocation sends the host that id, a type code and the value as text.
#pragma once

#include <functional>

#include "runtime/namespaces.h"

namespace Kivo {

/// May be kept, and invoked on any thread any number of times. It returns at once: answers leave in order on the
/// worker thread, where a record is turned into JSON, so a shared record must not be changed afterwards.
///
/// T is bool, char16_t, an integer, a float, a text, or anything that ToJson takes. Null is an empty optional.
template <class T>
using VelmorCallback = std::function<void(T)>;

}  // namespace Kivo
