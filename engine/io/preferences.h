// Small user state that survives a restart: integers and texts by key, in one file under the data path. The store
// is read on first use and written only by Save and when the engine pauses or stops. A damaged store reads as empty.
// Main thread only.
#pragma once

#include <string>

namespace Velmor::Preferences {

bool HasKey(const std::string& key);

/// A key that is missing, or that holds the other type, gives the fallback.
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
/// The text is UTF-8; store other bytes as base64.
void SetString(const std::string& key, std::string value);

void DeleteKey(const std::string& key);
void DeleteAll();

/// Replaces the file in one step. A failure is logged, and the values stay in memory for the next attempt.
void Save();

}  // namespace Velmor::Preferences
