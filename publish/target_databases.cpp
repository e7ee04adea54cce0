// How the work database is seeded from the first usable product and written over each selected
// product in turn.
#include "publish/target_databases.h"

#include "app/error.h"
#include "app/file_system.h"
#include "app/platform.h"
#include "app/work_folder.h"
#include "database/backup.h"
#include "database/clean_hold.h"
#include "database/command.h"
#include "database/database_files.h"
#include "database/sqlite_error.h"
#include "load/product_tables.h"
#include "publish/copies_ahead.h"
#include "publish/file_replace.h"
#include "publish/previous_database.h"
#include "publish/target_faults.h"

#include <optional>

namespace quill {

namespace {

void refuse_folder_in_place(const std::string& target) {
    if (folder_exists(target)) throw Error(folder_in_place_reason(target));
}

// The copy of the source that replaces the target, made now unless it was made ahead.
StagedCopy staged_copy(const std::string& source, ProductIndex product, CopiesAhead* ahead) {
    if (ahead) return ahead->take(product);
    return StagedCopy(source, target_path(TargetTable[product]));
}

// The old content is copied into the previous database through SQLite, then
// the new content written over it, under the target's locks and journal.
void write_in_place(const std::string& source, const std::string& target,
                    PreviousKeeper& previous) {
    Connection from;
    from.open(source);
    Connection to;
    open_product_database(to, target);
    make_clean(to, target);
    previous.take_database(to);
    copy_database(from, to);
}

// The target is brought to its clean state and its file taken as the previous
// database, then the staged copy is renamed over it. Where a rename replaces
// an open file, the target stays locked until then. Elsewhere (Windows) the
// lock must go first, for the system refuses a rename over any open file: the
// taking of the file and the rename each find, in the same step of the system,
// whether a product holds it since, and such a target is written in place
// instead.
PublishPath replace_database(const std::string& source, ProductIndex product,
                             PreviousKeeper& previous, CopiesAhead* ahead) {
    const std::string target = target_path(TargetTable[product]);
    StagedCopy staged = staged_copy(source, product, ahead);
    if (kRenameReplacesOpenFiles) {
        const CleanHold held(target);
        previous.take_file(target);
        staged.commit();
        return PublishPath::Replaced;
    }
    // Brought to its clean state, then let go.
    { const CleanHold clean(target); }
    if (previous.take_file_unless_held(target) && staged.commit_unless_held())
        return PublishPath::Replaced;
    write_in_place(source, target, previous);
    return PublishPath::WrittenInPlace;
}

// A target whose file vanished after detection is made anew; a journal left
// beside the missing file must not meet the new one.
void refuse_companions_of_missing(const std::string& target) {
    if (file_exists(target + "-journal") || file_exists(target + "-wal")) throw Error(kInUseReason);
}

void recreate_database(const std::string& source, ProductIndex product, CopiesAhead* ahead) {
    refuse_companions_of_missing(target_path(TargetTable[product]));
    staged_copy(source, product, ahead).commit();
}

// What replace_target refuses before it writes, found without writing.
void try_replacing(const std::string& target) {
    refuse_folder_in_place(target);
    if (is_marked_read_only(target)) throw Error(kReadOnlyReason);
    if (!file_exists(target)) return refuse_companions_of_missing(target);
    try_clean_hold(target);
}

} // namespace

TargetOutcome replace_target(const std::string& source, ProductIndex product,
                             const std::string& work_folder, CopiesAhead* ahead) {
    const std::string target = target_path(TargetTable[product]);
    refuse_folder_in_place(target);
    if (is_marked_read_only(target)) throw Error(kReadOnlyReason);
    TargetOutcome result{product, true, false, {}};
    if (!file_exists(target)) {
        recreate_database(source, product, ahead);
        return result;
    }
    PreviousKeeper previous(previous_database_path(work_folder, TargetTable[product]));
    result.path = replace_database(source, product, previous, ahead);
    result.kept_previous = previous.keep();
    return result;
}

namespace {

void seed_from(const std::string& seed, const std::string& work_folder) {
    refuse_folder_in_place(seed);
    Connection from;
    open_product_database(from, seed);
    require_product_tables(from, seed);
    const std::string work_database = work_database_path(work_folder);
    remove_database_files(work_database);
    Connection to;
    to.open(work_database, Connection::Mode::Create);
    // The work database is scratch until loaded: a crash means seeding anew.
    Command("PRAGMA synchronous = OFF").execute(to);
    copy_database(from, to);
    // A seed in WAL mode gives its mode to the copy; loading wants none.
    Command("PRAGMA journal_mode = DELETE").execute(to);
}

} // namespace

std::vector<TargetOutcome> seed_work_database(const TargetSelection& selected,
                                              const std::string& work_folder) {
    std::vector<TargetOutcome> passed_over;
    std::optional<Error> first_failure;
    for (const ProductIndex product : kProductIndices) {
        if (!selected[product]) continue;
        const std::string seed = target_path(TargetTable[product]);
        try {
            seed_from(seed, work_folder);
            return passed_over;
        } catch (const Error& failure) {
            passed_over.push_back({product, false, false, failure.message()});
            if (!first_failure)
                first_failure =
                    Error("Could not copy " + seed + " to the work folder: " + failure.message());
        }
    }
    if (!first_failure) throw Error("No target database selected");
    throw NoReadableTarget(first_failure->message(), std::move(passed_over));
}

std::vector<TargetOutcome>
replace_selected_targets(const TargetSelection& selected, const std::string& work_folder,
                         const std::function<std::string(ProductIndex)>& source_of,
                         const TargetDone& done, CopiesAhead* ahead) {
    std::vector<TargetOutcome> results;
    for (const ProductIndex product : kProductIndices) {
        if (!selected[product]) continue;
        TargetOutcome result{product, false, false, {}};
        try {
            result = replace_target(source_of(product), product, work_folder, ahead);
        } catch (const Error& failure) {
            result.reason = failure.message();
        }
        if (done) done(result);
        results.push_back(std::move(result));
    }
    return results;
}

std::vector<TargetOutcome> try_targets(const TargetSelection& selected) {
    std::vector<TargetOutcome> failures;
    for (const ProductIndex product : kProductIndices) {
        if (!selected[product]) continue;
        try {
            try_replacing(target_path(TargetTable[product]));
        } catch (const Error& failure) {
            failures.push_back({product, false, false, failure.message()});
        }
    }
    return failures;
}

std::vector<TargetOutcome> publish_work_database(const TargetSelection& selected,
                                                 const std::string& work_folder,
                                                 const TargetDone& done, CopiesAhead* ahead) {
    const std::string work_database = work_database_path(work_folder);
    return replace_selected_targets(
        selected, work_folder, [&](ProductIndex) { return work_database; }, done, ahead);
}

} // namespace quill
