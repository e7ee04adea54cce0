// How a restore puts back each kept database through the publishing step and notes it in the
// record.
#include "run/restore_run.h"

#include "app/error.h"
#include "app/file_system.h"
#include "publish/previous_database.h"
#include "publish/target_faults.h"
#include "run/holdings_record.h"

namespace quill {

bool has_previous_database(const std::string& work_folder, ProductIndex product) {
    return file_exists(previous_database_path(work_folder, TargetTable[product]));
}

namespace {

// The record only informs: a restore that could not be recorded is still done,
// and the record then shows the database as changed since.
void record_restored(const std::string& work_folder, ProductIndex product) {
    try {
        HoldingsRecord(work_folder).restored(TargetTable[product]);
    } catch (const Error&) {
    }
}

} // namespace

std::string restore_line(const TargetOutcome& result) {
    const std::string caption(TargetTable[result.product].caption);
    if (result.written) return "Restored " + caption;
    return "Could not restore " + caption + ": " + result.reason;
}

std::vector<TargetOutcome> restore_previous_databases(const TargetSelection& selected,
                                                      const std::string& work_folder,
                                                      const UpdateLock&, RestoreHost& host) {
    const auto previous_of = [&](ProductIndex product) {
        const std::string target = target_path(TargetTable[product]);
        if (!anything_exists(target)) throw Error(not_installed_reason(target));
        std::string previous = previous_database_path(work_folder, TargetTable[product]);
        if (!file_exists(previous)) throw Error("no previous database is kept");
        return previous;
    };
    return replace_selected_targets(selected, work_folder, previous_of,
                                    [&](const TargetOutcome& result) {
                                        if (result.written)
                                            record_restored(work_folder, result.product);
                                        host.progress(restore_line(result));
                                    });
}

} // namespace quill
