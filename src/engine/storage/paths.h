// Where files are.
#pragma once

#include <filesystem>
#include <string>

namespace Paths {

/// A file or folder under the game's assets, installed or in the source tree.
std::filesystem::path Asset(const std::filesystem::path& relative);
/// The player's own folder, made if missing.
const std::filesystem::path& Data();
/// An empty path means the default under the XDG data directory.
void SetData(const std::filesystem::path& folder);

/// Throws with the file's name when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace Paths
