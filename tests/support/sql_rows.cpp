// How a database file is opened and queried straight through SQLite's C API.
#include "support/sql_rows.h"

#include "app/platform.h"

#include <sqlite3.h>
#include <stdexcept>

namespace quill::test {

// The path and the file layer come from database_file, and the file layer goes to sqlite3_open_v2
// as its VFS name.
sqlite3* open_database(const std::string& path, int flags) {
    const DatabaseFile file = database_file(path);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.path.c_str(), &db, flags, file.file_layer) != SQLITE_OK) {
        // SQLite may hand back a handle even when the open fails, so it is closed before the
        // throw.
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + path);
    }
    return db;
}

namespace {

// An open database file, closed on scope exit.
struct Database {
    // Neither flag creates the file, so it must already exist.
    explicit Database(const std::string& path, Access access = Access::ReadWrite)
        : db(open_database(path, access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                                                            : SQLITE_OPEN_READWRITE)) {}
    ~Database() { sqlite3_close(db); }
    sqlite3* db;
};

} // namespace

// Each call opens and closes a connection of its own.
std::vector<std::string> sql_rows(const std::string& database, std::string_view sql,
                                  Access access) {
    Database file(database, access);
    sqlite3_stmt* stmt = nullptr;
    // Only the first statement of `sql` is prepared.
    if (sqlite3_prepare_v2(file.db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(file.db));
    std::vector<std::string> rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        // Columns are joined by "|" and a NULL is written as "NULL": a row (1, NULL, 'x') gives
        // "1|NULL|x".
        std::string row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            if (i > 0) row += "|";
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            row += text ? text : "NULL";
        }
        rows.push_back(row);
    }
    sqlite3_finalize(stmt);
    return rows;
}

long long sql_count(const std::string& database, std::string_view sql, Access access) {
    const std::vector<std::string> rows = sql_rows(database, sql, access);
    if (rows.size() != 1) throw std::runtime_error("not one row: " + std::string(sql));
    // std::stoll reads the leading number, so "3|x" gives 3, while a NULL value makes std::stoll
    // throw.
    return std::stoll(rows[0]);
}

void sql_exec(const std::string& database, std::string_view sql) {
    // The file is opened read-write, every statement of `sql` runs, and the connection closes on
    // return or throw.
    Database file(database);
    char* message = nullptr;
    const int rc = sqlite3_exec(file.db, std::string(sql).c_str(), nullptr, nullptr, &message);
    const std::string reason = message ? message : "";
    sqlite3_free(message);
    if (rc != SQLITE_OK) throw std::runtime_error(reason);
}

} // namespace quill::test
