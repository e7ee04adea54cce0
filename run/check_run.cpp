// How a check runs the update without publishing, then counts and compares each product's rows
// and cycles.
#include "run/check_run.h"

#include "app/file_system.h"
#include "app/work_folder.h"
#include "database/clean_hold.h"
#include "load/work_database.h"

#include <algorithm>

namespace quill {

namespace {

// A product file that is missing, empty or lacks a table holds no rows of
// what it lacks: the update replaces it whole.
CategoryRows category_rows(const std::string& path) {
    CategoryRows rows{};
    if (!file_exists(path)) return rows;
    Connection connection;
    open_product_database(connection, path);
    for (const Category c : kCategories) {
        try {
            rows[index_of(c)] = count_category_rows(connection, c);
        } catch (const Error&) {
            rows[index_of(c)] = 0;
        }
    }
    return rows;
}

CategoryCycles held_cycles(const std::optional<HoldingsRecord>& record, ProductIndex product) {
    CategoryCycles unknown;
    unknown.fill(kUnknownCycle);
    if (!record) return unknown;
    const std::optional<Holding> holding = held_unchanged(*record, TargetTable[product]);
    return holding ? holding->cycles : unknown;
}

// The work database holds the selected categories from the source files and
// every other one as the product it was copied from holds it.
CategoryCycles cycles_after(const RunOutcome& outcome,
                            const std::optional<HoldingsRecord>& record) {
    CategoryCycles cycles = held_cycles(record, *outcome.seed);
    for (const Category c : kCategories)
        if (const std::optional<std::string>& source = outcome.sources.cycles[index_of(c)])
            cycles[index_of(c)] = *source;
    return cycles;
}

CheckedProduct check_product(ProductIndex index, const CheckReport& report,
                             const std::optional<HoldingsRecord>& record,
                             const CategoryRows& rows_after) {
    CheckedProduct product;
    product.index = index;
    const auto& failures = report.outcome.failures;
    const auto failed = std::ranges::find(failures, index, &TargetOutcome::product);
    if (failed != failures.end()) {
        product.failure = failed->reason;
        return product;
    }
    product.cycles_now = held_cycles(record, index);
    product.rows_now = category_rows(target_path(TargetTable[index]));
    product.cycles_after = cycles_after(report.outcome, record);
    product.rows_after = rows_after;
    return product;
}

} // namespace

CheckReport check_update(RunHost& host, RunOptions options) {
    options.publish = false;
    CheckReport report{run_update(host, options), {}};
    if (!report.outcome.categories_ran) return report;
    const std::optional<HoldingsRecord> record = read_holdings_record(options.work_folder);
    // Without a seed, every selected product would be passed over.
    const CategoryRows rows_after = report.outcome.seed
                                        ? category_rows(work_database_path(options.work_folder))
                                        : CategoryRows{};
    const TargetSelection selected = host.targets_selected();
    for (const ProductIndex product : kProductIndices)
        if (selected[product])
            report.products.push_back(check_product(product, report, record, rows_after));
    return report;
}

} // namespace quill
