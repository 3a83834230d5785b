/*
 * Sets a text with multibyte characters and a line break, and expects it back unchanged, both from
 * Text() and, once, from the Changed() listener.
 */
#include "engine/input/clipboard.h"

#include <gmock/gmock.h>

#include "engine/core/world.h"

namespace Velmor {
namespace {

TEST(Clipboard, TellsThePlatformOfACopy) {
  World world;
  std::vector<std::string> told;
  Clipboard::Changed().Add([&](const std::string& text) { told.push_back(text); });
  EXPECT_EQ(Clipboard::Text(), "");
  Clipboard::SetText("日志\nline two");
  EXPECT_EQ(Clipboard::Text(), "日志\nline two");
  EXPECT_THAT(told, testing::ElementsAre("日志\nline two"));
}

}  // namespace
}  // namespace Velmor
