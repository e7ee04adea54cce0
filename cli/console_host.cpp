// How the headless run's lines are sent to standard output and standard error.
#include "cli/console_host.h"

#include "cli/cli_options.h"

#include <ostream>

namespace quill::cli {

// The selection is stored by value and fixed for the run. Options is held by reference, so it must
// outlive the host.
ConsoleHost::ConsoleHost(const Options& options, const Selection& selection, Lines lines,
                         std::ostream& out, std::ostream& err)
    : options_(options), lines_(lines), categories_(selection.categories),
      targets_(selection.targets), out_(out), err_(err) {}

std::string ConsoleHost::source_folder() { return options_.source_folder; }

void ConsoleHost::progress(const std::string& line) {
    // ErrorsOnly drops progress lines here.
    if (lines_ == Lines::All) out_ << line << std::endl;
}

// Airport line errors go to err whichever Lines was chosen.
void ConsoleHost::airport_line_error(const std::string& message) { err_ << message << std::endl; }

void ConsoleHost::warning(const std::string& line) {
    if (lines_ == Lines::All) err_ << line << std::endl;
}

// The answer depends only on --accept-cut-short; the file name is not looked at.
bool ConsoleHost::go_on_without_end_line(const std::string&) { return options_.accept_cut_short; }

std::string ConsoleHost::how_to_go_on_without_end_line() {
    return "run again with --accept-cut-short";
}

} // namespace quill::cli
