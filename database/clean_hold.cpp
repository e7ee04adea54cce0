// How a product database is opened, its journal and WAL folded into its main file, and held.
#include "database/clean_hold.h"

#include "app/file_system.h"
#include "database/command.h"
#include "database/sqlite_error.h"
#include "database/statement.h"

#include <string_view>

namespace quill {

namespace {

// Long enough for a product to finish a write, short enough that a product
// holding its database does not stall the run.
constexpr int kBusyTimeoutMilliseconds = 3000;

constexpr Command kBeginExclusive{"BEGIN EXCLUSIVE"};
constexpr Command kRollback{"ROLLBACK"};
// A read makes SQLite roll back a hot journal before anything else.
constexpr Command kRead{"SELECT count(*) FROM sqlite_master"};

constexpr std::string_view kRollbackJournal = "PRAGMA journal_mode = DELETE";
// The hold's own transaction writes nothing, yet on an empty file SQLite starts
// the database's first page in it, with a journal file that it keeps open
// beside the product's until the transaction ends: Windows would not let that
// file be removed, and it must not meet a file renamed into the product's
// place. Kept in memory, it leaves beside the file only what others left.
constexpr std::string_view kJournalInMemory = "PRAGMA journal_mode = MEMORY";

// The journal mode a statement that sets it leaves the database in.
std::string journal_mode_after(const Connection& connection, std::string_view setting) {
    Statement mode(connection, setting);
    return mode.step() ? std::string(mode.column_text(0)) : std::string();
}

bool has_companion(const std::string& path, const char* suffix) {
    return file_exists(path + suffix);
}

} // namespace

void open_product_database(Connection& connection, const std::string& path) {
    connection.open(path);
    connection.set_busy_timeout(kBusyTimeoutMilliseconds);
}

void make_clean(const Connection& connection, const std::string& path) {
    kRead.execute(connection);
    // Leaving WAL mode checkpoints every frame into the main file and removes
    // the WAL; SQLite refuses it while another connection has the file open.
    if (journal_mode_after(connection, kRollbackJournal) != "delete") throw Error(kInUseReason);
    if (has_companion(path, "-wal")) throw Error(kInUseReason);
}

CleanHold::CleanHold(const std::string& path) {
    open_product_database(connection_, path);
    make_clean(connection_, path);
    // Anything but memory: another program has turned the file to WAL since.
    if (journal_mode_after(connection_, kJournalInMemory) != "memory") throw Error(kInUseReason);
    kBeginExclusive.execute(connection_);
    kRead.execute(connection_);
    // With the exclusive lock taken and the file read, a hot journal has been
    // rolled back; a journal still beside the file is an empty leftover that
    // must not meet the file renamed into this one's place.
    if (!remove_file(path + "-journal") || has_companion(path, "-wal")) throw Error(kInUseReason);
}

void try_clean_hold(const std::string& path) {
    Connection connection;
    open_product_database(connection, path);
    kRead.execute(connection);
    Statement mode(connection, "PRAGMA journal_mode");
    const bool wal = mode.step() && std::string(mode.column_text(0)) == "wal";
    if (!wal && has_companion(path, "-wal")) throw Error(kInUseReason);
    kBeginExclusive.execute(connection);
    kRollback.execute(connection);
}

CleanHold::~CleanHold() {
    try {
        kRollback.execute(connection_);
    } catch (const Error&) {
        // Closing abandons the transaction just the same.
    }
}

} // namespace quill
