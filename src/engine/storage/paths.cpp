/*
 * Finds the asset and data folders and reads whole files; the asset root is settled once, while
 * `data` holds the player's folder until SetData replaces it.
 */
#include "engine/storage/paths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace Paths {
namespace {

fs::path data;

fs::path FindAssets() {
    std::error_code ignored;
    const fs::path installed = fs::read_symlink("/proc/self/exe", ignored).parent_path() / "../share/velkrath";
    // The shaders folder is the sign of an installed tree; without it the assets of the source
    // tree serve.
    return fs::exists(installed / "shaders", ignored) ? installed.lexically_normal() : fs::path(VELKRATH_SOURCE_ASSETS);
}

fs::path DefaultData() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset, as the XDG specification asks.
    return (xdg && *xdg ? fs::path(xdg) : fs::path(home ? home : ".") / ".local/share") / "velkrath";
}

}  // namespace

fs::path Asset(const fs::path& relative) {
    static const fs::path root = FindAssets();
    return root / relative;
}

const fs::path& Data() {
    if (data.empty()) SetData({});
    return data;
}

void SetData(const fs::path& folder) {
    data = folder.empty() ? DefaultData() : folder;
    fs::create_directories(data);
}

std::string ReadFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

}  // namespace Paths
