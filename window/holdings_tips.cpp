// How the boxes' tips are worded from the record of what the products hold and the source files.
#include "window/holdings_tips.h"

#include "app/target_table.h"
#include "run/holding_text.h"
#include "run/holdings_record.h"
#include "run/source_cycles.h"

namespace quill::window {

namespace {

// Three lines joined by line breaks: what the product holds, when it was updated and its previous
// database, each worded by describe_holding from the shared record.
std::string target_tip(ProductIndex product, const std::string& work_folder,
                       const std::optional<HoldingsRecord>& record) {
    const HoldingText text = describe_holding(product, work_folder, record);
    return "Holds: " + text.holds + "\nUpdated: " + text.updated + "\nPrevious: " + text.previous;
}

std::string category_tip(Category category, const std::optional<std::string>& source_cycle,
                         const TargetSelection& installed,
                         const std::optional<HoldingsRecord>& record) {
    // The tip starts with the category's source file name, then its cycle or ": not in the
    // folder", then one line per installed product.
    std::string tip(source_name(category));
    tip += source_cycle ? ": data cycle " + *source_cycle : ": not in the folder";
    for (const ProductIndex product : kProductIndices) {
        if (!installed[product]) continue;
        const TargetRow& target = TargetTable[product];
        // Without a record every installed product still gets its line, with an empty holding
        // handed to category_cycle.
        const std::optional<Holding> holding = record ? record->current(target) : std::nullopt;
        tip += "\n" + std::string(target.caption) + " holds " + category_cycle(holding, category);
    }
    return tip;
}

} // namespace

HoldingsTips describe_holdings(const std::string& work_folder, const TargetSelection& installed,
                               const std::string& source_folder, const CategorySelection& offered) {
    // The record is read once and shared by every tip, and cycles are read only for the categories
    // the folder offers.
    const std::optional<HoldingsRecord> record = read_holdings_record(work_folder);
    const SelectedCycles cycles = read_source_cycles(source_folder, offered);
    HoldingsTips tips;
    for (const ProductIndex product : kProductIndices)
        if (installed[product]) tips.targets[product] = target_tip(product, work_folder, record);
    // Every category gets a tip, offered or not.
    for (const Category category : kCategories)
        tips.categories[index_of(category)] =
            category_tip(category, cycles[index_of(category)], installed, record);
    return tips;
}

} // namespace quill::window
