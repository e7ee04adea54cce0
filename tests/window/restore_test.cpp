// Restoring from the window: the restore window's captions, layout, boxes and keys, and the
// restore the main window runs from it, with its lock, lines, boxes and record.
#include "app/platform.h"
#include "model_fixture.h"
#include "publish/target_faults.h"
#include "run/holdings_record.h"
#include "run/restore_run.h"
#include "run/update_lock.h"
#include "support/product_states.h"
#include "support/sql_rows.h"

#include <ostream>

namespace quill::test {
namespace {

using window::Control;
using window::MessageKind;
using window::RestoreControl;
using window::RestoreModel;
using window::Width;

// Gives the same cycle to all four categories, so a case or a record check can name one cycle
// where the holding keeps four.
CategoryCycles all_of(const std::string& cycle) { return {cycle, cycle, cycle, cycle}; }

// The cycle text comes from the holding's four category cycles. When all four are equal it reads
// "(cycle X)". Otherwise each category is named in the order airports, navaids, waypoints,
// airways. A product with no holding at all reads like one whose every cycle is unknown.
TEST(RestoreOfferText, NamesOneCycleWhenEveryCategoryHoldsItAndEachOtherwise) {
    struct Case {
        std::optional<CategoryCycles> previous;
        std::string text;
    };
    // The second case differs only in airways ("2603" against "2606"), and that one difference is
    // enough to make the text list all four categories.
    const Case cases[]{
        {all_of("2603"), "Skelmar Console (cycle 2603)"},
        {CategoryCycles{"2606", "2606", "2606", "2603"},
         "Skelmar Console (airports 2606, navaids 2606, waypoints 2606, airways 2603)"},
        {CategoryCycles{"2603", "unknown", "2603", "2603"},
         "Skelmar Console (airports 2603, navaids unknown, waypoints 2603, airways 2603)"},
        {all_of(kUnknownCycle), "Skelmar Console (cycle unknown)"},
        {all_of(kNoCycle), "Skelmar Console (cycle none)"},
        {std::nullopt, "Skelmar Console (cycle unknown)"},
    };
    // A Holding is built only when the case gives cycles, so the nullopt case passes no holding at
    // all rather than an empty one.
    for (const Case& c : cases) {
        std::optional<Holding> previous;
        if (c.previous) {
            previous.emplace();
            previous->cycles = *c.previous;
        }
        // Every case uses the product at index 1, whose name appears in the texts as Skelmar
        // Console.
        EXPECT_EQ(window::restore_offer_text(TargetTable[ProductIndex{1}], previous), c.text);
    }
}

// The buttons follow the last product listed, at the table's distances for eight.
TEST(RestoreLayout, TheButtonsAndTheBottomFollowTheLastProductListed) {
    // The rows are 23 pixels apart: eight products put the buttons at 238, and three (five fewer)
    // put them 5 × 23 = 115 higher, at 123. The client area always ends 33 below the buttons' top.
    struct Case {
        std::size_t products;
        int buttons_top;
        int client_height;
    };
    // For one product: 238 − 7 × 23 = 77 for the buttons, and 77 + 33 = 110 for the client height.
    for (const Case c : {Case{8, 238, 271}, Case{3, 123, 156}, Case{1, 77, 110}}) {
        SCOPED_TRACE(c.products);
        EXPECT_EQ(window::restore_place(RestoreControl::Restore, c.products).top, c.buttons_top);
        EXPECT_EQ(window::restore_place(RestoreControl::Cancel, c.products).top, c.buttons_top);
        EXPECT_EQ(window::restore_client_height(c.products), c.client_height);
        // The last listed product is slot products − 1, and its place must equal the table's own
        // entry at index products, so fewer products never moves the boxes.
        const window::Rect last =
            window::restore_place(window::product_slot(c.products - 1), c.products);
        EXPECT_EQ(last, window::kRestoreControls[c.products].rect) << "the products stay put";
        // The buttons sit 16 pixels below the bottom of the last box, whatever the count.
        EXPECT_EQ(c.buttons_top - (last.top + last.height), 16);
    }
}

// A view that keeps the last state drawn.
class DrawnRestore : public window::RestoreView {
public:
    // Keeps a copy of the state, so a test can compare what the view was last given with
    // model.state().
    void draw(const window::RestoreWindowState& state) override { drawn = state; }
    window::RestoreWindowState drawn;
};

// Two offers at product indices 1 and 6. They fill the window's first two slots, whatever their
// product indices are.
const std::vector<window::RestoreOffer> kTwoOffers{
    {ProductIndex{1}, "Skelmar Console (cycle 2603)"},
    {ProductIndex{6}, "Brannock 3 EFIS GPS (cycle unknown)"}};

// The model draws once on open. The loop covers every slot up to kTargetCount: the two offered
// slots are visible and checked, and the rest are hidden and unchecked.
TEST(RestoreWindow, ListsEachOfferCheckedAndHidesTheRestOfTheBoxes) {
    RestoreModel model(kTwoOffers);
    DrawnRestore view;
    model.open(view);
    EXPECT_EQ(view.drawn, model.state());
    EXPECT_EQ(view.drawn.products, 2u);
    for (std::size_t slot = 0; slot < kTargetCount; ++slot) {
        const window::ControlState& box = view.drawn[window::product_slot(slot)];
        EXPECT_EQ(box.visible, slot < 2) << slot;
        EXPECT_EQ(box.checked, slot < 2) << slot;
    }
    EXPECT_EQ(view.drawn.product_texts[0], "Skelmar Console (cycle 2603)");
    EXPECT_EQ(view.drawn.product_texts[1], "Brannock 3 EFIS GPS (cycle unknown)");
    EXPECT_TRUE(view.drawn[RestoreControl::Restore].enabled);
    EXPECT_FALSE(view.drawn.closed);
}

// One sequence of events after open, then whether the window ended closed and what selection the
// model reports (nullopt when nothing was chosen).
struct RestoreEventCase {
    const char* name;
    std::function<void(RestoreModel&)> events;
    bool closed;
    std::optional<TargetSelection> chosen;
};

// Prints only the case name, so a failing case is named in gtest's output without printing its
// function.
void PrintTo(const RestoreEventCase& c, std::ostream* out) { *out << c.name; }

// The selection has one flag per product index; only indices 1 and 6, the two offers, can be true.
constexpr TargetSelection kBothOffered{false, true, false, false, false, false, true, false};
// With the first box unchecked, only the product at index 6 remains chosen.
constexpr TargetSelection kSecondOffered{false, false, false, false, false, false, true, false};

// Each parameter is one RestoreEventCase, run against a fresh window holding kTwoOffers.
class RestoreWindowEvents : public testing::TestWithParam<RestoreEventCase> {};

// Only Restore chooses, and only what is checked; a window with nothing checked cannot be
// confirmed, by a click or by Enter.
TEST_P(RestoreWindowEvents, CloseTheWindowWithTheirChoice) {
    // Each case starts from a freshly opened window, so every offer begins checked.
    RestoreModel model(kTwoOffers);
    DrawnRestore view;
    model.open(view);
    // Runs the case's events against the open model; the checks below read only the view's last
    // drawing and model.chosen().
    GetParam().events(model);
    EXPECT_EQ(view.drawn.closed, GetParam().closed);
    // Cancel, Escape and the close button close the window with nothing chosen, so chosen() must
    // be nullopt for them.
    EXPECT_EQ(model.chosen(), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Events, RestoreWindowEvents,
    testing::Values(
        RestoreEventCase{"restore", [](RestoreModel& m) { m.pressed(RestoreControl::Restore); },
                         true, kBothOffered},
        RestoreEventCase{"one_unchecked",
                         [](RestoreModel& m) {
                             // Unchecking slot 0 leaves the product at index 6 as the only choice.
                             m.box_set(RestoreControl::Product1, false);
                             m.pressed(RestoreControl::Restore);
                         },
                         true, kSecondOffered},
        RestoreEventCase{"none_checked",
                         [](RestoreModel& m) {
                             // With both offered boxes unchecked, neither a Restore click nor
                             // Enter on a box may close the window.
                             m.box_set(RestoreControl::Product1, false);
                             m.box_set(RestoreControl::Product2, false);
                             m.pressed(RestoreControl::Restore);
                             m.enter_pressed(RestoreControl::Product2);
                         },
                         false, std::nullopt},
        RestoreEventCase{"hidden_box_set",
                         [](RestoreModel& m) {
                             // Slot 3 is hidden with two offers. Checking it adds nothing to the
                             // choice, so Restore still has nothing to confirm.
                             m.box_set(RestoreControl::Product1, false);
                             m.box_set(RestoreControl::Product2, false);
                             m.box_set(RestoreControl::Product3, true);
                             m.pressed(RestoreControl::Restore);
                         },
                         false, std::nullopt},
        RestoreEventCase{"cancel", [](RestoreModel& m) { m.pressed(RestoreControl::Cancel); }, true,
                         std::nullopt},
        RestoreEventCase{"escape", [](RestoreModel& m) { m.escape_pressed(); }, true, std::nullopt},
        RestoreEventCase{"close_button", [](RestoreModel& m) { m.close_asked(); }, true,
                         std::nullopt},
        RestoreEventCase{"enter_on_a_box",
                         [](RestoreModel& m) { m.enter_pressed(RestoreControl::Product2); }, true,
                         kBothOffered},
        RestoreEventCase{"enter_on_cancel",
                         [](RestoreModel& m) { m.enter_pressed(RestoreControl::Cancel); }, true,
                         std::nullopt},
        RestoreEventCase{"nothing_after_closing",
                         [](RestoreModel& m) {
                             // Once Cancel has closed the window, a later Restore press changes
                             // neither the closed flag nor the choice.
                             m.pressed(RestoreControl::Cancel);
                             m.pressed(RestoreControl::Restore);
                         },
                         true, std::nullopt}),
    [](const testing::TestParamInfo<RestoreEventCase>& case_info) {
        // Names each instantiated test by its case, e.g.
        // RestoreWindowEvents.CloseTheWindowWithTheirChoice/escape.
        return std::string(case_info.param.name);
    });

// Two products updated from a cycle 2601 that carries one waypoint more, then from 2606.
class WindowRestore : public ModelTest {
protected:
    // Both products are installed and updated twice, first from 2601 and then from 2606. That
    // leaves each with 2606 current and 2601 kept as previous.
    WindowRestore() {
        for (const ProductIndex product : {kBuilder, kConsole})
            paths_[product] = install_product(product, true);
        // Adds the OLDFX fix before the last "99" in the older cycle's fix file. Only a product
        // that holds cycle 2601 then has that waypoint.
        const std::string fixes = older_ / "earth_fix.dat";
        std::string text = read_file(fixes);
        text.insert(text.rfind("99"), " 45.30000000  -12.70000000 OLDFX ENRT QX 2105\n");
        write_file(fixes, text);
        // The folder is given as a parameter, and RUN is pressed for it before the field is
        // changed to the newer cycle.
        open({older_.path()});
        model_->pressed(Control::Run);
        model_->folder_edited(newer_.path());
        model_->pressed(Control::Run);
        // Drops the two update boxes, so each test counts only the messages its own steps show.
        view_.messages.clear();
    }
    // Whether the product holds the waypoint that only cycle 2601 has.
    bool holds_older(ProductIndex product) const {
        // Counts NavWPT rows named OLDFX straight from the product's database file.
        return sql_count(paths_[product], "SELECT count(*) FROM NavWPT WHERE WPTName = 'OLDFX'") ==
               1;
    }
    // Reads the holdings record from the model's work folder. Both entries must exist before their
    // cycles are compared, or the dereferences below would fail.
    void expect_record(ProductIndex product, const std::string& current,
                       const std::string& previous) {
        const HoldingsRecord record(model_->work_folder());
        ASSERT_TRUE(record.current(TargetTable[product]));
        ASSERT_TRUE(record.previous(TargetTable[product]));
        EXPECT_EQ(record.current(TargetTable[product])->cycles, all_of(current))
            << TargetTable[product].key;
        EXPECT_EQ(record.previous(TargetTable[product])->cycles, all_of(previous))
            << TargetTable[product].key;
    }

    static constexpr ProductIndex kBuilder{0};
    static constexpr ProductIndex kConsole{1};
    // Each CycleFolder holds source files whose four categories carry the cycles given.
    const CycleFolder older_{"2601", "2601", "2601", "2601"};
    const CycleFolder newer_{"2606", "2606", "2606", "2606"};
    // The database path of each installed product, as install_product returned it.
    PerProduct<std::string> paths_;
};

// The first restore brings back cycle 2601 and the second the update, each told as a run
// is: the list emptied and widened for its lines, a box over it, then narrow again.
TEST_F(WindowRestore, BringsBackThePreviousCycleAndASecondRestoreTheUpdate) {
    // After the 2606 update the builder lacks OLDFX; the restore should bring it back.
    ASSERT_FALSE(holds_older(kBuilder));
    // The view answers the restore window by pressing Restore, so both offered products are
    // restored within this call.
    model_->restore_asked();
    ASSERT_EQ(view_.restore_windows.size(), 1u);
    const window::RestoreWindowState& offered = view_.restore_windows[0];
    EXPECT_EQ(offered.products, 2u);
    EXPECT_EQ(offered.product_texts[0], "Skelmar Builder (cycle 2601)");
    EXPECT_EQ(offered.product_texts[1], "Skelmar Console (cycle 2601)");
    // The restore window opens over the narrow main window; the list widens only once the restore
    // begins.
    EXPECT_EQ(view_.restore_behind[0].width, Width::Narrow);
    // The list was emptied for the restore and holds only its lines, one for each product
    // restored.
    EXPECT_EQ(state().progress,
              (std::vector<std::string>{"Restored Skelmar Builder", "Restored Skelmar Console"}));
    ASSERT_EQ(view_.messages.size(), 1u);
    EXPECT_EQ(view_.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(view_.messages[0].text, "Restore Complete!");
    // The box is drawn over the wide window, and the window narrows once the box is gone.
    EXPECT_EQ(view_.messages[0].drawn.width, Width::Wide) << "the list is seen behind the box";
    EXPECT_FALSE(view_.messages[0].drawn.busy);
    EXPECT_EQ(state().width, Width::Narrow);
    EXPECT_TRUE(holds_older(kBuilder));
    EXPECT_TRUE(holds_older(kConsole));
    // The record's current and previous swap: 2601 becomes current and 2606 becomes previous.
    expect_record(kBuilder, "2601", "2606");

    // The second restore unchecks the console's slot, so only the builder is restored.
    view_.answer_restore = [](RestoreModel& m) {
        m.box_set(RestoreControl::Product2, false);
        m.pressed(RestoreControl::Restore);
    };
    model_->restore_asked();
    ASSERT_EQ(view_.restore_windows.size(), 2u);
    // The builder is now offered its previous cycle, 2606.
    EXPECT_EQ(view_.restore_windows[1].product_texts[0], "Skelmar Builder (cycle 2606)");
    EXPECT_EQ(state().progress, std::vector<std::string>{"Restored Skelmar Builder"});
    EXPECT_FALSE(holds_older(kBuilder));
    EXPECT_TRUE(holds_older(kConsole)) << "left unchecked";
    // The builder swaps back to 2606 current, while the console, left out of this restore, keeps
    // 2601 current.
    expect_record(kBuilder, "2606", "2601");
    expect_record(kConsole, "2601", "2606");
    // After a restore the main window's controls are usable again.
    for (const Control control : {Control::SourceFolder, Control::TargetGroup, Control::Run,
                                  Control::Exit, Control::HelpButton})
        EXPECT_TRUE(state().lets_use(control)) << window::entry(control).name;
}

TEST_F(WindowRestore, IsRefusedWhileAnotherUpdateRunsAndChangesNothing) {
    // Holding the update lock in the work folder, as a running update would, makes the restore
    // refuse before anything changes.
    const FileLock running(model_->work_folder() + std::string(kUpdateLockName));
    ASSERT_TRUE(running.held());
    std::vector<std::string> lines = state().progress;
    model_->restore_asked();
    // The refusal adds these two lines to the list and shows one error box.
    lines.emplace_back(kAnotherUpdateRunning); // told in the list as an update's failure is
    lines.emplace_back(kNothingWasChanged);
    ASSERT_EQ(view_.messages.size(), 1u);
    EXPECT_EQ(view_.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(view_.messages[0].text, std::string(kAnotherUpdateRunning));
    EXPECT_EQ(state().progress, lines);
    EXPECT_FALSE(holds_older(kBuilder));
    // The record still shows the 2606 update, since the refused restore wrote nothing.
    expect_record(kBuilder, "2606", "2601");
    EXPECT_FALSE(state().busy);
}

TEST_F(WindowRestore, CancelledChangesNothing) {
    // Escape closes the restore window with nothing chosen, so nothing runs, no box shows and the
    // list is untouched.
    view_.answer_restore = [](RestoreModel& m) { m.escape_pressed(); };
    const std::vector<std::string> lines = state().progress;
    model_->restore_asked();
    EXPECT_EQ(view_.restore_windows.size(), 1u);
    EXPECT_TRUE(view_.messages.empty());
    EXPECT_EQ(state().progress, lines);
    EXPECT_FALSE(holds_older(kBuilder));
}

// A product that could not be restored keeps what it holds, says why in its line, and the box
// says how many, which, why and what to do; once the box is gone, the list stays in sight,
// ending with the same story.
TEST_F(WindowRestore, AProductInUseIsToldInItsLineAndTheBox) {
    // Keeps the console's database open for writing while the restore runs, so only that product
    // fails.
    const RunningProduct product(paths_[kConsole], RunningProduct::Mode::Writing);
    model_->restore_asked();
    ASSERT_GT(state().progress.size(), 3u);
    EXPECT_EQ(state().progress[2], " ");
    std::string listed_story;
    for (std::size_t i = 3; i < state().progress.size(); ++i)
        listed_story += (i == 3 ? "" : "\n") + state().progress[i];
    ASSERT_EQ(view_.messages.size(), 1u);
    EXPECT_EQ(listed_story, view_.messages[0].text);
    // A restore that left a product out keeps the window wide, with the list in sight.
    EXPECT_EQ(state().width, Width::Wide);
    EXPECT_EQ(view_.drawn, state());
    EXPECT_EQ(state().progress[0], "Restored Skelmar Builder");
    EXPECT_EQ(state().progress[1].rfind("Could not restore Skelmar Console: ", 0), 0u)
        << state().progress[1];
    ASSERT_EQ(view_.messages.size(), 1u);
    EXPECT_EQ(view_.messages[0].kind, MessageKind::Warning);
    // The box begins with the count of failures and then repeats the console's failure line from
    // the list.
    EXPECT_EQ(view_.messages[0].text.rfind("1 of the 2 chosen product databases could not be "
                                           "restored:\n" +
                                               state().progress[1] + "\n",
                                           0),
              0u)
        << view_.messages[0].text;
    // The box of a restore says to restore again, not to run the update again.
    EXPECT_NE(view_.messages[0].text.find(
                  "Close Skelmar Console and restore again with only Skelmar Console checked"),
              std::string::npos)
        << view_.messages[0].text;
}

// The product is installed but never updated, so nothing is kept to restore: an information box
// shows and no restore window opens.
TEST_F(ModelTest, NothingKeptIsToldAndNoRestoreWindowOpens) {
    install_product(ProductIndex{0}, true);
    window::MainWindowModel& model = open();
    model.restore_asked();
    EXPECT_TRUE(view_.restore_windows.empty());
    ASSERT_EQ(view_.messages.size(), 1u);
    EXPECT_EQ(view_.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(view_.messages[0].text, std::string(kNothingToRestore));
}

// Nobody is there to choose while an unattended start waits for its timer.
TEST_F(ModelTest, AnUnattendedStartOffersNoRestore) {
    // The "start" parameter makes the start unattended, and restore_asked then does nothing, with
    // no window and no box.
    install_product(ProductIndex{0}, true);
    window::MainWindowModel& model = open({sample_cycle_folder(), "start"});
    model.restore_asked();
    EXPECT_TRUE(view_.restore_windows.empty());
    EXPECT_TRUE(view_.messages.empty());
}

} // namespace
} // namespace quill::test
