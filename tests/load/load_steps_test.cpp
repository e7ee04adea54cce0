// Tests of loading the work database: tables cleared by category, progress lines, and failures
// told at their file and line.
#include "app/error.h"
#include "app/file_system.h"
#include "load_fixture.h"
#include "text/intermediate_files.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quill::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tables of the product database in the order empty_tables reports them, so the expected lists
// of cleared tables must follow this order.
const std::vector<std::string> kTables{
    "Airport",   "AirportInfo",  "AirportComms",  "NavNDB",          "NavVOR",  "NavDME", "NavWPT",
    "NavAirway", "NavLocalizer", "NavGlideslope", "NavMarkerBeacon", "NavFPAP", "NavLTP"};

// One default row in every table of the product database.
std::string one_row_each() {
    // One row in each table lets a test tell a cleared table, with a count of 0, from a kept one,
    // with a count of 1.
    std::string sql;
    for (const std::string& table : kTables) sql += "INSERT INTO " + table + " DEFAULT VALUES;";
    return sql;
}

// Each test starts from its own work folder; no test writes any file unless it says so, so a
// category with no files only clears its tables.
class LoadWorkDatabaseTest : public LoadFixture {
protected:
    // The tables that the load left empty.
    std::vector<std::string> empty_tables() const {
        // The names come out in kTables order whatever order the load cleared them in.
        std::vector<std::string> empty;
        for (const std::string& table : kTables)
            if (rows("SELECT count(*) FROM " + table) == std::vector<std::string>{"0"})
                empty.push_back(table);
        return empty;
    }
    // work ends with a slash, so the name is joined as a file inside the work folder.
    bool exists(std::string_view name) const {
        return std::filesystem::exists(work + std::string(name));
    }
};

// NavWPT starts with two rows, the default one and OLD, and must end with only the loaded ABCDE,
// while every other table keeps its one row.
TEST_F(LoadWorkDatabaseTest, OnlyWaypointsClearsOnlyTheWaypointTable) {
    make_product(one_row_each() + "INSERT INTO NavWPT (WPTName) VALUES ('OLD');");
    write_intermediate("earth_fix.csv", {"7|47.5|-122.25|ABCDE"});
    // Only the Waypoints flag is set, as the single progress line shows.
    load({false, false, true, false});

    EXPECT_THAT(rows("SELECT WPTName FROM NavWPT"), ElementsAre("ABCDE"));
    for (const std::string& table : kTables) {
        if (table == "NavWPT") continue;
        EXPECT_THAT(rows("SELECT count(*) FROM " + table), ElementsAre("1")) << table;
    }
    EXPECT_THAT(progress, ElementsAre("Loading Waypoints/Fixes..."));
}

// A category and the tables its load leaves empty, listed in kTables order to match empty_tables.
struct Clearing {
    Category category;
    std::vector<std::string> cleared;
};

class CategoryClearingTest : public LoadWorkDatabaseTest,
                             public ::testing::WithParamInterface<Clearing> {};

// No intermediate file is written, so the selected category's tables end empty only because the
// load cleared them.
TEST_P(CategoryClearingTest, ClearsExactlyTheTablesOfTheCategory) {
    make_product(one_row_each());
    // All flags start false, and index_of sets the one flag of the case's category.
    CategorySelection selected{};
    selected[index_of(GetParam().category)] = true;
    load(selected);
    EXPECT_EQ(empty_tables(), GetParam().cleared);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, CategoryClearingTest,
    ::testing::Values(Clearing{Category::Airports, {"Airport", "AirportInfo", "AirportComms"}},
                      Clearing{Category::NavAids,
                               {"NavNDB", "NavVOR", "NavDME", "NavLocalizer", "NavGlideslope",
                                "NavMarkerBeacon", "NavFPAP", "NavLTP"}},
                      Clearing{Category::Waypoints, {"NavWPT"}},
                      Clearing{Category::Airways, {"NavAirway"}}));

// Every file holds only its header, so each gets its line, in the load's fixed order rather than
// the order the files were written; no row is added, so all thirteen tables end empty.
TEST_F(LoadWorkDatabaseTest, EveryFileThatExistsGetsItsProgressLineInLoadingOrder) {
    make_product();
    for (const IntermediateFormat& format : kIntermediateFormats)
        write_intermediate(format.name, {});
    load();
    EXPECT_THAT(progress, ElementsAre("Loading Airports (Land)...", "Loading Airports (Water)...",
                                      "Loading Airports (Heliports)...", "Loading Airport Comms...",
                                      "Loading Airport Info...", "Loading Nav NDBs...",
                                      "Loading Nav NDB-DMEs...", "Loading Nav VORs...",
                                      "Loading Nav VOR-DMEs...", "Loading Nav VORTACs...",
                                      "Loading Nav TACANs...", "Loading Nav DMEs...",
                                      "Loading Waypoints/Fixes...", "Loading Airways (High)...",
                                      "Loading Airways (Low)...", "Loading Localizers...",
                                      "Loading Glideslopes...", "Loading Marker Beacons...",
                                      "Loading FPAPs...", "Loading LTPs..."));
    EXPECT_THAT(empty_tables(), ::testing::ContainerEq(kTables));
}

