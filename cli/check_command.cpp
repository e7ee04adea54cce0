// How the headless tool prints a check: each source file's cycle and records, then each product
// database's cycles and rows now and after.
#include "cli/check_command.h"

#include "app/counted_text.h"
#include "cli/cli_app.h"
#include "cli/cli_options.h"
#include "cli/console_host.h"
#include "convert/source_files.h"
#include "run/check_run.h"

#include <array>
#include <ostream>
#include <string_view>

namespace quill::cli {

namespace {

// "8 airports", "1 airport"
std::string records_text(Category c, std::size_t records) {
    // Both arrays are indexed by index_of, so their order must follow the categories' index order.
    constexpr std::array<std::string_view, kCategoryCount> one{"airport", "navaid", "fix",
                                                               "airway segment"};
    constexpr std::array<std::string_view, kCategoryCount> many{"airports", "navaids", "fixes",
                                                                "airway segments"};
    return counted(records, one[index_of(c)], many[index_of(c)]);
}

std::string rows_text(std::int64_t rows) {
    return counted(static_cast<std::size_t>(rows), "row", "rows");
}

void print_sources(const Options& options, const RunOutcome& outcome, std::ostream& out) {
    out << "Source files in " << options.source_folder << ":\n";
    for (const Category c : kCategories) {
        const std::optional<std::string>& cycle = outcome.sources.cycles[index_of(c)];
        // A source category without a cycle is skipped, along with its warnings.
        if (!cycle) continue;
        out << "  " << source_name(c) << ": data cycle " << *cycle << ", "
            << records_text(c, outcome.records[index_of(c)]) << "\n";
        for (const SourceWarning& warning : outcome.sources.warnings)
            if (warning.file == c) out << "    " << warning.text << "\n";
    }
    // Warnings not tied to a file are printed after all categories, at source level.
    for (const SourceWarning& warning : outcome.sources.warnings)
        if (!warning.file) out << "  " << warning.text << "\n";
}

void print_product(const CheckedProduct& product, std::ostream& out) {
    const TargetRow& target = TargetTable[product.index];
    out << "  " << target.caption << "\t" << target_path(target) << "\n";
    // A product that would fail shows only its reason, with no cycles or rows.
    if (product.failure) {
        out << "    would not be updated: " << *product.failure << "\n";
        return;
    }
    for (const Category c : kCategories) {
        const std::size_t i = index_of(c);
        // Each category line pairs the database's cycle and row count now with those after the
        // checked update.
        out << "    " << category_key(c) << ": now data cycle " << product.cycles_now[i] << ", "
            << rows_text(product.rows_now[i]) << "; after data cycle " << product.cycles_after[i]
            << ", " << rows_text(product.rows_after[i]) << "\n";
    }
}

} // namespace

int check(const Options& options, const Selection& selection, const std::string& work_folder,
          std::ostream& out, std::ostream& err) {
    ConsoleHost host(options, selection, ConsoleHost::Lines::ErrorsOnly, out, err);
    RunOptions run;
    run.work_folder = work_folder;
    run.keep_intermediate = options.keep_intermediate;
    // check_update does the work; everything printed below comes from its report.
    const CheckReport report = check_update(host, run);
    print_sources(options, report.outcome, out);
    out << "Product databases:\n";
    for (const CheckedProduct& product : report.products) print_product(product, out);
    out << "Nothing was changed.\n";
    // outcome_status gets only counts, so the status depends on how many products were checked and
    // how many failures the outcome holds.
    return outcome_status(report.products.size(), report.outcome.failures.size());
}

} // namespace quill::cli
