// RUN through the model: how each outcome ends, what it says and where, and the locking step by
// step.
#include "app/platform.h"
#include "model_fixture.h"
#include "run/update_lock.h"
#include "support/product_states.h"
#include "support/sql_rows.h"

#include <algorithm>
#include <ostream>

namespace quill::test {
namespace {

using window::Control;
using window::MessageKind;
using window::Width;

// Each outcome chooses how prepare sets up the products, the source folder or the work folder
// before RUN.
enum class Outcome {
    Success,
    PartlyPublished,
    NothingPublished,
    Failure,
    AnotherUpdateRunning,
    AirportLineError,
    EmptySource,
    CutShortSource,
    WorkFolderInTheWay
};

struct ExpectedMessage {
    MessageKind kind;
    std::string text; // the whole text, or a part of it after '~'
};

// One run, attended or not. exit_status is checked only for unattended runs, and messages are the
// boxes expected, in order.
struct RunCase {
    const char* name;
    Outcome outcome;
    bool unattended;
    std::vector<ExpectedMessage> messages;
    Width width_after;
    int exit_status;
    std::string progress; // a line the list must hold, or a part of one after '~'; a run that
                          // fails ends its list with its message
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

// A leading '~' makes the expected string a substring to find; anything else must match exactly.
// "~ProviderName" matches any text holding ProviderName, and an empty expected string matches only
// empty text.
bool matches(const std::string& text, const std::string& expected) {
    if (!expected.empty() && expected[0] == '~')
        return text.find(expected.substr(1)) != std::string::npos;
    return text == expected;
}

// The line the list holds for the unreadable "100" row of the apt.dat written for
// AirportLineError.
const std::string kBadLine = "Error in apt.dat at line (data read): 100 short row";

// Each case gets a fresh fixture, so its sandboxed app-data and cycle folder start empty.
class RunOutcomeTest : public ModelTest, public testing::WithParamInterface<RunCase> {
protected:
    // Makes the products and the cycle of the case; what it returns holds a
    // product or the work folder busy while it lives.
    std::shared_ptr<void> prepare(Outcome outcome) {
        // The sample cycle is the default. The cases that change a source file write it into
        // cycle_ and point the run there instead.
        cycle_folder_ = sample_cycle_folder();
        switch (outcome) {
        case Outcome::Success: install_product(ProductIndex{0}, true); break;
        case Outcome::PartlyPublished: {
            install_product(ProductIndex{0}, true);
            // The second product's database is held open for writing, so only it fails to publish
            // and the run ends partly published.
            const std::string held = install_product(ProductIndex{1}, true);
            return std::make_shared<RunningProduct>(held, RunningProduct::Mode::Writing);
        }
        case Outcome::NothingPublished: {
            const std::string path = install_product(ProductIndex{0}, true);
            mark_read_only(path);
            // Nothing is owned here; the deleter only clears the read-only mark when the test
            // drops the holder.
            return std::shared_ptr<void>(nullptr, [path](void*) { mark_read_only(path, false); });
        }
        case Outcome::Failure:
            // Drops a column the update writes to, so the run fails with a message naming
            // ProviderName.
            install_product(ProductIndex{0}, true, "ALTER TABLE NavLTP DROP COLUMN ProviderName;");
            break;
        case Outcome::AnotherUpdateRunning: {
            install_product(ProductIndex{0}, true);
            // A throwaway model is made only to learn the work folder. The lock is taken there
            // before the test opens its own model.
            window::MainWindowModel probe(view_, {});
            return std::make_shared<FileLock>(probe.work_folder() + std::string(kUpdateLockName));
        }
        case Outcome::EmptySource:
            install_product(ProductIndex{0}, true);
            write_file(cycle_ / "apt.dat", "");
            cycle_folder_ = cycle_.path();
            break;
        case Outcome::CutShortSource:
            install_product(ProductIndex{0}, true);
            write_file(cycle_ / "earth_fix.dat",
                       "I\n1100 Version\n 45.25  -12.6 ADLEN ENRT QX 2105\n");
            cycle_folder_ = cycle_.path();
            break;
        case Outcome::WorkFolderInTheWay:
            // The product lives below another maker's folder.
            install_product(ProductIndex{2}, true);
            // A file named Orvanel sits where the product's maker folder is needed, so the work
            // folder cannot be made.
            write_file(appdata_ / "Orvanel", "");
            break;
        case Outcome::AirportLineError:
            install_product(ProductIndex{0}, true);
            // Only the "100 short row" line is unreadable. The file still ends with 99, so the run
            // goes on with a warning.
            write_file(cycle_ / "apt.dat", "I\n1100 Version\n1 10 0 0 XAPT Example\n100 short "
                                           "row\n102 H1 40.0 -100.0 0 10 10 1 0 0 0 0\n99\n");
            cycle_folder_ = cycle_.path();
            break;
        }
        // The remaining cases need nothing held while the run goes on.
        return nullptr;
    }
    std::string cycle_folder_;
};

TEST_P(RunOutcomeTest, EndsWithItsMessagesWidthUnlockingAndStatus) {
    const RunCase& c = GetParam();
    // The holder lives to the end of the test, so the lock, the open product or the read-only mark
    // lasts through the run.
    const std::shared_ptr<void> holder = prepare(c.outcome);
    std::vector<std::string> parameters{cycle_folder_};
    if (c.unattended) parameters.emplace_back("start");
    window::MainWindowModel& model = open(parameters);
    // An unattended run starts on the timer tick rather than a RUN press; standard error is
    // captured either way.
    const std::string err = run_for_stderr(model, c.unattended);

    ASSERT_EQ(view_.messages.size(), c.messages.size());
    for (std::size_t i = 0; i < c.messages.size(); ++i) {
        EXPECT_EQ(view_.messages[i].kind, c.messages[i].kind);
        EXPECT_TRUE(matches(view_.messages[i].text, c.messages[i].text)) << view_.messages[i].text;
        EXPECT_FALSE(view_.messages[i].drawn.busy) << "no busy cursor over a box";
    }
    // Refused runs never widened the window, so they are left out of the check that the box was
    // drawn over the wide list.
    if (!view_.messages.empty() && c.outcome != Outcome::AnotherUpdateRunning &&
        c.outcome != Outcome::WorkFolderInTheWay) {
        EXPECT_EQ(view_.messages.back().drawn.width, Width::Wide)
            << "the list is seen behind the box";
    }
    EXPECT_EQ(state().width, c.width_after);
    EXPECT_FALSE(state().busy);
    // Whatever the outcome, every control is enabled again once the run ends.
    for (const Control control :
         {Control::SourceFolder, Control::FolderButton, Control::HelpButton, Control::TargetGroup,
          Control::CategoryGroup, Control::Run, Control::Exit})
        EXPECT_TRUE((*this)[control].enabled) << window::entry(control).name;
    const std::vector<std::string>& lines = state().progress;
    ASSERT_FALSE(lines.empty());
    // Only one line anywhere in the list must match the case's expected progress.
    const bool listed = std::ranges::any_of(
        lines, [&](const std::string& line) { return matches(line, c.progress); });
    EXPECT_TRUE(listed) << lines.back();
    // An unattended start closes the window once it has run; an attended one never closes it.
    EXPECT_EQ(view_.closes, c.unattended ? 1 : 0);
    if (c.unattended) {
        EXPECT_EQ(model.exit_status(), c.exit_status);
    }
    // A failure that stopped the run, or a product not updated, is told on standard error.
    if (c.unattended && c.exit_status != 0) {
        // A nonzero exit status means the last list line, the run's closing message, must also
        // appear on standard error.
        EXPECT_NE(err.find(lines.back()), std::string::npos) << "told on standard error: " << err;
    }
    // In these cases status 1 goes with runs that changed nothing and status 2 with the partly
    // published run; only the status 1 runs must say "Nothing was changed." on standard error.
    if (c.unattended && c.exit_status == 1) {
        EXPECT_NE(err.find("Nothing was changed."), std::string::npos) << err;
    }
    EXPECT_EQ(view_.drawn, state());
}

// Starts with '~', so the warning box need only contain the count line and the start of the
// console's failure.
const std::string kPartly = "~1 of the 2 selected product databases could not be updated:\nCould "
                            "not update Skelmar Console: ";
const std::string kAnother(kAnotherUpdateRunning);
const std::string kInTheWay = "Orvanel is not a folder";
const std::string kEmptyAirports =
    "apt.dat holds no airport: it is empty or not an X-Plane apt.dat";

// A run that changed nothing or failed stays wide, except the two refusals. A partly published run
// exits 2 when unattended, and the airport line warning still exits 0.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunOutcomeTest,
    testing::Values(
        RunCase{"success",
                Outcome::Success,
                false,
                {{MessageKind::Information, "Update Complete!"}},
                Width::Narrow,
                0,
                "Loading LTPs..."},
        RunCase{
            "success_unattended", Outcome::Success, true, {}, Width::Narrow, 0, "Loading LTPs..."},
        RunCase{"partly_published",
                Outcome::PartlyPublished,
                false,
                {{MessageKind::Warning, kPartly}},
                Width::Wide,
                0,
                "~Could not update Skelmar Console: "},
        RunCase{"partly_published_unattended",
                Outcome::PartlyPublished,
                true,
                {},
                Width::Wide,
                2,
                "~Could not update Skelmar Console: "},
        RunCase{"nothing_published_unattended",
                Outcome::NothingPublished,
                true,
                {},
                Width::Wide,
                1,
                "~Could not update Skelmar Builder: read-only"},
        RunCase{"failure",
                Outcome::Failure,
                false,
                {{MessageKind::Error, "~ProviderName"}},
                Width::Wide,
                0,
                "~ProviderName"},
        RunCase{"failure_unattended", Outcome::Failure, true, {}, Width::Wide, 1, "~ProviderName"},
        RunCase{"another_update",
                Outcome::AnotherUpdateRunning,
                false,
                {{MessageKind::Error, kAnother}},
                Width::Narrow,
                0,
                kAnother},
        RunCase{"another_update_unattended",
                Outcome::AnotherUpdateRunning,
                true,
                {},
                Width::Narrow,
                1,
                kAnother},
        RunCase{"empty_source",
                Outcome::EmptySource,
                false,
                {{MessageKind::Error, kEmptyAirports}},
                Width::Wide,
                0,
                kEmptyAirports},
        RunCase{"empty_source_unattended",
                Outcome::EmptySource,
                true,
                {},
                Width::Wide,
                1,
                kEmptyAirports},
        RunCase{"cut_short_source_unattended",
                Outcome::CutShortSource,
                true,
                {},
                Width::Wide,
                1,
                "~earth_fix.dat does not end with its end line 99: it may have been cut short."},
        RunCase{"work_folder_in_the_way",
                Outcome::WorkFolderInTheWay,
                false,
                {{MessageKind::Error, "~" + kInTheWay}},
                Width::Narrow,
                0,
                "~" + kInTheWay},
        RunCase{"work_folder_in_the_way_unattended",
                Outcome::WorkFolderInTheWay,
                true,
                {},
                Width::Narrow,
                1,
                "~" + kInTheWay},
        RunCase{"airport_line_error",
                Outcome::AirportLineError,
                false,
                {{MessageKind::Plain, "~" + kBadLine + "\n"},
                 {MessageKind::Warning,
                  "~The update completed with warnings:\nWarning: 1 line of apt.dat was left out: "
                  "it could not be read as airport data"}},
                Width::Wide,
                0,
                "Loading Airports (Land)..."},
        RunCase{"airport_line_error_unattended",
                Outcome::AirportLineError,
                true,
                {},
                Width::Wide,
                0,
                kBadLine}),
    [](const testing::TestParamInfo<RunCase>& case_info) {
        // Names each instantiated test by its case, e.g.
        // RunOutcomeTest.EndsWithItsMessagesWidthUnlockingAndStatus/failure.
        return std::string(case_info.param.name);
    });

// A converter locks RUN and Exit while it works; loading and publishing lock
// the folder field, the three buttons and both groups; the cursor is busy
// throughout and the window wide.
TEST_F(ModelTest, TheRunLocksTheControlsStepByStep) {
    // keep_frames is set after open, so only the frames drawn during the run are kept.
    install_product(ProductIndex{0}, true);
    window::MainWindowModel& model = open({sample_cycle_folder()});
    view_.keep_frames = true;
    model.pressed(Control::Run);

    // Counts frames from each phase; the SourceFolder field's state tells which phase a frame
    // belongs to.
    int converting = 0;
    int loading = 0;
    for (const window::MainWindowState& frame : view_.frames) {
        // Frames before the run starts, or after it ends, are skipped.
        if (frame.progress.empty() || !frame.busy) continue;
        EXPECT_EQ(frame.width, Width::Wide);
        EXPECT_FALSE(frame[Control::Run].enabled);
        EXPECT_FALSE(frame[Control::Exit].enabled);
        // While converting, the folder field stays enabled and the last line begins with
        // "Converting".
        if (frame[Control::SourceFolder].enabled) {
            ++converting;
            EXPECT_EQ(frame.progress.back().rfind("Converting", 0), 0u) << frame.progress.back();
        } else {
            ++loading;
            for (const Control control : {Control::FolderButton, Control::HelpButton,
                                          Control::TargetGroup, Control::CategoryGroup})
                EXPECT_FALSE(frame[control].enabled) << window::entry(control).name;
            // Locking the category group must not change the enabled state of a box inside it.
            EXPECT_TRUE(frame[Control::Airports].enabled) << "the boxes keep their own states";
        }
    }
    // The test expects exactly four converting frames and at least 20 loading and publishing
    // frames.
    EXPECT_EQ(converting, 4);
    EXPECT_GE(loading, 20);
    // The final state has the target group enabled again.
    EXPECT_TRUE(state()[Control::TargetGroup].enabled);
}

// A source file without its end line may have been cut short in the download: the window asks
// whether to update from it all the same, and only Yes goes on. No ends the run as the headless
// tool's refusal does, in the list and the status bar, without a second box.
struct CutShortCase {
    // One cut source file and one answer to the question. list_ends must match the last lines of
    // the list in order, and messages are the boxes after the question.
    const char* name;
    const char* file; // cut after the end of the line in its middle, or in that line
    bool in_a_line;
    bool answer_yes;
    std::vector<ExpectedMessage> messages;
    std::vector<std::string> list_ends; // each a part of its line after '~'
    // An empty status means the status bar's default text from entry(StatusBar).
    std::string status;                 // "" the usual notice
};

void PrintTo(const CutShortCase& c, std::ostream* out) { *out << c.name; }

// Each case gets a fresh fixture, so cycle_ starts empty before the four sample files are copied
// in.
class CutShortQuestion : public ModelTest, public testing::WithParamInterface<CutShortCase> {};

TEST_P(CutShortQuestion, NamesTheFileAndGoesOnOnlyWhenAnsweredYes) {
    const CutShortCase& c = GetParam();
    const std::string product = install_product(ProductIndex{0}, true);
    const std::string before = read_file(product);
    // Copies the four sample files into cycle_, so one can be cut without touching the sample
    // cycle.
    for (const char* name : {"apt.dat", "earth_nav.dat", "earth_fix.dat", "earth_awy.dat"})
        write_file(cycle_ / name, read_file(sample_cycle_folder() + "/" + name));
    const std::string cut = cycle_ / c.file;
    const std::string whole = read_file(cut);
    write_file(cut, whole.substr(0, c.in_a_line ? whole.size() / 2
                                                : whole.find('\n', whole.size() / 2) + 1));
    // The question's answer; RecordingView::ask returns it, and only a Yes lets the run go on.
    view_.answer_yes = c.answer_yes;

    // The model is opened and RUN pressed in one statement; the checks read its state through the
    // fixture.
    open({cycle_.path()}).pressed(Control::Run);

    ASSERT_EQ(view_.questions.size(), 1u);
    // The question names the cut file by its full path and is asked while the cursor is not busy.
    EXPECT_NE(view_.questions[0].text.find(cut), std::string::npos) << view_.questions[0].text;
    EXPECT_FALSE(view_.questions[0].drawn.busy) << "no busy cursor over a box";
    ASSERT_EQ(view_.messages.size(), c.messages.size());
    for (std::size_t i = 0; i < c.messages.size(); ++i) {
        EXPECT_EQ(view_.messages[i].kind, c.messages[i].kind);
        EXPECT_TRUE(matches(view_.messages[i].text, c.messages[i].text)) << view_.messages[i].text;
    }
    const std::vector<std::string>& lines = state().progress;
    ASSERT_GE(lines.size(), c.list_ends.size());
    for (std::size_t i = 0; i < c.list_ends.size(); ++i) {
        // The expected endings are matched against the last list_ends.size() lines of the list, in
        // order.
        const std::string& line = lines[lines.size() - c.list_ends.size() + i];
        EXPECT_TRUE(matches(line, c.list_ends[i])) << line;
    }
    EXPECT_EQ(state().status,
              c.status.empty() ? std::string(window::entry(Control::StatusBar).text) : c.status);
    EXPECT_EQ(state().width, Width::Wide) << "the list stays in sight";
    EXPECT_TRUE((*this)[Control::Run].enabled);
    // The product's bytes are unchanged exactly when the answer was No.
    EXPECT_EQ(read_file(product) == before, !c.answer_yes) << "only Yes updates the product";
    EXPECT_EQ(view_.drawn, state());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CutShortQuestion,
    testing::Values(
        CutShortCase{"no",
                     "earth_fix.dat",
                     false,
                     false,
                     {},
                     {"~earth_fix.dat does not end with its end line 99: it may have been cut "
                      "short. Download it again; to use it as it is, run the update again and "
                      "answer Yes.",
                      "~earth_fix.dat", "Nothing was changed."},
                     "Nothing was changed."},
        CutShortCase{"yes",
                     "earth_fix.dat",
                     false,
                     true,
                     {{MessageKind::Warning, "~The update completed with warnings:"}},
                     // The fixes cut short leave some airway segments without an end.
                     {"The update completed with warnings:", "~earth_fix.dat",
                      "~airway segments of earth_awy.dat were left out"},
                     ""},
        // Cut in the middle of a line that does not read: No tells that line's failure, what is
        // wrong with the file first; Yes leaves the line out and names it.
        CutShortCase{"no_in_a_line",
                     "earth_nav.dat",
                     true,
                     false,
                     {},
                     {"~earth_nav.dat ends in the middle of line 18: the download stopped early.",
                      "~earth_nav.dat does not end with its end line 99",
                      "~List index out of bounds (3)", "~earth_nav.dat, line 18",
                      "Nothing was changed."},
                     "Nothing was changed."},
        CutShortCase{"yes_in_a_line",
                     "earth_nav.dat",
                     true,
                     true,
                     {{MessageKind::Warning, "~The update completed with warnings:"}},
                     {"The update completed with warnings:", "~earth_nav.dat does not end",
                      "~line 18 of earth_nav.dat was left out: the file stops part-way through it"},
                     ""}),
    [](const testing::TestParamInfo<CutShortCase>& case_info) {
        // Names each instantiated test by its case, e.g.
        // CutShortQuestion.NamesTheFileAndGoesOnOnlyWhenAnsweredYes/yes.
        return std::string(case_info.param.name);
    });

// After a run that did not go cleanly the list stays open, ending with why each product was not
// updated and each warning, and the product's tip names its failure until a run updates it.
TEST_F(ModelTest, AfterARunThatFailedAProductTheReasonAndTheWarningStay) {
    // The builder is made read-only, so it fails to publish. The waypoint category of the mixed
    // folder carries 2601 against 2606 elsewhere, which gives a warning.
    const std::string product = install_product(ProductIndex{0}, true);
    install_product(ProductIndex{1}, true);
    mark_read_only(product);
    const CycleFolder mixed("2606", "2606", "2601", "2606");
    window::MainWindowModel& model = open({mixed.path()});
    model.pressed(Control::Run);
    // The read-only mark is cleared right after the run, so the clean run below can write the
    // builder.
    mark_read_only(product, false);

    ASSERT_EQ(view_.messages.size(), 1u);
    EXPECT_EQ(state().width, Width::Wide);
    EXPECT_TRUE(state().shows(Control::ProgressList));
    const std::vector<std::string>& lines = state().progress;
    // The closing box's first line is searched for in the list; everything from it to the end is
    // the box's story.
    const auto story =
        std::ranges::find(lines, "1 of the 2 selected product databases could not be updated:");
    ASSERT_NE(story, lines.end()) << "the closing box's story ends the list";
    // The line after the count names the builder's failure; the last line is the warning about
    // mixed cycles.
    EXPECT_TRUE(matches(*(story + 1), "~Could not update Skelmar Builder: read-only"))
        << *(story + 1);
    EXPECT_TRUE(matches(lines.back(), "~the source files name different data cycles"))
        << lines.back();
    std::string box_lines;
    // The lines are joined with newlines from the story's start to the list's end, and must equal
    // the box text exactly.
    for (auto line = story; line != lines.end(); ++line)
        box_lines += (line == story ? "" : "\n") + *line;
    EXPECT_EQ(box_lines, view_.messages[0].text) << "the list tells what the box told";
    // Only the failed product's tip gains a "Last run" line; the console, which updated, has none.
    const std::string& tip = state().tip(window::target_box(ProductIndex{0}));
    EXPECT_NE(tip.find("\nLast run: not updated: read-only"), std::string::npos) << tip;
    EXPECT_EQ(state().tip(window::target_box(ProductIndex{1})).find("Last run"), std::string::npos);

    // A clean run, now that the product can be written, narrows the window and forgets the failure.
    model.folder_edited(sample_cycle_folder());
    // The clean run leaves the window narrow, and the builder's tip loses its "Last run" line.
    model.pressed(Control::Run);
    EXPECT_EQ(state().width, Width::Narrow);
    EXPECT_EQ(state().tip(window::target_box(ProductIndex{0})).find("Last run"), std::string::npos);
}

} // namespace
} // namespace quill::test
