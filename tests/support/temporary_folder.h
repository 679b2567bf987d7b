/*
 * Makes a uniquely named folder under the system's temporary directory and removes it on
 * destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

/// A new, empty folder, which goes with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string path = std::filesystem::temp_directory_path() / "velkrath-test-XXXXXX";
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
        path_ = path;
    }
    // Two owners would both remove the same folder.
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
