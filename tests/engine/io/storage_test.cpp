/*
 * Checks file replacement, plain file names and Preferences against a real temporary folder. The
 * preference tests simulate a restart of the program by destroying the World and building another
 * over the same folder, so that values can survive only through the disk.
 */
#include <gtest/gtest.h>

#include "engine/core/device.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "standin/servers/temporary_folder.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;

class Storage : public testing::Test {
protected:
  // Ends the old world before building the next, so the two never overlap, and whatever the old
  // one writes at its end is there for the new one to read. The data path is set again after each
  // start, before a test touches Preferences.
  void Restart() {
    m_world.reset();
    m_world.emplace();
    Device::Current().dataPath = folder;
  }

  Standin::TemporaryFolder m_temporary;
  const fs::path folder = m_temporary.Path();

private:
  std::optional<World> m_world;
};

TEST_F(Storage, FilesAreReplacedWholeAndLeaveNothingBehind) {
  const std::string bytes(200'000, '\0');
  WriteFile(folder / "a/b", "old");
  WriteFile(folder / "a/b", bytes);
  EXPECT_EQ(ReadFile(folder / "a/b"), bytes);

  EXPECT_THROW(WriteFile(folder / "a", "over a folder"), std::system_error);
  // The two entries are the folder a and the file a/b. A temporary file left by either the
  // replacement or the failed write would be a third.
  EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder), {}), 2);
  EXPECT_FALSE(ReadFile(folder / "a"));
  EXPECT_FALSE(ReadFile(folder / "missing"));
}

TEST_F(Storage, ANameWithANulIsRefusedEachTimeAndWritesNothing) {
  // The system would cut the name, and every temporary name beside it, at the NUL.
  const fs::path cut = folder / std::string("shot.png\0.evil", 14);
  // The name is built with an explicit length of 14, since a plain C string would end at
  // "shot.png".
  for (int attempt = 0; attempt < 2; ++attempt) EXPECT_THROW(WriteFile(cut, "picture"), std::system_error);
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST(Files, PlainNamesCannotLeaveTheirFolder) {
  EXPECT_TRUE(IsPlainFileName("..a.json"));
  // Two dots are refused only as the whole name; "..a.json" is an ordinary one. The backslash is
  // refused as a separator as well.
  for (const std::string& name : {std::string("..\0x", 4), {}, {"."}, {".."}, {"../a"}, {"/a"}, {"a\\b"}}) {
    EXPECT_FALSE(IsPlainFileName(name)) << name;
  }
}

TEST_F(Storage, PreferencesSurviveARestart) {
  const std::string table = std::string(200'000, 'x') + "帽\"\n";
  Restart();
  Preferences::SetInt("level", INT32_MIN);
  Preferences::SetString("table", table);
  Preferences::SetString("number", "7");
  Preferences::SetInt("gone", 1);
  // Setting a value changes memory only; nothing reaches the folder before Save.
  EXPECT_TRUE(fs::is_empty(folder));
  Preferences::Save();
  EXPECT_FALSE(fs::is_empty(folder));
  // No Save follows this deletion, yet the key must be gone after the restart, so ending the world
  // has to write pending changes. DeleteAll below relies on the same.
  Preferences::DeleteKey("gone");

  Restart();
  EXPECT_EQ(Preferences::GetInt("level"), INT32_MIN);
  EXPECT_EQ(Preferences::GetString("table"), table);
  // A value of another type counts as absent and gives the fallback; the string "7" is not
  // converted.
  EXPECT_EQ(Preferences::GetInt("number", -1), -1);
  EXPECT_EQ(Preferences::GetString("level", "none"), "none");
  EXPECT_FALSE(Preferences::HasKey("gone"));
  Preferences::DeleteAll();

  Restart();
  EXPECT_FALSE(Preferences::HasKey("level"));
}

TEST_F(Storage, DamagedPreferencesReadAsEmpty) {
  // In turn: a text cut off in the middle, an array where an object belongs, and a number that no
  // int can hold. In the first, the intact "level" before the cut must not be used either.
  for (const char* content : {R"({"level":2,"tab)", "[2]", R"({"level":1e99})"}) {
    WriteFile(folder / "preferences.json", content);
    Restart();
    EXPECT_EQ(Preferences::GetInt("level", -1), -1) << content;
  }
}

}  // namespace
}  // namespace Velmor