// Only two files exist, so only two lines appear; the DME file has a header but no record and adds
// no row.
TEST_F(LoadWorkDatabaseTest, MissingFilesAddNoLineAndHeaderOnlyFilesNoRow) {
    make_product();
    write_intermediate("earth_nav_dme.csv", {});
    write_intermediate("earth_nav_LTP.csv",
                       {"1|47.4|-122.3|400|50.0|KSEA|R16LY|16L|163.5|3.00|56789|WAAS"});
    load();
    EXPECT_THAT(progress, ElementsAre("Loading Nav DMEs...", "Loading LTPs..."));
    EXPECT_THAT(rows("SELECT count(*) FROM NavDME"), ElementsAre("0"));
    EXPECT_THAT(rows("SELECT count(*) FROM NavLTP"), ElementsAre("1"));
}

// Only the names in kIntermediateFormats are deleted: the database and any other file in the work
// folder stay.
TEST_F(LoadWorkDatabaseTest, SuccessfulLoadDeletesTheIntermediateFilesAndKeepsTheDatabase) {
    make_product();
    for (const IntermediateFormat& format : kIntermediateFormats)
        write_intermediate(format.name, {});
    write_file(work + "notes.txt", "kept");
    load();
    for (const IntermediateFormat& format : kIntermediateFormats)
        EXPECT_FALSE(exists(format.name)) << format.name;
    EXPECT_TRUE(exists("GPS.db"));
    EXPECT_TRUE(exists("notes.txt"));
}

// With keep_intermediate set, the file survives a successful load and its row is still loaded.
TEST_F(LoadWorkDatabaseTest, IntermediateFilesCanBeKept) {
    make_product();
    write_intermediate("earth_fix.csv", {"7|47.5|-122.25|ABCDE"});
    load(kAllCategories, true);
    EXPECT_TRUE(exists("earth_fix.csv"));
    EXPECT_THAT(rows("SELECT WPTName FROM NavWPT"), ElementsAre("ABCDE"));
}

// Airways alone leave NavWPT uncleared, so whatever it holds comes from the copy of the product
// made by the second load.
TEST_F(LoadWorkDatabaseTest, LoadStartsFromAFreshCopyOfTheProduct) {
    make_product("INSERT INTO NavWPT (WPTName) VALUES ('SEED');");
    load({false, false, false, true});
    // Written straight into the work database between the loads, so only a fresh copy of the
    // product can lose it.
    sql_exec(database, "INSERT INTO NavWPT (WPTName) VALUES ('STALE');");
    load({false, false, false, true});
    EXPECT_THAT(rows("SELECT WPTName FROM NavWPT"), ElementsAre("SEED"));
}

class MissingTableTest : public LoadWorkDatabaseTest,
                         public ::testing::WithParamInterface<CategorySelection> {};

// The message is SQLite's alone, with no file or line, and no progress line comes before it; the
// load fails on its copy, so the product's bytes stay the same and the intermediate file is not
// deleted.
TEST_P(MissingTableTest, FailsWithSqliteMessageAndLeavesTheProductUntouched) {
    make_product("DROP TABLE NavLTP;");
    write_intermediate("earth_fix.csv", {"7|47.5|-122.25|ABCDE"});
    // The product's bytes before the load, to prove the failed load wrote only to its copy.
    const std::string before = read_file(product);
    EXPECT_EQ(load_error(GetParam()), "no such table: NavLTP");
    EXPECT_THAT(progress, IsEmpty());
    EXPECT_EQ(read_file(product), before);
    EXPECT_TRUE(exists("earth_fix.csv"));
}

// Cleared first with Nav Aids selected; otherwise found missing when the tables open.
INSTANTIATE_TEST_SUITE_P(Selections, MissingTableTest,
                         ::testing::Values(CategorySelection{true, true, true, true},
                                           CategorySelection{false, false, true, false}));

TEST_F(LoadWorkDatabaseTest, MissingColumnFailsWithItsNameFileAndLine) {
    make_product("DROP INDEX NavWPT_WPTName; ALTER TABLE NavWPT DROP COLUMN WPTName;");
    write_intermediate("earth_fix.csv", {"7|47.5|-122.25|ABCDE"});
    const std::string before = read_file(product);
    EXPECT_EQ(load_error(), "Field 'WPTName' not found\n" + work + "earth_fix.csv, line 2");
    EXPECT_EQ(read_file(product), before);
}

// A record that breaks the load and the message that the load reports for it.
struct BadRecord {
    std::string record;
    std::string message;
};

class BadRecordTest : public LoadWorkDatabaseTest,
                      public ::testing::WithParamInterface<BadRecord> {};

TEST_P(BadRecordTest, FailsWithMessageFileAndLine) {
    make_product();
    write_intermediate("earth_fix.csv", {"7|47.5|-122.25|ABCDE", GetParam().record});
    EXPECT_EQ(load_error(), GetParam().message + "\n" + work + "earth_fix.csv, line 3");
}

