// Sends the command line to its action and turns every failure into a message and an exit status.
#include "cli/cli_app.h"

#include "app/environment.h"
#include "app/error.h"
#include "app/platform.h"
#include "app/standard_text.h"
#include "app/work_folder.h"
#include "cli/check_command.h"
#include "cli/cli_options.h"
#include "cli/console_host.h"
#include "cli/list_command.h"
#include "cli/restore_command.h"
#include "convert/source_files.h"
#include "publish/target_databases.h"
#include "publish/target_faults.h"
#include "run/closing_line.h"
#include "run/not_updated_story.h"
#include "run/update_run.h"

#include <ostream>

namespace quill::cli {

namespace {

// By default every category whose file is in the folder is updated; each
// one whose file is missing (a download extracted only in part) is named.
void note_missing_categories(const Options& options, ConsoleHost& host, std::ostream& err) {
    if (options.categories) return;
    for (const Category c : kCategories)
        if (!host.category_selected(c))
            err << source_name(c) << " is not in " << options.source_folder << ": "
                << category_key(c) << " are not updated" << std::endl;
}

int update(const Options& options, const Selection& selection, std::ostream& out,
           std::ostream& err) {
    ConsoleHost host(options, selection, ConsoleHost::Lines::All, out, err);
    note_missing_categories(options, host, err);
    RunOptions run;
    run.work_folder = make_work_folder();
    run.keep_intermediate = options.keep_intermediate;
    const RunOutcome outcome = run_update(host, run);
    const std::size_t selected = count_selected(host.targets_selected());
    const std::size_t updated = selected - outcome.failures.size();
    if (updated > 0) out << closing_line(updated, outcome.sources.cycles) << std::endl;
    tell_not_updated(
        outcome.failures, selected, Replacing::Update,
        [](const TargetRow& target) {
            return "run again with --targets " + std::string(target.key);
        },
        err);
    return outcome_status(selected, outcome.failures.size());
}

// An action whose words are all it gives fails when they could not be
// written (a full disk, a reader gone); an update goes on past that.
int written(int status, std::ostream& out, std::ostream& err) {
    out.flush();
    if (out) return status;
    const auto* text = dynamic_cast<const StandardText*>(out.rdbuf());
    err << "quillstrom-cli: could not write to standard output";
    if (text && text->failure() != 0) err << ": " << system_error(text->failure()).message();
    err << std::endl;
    return kFailed;
}

} // namespace

int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Whether the action could have changed a product database.
    bool replacing = false;
    try {
        const Options options = parse_options(args);
        const ApplicationDataOverride appdata(options.appdata, "--appdata");
        if (options.help) {
            out << usage_text();
            return written(kSuccess, out, err);
        }
        if (options.version) {
            out << "quillstrom-cli " << QUILL_VERSION << "\n";
            return written(kSuccess, out, err);
        }
        if (options.list) {
            list_found(options, work_folder_path(), out);
            return written(kSuccess, out, err);
        }
        replacing = true;
        if (options.restore) return restore(options, make_work_folder(), out, err);
        const Selection selection = resolve_selection(options);
        if (options.check)
            return written(check(options, selection, make_work_folder(), out, err), out, err);
        return update(options, selection, out, err);
    } catch (const UsageError& usage) {
        err << "quillstrom-cli: " << usage.what() << "\n"
            << "Try 'quillstrom-cli --help' for more information.\n";
        return kUsage;
    } catch (const Error& error) {
        err << error.display() << "\n";
        if (replacing) err << kNothingWasChanged << "\n";
        err.flush();
        return kFailed;
    } catch (const std::exception& error) {
        err << error.what() << std::endl;
        return kFailed;
    }
}

} // namespace quill::cli
