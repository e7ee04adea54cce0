// Restoring from the window: the restore window opened over the products with a previous
// database kept, and the chosen ones put back as the headless tool's --restore does, shown as a
// run is, with progress lines and a closing box.
#include "app/error.h"
#include "run/not_updated_story.h"
#include "run/restore_run.h"
#include "run/update_lock.h"
#include "window/main_window_model.h"
#include "window/restore_model.h"
#include "window/texts.h"

#include <algorithm>
#include <iterator>

namespace quill::window {

class MainWindowModel::RestoreLines : public RestoreHost {
public:
    explicit RestoreLines(MainWindowModel& model) : model_(model) {}
    void progress(const std::string& line) override { model_.add_progress(line); }

private:
    MainWindowModel& model_;
};

// Only between runs and never in an unattended start, which has nobody to choose.
void MainWindowModel::restore_asked() {
    if (phase_ != RunPhase::Idle || state_.auto_start_armed || state_.closed) return;
    std::vector<RestoreOffer> offers = restore_offers(work_folder_);
    if (offers.empty()) {
        view_.show_message(MessageKind::Information, std::string(kNothingToRestore));
        return;
    }
    RestoreModel restore_window(std::move(offers));
    view_.show_restore(restore_window);
    if (const std::optional<TargetSelection> chosen = restore_window.chosen()) restore(*chosen);
}

// The work folder is taken before anything is shown: while another update holds it, a box and
// the progress list's last line say so and nothing else changes. A product whose kept database
// went meanwhile is reported in its line like any product that could not be restored.
void MainWindowModel::restore(const TargetSelection& chosen) {
    try {
        const UpdateLock one_update_at_a_time(work_folder_);
        state_.progress.clear();
        ++state_.progress_emptied;
        set_width(Width::Wide);
        set_phase(RunPhase::Loading);
        state_.busy = true;
        draw();
        RestoreLines lines(*this);
        const std::vector<TargetOutcome> results =
            restore_previous_databases(chosen, work_folder_, one_update_at_a_time, lines);
        std::vector<TargetOutcome> failures;
        std::ranges::copy_if(results, std::back_inserter(failures),
                             [](const TargetOutcome& result) { return !result.written; });
        state_.busy = false;
        holdings_changed();
        if (failures.empty()) {
            view_.show_message(MessageKind::Information, std::string(kRestoreComplete));
        } else {
            // The list stays in sight after the box, ending with the same story.
            const std::string story = partly_restored(
                failures.size(), results.size(),
                not_updated_lines(failures, Replacing::Restore, restore_again_with_only));
            add_progress(" ");
            add_progress(story);
            view_.show_message(MessageKind::Warning, story);
        }
        set_phase(RunPhase::Idle);
        set_width(failures.empty() ? Width::Narrow : Width::Wide);
    } catch (const Error& error) {
        fail(error.display());
    } catch (const std::exception& error) {
        fail(error.what(), false);
    }
}

} // namespace quill::window
