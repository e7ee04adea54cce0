// How the record's table is kept, and how publishing and restoring move holdings between the
// current and previous generations.
#include "run/holdings_record.h"

#include "app/error.h"
#include "app/file_system.h"
#include "database/command.h"
#include "database/statement.h"

#include <algorithm>

namespace quill {

namespace {

// The Generation column takes one of these two values, and the primary key (TargetKey, Generation)
// then allows each target at most two rows: what it holds now and what its kept previous database
// holds.
constexpr const char* kCurrent = "current";
constexpr const char* kPrevious = "previous";

// read and write reach these columns by position, not by name. The four cycle columns come first,
// in category index order, then Updated, Categories, FileSize and FileTime. Any change to the
// column order must be matched in both.
constexpr Command kCreate{"CREATE TABLE IF NOT EXISTS Holding ("
                          " TargetKey TEXT NOT NULL, Generation TEXT NOT NULL,"
                          " Airports TEXT NOT NULL, NavAids TEXT NOT NULL, Waypoints TEXT NOT "
                          "NULL, Airways TEXT NOT NULL,"
                          " Updated TEXT NOT NULL, Categories TEXT NOT NULL, FileSize INTEGER NOT "
                          "NULL, FileTime INTEGER NOT NULL,"
                          " PRIMARY KEY (TargetKey, Generation))"};
// BEGIN IMMEDIATE takes SQLite's write lock at once. No other writer can then come between a
// transaction's read of the current row and its writes.
constexpr Command kBegin{"BEGIN IMMEDIATE"};
constexpr Command kCommit{"COMMIT"};

// SQLite's datetime() gives local time as "YYYY-MM-DD HH:MM:SS".
std::string now(const Connection& connection) {
    Statement query(connection, "SELECT datetime('now', 'localtime')");
    query.step();
    return std::string(query.column_text(0));
}

// Joins, with ", " and in kCategories order, the keys of the categories that were given a cycle.
// It returns an empty string when none was given.
std::string category_list(const SelectedCycles& updated) {
    std::string list;
    for (const Category c : kCategories) {
        if (!updated[index_of(c)]) continue;
        if (!list.empty()) list += ", ";
        list += category_key(c);
    }
    return list;
}

// Commits on success; an abandoned transaction rolls back when the connection closes.
template <typename Work>
void in_transaction(const Connection& connection, Work&& work) {
    kBegin.execute(connection);
    work();
    kCommit.execute(connection);
}

} // namespace

HoldingsRecord::HoldingsRecord(const std::string& work_folder) {
    connection_.open(work_folder + kHoldingsRecordName, Connection::Mode::Create);
    connection_.set_busy_timeout(3000);
    // The table is made only when absent, so a new record starts empty and an existing one keeps
    // its rows.
    kCreate.execute(connection_);
}

std::optional<Holding> HoldingsRecord::current(const TargetRow& target) const {
    return read(target, kCurrent);
}
std::optional<Holding> HoldingsRecord::previous(const TargetRow& target) const {
    return read(target, kPrevious);
}

std::optional<Holding> HoldingsRecord::read(const TargetRow& target, const char* generation) const {
    Statement query(
        connection_,
        "SELECT Airports, NavAids, Waypoints, Airways, Updated, Categories, FileSize, FileTime"
        " FROM Holding WHERE TargetKey = ? AND Generation = ?");
    query.bind_text(0, target.key, false);
    query.bind_text(1, generation, false);
    // No row for this target and generation gives nothing rather than a default holding.
    if (!query.step()) return std::nullopt;
    Holding holding;
    // Columns 0 to 3 are the cycles. The fixed indices 4 to 7 that follow rely on there being four
    // categories, as the table has four cycle columns.
    for (int i = 0; i < static_cast<int>(kCategoryCount); ++i)
        holding.cycles[i] = query.column_text(i);
    holding.updated = query.column_text(4);
    holding.categories = query.column_text(5);
    holding.file_size = query.column_int64(6);
    // Rows written by earlier builds are converted here, so every holding's file_time is in
    // file_stamp's units.
    holding.file_time = recorded_file_time(query.column_int64(7));
    return holding;
}

void HoldingsRecord::write(const TargetRow& target, const char* generation,
                           const std::optional<Holding>& holding) {
    // Passing no holding deletes the generation's row. For example, with kept_previous set and no
    // current row, a stale previous row is removed.
    if (!holding) {
        Statement remove(connection_, "DELETE FROM Holding WHERE TargetKey = ? AND Generation = ?");
        remove.bind_text(0, target.key, false);
        remove.bind_text(1, generation, false);
        remove.execute();
        return;
    }
    Statement insert(connection_,
                     "INSERT OR REPLACE INTO Holding VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind_text(0, target.key, false);
    insert.bind_text(1, generation, false);
    for (int i = 0; i < static_cast<int>(kCategoryCount); ++i)
        insert.bind_text(2 + i, holding->cycles[i], false);
    insert.bind_text(6, holding->updated, false);
    insert.bind_text(7, holding->categories, false);
    insert.bind_int64(8, holding->file_size);
    insert.bind_int64(9, holding->file_time);
    insert.execute();
}

void HoldingsRecord::published(const TargetRow& target, const SelectedCycles& updated,
                               bool kept_previous) {
    in_transaction(connection_, [&] {
        // The current row is read inside the transaction, so it is what the target held just
        // before this write.
        const std::optional<Holding> before = current(target);
        if (kept_previous) write(target, kPrevious, before);
        Holding now_held;
        for (const Category c : kCategories) {
            const std::size_t i = index_of(c);
            // Example: only Airports was given "2606" and the old row held "2601" everywhere. The
            // result is Airports 2606 with the other categories at 2601. With no old row, the
            // other categories become kUnknownCycle.
            now_held.cycles[i] = updated[i] ? *updated[i]
                                 : before   ? before->cycles[i]
                                            : kUnknownCycle;
        }
        now_held.updated = now(connection_);
        now_held.categories = category_list(updated);
        // The stamp is taken after the file was replaced. unchanged_since then matches only until
        // something else writes the file.
        const FileStamp stamp = file_stamp(target_path(target));
        now_held.file_size = stamp.size;
        now_held.file_time = stamp.time;
        write(target, kCurrent, now_held);
    });
}

void HoldingsRecord::restored(const TargetRow& target) {
    in_transaction(connection_, [&] {
        const std::optional<Holding> was_current = current(target);
        Holding restored = previous(target).value_or(Holding{});
        // A missing previous row gives a default Holding with empty cycles, so every cycle becomes
        // kUnknownCycle.
        if (restored.cycles.front().empty()) restored.cycles.fill(kUnknownCycle);
        restored.updated = now(connection_);
        restored.categories = "restore";
        const FileStamp stamp = file_stamp(target_path(target));
        restored.file_size = stamp.size;
        restored.file_time = stamp.time;
        // The old current row becomes previous before current is overwritten. A second restore
        // therefore swaps them back. With no current row, the previous row is deleted.
        write(target, kPrevious, was_current);
        write(target, kCurrent, restored);
    });
}

// The three forms lie apart by their size: 100-nanosecond units since 1970 stay below the
// ticks from 1601 to 1970 until the year 2338, ticks of any day before the year 2500 below
// 3 * 10^17, and nanoseconds of any day since 1980, when no product database yet existed,
// above it. Either old form gives exactly what file_stamp now gives for the same file.
std::int64_t recorded_file_time(std::int64_t stored) {
    constexpr std::int64_t kTicksTo1970 = 116'444'736'000'000'000;
    constexpr std::int64_t kTicksBelow = 300'000'000'000'000'000;
    constexpr std::int64_t kNanosecondsPerUnit = 100;
    // Example: 13,000,000,000,000,000 is below kTicksTo1970 and is returned as it is.
    // 130,000,000,000,000,000 falls between the two limits and gives 13,555,264,000,000,000.
    // 1,700,000,000,000,000,000 is at or above kTicksBelow and is divided by 100.
    if (stored < kTicksTo1970) return stored;
    if (stored < kTicksBelow) return stored - kTicksTo1970;
    return stored / kNanosecondsPerUnit;
}

std::optional<HoldingsRecord> read_holdings_record(const std::string& work_folder) {
    // The constructor opens in Create mode, so checking first keeps a folder without a record from
    // gaining an empty one.
    if (!file_exists(work_folder + kHoldingsRecordName)) return std::nullopt;
    try {
        return std::make_optional<HoldingsRecord>(work_folder);
    } catch (const Error&) {
        // A record that fails to open is treated like no record at all.
        return std::nullopt;
    }
}

bool unchanged_since(const Holding& holding, const std::string& path) {
    // The size and the time must both match.
    return file_stamp(path) == FileStamp{holding.file_size, holding.file_time};
}

std::optional<Holding> held_unchanged(const HoldingsRecord& record, const TargetRow& target) {
    std::optional<Holding> holding = record.current(target);
    // A holding whose file has since been written by something else is dropped, so callers see
    // none for that target.
    if (holding && !unchanged_since(*holding, target_path(target))) holding.reset();
    return holding;
}

std::string cycles_text(const std::optional<Holding>& holding) {
    const auto unknown = [](const std::string& cycle) { return cycle == kUnknownCycle; };
    // No holding, or one where every cycle is unknown, gives the single word. Otherwise every
    // category is listed, unknown ones included.
    if (!holding || std::ranges::all_of(holding->cycles, unknown)) return kUnknownCycle;
    std::string text;
    for (const Category c : kCategories) {
        if (!text.empty()) text += ", ";
        text += std::string(category_key(c)) + " " + holding->cycles[index_of(c)];
    }
    return text;
}

} // namespace quill
