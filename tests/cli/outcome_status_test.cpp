// Tests that an update, a restore and a check end with the status of their outcome: all, none
// or some of the selected product databases updated.
#include "cli_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quill::cli {
namespace {

// Update and Check both get the waypoints category and the sample folder; Restore gets neither,
// and first needs a waypoints update so that something is kept.
enum class Action { Update, Restore, Check };

// The two products the cases install.
constexpr ProductIndex kBuilder{0};
constexpr ProductIndex kBrannock3{5};

// The products in installed are put in place, those in read_only are made read-only just before
// the action, and status is what the run must end with; in each case below read_only is a subset
// of installed.
struct StatusCase {
    const char* name;
    Action action;
    std::vector<ProductIndex> installed;
    std::vector<ProductIndex> read_only;
    int status;
};

// GoogleTest finds this overload by argument lookup and prints a failing case by its name instead
// of a dump of the struct's bytes.
void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.name; }

class OutcomeStatus : public Cli, public testing::WithParamInterface<StatusCase> {};

TEST_P(OutcomeStatus, TellsAllNoneOrSome) {
    const StatusCase& c = GetParam();
    for (const ProductIndex product : c.installed) install(product);
    // A restore needs a database kept from an update.
    if (c.action == Action::Restore) {
        ASSERT_EQ(run({"--categories", "waypoints", sample}).status, kSuccess);
    }
    // Marking comes after the preparing update, so that update still succeeds and only the action
    // under test meets the read-only files.
    for (const ProductIndex product : c.read_only)
        test::mark_read_only(target_path(TargetTable[product]));

    std::vector<std::string> args;
    if (c.action == Action::Restore) args = {"--restore"};
    if (c.action == Action::Check) args = {"--check"};
    if (c.action != Action::Restore) {
        args.push_back("--categories=waypoints");
        args.push_back(sample);
    }
    const Result r = run(args);

    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    // A check changes nothing and says so on standard output.
    const std::string& told = c.action == Action::Check ? r.out : r.err;
    // For an update or restore these closing words appear only when none was updated: with
    // kSomeNotUpdated some databases did change; a check ends with them whatever its status.
    const bool nothing_changed = told.ends_with("Nothing was changed.\n");
    EXPECT_EQ(nothing_changed, c.status == kFailed || c.action == Action::Check) << told;
    const std::string closing = "now hold";
    // An update that changed at least one database, as in update_some, puts these words on
    // standard output; one that changed none must not.
    if (c.action == Action::Update) {
        EXPECT_EQ(r.out.find(closing) != std::string::npos, c.status != kFailed) << r.out;
    }
}

// In check_some the Builder is read-only and the status is kSomeNotUpdated, as an update of that
// pair would end, though the check writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutcomeStatus,
    testing::Values(
        StatusCase{"update_every_one", Action::Update, {kBuilder, kBrannock3}, {}, kSuccess},
        StatusCase{
            "update_some", Action::Update, {kBuilder, kBrannock3}, {kBrannock3}, kSomeNotUpdated},
        StatusCase{"update_none_of_one", Action::Update, {kBuilder}, {kBuilder}, kFailed},
        StatusCase{"update_none_of_two",
                   Action::Update,
                   {kBuilder, kBrannock3},
                   {kBuilder, kBrannock3},
                   kFailed},
        StatusCase{"restore_every_one", Action::Restore, {kBuilder, kBrannock3}, {}, kSuccess},
        StatusCase{
            "restore_some", Action::Restore, {kBuilder, kBrannock3}, {kBuilder}, kSomeNotUpdated},
        StatusCase{"restore_none",
                   Action::Restore,
                   {kBuilder, kBrannock3},
                   {kBuilder, kBrannock3},
                   kFailed},
        StatusCase{
            "check_some", Action::Check, {kBuilder, kBrannock3}, {kBuilder}, kSomeNotUpdated},
        StatusCase{"check_none", Action::Check, {kBuilder}, {kBuilder}, kFailed}),
    [](const testing::TestParamInfo<StatusCase>& case_info) {
        return std::string(case_info.param.name);
    });

} // namespace
} // namespace quill::cli
