// What the module does with a server message of any type.
#pragma once

#include <string>
#include <string_view>

#include "runtime/namespaces.h"

namespace google::protobuf {
class Message;
}

namespace Kivo {

using ServerMessage = google::protobuf::Message;

/// Fills an empty message from the wire format. Throws Error for bytes that do not parse, and leaves the fields that
/// came before the fault.
void ParseMessage(std::string_view bytes, ServerMessage& message);

/// The type as log lines name it: "Naxel.Kivo.MsgProto.UserChangeEvent".
std::string MessageTypeName(const ServerMessage& message);

/// The JSON form, for log lines.
std::string MessageText(const ServerMessage& message);

}  // namespace Kivo
