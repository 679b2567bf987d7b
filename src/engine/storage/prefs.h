// The player's stored preferences: typed values by key. A read of the wrong type gives the default.
// A frame's writes are stored together, in the background, within a second and at quit.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Prefs {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
std::vector<std::string> Keys();

/// Where an unreadable file was put as the game started, for telling the player.
std::optional<std::filesystem::path> SetAsideFile();

// For the loop.
void EndFrame();
/// Stores what is left and waits for that. The next use opens the file again.
void Close();

}  // namespace Prefs
