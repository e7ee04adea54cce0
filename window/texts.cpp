// The message that closes a run: complete, or which product databases were not updated and why,
// and the warnings told on the way; and the message of a restore that could do only some.
#include "window/texts.h"

namespace quill::window {

namespace {

void add_lines(std::string& text, const std::string& heading,
               const std::vector<std::string>& lines) {
    // A list with no lines adds nothing, not even its heading, and a blank line separates it from
    // any text already there.
    if (lines.empty()) return;
    if (!text.empty()) text += "\n\n";
    text += heading;
    for (const std::string& line : lines) text += "\n" + line;
}

} // namespace

std::string closing_message(std::size_t targets, std::size_t not_updated,
                            const std::vector<std::string>& told,
                            const std::vector<std::string>& warnings) {
    // Only here is the run called complete; any failure or warning leads to the detailed message
    // instead.
    if (not_updated == 0 && warnings.empty()) return std::string(kUpdateComplete);
    std::string text;
    // Two failures out of five targets give "2 of the 5 selected product databases could not be
    // updated:", followed by each line told.
    add_lines(text,
              std::to_string(not_updated) + " of the " + std::to_string(targets) +
                  " selected product databases could not be updated:",
              told);
    add_lines(text, "The update completed with warnings:", warnings);
    return text;
}

std::string run_again_with_only(const TargetRow& target) {
    return "run again with only " + std::string(target.caption) + " checked";
}

std::string restore_again_with_only(const TargetRow& target) {
    return "restore again with only " + std::string(target.caption) + " checked";
}

std::string cut_short_question(const std::string& path) {
    // When there is no separator, find_last_of returns npos, and npos + 1 wraps to 0, so the whole
    // path becomes the name: "C:\nav\a.dat" gives "a.dat", while "a.dat" stays "a.dat".
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    return name +
           " does not end with its end line 99: it may have been cut short in the "
           "download.\n" +
           path + "\n\nUpdate the product databases from it all the same?";
}

std::string partly_restored(std::size_t failures, std::size_t chosen,
                            const std::vector<std::string>& told) {
    // With no lines told, add_lines writes nothing and the result is an empty string.
    std::string text;
    add_lines(text,
              std::to_string(failures) + " of the " + std::to_string(chosen) +
                  " chosen product databases could not be restored:",
              told);
    return text;
}

} // namespace quill::window
