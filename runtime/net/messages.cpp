/*
 * Parses, names and prints protobuf messages through their common base class, so no function here
 * knows a concrete type.
 */
#include "runtime/net/messages.h"

#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include "engine/core/error.h"

namespace Kivo {

void ParseMessage(std::string_view bytes, ServerMessage& message) {
  // Partial, because the servers leave out fields that the older schemas call required.
  if (!message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
    throw Error("the bytes are not a valid " + message.GetTypeName());
  }
}

// Each word of the package gets a capital and loses its underscore, while the type's own name is
// kept: "naxel.kivo.msg_proto.UserChangeEvent" gives "Naxel.Kivo.MsgProto.UserChangeEvent".
std::string MessageTypeName(const ServerMessage& message) {
  const google::protobuf::Descriptor& type = *message.GetDescriptor();
  const std::string& package = type.file()->package();
  std::string name;
  bool startsWord = true;
  for (const char letter : package) {
    if (letter != '_') name += startsWord ? static_cast<char>(std::toupper(letter)) : letter;
    startsWord = letter == '_' || letter == '.';
  }
  // What is cut from the full name begins with the dot after the package.
  return name + type.full_name().substr(package.size());
}

std::string MessageText(const ServerMessage& message) {
  std::string text;
  const auto status = google::protobuf::util::MessageToJsonString(message, &text);
  return status.ok() ? text : status.ToString();
}

}  // namespace Kivo
