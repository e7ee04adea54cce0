// The story of the product databases a run could not replace, product by product.
#include "cli/not_updated_story.h"

#include "app/counted_text.h"
#include "run/target_faults.h"

#include <cctype>
#include <ostream>
#include <string>

namespace quill::cli {

namespace {

std::string sentence(std::string text) {
    // The first character is raised to upper case and a full stop is added. Traced: "put that
    // right and run again with --targets k" becomes "Put that right and run again with --targets
    // k.".
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text + ".";
}

void tell_one(const PublishResult& result, Replacing replacing, std::ostream& err) {
    const TargetRow& target = TargetTable[result.row];
    const std::string path = target_path(target);
    const bool update = replacing == Replacing::Update;
    err << "Could not " << (update ? "update " : "restore ") << target.caption << ": "
        << result.reason << "\n";
    // The file path gets its own line only when the reason does not already contain it.
    if (result.reason.find(path) == std::string::npos) err << "  " << path << "\n";
    // A restore's command line adds --restore, so the rerun does the same action for this product
    // alone.
    const std::string again = std::string("run again with ") + (update ? "" : "--restore ") +
                              "--targets " + std::string(target.key);
    const std::string remedy = what_to_do(result);
    err << "  "
        << sentence(remedy.empty() ? "put that right and " + again : remedy + " and " + again)
        << "\n";
}

} // namespace

void tell_not_updated(const std::vector<PublishResult>& not_updated, std::size_t selected,
                      Replacing replacing, std::ostream& err) {
    // An empty list prints nothing, not even the count line.
    if (not_updated.empty()) return;
    for (const PublishResult& result : not_updated) tell_one(result, replacing, err);
    err << not_updated.size() << " of "
        << counted(selected, "product database", "product databases") << " could not be "
        << (replacing == Replacing::Update ? "updated." : "restored.");
    // When every selected database failed, the count line also says nothing was changed.
    if (not_updated.size() >= selected) err << " " << kNothingWasChanged;
    err << std::endl;
}

} // namespace quill::cli
