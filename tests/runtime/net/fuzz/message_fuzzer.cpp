// Reads whatever libFuzzer makes up as a server's reply or push, of every type that the schemas declare: the first
// byte picks the type, the rest is the wire format, read as the module reads it and then written as its log lines write
// it. A refusal is fine; any other exception, a crash, a report of the sanitizers or a hang is a finding.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "runtime/net/messages.h"

using namespace Kivo;
using google::protobuf::Descriptor;

namespace {

/// A map's entries are never read on their own, and their classes cannot be.
void Collect(const Descriptor& type, std::vector<const google::protobuf::Message*>& types) {
  if (type.options().map_entry()) return;
  types.push_back(google::protobuf::MessageFactory::generated_factory()->GetPrototype(&type));
  for (int i = 0; i < type.nested_type_count(); ++i) Collect(*type.nested_type(i), types);
}

const std::vector<const google::protobuf::Message*>& Types() {
  static const auto types = [] {
    std::vector<const google::protobuf::Message*> found;
    const std::string_view schemas = SCHEMAS;
    for (size_t start = 0; start < schemas.size();) {
      const size_t end = std::min(schemas.find(',', start), schemas.size());
      const auto* file = google::protobuf::DescriptorPool::generated_pool()->FindFileByName(
          std::string(schemas.substr(start, end - start)));
      if (!file) std::abort();  // a schema that is not linked would go untested
      for (int i = 0; i < file->message_type_count(); ++i) Collect(*file->message_type(i), found);
      start = end + 1;
    }
    return found;
  }();
  return types;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  google::protobuf::SetLogHandler(nullptr);  // a complaint about a string that is not UTF-8 is no finding
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto& types = Types();
  const std::unique_ptr<ServerMessage> message(types[data[0] % types.size()]->New());
  try {
    ParseMessage({reinterpret_cast<const char*>(data + 1), size - 1}, *message);
  } catch (const Velmor::Error&) {
    return 0;
  }
  MessageTypeName(*message);
  MessageText(*message);
  // What was read is written and read again whole, as a reply that is handed on.
  const std::unique_ptr<ServerMessage> again(message->New());
  ParseMessage(message->SerializePartialAsString(), *again);
  return 0;
}
