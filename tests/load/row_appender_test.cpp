// Tests of the row appender: groups store what single rows would, refusals are placed, and texts
// take their column's type.
#include "load/row_appender.h"

#include "database/command.h"
#include "database/table.h"
#include "support/product_database_fixture.h"

#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quill::test {
namespace {

using ::testing::ElementsAre;

// Every appender in these tests writes to NavVOR, opened on the fixture's connection before each
// test body runs.
class RowAppenderTest : public ProductDatabaseTest {
protected:
    RowAppenderTest() { table.open(connection); }
    Table table{"NavVOR"};
};

// Columns are found by name without regard to case and set by their index in the array; the
// columns not named keep what the table gives them, NULL for Elevation and 0 for UserDefined, and
// -1 comes back as real -1.0.
TEST_F(RowAppenderTest, SetsOnlyTheNamedColumns) {
    constexpr std::array<std::string_view, 3> columns{"vorid", "Latitude", "VORType"};
    RowAppender appender(table, columns);
    appender.set_text(0, "KLM");
    appender.set_number(1, 47.5);
    appender.set_text(2, "VOR");
    appender.post();
    appender.set_text(0, "OPQ");
    appender.set_number(1, -1);
    appender.set_text(2, "TACAN");
    appender.post();
    EXPECT_THAT(
        sql_rows(path,
                 "SELECT VORID, Latitude, VORType, Elevation, UserDefined FROM NavVOR ORDER BY id"),
        ElementsAre("KLM|47.5|VOR|NULL|0", "OPQ|-1.0|TACAN|NULL|0"));
}

// The constructor throws on the first name not in the table, so no row is written.
TEST_F(RowAppenderTest, UnknownColumnFailsBeforeAnyRow) {
    constexpr std::array<std::string_view, 2> columns{"VORID", "WPTName"};
    EXPECT_EQ(error_message([&] { RowAppender(table, columns); }), "Field 'WPTName' not found");
}

// Rows 1 to 32 go in as one group after row 0 went in alone. Texts stay
// valid until their row is posted.
void post_rows(RowAppender& appender, int rows) {
    // The names live in a vector for the whole loop, since a text set on a row must stay valid
    // until that row is posted.
    std::vector<std::string> names;
    for (int row = 0; row < rows; ++row) names.push_back("V" + std::to_string(row));
    for (int row = 0; row < rows; ++row) {
        const std::string& name = names[static_cast<std::size_t>(row)];
        // group_size is read again on every row, as it is 1 before the first post and may grow
        // after it; while it is 1, every row goes in alone.
        if (row == 0 || appender.group_size() == 1) {
            appender.set_text(0, name);
            appender.set_number(1, row);
            appender.post();
            continue;
        }
        // Place in the group: with a group of 32, rows 1 to 32 take places 0 to 31 and row 33
        // takes place 0 again.
        const auto place = static_cast<std::size_t>(row - 1) % appender.group_size();
        appender.set_text(place, 0, name);
        appender.set_number(place, 1, row);
        if (place + 1 == appender.group_size()) appender.post_group();
    }
}

constexpr std::array<std::string_view, 2> kVorColumns{"VORID", "Latitude"};

// Both in one transaction, as a load: the files come out byte for byte the same.
TEST_F(RowAppenderTest, AGroupStoresItsRowsAsPostingEachAloneWould) {
    // The same 33 rows posted one by one into a second product database, to compare the files byte
    // for byte.
    const std::string alone = temp / "alone.db";
    create_product_database(alone);
    {
        Connection other;
        other.open(alone);
        Table other_table("NavVOR");
        other_table.open(other);
        Command("BEGIN").execute(other);
        RowAppender appender(other_table, kVorColumns);
        for (int row = 0; row < 33; ++row) {
            const std::string name = "V" + std::to_string(row);
            appender.set_text(0, name);
            appender.set_number(1, row);
            appender.post();
        }
        Command("COMMIT").execute(other);
    }
    {
        Command("BEGIN").execute(connection);
        RowAppender appender(table, kVorColumns);
        // Before any row is posted, rows go in one at a time.
        EXPECT_EQ(appender.group_size(), 1u);
        post_rows(appender, 33);
        EXPECT_EQ(appender.group_size(), 32u);
        Command("COMMIT").execute(connection);
    }
    // The fixture's connection is closed before its file is read.
    connection.close();
    EXPECT_TRUE(read_file(path) == read_file(alone));
}

// In a transaction with no journal, as a load writes, the rows before it stay in.
TEST_F(RowAppenderTest, ARefusedRowIsToldByItsPlaceAfterTheRowsBeforeIt) {
    // Row 0 takes latitude 0, and place 20 is given 0 as well, so the unique index refuses it
    // while places 0 to 19 take 1 to 20.
    sql_exec(path, "CREATE UNIQUE INDEX NavVOR_Latitude ON NavVOR (Latitude)");
    Command("PRAGMA journal_mode = OFF").execute(connection);
    Command("BEGIN").execute(connection);
    RowAppender appender(table, kVorColumns);
    post_rows(appender, 1);
    // Every place of the group is filled, so the group holds row 0's duplicate at place 20 among
    // distinct values.
    for (std::size_t place = 0; place < appender.group_size(); ++place) {
        appender.set_text(place, 0, "G");
        appender.set_number(place, 1, place == 20 ? 0 : static_cast<double>(place + 1));
    }
    try {
        appender.post_group();
        ADD_FAILURE() << "the group went in";
    } catch (const RowAppender::RowRefused& refused) {
        // The refusal names the place in the group, not a row number, and carries SQLite's
        // message.
        EXPECT_EQ(refused.place, 20u);
        EXPECT_EQ(refused.error.message(), "UNIQUE constraint failed: NavVOR.Latitude");
    }
    Statement count(connection, "SELECT count(*) FROM NavVOR");
    ASSERT_TRUE(count.step());
    // 21 rows stay in: row 0 and the 20 places before the refused one.
    EXPECT_EQ(count.column_int64(0), 21);
}

// A trigger may insert rows of its own (found whatever case names its table),
// and a table without rowids has no count of rows in: there every row goes in alone.
class RowsAloneTest : public RowAppenderTest, public ::testing::WithParamInterface<std::string> {};

// The table is opened again after the case's SQL changes its schema; three rows give group_size
// the chance to grow, and it must stay 1.
TEST_P(RowsAloneTest, RowsGoInOneByOne) {
    sql_exec(path, GetParam());
    Table vors("NavVOR");
    vors.open(connection);
    RowAppender appender(vors, kVorColumns);
    post_rows(appender, 3);
    EXPECT_EQ(appender.group_size(), 1u);
    EXPECT_THAT(sql_rows(path, "SELECT VORID FROM NavVOR ORDER BY Latitude"),
                ElementsAre("V0", "V1", "V2"));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, RowsAloneTest,
    ::testing::Values(
        "CREATE TRIGGER counted AFTER INSERT ON navvor BEGIN SELECT 1; END;",
        "DROP TABLE NavVOR; CREATE TABLE NavVOR (VORID TEXT PRIMARY KEY, Latitude REAL) "
        "WITHOUT ROWID;"));

// A column, the text set on it, and the expected typeof and value joined by a bar.
struct Stored {
    std::string column;
    std::string text;
    std::string type_and_value;
};

class StoredTextTest : public RowAppenderTest, public ::testing::WithParamInterface<Stored> {};

// One column is set per case, so each row tests only how that column's declared type stores the
// text.
TEST_P(StoredTextTest, TextIsStoredByTheDeclaredTypeOfItsColumn) {
    const std::array<std::string_view, 1> columns{GetParam().column};
    RowAppender appender(table, columns);
    appender.set_text(0, GetParam().text);
    appender.post();
    EXPECT_THAT(sql_rows(path, "SELECT typeof(" + GetParam().column + "), " + GetParam().column +
                                   " FROM NavVOR"),
                ElementsAre(GetParam().type_and_value));
}

// Number texts become integer or real as their column allows, while -19.0 turns into integer -19;
// n/a and 0123 stay text, keeping the leading zero; the VORName cases show text stored as UTF-8,
// unchanged when it already is.
INSTANTIATE_TEST_SUITE_P(Columns, StoredTextTest,
                         ::testing::Values(Stored{"Elevation", "1200", "integer|1200"},
                                           Stored{"Frequency", "118.325", "real|118.325"},
                                           Stored{"MagVar", "-19.0", "integer|-19"},
                                           Stored{"Elevation", "n/a", "text|n/a"},
                                           Stored{"VORID", "0123", "text|0123"},
                                           Stored{"ShapeID", "7", "integer|7"},
                                           Stored{"VORName", "Z\xFCRICH", "text|Z\xC3\xBCRICH"},
                                           Stored{"VORName", "Z\xC3\xBCRICH", "text|Z\xC3\xBCRICH"},
                                           Stored{"VORName", "\x81\x8D", "text|\xC2\x81\xC2\x8D"}));

} // namespace
} // namespace quill::test
