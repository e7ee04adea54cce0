// RUN: the update as the window shows it, with its progress lines, its locking and busy cursor,
// its messages, and the status an unattended run ends with.
#include "app/error.h"
#include "publish/target_databases.h"
#include "publish/target_faults.h"
#include "run/exit_status.h"
#include "run/not_updated_story.h"
#include "run/update_run.h"
#include "window/main_window_model.h"
#include "window/texts.h"

#include <iostream>

namespace quill::window {

// The run's view of the window: the selection as the boxes show it at the
// moment asked, and the progress list.
class MainWindowModel::Host : public quill::RunHost {
public:
    explicit Host(MainWindowModel& model) : model_(model) {}

    std::string source_folder() override { return model_.folder(); }
    bool category_selected(Category category) override {
        return model_.selected_categories()[quill::index_of(category)];
    }
    TargetSelection targets_selected() override { return model_.selected_targets(); }
    void progress(const std::string& line) override { model_.add_progress(line); }
    void warning(const std::string& line) override { model_.warn(line); }
    bool go_on_without_end_line(const std::string& path) override {
        return model_.go_on_without_end_line(path);
    }
    // The user in the window has just answered No; an unattended run is told the default way.
    std::string how_to_go_on_without_end_line() override {
        return model_.auto_run_ ? quill::RunHost::how_to_go_on_without_end_line()
                                : std::string(kAnswerYesToGoOn);
    }
    void airport_line_error(const std::string& message) override {
        model_.report_airport_line(message);
    }
    void category_starting(Category) override { model_.set_width(Width::Wide); }
    Converted convert(Category category, const std::string& work_folder) override {
        model_.set_converting(true);
        Converted converted = quill::RunHost::convert(category, work_folder);
        model_.set_converting(false);
        return converted;
    }
    void loading_starting() override {
        model_.set_phase(RunPhase::Loading);
        model_.state_.busy = true;
        model_.draw();
    }

private:
    MainWindowModel& model_;
};

void MainWindowModel::run() {
    state_.progress.clear();
    ++state_.progress_emptied;
    warnings_.clear();
    refused_cut_short_ = false;
    tell_folder();
    draw();
    Host host(*this);
    RunOptions options;
    options.work_folder = work_folder_;
    try {
        const std::size_t targets = count_selected(selected_targets());
        const RunOutcome outcome = run_update(host, options);
        if (outcome.categories_ran) finish(outcome.failures, targets);
    } catch (const Error& error) {
        fail(error.display());
    } catch (const std::exception& error) {
        fail(error.what(), false);
    }
}

// A converter shows the busy cursor while it works; a failure leaves it to the run's own
// ending.
void MainWindowModel::set_converting(bool converting) {
    set_phase(converting ? RunPhase::Converting : RunPhase::Idle);
    state_.busy = converting;
    draw();
}

// The groups are locked as wholes: the boxes keep their own states, which
// the run reads.
void MainWindowModel::set_phase(RunPhase phase) {
    phase_ = phase;
    const bool loading = phase == RunPhase::Loading;
    for (const Control control : {Control::SourceFolder, Control::FolderButton, Control::HelpButton,
                                  Control::TargetGroup, Control::CategoryGroup})
        state_[control].enabled = !loading;
    state_[Control::Exit].enabled = phase == RunPhase::Idle;
    update_run_button();
}

// An unattended run must never wait for a click. A box does wait for one, so
// the cursor is not busy over it.
void MainWindowModel::report_airport_line(const std::string& message) {
    if (auto_run_) {
        add_progress(message);
        return;
    }
    state_.busy = false;
    draw();
    view_.show_message(MessageKind::Plain, message);
    state_.busy = true;
    draw();
}

// Only the user can take a file that may have been cut short; an unattended run refuses it. A
// box waits for a click, so the cursor is not busy over it.
bool MainWindowModel::go_on_without_end_line(const std::string& path) {
    if (auto_run_) return false;
    state_.busy = false;
    draw();
    const bool go_on = view_.ask(cut_short_question(path));
    refused_cut_short_ = !go_on;
    state_.busy = true;
    draw();
    return go_on;
}

// A warning is told where the user reads: in the list, and on standard error for the program
// that started an unattended run.
void MainWindowModel::warn(const std::string& line) {
    warnings_.push_back(line);
    add_progress(line);
    if (auto_run_) std::cerr << line << std::endl;
}

// The box names each product not updated, why and what to do, and each warning. Once it is
// closed the window narrows only after a clean run: otherwise the list stays in sight, ending
// with the same story, and each product's tip names why it was not updated. Unattended, the
// calling program reads the story on standard error.
void MainWindowModel::finish(const std::vector<TargetOutcome>& not_updated, std::size_t targets) {
    state_.busy = false;
    remember_not_updated(not_updated);
    describe_holdings();
    const bool clean = not_updated.empty() && warnings_.empty();
    const std::string story = closing_message(
        targets, not_updated.size(),
        not_updated_lines(not_updated, Replacing::Update, run_again_with_only), warnings_);
    if (!clean) {
        add_progress(" ");
        add_progress(story);
    }
    draw();
    if (!auto_run_)
        view_.show_message(clean ? MessageKind::Information : MessageKind::Warning, story);
    set_phase(RunPhase::Idle);
    set_width(clean ? Width::Narrow : Width::Wide);
    if (auto_run_) {
        tell_not_updated(not_updated, targets, Replacing::Update, run_again_with_only, std::cerr);
        exit_status_ = outcome_status(targets, not_updated.size());
        activate(Control::Exit);
    }
}

// Each product the run tried keeps why it was not updated, or forgets an earlier reason.
void MainWindowModel::remember_not_updated(const std::vector<TargetOutcome>& not_updated) {
    const TargetSelection tried = selected_targets();
    for (const ProductIndex product : kProductIndices)
        if (tried[product]) last_failures_[product].clear();
    for (const TargetOutcome& result : not_updated)
        last_failures_[result.product] = "not updated: " + result.reason;
}

// The window stays wide so that the progress lines, which end with the message and, as from the
// headless tool, the word that nothing was changed, can still be read. The user's own No to a
// file cut short needs no box to tell them so: the list and the status bar do. An unattended
// run has nobody to answer a box: its calling program reads the same from standard error, and
// the status.
void MainWindowModel::fail(const std::string& message, bool nothing_changed) {
    state_.busy = false;
    set_phase(RunPhase::Idle);
    describe_holdings();
    add_progress(message);
    if (nothing_changed) {
        add_progress(std::string(kNothingWasChanged));
        if (refused_cut_short_) state_.status = kNothingWasChanged;
    }
    if (auto_run_) {
        std::cerr << message << "\n";
        if (nothing_changed) std::cerr << kNothingWasChanged << "\n";
        std::cerr.flush();
        exit_status_ = kFailed;
        activate(Control::Exit);
    } else if (refused_cut_short_) {
        draw();
    } else {
        view_.show_message(MessageKind::Error, message);
    }
}

} // namespace quill::window
