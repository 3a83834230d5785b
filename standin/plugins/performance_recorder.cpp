/*
 * Packs the arguments of each C entry point into a list and hands it, with the entry point's own
 * name, to the one listener that is set.
 */
#include "standin/plugins/performance_recorder.h"

namespace Standin::PerformanceRecorder {
namespace {

Listener s_listener;

void Note(const char* entryPoint, const Arguments& arguments) {
  if (s_listener) s_listener(entryPoint, arguments);
}

using Text = const char*;

}  // namespace

void Listen(Listener listener) { s_listener = std::move(listener); }

extern "C" {

// The name comes from the function itself, so renaming an entry point also changes what the
// listener is told.
void zantrelNativePostFrame(int hundredths) { Note(__func__, {hundredths}); }

// Texts become std::string in the list, so the listener may keep them after the caller's pointers
// are gone; in return, none of them may be null.
void zantrelNativePostV1F(Text category, Text key, float a) { Note(__func__, {category, key, a}); }
void zantrelNativePostV2F(Text category, Text key, float a, float b) { Note(__func__, {category, key, a, b}); }
void zantrelNativePostV3F(Text category, Text key, float a, float b, float c) {
  Note(__func__, {category, key, a, b, c});
}

void zantrelNativePostV1I(Text category, Text key, int a) { Note(__func__, {category, key, a}); }
void zantrelNativePostV2I(Text category, Text key, int a, int b) { Note(__func__, {category, key, a, b}); }
void zantrelNativePostV3I(Text category, Text key, int a, int b, int c) { Note(__func__, {category, key, a, b, c}); }

void zantrelNativePostV1S(Text category, Text key, Text value) { Note(__func__, {category, key, value}); }

void zantrelNativeBeginTupleWrap(Text name) { Note(__func__, {name}); }
void zantrelNativeEndTupleWrap() { Note(__func__, {}); }

}  // extern "C"

}  // namespace Standin::PerformanceRecorder
