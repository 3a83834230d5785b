/*
 * Takes the engine's log texts apart with plain searches. ParseEngineMessage picks a parser by the
 * kind of message, then fills a type or reason that is still empty from the kind and the message,
 * so a failed parse loses no text. FilterStackTrace works apart from it, line by line, dropping
 * some frames and rewriting the rest.
 */
#include "runtime/exceptions/exception_record.h"

#include <algorithm>

#include "runtime/util/trim.h"

namespace Kivo {
namespace {

constexpr std::string_view UNHANDLED = "Unhandled Exception:";
constexpr size_t NOT_FOUND = std::string_view::npos;

// The search goes on behind each match, so inserted text is not searched again. `from` must not be
// empty, since it would match at the start for ever.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (size_t at = text.find(from); at != NOT_FOUND; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

/// Splits "Name: text" at the last colon of its first word. By hand, since std::regex recurses once per character and
/// a message can be as long as a server's reply.
void ParseNameAndText(std::string_view message, ExceptionRecord& record) {
  // In "A::B: lost it" the first word is "A::B:", whose last colon gives the type "A::B" and the
  // reason "lost it". A colon in a later word does not count.
  const size_t colon = message.substr(0, message.find_first_of(WHITE_SPACE)).rfind(':');
  if (colon == NOT_FOUND || colon == 0) return;
  record.type = message.substr(0, colon);
  record.reason = Trim(message.substr(colon + 1));
}

/// Reads "Space.Name: reason at frame at frame".
void ParseUnhandled(std::string_view text, ExceptionRecord& record) {
  ParseNameAndText(Trim(text), record);
  if (const size_t dot = record.type.find_last_of(".:"); dot != NOT_FOUND && dot > 0) record.type.erase(0, dot + 1);

  const size_t firstFrame = record.reason.find(" at ");
  if (firstFrame == NOT_FOUND) return;
  // Skipping three of the four characters leaves a space, which Trim takes off. "lost at F () at G
  // ()" gives the reason "lost" and the frames "F ()" and "G ()".
  std::string frames = ReplaceAll(record.reason.substr(firstFrame + 3), " at ", "\n");
  frames = ReplaceAll(ReplaceAll(frames, "in <filename unknown>:0", ""), "[0x00000]", "");
  record.stackTrace.append("\n").append(Trim(frames));
  record.reason.resize(firstFrame);
}

std::string KindName(LogKind kind) {
  if (kind == LogKind::Exception) return "Exception";
  return kind == LogKind::Assert ? "Assert" : "Error";
}

/// Whether the function is "…Name::Name(".
bool IsConstructor(std::string_view frame) {
  const std::string_view function = frame.substr(0, frame.find('('));
  const size_t scope = function.rfind("::");
  if (scope == NOT_FOUND) return false;
  const std::string_view name = function.substr(scope + 2);
  const std::string_view owner = function.substr(0, scope);
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole owner is
  // compared.
  return owner.substr(owner.find_last_of(": ") + 1) == name;
}

/// Colons become dots, and a source path is kept only from its assets folder on.
std::string FormatFrame(std::string_view frame) {
  std::string lowered(frame);
  // Lowering keeps the length, so the positions found here hold in `frame` too.
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
  const size_t location = lowered.find("(at");
  const size_t assets = lowered.find("/assets/");
  if (location == NOT_FOUND || location == 0 || assets == NOT_FOUND || assets == 0) return ReplaceAll(frame, ":", ".");
  // "Foo:Run() (at /home/Assets/A.cs:7)" becomes "Foo.Run() (at /Assets/A.cs:7)". The path keeps
  // its colon, and with it the line number.
  return ReplaceAll(frame.substr(0, location), ":", ".").append("(at ").append(frame.substr(assets));
}

}  // namespace

ExceptionRecord ParseEngineMessage(std::string_view message, std::string_view stackTrace, LogKind kind) {
  ExceptionRecord record{.stackTrace = std::string(stackTrace)};
  if (kind == LogKind::Error && message.starts_with(UNHANDLED)) {
    ParseUnhandled(message.substr(UNHANDLED.size()), record);
  } else if (kind == LogKind::Exception && message.find("Exception") != NOT_FOUND) {
    ParseNameAndText(message, record);
  }
  if (record.reason.empty()) record.reason = message;
  if (record.type.empty()) record.type = "Velmor" + KindName(kind);
  return record;
}

std::string FilterStackTrace(std::string_view stackTrace) {
  std::string filtered;
  while (!stackTrace.empty()) {
    const std::string_view line = stackTrace.substr(0, stackTrace.find('\n'));
    // The last line may have no line break, and removing more than is left would be undefined.
    stackTrace.remove_prefix(std::min(line.size() + 1, stackTrace.size()));
    const std::string_view frame = Trim(line);
    if (frame.empty() || frame.starts_with("std::") || IsConstructor(frame)) continue;
    filtered += FormatFrame(frame) + '\n';
  }
  return filtered;
}

}  // namespace Kivo
