/*
 * Keeps the preferences in memory as a map from key to Json and mirrors it in one file. The
 * functions at the end all work on the one Store that World provides. It loads the file when it is
 * constructed, hands out the map for changes through Change, which marks it as changed, and writes
 * it in Save only when it is marked.
 */
#include "engine/io/preferences.h"

#include <map>

#include "engine/core/device.h"
#include "engine/core/engine_log.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace Velmor::Preferences {
namespace {

class Store {
public:
  Store() {
    const std::string& folder = Device::Current().dataPath;
    // Without a data folder m_path stays empty, which Save takes as a sign to write nothing.
    if (folder.empty()) return;
    m_path = std::filesystem::path(folder) / "preferences.json";
    try {
      // m_values is assigned only once the whole text has been read, so a damaged file leaves it
      // empty.
      if (const auto text = ReadFile(m_path)) m_values = FromJson<Values>(*text);
    } catch (const JsonError& error) {
      EngineLog::Warning(std::string("The stored preferences are damaged: ") + error.what());
    }
  }

  ~Store() { Save(); }

  const Json* Find(const std::string& key) const {
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? nullptr : &entry->second;
  }

  // Marks first, even if the caller then changes nothing, as when it erases a missing key.
  auto& Change() {
    m_changed = true;
    return m_values;
  }

  void Save() {
    if (!m_changed || m_path.empty()) return;
    Contain([this] {
      try {
        WriteFile(m_path, ToJson(m_values));
        // Reached only when the write has succeeded; after a failure the mark stays and the next
        // Save tries again.
        m_changed = false;
      } catch (const std::system_error& error) {
        // A full disk, say: no fault of the module's.
        EngineLog::Warning(std::string("The preferences could not be saved: ") + error.what());
      }
    });
  }

private:
  using Values = std::map<std::string, Json>;

  std::filesystem::path m_path;
  Values m_values;
  bool m_changed = false;
};

Store& GetStore() { return World::Service<Store>(); }

}  // namespace

bool HasKey(const std::string& key) { return GetStore().Find(key) != nullptr; }

int GetInt(const std::string& key, int fallback) {
  const Json* value = GetStore().Find(key);
  if (!value || !value->IsNumber()) return fallback;
  const double number = value->AsDouble();
  // The range is checked before the cast, which is undefined outside it. NaN fails both
  // comparisons and gives the fallback; 2.9 gives 2.
  return number >= INT32_MIN && number <= INT32_MAX ? int(number) : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
  const Json* value = GetStore().Find(key);
  // AsString would turn a number into text, so the type is checked first.
  return value && value->IsString() ? value->AsString() : fallback;
}

void SetInt(const std::string& key, int value) { GetStore().Change()[key] = value; }
void SetString(const std::string& key, std::string value) { GetStore().Change()[key] = std::move(value); }
void DeleteKey(const std::string& key) { GetStore().Change().erase(key); }
void DeleteAll() { GetStore().Change().clear(); }
void Save() { GetStore().Save(); }

}  // namespace Velmor::Preferences
