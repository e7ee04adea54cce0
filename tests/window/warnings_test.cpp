// The run's warnings through the model: in the progress list, in the closing box of an
// interactive run, and on standard error for an unattended one.
#include "model_fixture.h"
#include "run/holdings_record.h"

#include <algorithm>
#include <ostream>

namespace quill::test {
namespace {

using window::Control;
using window::MessageKind;

// One run per case; warnings lists the exact lines expected at the head of the progress list, in
// order.
struct WarningCase {
    const char* name;
    bool unattended;
    std::array<const char*, 4> cycles; // of apt.dat, earth_nav.dat, earth_fix.dat, earth_awy.dat
    const char* held;                  // what the record says Skelmar Builder holds; "" nothing
    std::vector<std::string> warnings;
};

void PrintTo(const WarningCase& c, std::ostream* out) { *out << c.name; }

class WarningTest : public ModelTest, public testing::WithParamInterface<WarningCase> {};

TEST_P(WarningTest, ReachesTheListTheBoxAndStandardErrorWhenUnattended) {
    const WarningCase& c = GetParam();
    const CycleFolder cycle(c.cycles[0], c.cycles[1], c.cycles[2], c.cycles[3]);
    install_product(ProductIndex{0}, true);
    std::vector<std::string> parameters{cycle.path()};
    if (c.unattended) parameters.emplace_back("start");
    window::MainWindowModel& model = open(parameters);
    // The record is written after the window opens and before the run, so the run compares the
    // source cycles against it; an empty held writes no record at all.
    if (*c.held) {
        const SelectedCycles held{c.held, c.held, c.held, c.held};
        HoldingsRecord(model.work_folder()).published(TargetTable[ProductIndex{0}], held, false);
    }
    const std::string err = run_for_stderr(model, c.unattended);

    const std::vector<std::string>& lines = state().progress;
    ASSERT_GE(lines.size(), c.warnings.size());
    // The warnings must be the first progress lines, ahead of any conversion message.
    EXPECT_EQ(std::vector(lines.begin(), lines.begin() + std::ssize(c.warnings)), c.warnings)
        << "told before the first conversion";
    EXPECT_NE(std::ranges::find(lines, "Loading LTPs..."), lines.end()) << "the run went on";
    std::string told;
    for (const std::string& warning : c.warnings) told += "\n" + warning;
    // Warned of, the list stays in sight after the run, ending with every warning again.
    EXPECT_EQ(state().width, c.warnings.empty() ? window::Width::Narrow : window::Width::Wide);
    // The closing summary is the heading followed by every warning, as the list's last lines.
    if (!c.warnings.empty()) {
        std::vector<std::string> story{"The update completed with warnings:"};
        story.insert(story.end(), c.warnings.begin(), c.warnings.end());
        ASSERT_GE(lines.size(), story.size());
        EXPECT_EQ(std::vector(lines.end() - std::ssize(story), lines.end()), story);
    }
    // told joins the warnings with a leading newline, which substr(1) drops. With no warnings, the
    // search is for "Warning", which must then be absent. Standard error is expected to carry the
    // warnings only for an unattended run that had some.
    EXPECT_EQ(err.find(told.empty() ? "Warning" : told.substr(1)) != std::string::npos,
              c.unattended && !c.warnings.empty())
        << err;
    // An unattended run shows no box and exits with status 0 even when it warned.
    if (c.unattended) {
        EXPECT_TRUE(view_.messages.empty());
        EXPECT_EQ(model.exit_status(), 0);
        return;
    }
    ASSERT_EQ(view_.messages.size(), 1u);
    if (c.warnings.empty()) {
        EXPECT_EQ(view_.messages[0].kind, MessageKind::Information);
        EXPECT_EQ(view_.messages[0].text, "Update Complete!");
    } else {
        EXPECT_EQ(view_.messages[0].kind, MessageKind::Warning);
        EXPECT_EQ(view_.messages[0].text, "The update completed with warnings:" + told);
    }
}

// Matches the mixed_cycles cases, where only earth_fix.dat is of 2601.
const std::string kMixed = "Warning: the source files name different data cycles: apt.dat 2606, "
                           "earth_nav.dat 2606, earth_fix.dat 2601, earth_awy.dat 2606";

std::string older(const char* file) {
    return "Warning: " + std::string(file) +
           " is of data cycle 2601, older than the one held by Skelmar Builder (2606)";
}

const std::vector<std::string> kOlder{older("apt.dat"), older("earth_nav.dat"),
                                      older("earth_fix.dat"), older("earth_awy.dat")};
// With the record at 2606, each of the four files is older, giving one kOlder line per file, in
// the files' order.
const std::array<const char*, 4> kAll2601{"2601", "2601", "2601", "2601"};

INSTANTIATE_TEST_SUITE_P(
    Warnings, WarningTest,
    testing::Values(
        WarningCase{"none", false, {"2606", "2606", "2606", "2606"}, "", {}},
        WarningCase{"mixed_cycles", false, {"2606", "2606", "2601", "2606"}, "", {kMixed}},
        WarningCase{
            "mixed_cycles_unattended", true, {"2606", "2606", "2601", "2606"}, "", {kMixed}},
        WarningCase{"older_cycle", false, kAll2601, "2606", kOlder},
        WarningCase{"older_cycle_unattended", true, kAll2601, "2606", kOlder}),
    [](const testing::TestParamInfo<WarningCase>& case_info) {
        return std::string(case_info.param.name);
    });

} // namespace
} // namespace quill::test
