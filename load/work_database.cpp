// The work tables by name and category, and how they are emptied, counted and opened.
#include "load/work_database.h"

#include "database/statement.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

namespace quill {

namespace {

// Indexed by WorkTable's value, so each name must stay at its enumerator's position:
// WorkTable::WPT is 3 and picks "NavWPT".
constexpr std::array<std::string_view, kWorkTableCount> kTableNames{
    "Airport",         "NavNDB",       "NavVOR",    "NavWPT",       "NavDME",
    "AirportInfo",     "AirportComms", "NavAirway", "NavLocalizer", "NavGlideslope",
    "NavMarkerBeacon", "NavFPAP",      "NavLTP"};

// All thirteen tables appear in exactly one of these four lists (3 + 8 + 1 + 1), which category_of
// relies on.
constexpr std::array kAirportTables{WorkTable::Airport, WorkTable::AirportInfo,
                                    WorkTable::AirportComms};
constexpr std::array kNavaidTables{
    WorkTable::NDB,        WorkTable::DME,          WorkTable::VOR,  WorkTable::Localizer,
    WorkTable::Glideslope, WorkTable::MarkerBeacon, WorkTable::FPAP, WorkTable::LTP};
constexpr std::array kWaypointTables{WorkTable::WPT};
constexpr std::array kAirwayTables{WorkTable::Airway};

// The tables a category's data fills, in the order they are emptied.
std::span<const WorkTable> tables_of(Category category) {
    switch (category) {
    case Category::Airports: return kAirportTables;
    case Category::NavAids: return kNavaidTables;
    case Category::Waypoints: return kWaypointTables;
    case Category::Airways: return kAirwayTables;
    }
    // Reached only for a value outside the four categories; the empty span makes callers loop over
    // no tables.
    return {};
}

// The pack builds one Table per name in kTableNames order, so tables_[i] is the table named
// kTableNames[i].
template <std::size_t... I>
std::array<Table, kWorkTableCount> make_tables(std::index_sequence<I...>) {
    return {Table(kTableNames[I])...};
}

} // namespace

std::string_view table_name(WorkTable which) {
    return kTableNames[static_cast<std::size_t>(which)];
}

// Runs one count(*) per table of the category and adds the results.
std::int64_t count_category_rows(const Connection& connection, Category category) {
    std::int64_t rows = 0;
    for (const WorkTable which : tables_of(category)) {
        Statement count(connection, "SELECT count(*) FROM " + std::string(table_name(which)));
        count.step();
        rows += count.column_int64(0);
    }
    return rows;
}

// The query is prepared once and reset before each name is bound. A step that yields no row means
// no table has that name, ignoring case.
std::string_view missing_work_table(const Connection& connection) {
    Statement query(
        connection,
        "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    for (const std::string_view name : kTableNames) {
        query.reset();
        query.bind_text(0, name, false);
        if (!query.step()) return name;
    }
    return {};
}

Category category_of(WorkTable which) {
    const auto fills = [&](Category category) {
        return std::ranges::count(tables_of(category), which) > 0;
    };
    // Dereferenced without a check: each table belongs to exactly one category's list, so the
    // search always finds it.
    return *std::ranges::find_if(kCategories, fills);
}

WorkDatabase::WorkDatabase() : tables_(make_tables(std::make_index_sequence<kWorkTableCount>{})) {}

void WorkDatabase::prepare_to_load(const Connection& connection) {
    // A negative cache_size is in KiB in SQLite, so -8192 asks for 8 MiB.
    for (const char* setting :
         {"PRAGMA journal_mode = OFF", "PRAGMA synchronous = OFF", "PRAGMA cache_size = -8192"})
        Command(setting).execute(connection);
}

void WorkDatabase::clear(Category category) {
    for (const WorkTable which : tables_of(category))
        Statement(connection, "Delete from " + std::string(table_name(which))).execute();
}

void WorkDatabase::open_tables() {
    for (Table& table : tables_) table.open(connection);
}

// The tables are closed before the connection they were opened on.
void WorkDatabase::close() {
    for (Table& table : tables_) table.close();
    connection.close();
}

} // namespace quill
