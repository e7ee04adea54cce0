// How --restore puts the kept databases back one product at a time and tells each outcome.
#include "cli/restore_command.h"

#include "app/error.h"
#include "cli/cli_app.h"
#include "cli/cli_options.h"
#include "run/not_updated_story.h"
#include "run/restore_run.h"
#include "run/update_lock.h"
#include "run/update_run.h"

#include <ostream>

namespace quill::cli {

namespace {

// Without named targets, each product with a database kept that is no
// longer installed is passed over with a note.
void note_not_installed(const Options& options, const std::string& work_folder, std::ostream& err) {
    if (options.targets) return;
    const TargetSelection found = detect_targets();
    for (const ProductIndex product : kProductIndices)
        if (!found[product] && has_previous_database(work_folder, product))
            err << TargetTable[product].caption
                << " is not installed; its previous database is kept but not restored" << std::endl;
}

// Each product's line on standard output as soon as it is done.
class LinesOut : public RestoreHost {
public:
    explicit LinesOut(std::ostream& out) : out_(out) {}
    void progress(const std::string& line) override { out_ << line << std::endl; }

private:
    std::ostream& out_;
};

} // namespace

int restore(const Options& options, const std::string& work_folder, std::ostream& out,
            std::ostream& err) {
    const UpdateLock one_update_at_a_time(work_folder);
    const TargetSelection chosen = resolve_restore_targets(options, work_folder);
    note_not_installed(options, work_folder, err);
    if (count_selected(chosen) == 0) throw Error(std::string(kNothingToRestore));
    LinesOut lines(out);
    std::vector<TargetOutcome> failures;
    for (TargetOutcome& result :
         restore_previous_databases(chosen, work_folder, one_update_at_a_time, lines))
        if (!result.written) failures.push_back(std::move(result));
    tell_not_updated(
        failures, count_selected(chosen), Replacing::Restore,
        [](const TargetRow& target) {
            return "run again with --restore --targets " + std::string(target.key);
        },
        err);
    return outcome_status(count_selected(chosen), failures.size());
}

} // namespace quill::cli