// A comma decimal and an empty field are not numbers; a record of three fields lacks the field at
// index 3, and an empty line lacks even index 0.
INSTANTIATE_TEST_SUITE_P(
    Records, BadRecordTest,
    ::testing::Values(BadRecord{"8|47,5|-122.25|KLM", "'47,5' is not a valid floating point value"},
                      BadRecord{"8||-122.25|KLM", "'' is not a valid floating point value"},
                      BadRecord{"8|47.5|-122.25", "List index out of bounds (3)"},
                      BadRecord{"", "List index out of bounds (0)"}));

// Only a fault in a record's own text can be told at the source line the
// record was written from: a row the table refuses is the table's.
TEST_F(LoadWorkDatabaseTest, AFaultInTheTextOfARecordIsToldAsSuch) {
    // A unique index on WPTName lets the table refuse a second row with the same name.
    make_product(
        "DROP INDEX NavWPT_WPTName; CREATE UNIQUE INDEX NavWPT_WPTName ON NavWPT (WPTName);");
    // Returns in_text of the error the load throws, or false with a test failure when the load
    // succeeds.
    const auto fault_in_text = [&](std::initializer_list<std::string_view> records) {
        write_intermediate("earth_fix.csv", records);
        try {
            load();
        } catch (const Error& error) {
            return error.in_text();
        }
        ADD_FAILURE() << "no error";
        return false;
    };
    EXPECT_TRUE(fault_in_text({"7|47.5|-122.25|ABCDE", "8|bad|0|KLM"}));
    EXPECT_TRUE(fault_in_text({"7|47.5|-122.25|ABCDE", "8|47.5"}));
    // Both records are well formed; only the unique index refuses the second, so the fault is the
    // table's, not the text's.
    EXPECT_FALSE(fault_in_text({"7|47.5|-122.25|ABCDE", "8|47.5|-122.25|ABCDE"}));
}

// The parameter is the zero-based index, among the records, of the row the table refuses.
class RefusedRowTest : public LoadWorkDatabaseTest, public ::testing::WithParamInterface<int> {};

// Rows after the first go in by groups of 32: a row the table refuses is told
// at its own line, at the start, middle and end of a group as when alone.
TEST_P(RefusedRowTest, FailsWithTheMessageAndLineOfTheRefusedRow) {
    make_product(
        "DROP INDEX NavWPT_WPTName; CREATE UNIQUE INDEX NavWPT_WPTName ON NavWPT (WPTName);");
    // Record 0 is named F0, so giving the refused record that name too makes it a duplicate; the
    // parameter must be at least 1.
    const int refused = GetParam();
    std::string text = "HEADER|IS|NOT|READ\r\n";
    for (int row = 0; row < 80; ++row)
        text += "7|47.5|-122.25|F" + std::to_string(row == refused ? 0 : row) + "\r\n";
    write_file(work + "earth_fix.csv", text);
    EXPECT_EQ(load_error(), "UNIQUE constraint failed: NavWPT.WPTName\n" + work +
                                "earth_fix.csv, line " + std::to_string(refused + 2));
}

// Row 0 goes in alone, then groups hold records 1 to 32, 33 to 64 and 65 on; 1 and 33 start a
// group, 17 is inside one, 32 and 64 end one, and 79 is the last record of the short third group.
INSTANTIATE_TEST_SUITE_P(Places, RefusedRowTest, ::testing::Values(1, 2, 17, 32, 33, 64, 65, 79));

// The second record's latitude is not a number, so the first load fails; the next load must then
// copy the product again and load only ABCDE.
TEST_F(LoadWorkDatabaseTest, FailedLoadClosesTheDatabaseAndTheNextLoadReplacesIt) {
    make_product();
    write_intermediate("earth_fix.csv", {"7|47.5|-122.25|ABCDE", "8|bad|0|KLM"});
    EXPECT_NE(load_error(), "no error");
    // A connection left open would still hold the write lock of its transaction.
    EXPECT_NO_THROW(sql_exec(database, "DELETE FROM NavWPT"));

    write_intermediate("earth_fix.csv", {"7|47.5|-122.25|ABCDE"});
    load();
    EXPECT_THAT(rows("SELECT WPTName FROM NavWPT"), ElementsAre("ABCDE"));
}

// Only the names in kIntermediateFormats are removed; GPS.db, written beside them, must be the one
// entry left.
TEST(DeleteIntermediateFiles, RemovesTheTwentyFilesOnly) {
    TempDir temp;
    const std::string work = temp / "work/";
    make_folders(work);
    for (const IntermediateFormat& format : kIntermediateFormats)
        write_file(work + std::string(format.name), "x");
    write_file(work + "GPS.db", "x");
    delete_intermediate_files(work);
    EXPECT_THAT(folder_entries(work), ElementsAre("GPS.db"));
}

} // namespace
} // namespace quill::test
