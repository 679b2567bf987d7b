// Private to storage: the SQLite file behind the preferences.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

class PrefsFile {
public:
    /// The first alternative, in a change, deletes the key.
    using Value = std::variant<std::monostate, int, float, std::string>;
    using Values = std::map<std::string, Value>;

    explicit PrefsFile(std::filesystem::path path) : path_(std::move(path)) {}
    PrefsFile(const PrefsFile&) = delete;
    ~PrefsFile() { Close(); }

    /// A damaged file is set aside and a new one begun. One that merely cannot be reached, for a lock or a full disk,
    /// gives nothing and stays closed; a later `Load` tries again.
    Values Load();
    bool IsOpen() const { return database_ != nullptr; }
    /// All of the changes or none.
    bool Store(const Values& changes);

    std::optional<std::filesystem::path> setAside;

private:
    Values Read();
    void SetAside();
    void Close();

    std::filesystem::path path_;
    sqlite3* database_ = nullptr;
    bool failing_ = false;
};
