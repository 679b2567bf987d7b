// The player's stored preferences: typed values by key. A read of the wrong type gives the default.
// A frame's writes are stored together, in the background, within a second and at quit. While the file cannot be
// opened or written, they wait in memory and are stored once it can be.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Prefs {

int GetInt(const std::string& key, int fallback = 0);
/// A whole number that the game adds to: 0 up to a billion, so that no stored value can make a sum overflow.
int GetCount(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
std::vector<std::string> Keys();
/// `listener` hears of every read, which is how a test learns the keys that the game uses. There is one at a time.
void ListenToReads(std::function<void(const std::string& key, const std::type_info& type)> listener);
/// `listener` hears of every key that is read, written, looked for or deleted. There is one at a time.
void ListenToKeys(std::function<void(const std::string& key)> listener);

/// Where an unreadable file was put as the game started, for telling the player.
std::optional<std::filesystem::path> SetAsideFile();

/// False while what changes cannot be stored, for telling the player.
bool Saving();

// For the loop.
void EndFrame();
/// Stores what is left and waits for that, a few seconds at most; false if some of it could not be stored. The next
/// use opens the file again.
bool Close();

}  // namespace Prefs
