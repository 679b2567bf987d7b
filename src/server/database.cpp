/*
 * Turns SQLite's error codes into exceptions over one connection. Run looks a statement up by its
 * text, binds values from place 1 upward and steps to the first row; the Rows it returns resets
 * the statement on destruction. The same text shares one statement, so finish with one result
 * before running that text again.
 */
#include "server/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

void Check(int result) {
    if (result != SQLITE_OK) throw std::runtime_error(fmt::format("database: {}", sqlite3_errstr(result)));
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    // SQLite can hand back a connection even when opening fails, so it is owned before the check
    // can throw.
    connection_.reset(connection, sqlite3_close);
    try {
        Check(opened);
        // The timeout, in milliseconds, comes first so that the switch to WAL already waits for a
        // locked file. A negative cache size counts KiB: 65536 of them are 64 MiB.
        Script(R"(PRAGMA busy_timeout = 5000; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;
                  PRAGMA foreign_keys = ON; PRAGMA cache_size = -65536;)");
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Cannot open {} ({})", file.string(), error.what()));
    }
}

void Database::Script(const char* sql) {
    Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::Prepared(const std::string& sql) {
    // A failed prepare throws and leaves a null entry, so the next call with this text tries
    // again.
    auto& kept = statements_[sql];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr));
        kept.reset(statement, sqlite3_finalize);
    }
    return kept.get();
}

Database::Rows::Rows(sqlite3_stmt* statement) : statement_(statement, sqlite3_reset) {}

void Database::Rows::Bind(int place, int64_t value) {
    Check(sqlite3_bind_int64(statement_.get(), place, value));
}

void Database::Rows::Bind(int place, double value) {
    Check(sqlite3_bind_double(statement_.get(), place, value));
}

void Database::Rows::Bind(int place, std::string_view value) {
    const char* bytes = value.empty() ? "" : value.data();  // A null pointer would bind NULL.
    Check(sqlite3_bind_text64(statement_.get(), place, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Database::Rows::Next() {
    const int result = sqlite3_step(statement_.get());
    onRow_ = result == SQLITE_ROW;
    if (!onRow_ && result != SQLITE_DONE) Check(result);
}

int64_t Database::Rows::Int(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

double Database::Rows::Real(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

std::string Database::Rows::Text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
    return {bytes, bytes + sqlite3_column_bytes(statement_.get(), column)};
}

Database::Transaction::Transaction(Database& database) : database_(database) {
    database_.Script("SAVEPOINT work");
}

Database::Transaction::~Transaction() {
    // Without a savepoint's name, this undoes the outermost transaction too. A destructor must not
    // throw, so the result is ignored.
    if (!committed_) sqlite3_exec(database_.connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    // Inside another transaction this only merges the work; the outermost release commits it.
    database_.Script("RELEASE work");
    committed_ = true;
}

}  // namespace server
