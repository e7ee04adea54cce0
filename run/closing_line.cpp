// How the closing line of an update names the cycles its categories came from.
#include "run/closing_line.h"

#include "app/counted_text.h"
#include "run/holdings_record.h"

#include <algorithm>
#include <vector>

namespace quill {

namespace {

// "a", "a and b", "a, b and c"
std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // For {a, b, c}: i=1 is not last, so ", " follows a; i=2 is last, so " and " comes before
        // c, giving "a, b and c". An empty list gives "".
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

std::string cycle_words(const std::string& cycle) {
    return cycle == kNoCycle ? "a data cycle its file does not name" : "data cycle " + cycle;
}

struct CycleGroup {
    std::string cycle;
    std::vector<std::string> categories;
};

} // namespace

std::string closing_line(std::size_t updated, const SelectedCycles& cycles) {
    // Groups keep the order in which their cycle first appears in kCategories, and categories keep
    // that order within each group.
    std::vector<CycleGroup> groups;
    std::size_t selected = 0;
    for (const Category c : kCategories) {
        const std::optional<std::string>& cycle = cycles[index_of(c)];
        // Unselected categories have no cycle; they join no group and are not counted.
        if (!cycle) continue;
        ++selected;
        auto group = std::ranges::find(groups, *cycle, &CycleGroup::cycle);
        if (group == groups.end()) group = groups.insert(groups.end(), {*cycle, {}});
        group->categories.emplace_back(category_key(c));
    }
    std::string held;
    // The short form needs every category selected and all of them on one cycle; one cycle with
    // only some categories selected still names those categories.
    if (groups.size() == 1 && selected == kCategoryCount) {
        held = cycle_words(groups.front().cycle);
    } else {
        std::vector<std::string> parts;
        for (const CycleGroup& group : groups)
            parts.push_back("the " + joined(group.categories) + " of " + cycle_words(group.cycle));
        held = joined(parts);
    }
    return counted(updated, "product database now holds ", "product databases now hold ") + held +
           ".";
}

} // namespace quill
