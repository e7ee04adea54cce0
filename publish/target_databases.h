// What a run does to the products' databases: seeds the work database from one, publishes it
// over each, or only tries them.
#pragma once

#include "app/error.h"
#include "app/target_table.h"

#include <functional>
#include <string>
#include <vector>

namespace quill {

class CopiesAhead;

// The two ways a product database is published (docs/architecture.md).
enum class PublishPath {
    // The staged copy renamed over the product's file in one step; the old
    // file itself is kept as the previous database. Taken wherever no other
    // program holds the file open at that step.
    Replaced,
    // Written into the product's file through SQLite, under its locks and
    // journal, its content first copied into the previous database. Taken
    // where the system will not rename over a file that another program holds
    // open (Windows) and a product holds it.
    WrittenInPlace,
};

// The outcome of publishing to one target.
struct TargetOutcome {
    ProductIndex product{}; // its place in TargetTable
    bool written = false;
    bool kept_previous = false;
    std::string reason;                       // why not, when not written
    PublishPath path = PublishPath::Replaced; // how, when written
};

// No selected target could be read as a product database: every one is
// passed over, each with its reason. The message is the first one's.
class NoReadableTarget : public Error {
public:
    NoReadableTarget(const std::string& message, std::vector<TargetOutcome> each)
        : Error(message), passed_over(std::move(each)) {}
    std::vector<TargetOutcome> passed_over;
};

// Replaces the database of a product with the database file at
// `source`, safely, so it is always either its old self or the new one
// (PublishPath tells how). The old file is kept as the product's previous
// database in the work folder; kept_previous is false when there was no old
// file to keep. Throws an Error whose message is the reason, for example "in
// use by another program". The copy that replaces the target is taken from
// `ahead` where one was made there.
TargetOutcome replace_target(const std::string& source, ProductIndex product,
                             const std::string& work_folder, CopiesAhead* ahead = nullptr);

// Copies the database of the first selected target that can be read as a
// product database into the work folder as the work database. Each selected
// target passed over on the way (busy, unreadable, not a product database)
// is given back as not written, with its reason: it is not updated, and the
// others still are. Throws "No target database selected", or, when none can
// be read, NoReadableTarget with the first one's "Could not copy <path> to
// the work folder: <reason>".
std::vector<TargetOutcome> seed_work_database(const TargetSelection& selected,
                                              const std::string& work_folder);

// Told of each selected target's result as soon as it is known, before the
// next target is tried, so that what follows a replacement (its record, its
// line) is done even when the run is stopped part way.
using TargetDone = std::function<void(const TargetOutcome&)>;

// Replaces every selected target, in table order, with the database file that
// source_of(product) names, through replace_target. A failure, thrown by either,
// becomes that target's result and the next one is still tried.
std::vector<TargetOutcome>
replace_selected_targets(const TargetSelection& selected, const std::string& work_folder,
                         const std::function<std::string(ProductIndex)>& source_of,
                         const TargetDone& done, CopiesAhead* ahead = nullptr);

// Replaces every selected target's database with the work database, in table
// order. A target that cannot be written keeps its old file whole and the
// next one is still tried. One result per selected target.
std::vector<TargetOutcome> publish_work_database(const TargetSelection& selected,
                                                 const std::string& work_folder,
                                                 const TargetDone& done = {},
                                                 CopiesAhead* ahead = nullptr);

// In place of publishing, as a check does: each selected target meets what
// replace_target refuses before it writes (a folder in its place, a
// read-only mark, a file that is not a database or that another program
// keeps busy), and one refused is given back as not written, with its reason.
// A file that is empty or lacks a table is not refused: the update replaces
// it whole, as it makes a missing one anew. Nothing is written.
std::vector<TargetOutcome> try_targets(const TargetSelection& selected);

} // namespace quill
