// Play events and crash reports. They go to files in the player's data folder, a line of JSON each, and nowhere else.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Analytics {

inline constexpr const char* kEventLevelUp = "level_up";
inline constexpr const char* kParameterLevel = "level";

enum class Progression { Start, Complete, Fail };
using Parameters = std::vector<std::pair<std::string, int>>;

void LogEvent(const std::string& name, const Parameters& parameters = {});
void LogProgression(Progression status, const std::string& first, const std::string& second, const std::string& third);

/// Whether the files can be written.
bool Available();
/// From now on every exception that the engine catches, and one that ends the process, is written down as fatal.
void ReportUncaughtExceptions();

std::filesystem::path EventFile();
std::filesystem::path CrashFile();

}  // namespace Analytics
