// Tests of connections and fixed queries, and of SQLite's refusals read as the program's texts.
#include "database/connection.h"

#include "database/command.h"
#include "database/statement.h"
#include "support/product_database_fixture.h"
#include "support/product_states.h"

#include <gtest/gtest.h>

namespace quill::test {
namespace {

// Opening a path that does not exist fails with SQLite's own wording, and the failed open leaves
// the connection closed rather than half open.
TEST(Connection, MissingFileFailsWithSqliteMessage) {
    TempDir temp;
    Connection connection;
    EXPECT_EQ(error_message([&] { connection.open(temp / "missing.db"); }),
              "unable to open database file");
    EXPECT_FALSE(connection.is_open());
}

using ConnectionTest = ProductDatabaseTest;

// An exclusive transaction is left running on purpose: if close kept the file, the separate write
// through sql_exec on the same path would meet the lock and throw.
TEST_F(ConnectionTest, ClosingReleasesTheFile) {
    Command("BEGIN EXCLUSIVE").execute(connection);
    connection.close();
    EXPECT_FALSE(connection.is_open());
    EXPECT_NO_THROW(sql_exec(path, "DELETE FROM NavWPT"));
}

// The journal mode is set first so the query has a known answer; SQLite reports the mode in lower
// case, hence "off".
TEST_F(ConnectionTest, QueryRunsItsFixedText) {
    Command("PRAGMA journal_mode = OFF;").execute(connection);
    Statement mode(connection, "PRAGMA journal_mode");
    ASSERT_TRUE(mode.step());
    EXPECT_EQ(mode.column_text(0), "off");
}

// The table is dropped through a second access to the file, so the refusal can only come from
// SQLite when the command runs.
TEST_F(ConnectionTest, QueryOnAMissingTableFailsWithSqliteMessage) {
    sql_exec(path, "DROP TABLE NavLTP");
    EXPECT_EQ(error_message([&] { Command("Delete from NavLTP").execute(connection); }),
              "no such table: NavLTP");
}

// A write SQLite refuses reads as the same condition met by the program's
// own file operations.
struct RefusedWriteCase {
    // Printed by PrintTo and used as the instantiated test's name suffix.
    const char* name;
    // SQL run before the write so that SQLite will refuse it.
    const char* setting;
    const char* text;
};

// Without this, gtest would print the parameter as raw bytes; the case name is shown instead.
void PrintTo(const RefusedWriteCase& c, std::ostream* out) { *out << c.name; }

class RefusedWrite : public ConnectionTest, public testing::WithParamInterface<RefusedWriteCase> {};

// With max_page_count at 1 the file cannot grow to hold 3000 rows; with query_only set any write
// is refused.
TEST_P(RefusedWrite, ReadsAsTheProgramsOwnText) {
    Statement(connection, GetParam().setting).execute();
    const std::string rows = waypoint_rows("FULL", 3000);
    EXPECT_EQ(error_message([&] { Statement(connection, rows).execute(); }), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, RefusedWrite,
    testing::Values(RefusedWriteCase{"DiskFull", "PRAGMA max_page_count = 1", "Disk full"},
                    RefusedWriteCase{"ReadOnly", "PRAGMA query_only = 1", "File access denied"}),
    [](const testing::TestParamInfo<RefusedWriteCase>& case_info) {
        // Gives test names such as Conditions/RefusedWrite.ReadsAsTheProgramsOwnText/DiskFull.
        return std::string(case_info.param.name);
    });

} // namespace
} // namespace quill::test
