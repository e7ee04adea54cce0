// The story of the product databases a run could not replace, product by product.
#include "run/not_updated_story.h"

#include "app/counted_text.h"
#include "publish/target_faults.h"

#include <cctype>
#include <ostream>

namespace quill {

namespace {

std::string sentence(std::string text) {
    // text is never empty here: every caller passes a remedy or "put that right" followed by " and
    // …".
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text + ".";
}

std::string_view verb(Replacing replacing) {
    // Adding "d" gives the past tense in not_updated_count: "updated", "restored".
    return replacing == Replacing::Update ? "update" : "restore";
}

} // namespace

std::vector<std::string> not_updated_lines(const std::vector<TargetOutcome>& not_updated,
                                           Replacing replacing, const RunAgain& again) {
    std::vector<std::string> lines;
    for (const TargetOutcome& result : not_updated) {
        const TargetRow& target = TargetTable[result.product];
        const std::string path = target_path(target);
        lines.push_back("Could not " + std::string(verb(replacing)) + " " +
                        std::string(target.caption) + ": " + result.reason);
        // The file's path is given on its own line only when the reason does not already name it,
        // so it is never said twice.
        if (result.reason.find(path) == std::string::npos) lines.push_back("  " + path);
        const std::string remedy = what_to_do(result);
        // With no remedy the line reads "Put that right and <run again>."; with one, "<Remedy> and
        // <run again>.".
        lines.push_back("  " + sentence(remedy.empty() ? "put that right and " + again(target)
                                                       : remedy + " and " + again(target)));
    }
    return lines;
}

std::string not_updated_count(std::size_t not_updated, std::size_t selected, Replacing replacing) {
    std::string count = std::to_string(not_updated) + " of " +
                        counted(selected, "product database", "product databases") +
                        " could not be " + std::string(verb(replacing)) + "d.";
    // The count can reach the selected number, for example 8 of 8. Then no target was replaced,
    // and the run says that nothing was changed.
    if (not_updated >= selected) count += " " + std::string(kNothingWasChanged);
    return count;
}

void tell_not_updated(const std::vector<TargetOutcome>& not_updated, std::size_t selected,
                      Replacing replacing, const RunAgain& again, std::ostream& out) {
    // An empty list prints nothing at all, not even "0 of N".
    if (not_updated.empty()) return;
    for (const std::string& line : not_updated_lines(not_updated, replacing, again))
        out << line << "\n";
    // std::endl flushes, so the count is written out before whatever the front end writes next.
    out << not_updated_count(not_updated.size(), selected, replacing) << std::endl;
}

} // namespace quill
