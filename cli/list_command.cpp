// How the headless tool prints what --list finds, product by product.
#include "cli/list_command.h"

#include "app/environment.h"
#include "app/error.h"
#include "cli/cli_options.h"
#include "convert/data_cycle.h"
#include "convert/source_files.h"
#include "run/holding_text.h"
#include "run/holdings_record.h"

#include <optional>
#include <ostream>

namespace quill::cli {

namespace {

// Each product gets four lines: key, caption and path separated by tabs, then what it holds, when
// it was updated and its previous database.
void list_target(ProductIndex product, const std::string& work_folder,
                 const std::optional<HoldingsRecord>& record, std::ostream& out) {
    const TargetRow& target = TargetTable[product];
    const HoldingText text = describe_holding(product, work_folder, record);
    out << "  " << target.key << "\t" << target.caption << "\t" << target_path(target) << "\n"
        << "    holds: " << text.holds << "\n"
        << "    updated: " << text.updated << "\n"
        << "    previous: " << text.previous << "\n";
}

} // namespace

void list_found(const Options& options, const std::string& work_folder, std::ostream& out) {
    // The source folder is optional here. When it is given, it is checked before anything is
    // printed, so a bad folder fails with no partial listing.
    if (!options.source_folder.empty()) require_source_folder(options.source_folder);
    // With --targets, resolve_targets refuses a named product that is not installed. Without it,
    // detect_targets never throws, and an empty result prints "none found".
    const TargetSelection found = options.targets ? resolve_targets(options) : detect_targets();
    // The holdings record is read once and shared by every product's lines.
    const std::optional<HoldingsRecord> record = read_holdings_record(work_folder);
    bool any = false;
    out << "Product databases in " << describe_application_data_folder() << ":\n";
    for (const ProductIndex product : kProductIndices) {
        if (!found[product]) continue;
        list_target(product, work_folder, record, out);
        any = true;
    }
    if (!any) out << "  none found\n";
    if (options.source_folder.empty()) return;
    out << "Source files:\n";
    for (Category c : kCategories) {
        if (!source_exists(options.source_folder, source_name(c))) continue;
        const std::string path = source_path(options.source_folder, source_name(c));
        // A file whose cycle cannot be read prints kNoCycle in place of an empty string.
        const std::string cycle = data_cycle(path);
        out << "  " << path << "\tdata cycle " << (cycle.empty() ? kNoCycle : cycle) << "\n";
    }
}

} // namespace quill::cli
