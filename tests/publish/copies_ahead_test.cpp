// The copy thread once the run has failed: it stops after the copy in hand and
// leaves no copy behind.
#include "publish/copies_ahead.h"

#include "app/file_system.h"
#include "app/target_table.h"
#include "support/allocation_hook.h"
#include "support/signal.h"
#include "support/temp_dir.h"

#include <atomic>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace quill::test {
namespace {

// What a copy of a database file allocates once, for its buffer
// (publish/file_replace.cpp).
constexpr std::size_t kCopyBuffer = 1 << 16;

TEST(CopiesAheadTest, StoppedAndDroppedWhileCopyingItMakesNoOtherCopyAndRemovesAll) {
    const AppDataSandbox appdata;
    constexpr TargetSelection kTwoTargets{true, false, false, false, false, true, false, false};
    for (const ProductIndex product : kProductIndices) {
        if (!kTwoTargets[product]) continue;
        make_folders(target_folder(TargetTable[product]));
        create_product_database(target_path(TargetTable[product]));
    }
    const std::string source = appdata / "GPS.db";
    create_product_database(source);

    const std::thread::id caller = std::this_thread::get_id();
    Signal copying;
    Signal go_on;
    std::atomic<int> copies_begun = 0;
    const AllocationHook held(kCopyBuffer, [&] {
        if (std::this_thread::get_id() == caller) return;
        if (++copies_begun > 1) return;
        copying.give();
        go_on.wait();
    });
    std::optional<CopiesAhead> ahead(std::in_place, kTwoTargets, source);
    copying.wait();
    ahead->stop();
    go_on.give();
    ahead.reset();

    EXPECT_EQ(copies_begun, 1);
    for (const ProductIndex product : kProductIndices) {
        if (!kTwoTargets[product]) continue;
        EXPECT_FALSE(anything_exists(target_path(TargetTable[product]) + ".tmp"));
    }
}

} // namespace
} // namespace quill::test
