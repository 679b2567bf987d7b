// The typed key store of free roam. It sits on the preferences, and lists every key it writes under "UsedKeys".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// Stored as its number.
enum class KeyType { String, Int, Bool, Long, Float };

namespace DataStore {

void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void SetBool(const std::string& key, bool value);
void SetLong(const std::string& key, int64_t value);

std::optional<std::string> GetString(const std::string& key);
std::string GetString(const std::string& key, const std::string& fallback);
int GetInt(const std::string& key, int fallback = 0);
/// True only for a stored 1.
bool GetBool(const std::string& key, bool fallback = false);
/// 0 when the key is missing or holds no number.
int64_t GetLong(const std::string& key);

/// The highest of the field finds 1..9 that has been found, or 0.
int LastFoundFieldFind();

}  // namespace DataStore
