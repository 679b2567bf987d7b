/*
 * Keeps typed values by key in one SQLite table. Load opens the file, checks it and reads every
 * row; Store writes a set of changes in one transaction. Check turns SQLite's error codes into a
 * DatabaseError, which both of them catch, so that a failure shows as a closed file or a false
 * result. `failing_` stays set until something succeeds, so a run of failures is logged once.
 */
#include "engine/storage/prefs_file.h"

#include <sqlite3.h>

#include <utility>

#include "engine/core/log.h"

namespace {

constexpr int kBusyMilliseconds = 2000;

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code) {}
    int code;
};

int Check(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw DatabaseError(code);
    return code;
}

void Execute(sqlite3* database, const char* sql) {
    Check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

// Must be gone before the connection closes, since sqlite3_close refuses while a statement is
// open. Leaving Read destroys its statements before Load calls Close.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        Check(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    bool Step() { return Check(sqlite3_step(statement_)) == SQLITE_ROW; }

    void Run(const std::string& key, const PrefsFile::Value& value) {
        sqlite3_reset(statement_);
        Bind(1, key);
        if (const auto* number = std::get_if<int>(&value)) sqlite3_bind_int(statement_, 2, *number);
        if (const auto* number = std::get_if<float>(&value)) sqlite3_bind_double(statement_, 2, *number);
        if (const auto* text = std::get_if<std::string>(&value)) Bind(2, *text);
        Step();
    }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : "";
    }

    PrefsFile::Value Value(int column) {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(statement_, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
            default: return Text(column);
        }
    }

private:
    void Bind(int place, const std::string& text) {
        // The null destructor tells SQLite not to copy the text, so it must outlive the step. Run
        // steps before it returns.
        sqlite3_bind_text64(statement_, place, text.data(), text.size(), nullptr, SQLITE_UTF8);
    }

    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

PrefsFile::Values PrefsFile::Load() {
    try {
        Values values = Read();
        failing_ = false;
        return values;
    } catch (const DatabaseError& error) {
        // SQLite usually hands out a connection even when opening fails, so it is closed here too,
        // and before SetAside renames the file.
        Close();
        if (!std::exchange(failing_, true)) {
            Log::Error("Cannot read the saved data in {}: {}", path_.string(), error.what());
        }
        const bool damaged = error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB || error.code == SQLITE_ERROR;
        // A lock or a full disk leaves the file where it is. Once `setAside` is filled no second
        // file is moved, so Load calls itself at most once.
        if (!damaged || setAside) return {};
    }
    SetAside();
    return setAside ? Load() : Values();
}

PrefsFile::Values PrefsFile::Read() {
    Check(sqlite3_open(path_.c_str(), &database_));
    sqlite3_busy_timeout(database_, kBusyMilliseconds);
    // `value` has no declared type, so SQLite keeps integers, floats and text as they were bound,
    // and Value can tell them apart.
    Execute(database_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)");
    if (Statement check(database_, "PRAGMA quick_check"); !check.Step() || check.Text(0) != "ok")
        throw DatabaseError(SQLITE_CORRUPT);
    Values values;
    for (Statement rows(database_, "SELECT key, value FROM prefs"); rows.Step();) values[rows.Text(0)] = rows.Value(1);
    return values;
}

void PrefsFile::SetAside() {
    std::error_code error;
    std::filesystem::path place;
    for (int number = 1; place.empty() || std::filesystem::exists(place, error); ++number) {
        place = fmt::format("{}.unreadable-{}", path_.string(), number);
    }
    std::filesystem::rename(path_, place, error);
    if (error) return;
    setAside = place;
    Log::Warning("The saved data starts afresh; the old file is kept as {}", place.string());
}

bool PrefsFile::Store(const Values& changes) {
    try {
        if (!database_) throw DatabaseError(SQLITE_CANTOPEN);
        // Takes the write lock at once, so that a locked file fails here and not halfway through
        // the changes.
        Execute(database_, "BEGIN IMMEDIATE");
        Statement put(database_, "INSERT OR REPLACE INTO prefs VALUES (?, ?)");
        Statement drop(database_, "DELETE FROM prefs WHERE key = ?");
        for (const auto& [key, value] : changes) (value.index() == 0 ? drop : put).Run(key, value);
        Execute(database_, "COMMIT");
        failing_ = false;
    } catch (const DatabaseError& error) {
        // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
        if (database_) sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!std::exchange(failing_, true)) Log::Error("Cannot save to {}: {}", path_.string(), error.what());
    }
    return !failing_;
}

void PrefsFile::Close() {
    sqlite3_close(std::exchange(database_, nullptr));
}
