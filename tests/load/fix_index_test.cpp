// Tests of the fix lookup: rows of a name in stored order, exact names, and coordinates read as
// SQLite writes them.
#include "load/fix_index.h"

#include "database/statement.h"
#include "database/table.h"
#include "support/product_database_fixture.h"
#include "text/number_text.h"

#include <gtest/gtest.h>
#include <optional>

namespace quill::test {
namespace {

// Lets each test insert its rows first and build the index only afterwards.
class FixIndexTest : public ProductDatabaseTest {
protected:
    const FixIndex& index() {
        table.open(connection);
        // Each call builds a fresh FixIndex over the WPTName column, replacing any earlier one.
        built.emplace(table, "WPTName");
        return *built;
    }
    Table table{"NavWPT"};
    std::optional<FixIndex> built;
};

// The A rows sit at stored positions 2, 4 and 6; find returns them in that order, with latitudes
// 2, 4, 6.
TEST_F(FixIndexTest, RowsOfOneNameComeInStoredOrder) {
    sql_exec(path, "INSERT INTO NavWPT (WPTName, Latitude, Longitude) VALUES "
                   "('B', 1, 1), ('A', 2, 2), ('B', 3, 3), ('A', 4, 4), ('C', 5, 5), ('A', 6, 6)");
    const auto rows = index().find("A");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].latitude, 2);
    EXPECT_EQ(rows[1].latitude, 4);
    EXPECT_EQ(rows[2].latitude, 6);
}

// There is no case folding and no prefix match: ABC finds neither abc nor ABCD, LONGNAME does not
// match LONGNAME1, and neither a NULL name nor the empty string is found.
TEST_F(FixIndexTest, NamesMatchExactly) {
    sql_exec(
        path,
        "INSERT INTO NavWPT (WPTName, Latitude, Longitude) VALUES ('abc', 1, 1), ('ABCD', 2, 2), "
        "(NULL, 3, 3), ('LONGNAME1', 4, 4), ('LONGNAME2', 5, 5), ('LONGNAME', 6, 6), ('LONGNAME1', "
        "7, 7)");
    const FixIndex& fixes = index();
    EXPECT_TRUE(fixes.find("ABC").empty());
    EXPECT_TRUE(fixes.find("").empty());
    EXPECT_TRUE(fixes.find("LONGNAME3").empty());
    EXPECT_EQ(fixes.find("abc").size(), 1u);
    ASSERT_EQ(fixes.find("LONGNAME1").size(), 2u);
    EXPECT_EQ(fixes.find("LONGNAME1")[1].latitude, 7);
    EXPECT_EQ(fixes.find("LONGNAME2").front().latitude, 5);
    EXPECT_EQ(fixes.find("LONGNAME").front().latitude, 6);
}

// find returns BAD and HUGE without complaint; only require_numbers refuses them. 9e999 is stored
// as infinity and quoted as 'Inf', while the text values, spaces included, read as 47.25 and 8.5.
TEST_F(FixIndexTest, CoordinateThatIsNoNumberFailsOnlyWhenRequired) {
    sql_exec(path, "INSERT INTO NavWPT (WPTName, Latitude, Longitude) VALUES ('BAD', 1, 'east'), "
                   "('TEXT', '47.25', ' 8.5 '), ('HUGE', 9e999, 0)");
    const FixIndex& fixes = index();
    EXPECT_EQ(error_message([&] { fixes.require_numbers(fixes.find("BAD").front()); }),
              "'east' is not a valid floating point value");
    EXPECT_EQ(error_message([&] { fixes.require_numbers(fixes.find("HUGE").front()); }),
              "'Inf' is not a valid floating point value");
    const FixPosition text = fixes.find("TEXT").front();
    EXPECT_NO_THROW(fixes.require_numbers(text));
    EXPECT_EQ(text.latitude, 47.25);
    EXPECT_EQ(text.longitude, 8.5);
}

class StoredNumberTest : public FixIndexTest, public ::testing::WithParamInterface<double> {};

// A stored coordinate counts as the text SQLite writes for it (15 significant digits).
TEST_P(StoredNumberTest, CoordinateIsReadAsSqlitesText) {
    Statement insert(connection,
                     "INSERT INTO NavWPT (WPTName, Latitude, Longitude) VALUES ('X', ?, 0)");
    insert.bind_double(0, GetParam());
    insert.execute();
    // The expected value is SQLite's text for the stored double read back as a number:
    // 47.123456789012345 has more than 15 significant digits, so the index must give the rounded
    // text form, not the double that was bound.
    const double as_text =
        text_to_number(sql_rows(path, "SELECT CAST(Latitude AS TEXT) FROM NavWPT").front());
    EXPECT_EQ(index().find("X").front().latitude, as_text);
}

// The values mix short decimals, repeating fractions, a value just under 180, a large number, a
// tiny one and zero, so some of them lose digits at 15 significant digits.
INSTANTIATE_TEST_SUITE_P(Values, StoredNumberTest,
                         ::testing::Values(47.5, -122.25, 0.00003, 47.123456789012345,
                                           -33.94611111111111, 1.0 / 3.0, 179.99999999999997,
                                           123456789.12345679, 1e-7, 0.0));

} // namespace
} // namespace quill::test
