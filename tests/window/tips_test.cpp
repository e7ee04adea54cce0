// The tips of the product and category boxes: what each product holds and the source files'
// cycles, read again after a folder change, a run and a restore.
#include "model_fixture.h"
#include "run/restore_run.h"
#include "run/update_lock.h"

#include <ostream>

namespace quill::test {
namespace {

using window::Control;

// The Skelmar Builder tip before any run has recorded what it holds; the folder-without-files case
// expects it too, since a folder change alone writes no record.
const std::string kNeverUpdated =
    "Holds: unknown\nUpdated: never by this program\nPrevious: none kept";
// Only the start of the tip after a run: the time after "Updated: " varies, so the case pairs it
// with kPreviousAfterRun around a '|' for matches.
const std::string kHeldAfterRun =
    "Holds: airports 2606, navaids 2606, waypoints 2606, airways 2606\nUpdated: ";
const std::string kPreviousAfterRun = "\nPrevious: kept, holds unknown";

// How far each case drives the model before the tips are read; AfterRestore also presses Run
// first, so the restore has a kept previous copy to bring back.
enum class Step { Opened, FolderWithoutFiles, AfterRun, AfterRestore };

struct TipCase {
    const char* name;
    Step step;
    std::string builder; // Skelmar Builder's tip: the whole, or its start and end around '|'
    std::string airports;
};

void PrintTo(const TipCase& c, std::ostream* out) { *out << c.name; }

// Without a '|', the whole text must equal expected; with one, the text must begin with the part
// before it and end with the part after it. The length check keeps the two parts from overlapping:
// "ab|yz" matches "abyz" and "abXyz" but not "abz", whose 3 characters are fewer than the 4 the
// parts need.
bool matches(const std::string& text, const std::string& expected) {
    const std::size_t bar = expected.find('|');
    if (bar == std::string::npos) return text == expected;
    const std::string start = expected.substr(0, bar);
    const std::string end = expected.substr(bar + 1);
    return text.size() >= start.size() + end.size() && text.starts_with(start) &&
           text.ends_with(end);
}

class TipTest : public ModelTest, public testing::WithParamInterface<TipCase> {};

TEST_P(TipTest, TellWhatEachProductHoldsAndTheSourceFilesCycle) {
    install_product(ProductIndex{0}, true);
    window::MainWindowModel& model = open({sample_cycle_folder()});
    const Step step = GetParam().step;
    // cycle_ has no source file added in this test, so the Airports tip turns to "not in the
    // folder" while the builder tip stays as it was.
    if (step == Step::FolderWithoutFiles) model.folder_edited(cycle_.path());
    if (step == Step::AfterRun || step == Step::AfterRestore) model.pressed(Control::Run);
    // After the restore, the record's holdings swap: Holds becomes unknown and Previous shows the
    // cycles the run had written.
    if (step == Step::AfterRestore) model.restore_asked();

    EXPECT_TRUE(matches(state().tip(Control::SkelmarBuilder), GetParam().builder))
        << state().tip(Control::SkelmarBuilder);
    EXPECT_EQ(state().tip(Control::Airports), GetParam().airports);
    EXPECT_EQ(state().tip(Control::SkelmarConsole), "") << "not installed";
    // The drawn state must equal the model's state, so the tips reach the view and not only the
    // model.
    EXPECT_EQ(view_.drawn, state()) << "the view draws the tips";
}

INSTANTIATE_TEST_SUITE_P(
    Tips, TipTest,
    testing::Values(
        TipCase{"opened", Step::Opened, kNeverUpdated,
                "apt.dat: data cycle 2606\nSkelmar Builder holds unknown"},
        TipCase{"folder_without_files", Step::FolderWithoutFiles, kNeverUpdated,
                "apt.dat: not in the folder\nSkelmar Builder holds unknown"},
        TipCase{"after_run", Step::AfterRun, kHeldAfterRun + "|" + kPreviousAfterRun,
                "apt.dat: data cycle 2606\nSkelmar Builder holds 2606"},
        TipCase{"after_restore", Step::AfterRestore,
                "Holds: unknown\nUpdated: |\nPrevious: kept, holds airports 2606, navaids 2606, "
                "waypoints 2606, airways 2606",
                "apt.dat: data cycle 2606\nSkelmar Builder holds unknown"}),
    [](const testing::TestParamInfo<TipCase>& case_info) {
        return std::string(case_info.param.name);
    });

} // namespace
} // namespace quill::test
