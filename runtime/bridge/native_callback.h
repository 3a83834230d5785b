// How the host answers a call of ours, once or several times.
#pragma once

#include <functional>

#include "runtime/namespaces.h"

namespace Kivo {

/// Runs on the main thread when the call was made there, otherwise on a pooled task. It may outlive whoever passed
/// it: see Guarded.
///
/// T is bool, int32_t, a text or a record. A null answer gives an empty text or record; use an optional to tell.
template <class T>
using NativeCallback = std::function<void(T)>;

}  // namespace Kivo
