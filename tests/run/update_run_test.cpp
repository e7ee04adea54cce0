// Tests that the holdings record stays true when an update or a restore is killed part way.
#include "run/update_run.h"

#include "app/platform.h"
#include "app/target_table.h"
#include "app/work_folder.h"
#include "publish/previous_database.h"
#include "run/holdings_record.h"
#include "run/restore_run.h"
#include "support/cycle_folder.h"
#include "support/file_layer_hook.h"
#include "support/sql_rows.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quill {
namespace {

// An update of every category of a cycle folder over the given targets.
class Update : public RunHost {
public:
    Update(std::string folder, TargetSelection targets)
        : folder_(std::move(folder)), targets_(targets) {}

    std::string source_folder() override { return folder_; }
    bool category_selected(Category) override { return true; }
    TargetSelection targets_selected() override { return targets_; }
    void progress(const std::string&) override {}
    void airport_line_error(const std::string&) override {}
    void warning(const std::string&) override {}

private:
    std::string folder_;
    TargetSelection targets_;
};

// The lines a restore gives, as they come.
class LinesHeard : public RestoreHost {
public:
    void progress(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

CategoryCycles all_of(const std::string& cycle) { return {cycle, cycle, cycle, cycle}; }

class RecordTest : public testing::Test {
protected:
    RecordTest() {
        for (const ProductIndex product : {kFirst, kSecond}) {
            test::make_folders(target_folder(TargetTable[product]));
            test::create_product_database(path(product));
        }
    }

    static std::string path(ProductIndex product) { return target_path(TargetTable[product]); }
    RunOutcome update(const test::CycleFolder& cycle) {
        Update host(cycle.path(), kBoth);
        return run_update(host, {work_folder_, false});
    }
    // The record says the target holds the cycle, and its file is as it was
    // recorded.
    void expect_holds(ProductIndex product, const std::string& cycle) const {
        const std::optional<Holding> current =
            HoldingsRecord(work_folder_).current(TargetTable[product]);
        ASSERT_TRUE(current) << TargetTable[product].key;
        EXPECT_EQ(current->cycles, all_of(cycle)) << TargetTable[product].key;
        EXPECT_EQ((FileStamp{current->file_size, current->file_time}), file_stamp(path(product)))
            << TargetTable[product].key << ": the file changed since it was recorded";
    }
    void expect_previous_holds(ProductIndex product, const std::string& cycle) const {
        const std::optional<Holding> previous =
            HoldingsRecord(work_folder_).previous(TargetTable[product]);
        ASSERT_TRUE(previous) << TargetTable[product].key;
        EXPECT_EQ(previous->cycles, all_of(cycle)) << TargetTable[product].key;
    }

    // The product opens the database whole, with nothing of a write beside it.
    static void expect_whole(ProductIndex product) {
        EXPECT_EQ(test::sql_rows(path(product), "PRAGMA integrity_check"),
                  std::vector<std::string>{"ok"})
            << TargetTable[product].key;
        EXPECT_FALSE(std::filesystem::exists(path(product) + "-journal"))
            << TargetTable[product].key;
        EXPECT_FALSE(std::filesystem::exists(path(product) + "-wal")) << TargetTable[product].key;
    }

    // What a kill would leave as the run turns to its second target, looked
    // at as the run opens it: the first target, moved into place, holds
    // `first`, whole, and keeps `first_previous` before it; the second, its
    // copy staged beside it but not yet moved, still holds `second`, byte for
    // byte.
    test::FileLayerHook expect_at_second_target(std::string first, std::string first_previous,
                                                std::string second) {
        const std::string second_bytes = test::read_file(path(kSecond));
        return test::FileLayerHook::on_open(path(kSecond), [=, this] {
            expect_holds(kFirst, first);
            expect_previous_holds(kFirst, first_previous);
            expect_whole(kFirst);
            expect_holds(kSecond, second);
            EXPECT_TRUE(std::filesystem::exists(path(kSecond) + ".tmp")) << "no copy staged";
            EXPECT_TRUE(test::read_file(path(kSecond)) == second_bytes)
                << "changed before its move";
            ++looked_;
        });
    }

    static constexpr ProductIndex kFirst{0};
    static constexpr ProductIndex kSecond{1};
    static constexpr TargetSelection kBoth{true, true, false, false, false, false, false, false};
    int looked_ = 0;
    test::AppDataSandbox appdata_;
    const std::string work_folder_ = make_work_folder();
    const test::CycleFolder older_{"2601", "2601", "2601", "2601"};
    const test::CycleFolder newer_{"2606", "2606", "2606", "2606"};
};

// Killed as it turns to its second target (after the first one's move, before
// the second one's), an update leaves every product database whole and the
// record true to the files: the first target holds the new cycle and keeps
// the one before as its previous, which a restore would put back; the second
// still holds what it held.
TEST_F(RecordTest, AnUpdateKilledAtItsSecondTargetLeavesTheRecordTrue) {
    ASSERT_TRUE(update(older_).failures.empty());
    const auto killed_here = expect_at_second_target("2606", "2601", "2601");
    EXPECT_TRUE(update(newer_).failures.empty());
    EXPECT_EQ(looked_, 1);
}

// A restore, killed at its second target or not, keeps the record as true:
// what was previous is now held, and what was held is now previous.
TEST_F(RecordTest, ARestoreKilledAtItsSecondTargetLeavesTheRecordTrue) {
    ASSERT_TRUE(update(older_).failures.empty());
    ASSERT_TRUE(update(newer_).failures.empty());
    const auto killed_here = expect_at_second_target("2601", "2606", "2606");
    const UpdateLock held(work_folder_);
    LinesHeard lines;
    const std::vector<TargetOutcome> restored =
        restore_previous_databases(kBoth, work_folder_, held, lines);
    EXPECT_EQ(looked_, 1);
    ASSERT_EQ(restored.size(), 2u);
    for (const ProductIndex product : {kFirst, kSecond}) {
        EXPECT_TRUE(restored[index_of(product)].written) << restored[index_of(product)].reason;
        expect_holds(product, "2601");
        expect_previous_holds(product, "2606");
    }
    EXPECT_EQ(lines.lines,
              (std::vector<std::string>{"Restored Skelmar Builder", "Restored Skelmar Console"}));
}

} // namespace
} // namespace quill
