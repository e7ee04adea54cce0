// How what a product database holds is worded for --list and the window's tips.
#include "run/holding_text.h"

#include "run/restore_run.h"

namespace quill {

namespace {

std::string updated_text(const std::optional<Holding>& holding, const std::string& path) {
    // No holding means the record, or its entry for this product, is missing.
    if (!holding) return "never by this program";
    std::string text = holding->updated + " (" + holding->categories + ")";
    // Appended when unchanged_since is false for the product's file.
    if (!unchanged_since(*holding, path)) text += ", changed since";
    return text;
}

} // namespace

HoldingText describe_holding(ProductIndex product, const std::string& work_folder,
                             const std::optional<HoldingsRecord>& record) {
    const TargetRow& target = TargetTable[product];
    // Without a record, current is empty, so updated reads "never by this program".
    const std::optional<Holding> current = record ? record->current(target) : std::nullopt;
    HoldingText text{cycles_text(current), updated_text(current, target_path(target)), "none kept"};
    // Whether a previous database is kept is read from the work folder, not from the record, so a
    // kept one may still be worded with no holding.
    if (has_previous_database(work_folder, product))
        text.previous =
            "kept, holds " + cycles_text(record ? record->previous(target) : std::nullopt);
    return text;
}

std::string category_cycle(const std::optional<Holding>& holding, Category category) {
    return holding ? holding->cycles[index_of(category)] : kUnknownCycle;
}

} // namespace quill
