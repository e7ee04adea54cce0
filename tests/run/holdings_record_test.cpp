// The file time in the record of what each product holds: one form on every system, and records
// written by earlier builds of either system read without a false "changed since".
#include "run/holdings_record.h"

#include "app/platform.h"
#include "app/target_table.h"
#include "app/work_folder.h"
#include "run/holding_text.h"
#include "support/sql_rows.h"
#include "support/temp_dir.h"

#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace quill {
namespace {

constexpr std::int64_t kTicksTo1970 = 116'444'736'000'000'000;

// How a build stored the time of a file whose stamp is `units`, or one unit away: the old Linux
// form at the latest nanosecond of that unit, as a file whose time Windows cannot hold whole.
struct FormCase {
    const char* name;
    std::int64_t (*stored)(std::int64_t units);
    std::int64_t offset;
    bool changed_since;
};

void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

std::int64_t as_units(std::int64_t units) { return units; }
std::int64_t as_linux_nanoseconds(std::int64_t units) { return units * 100 + 99; }
std::int64_t as_windows_ticks(std::int64_t units) { return kTicksTo1970 + units; }

class RecordedFileTimeTest : public testing::TestWithParam<FormCase> {
protected:
    test::AppDataSandbox appdata_;
    const std::string work_folder_ = make_work_folder();
};

TEST_P(RecordedFileTimeTest, ARecordOfEitherBuildTellsChangedSinceOnlyWhenTheFileChanged) {
    const FormCase& c = GetParam();
    const TargetRow& target = TargetTable[ProductIndex{0}];
    test::make_folders(target_folder(target));
    test::create_product_database(target_path(target));
    HoldingsRecord(work_folder_).published(target, {"2606", "2606", "2606", "2606"}, false);
    const FileStamp stamp = file_stamp(target_path(target));
    test::sql_exec(work_folder_ + kHoldingsRecordName,
                   "UPDATE Holding SET FileTime = " +
                       std::to_string(c.stored(stamp.time + c.offset)));

    const std::optional<HoldingsRecord> record = read_holdings_record(work_folder_);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->current(target)->file_time, stamp.time + c.offset);
    EXPECT_EQ(held_unchanged(*record, target).has_value(), !c.changed_since);
    const std::string updated = describe_holding(ProductIndex{0}, work_folder_, record).updated;
    EXPECT_EQ(updated.find("changed since") != std::string::npos, c.changed_since) << updated;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, RecordedFileTimeTest,
    testing::Values(FormCase{"units", as_units, 0, false},
                    FormCase{"linux_nanoseconds", as_linux_nanoseconds, 0, false},
                    FormCase{"windows_ticks", as_windows_ticks, 0, false},
                    FormCase{"units_one_off", as_units, -1, true},
                    FormCase{"linux_nanoseconds_one_off", as_linux_nanoseconds, -1, true},
                    FormCase{"windows_ticks_one_off", as_windows_ticks, -1, true}),
    [](const testing::TestParamInfo<FormCase>& case_info) {
        return std::string(case_info.param.name);
    });

// The stamp counts 100-nanosecond units since 1970 UTC on both systems: close to the clock's own.
TEST(FileStampTest, Counts100NanosecondUnitsSince1970) {
    test::TempDir folder;
    const std::string file = folder / "stamped";
    test::write_file(file, "x");
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const FileStamp stamp = file_stamp(file);
    EXPECT_EQ(stamp.size, 1);
    EXPECT_NEAR(static_cast<double>(stamp.time / 10'000'000), static_cast<double>(now), 120.0);
}

} // namespace
} // namespace quill
