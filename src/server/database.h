#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// The server's SQLite file. What is committed is on the disk. For one thread at a time; every failure throws.
class Database {
public:
    /// The result of a statement, standing on its first row.
    class Rows {
    public:
        Rows(Rows&&) = default;

        /// Whether there is a row.
        explicit operator bool() const { return onRow_; }
        void Next();
        int64_t Int(int column) const;
        double Real(int column) const;
        std::string Text(int column) const;

    private:
        friend class Database;
        explicit Rows(sqlite3_stmt* statement);
        void Bind(int place, int64_t value);
        void Bind(int place, int value) { Bind(place, int64_t{value}); }
        void Bind(int place, double value);
        void Bind(int place, std::string_view value);

        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
        bool onRow_ = false;
    };

    /// One inside another becomes part of it. If one is not committed, all of them roll back.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void Commit();

    private:
        Database& database_;
        bool committed_ = false;
    };

    explicit Database(const std::filesystem::path& file);

    /// Runs several statements that take no values.
    void Script(const char* sql);

    /// Runs one statement, which is prepared once and kept. So `sql` is ours, and all that varies goes in `values`.
    template <class... Values>
    Rows Run(const std::string& sql, const Values&... values) {
        Rows rows(Prepared(sql));
        [[maybe_unused]] int place = 0;
        (rows.Bind(++place, values), ...);
        rows.Next();
        return rows;
    }

private:
    sqlite3_stmt* Prepared(const std::string& sql);

    std::shared_ptr<sqlite3> connection_;
    std::map<std::string, std::shared_ptr<sqlite3_stmt>> statements_;
};

}  // namespace server
