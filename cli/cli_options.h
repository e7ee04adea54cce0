// The headless tool's command line: its options, their usage errors and the selection they make.
#pragma once

#include "app/categories.h"
#include "app/target_table.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quill::cli {

// A command line the tool cannot act on; the text is the one-line reason.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    std::string source_folder;
    // As named on the command line, every list given joined; empty when not
    // given.
    std::optional<std::vector<Category>> categories;
    std::optional<std::vector<ProductIndex>> targets;
    // The folder that stands in for the application-data folder.
    std::optional<std::string> appdata;
    bool keep_intermediate = false;
    // Go on with a source file that lacks its end line, as it is.
    bool accept_cut_short = false;
    bool list = false;
    bool restore = false;
    bool check = false;
    bool help = false;
    bool version = false;
};

// Reads the arguments after the program name; throws UsageError, also for
// options that the action asked for would pass over (a source folder for
// --restore, say), for an --appdata folder given twice or not there, and for
// a list with an empty name in it.
Options parse_options(const std::vector<std::string>& args);

// Throws UsageError unless a folder is at the path: it "does not exist" or
// "is not a folder", told after `told_as` ("option '--appdata': ").
void require_folder(const std::string& path, std::string_view told_as = {});

// Throws UsageError unless the path is a folder, or a zip file
// (is_zip_source), that holds a source file, saying what to do: give the
// subfolder that holds the files. A zip that cannot be read throws its Error.
void require_source_folder(const std::string& path);

// The selection a run takes: the named categories and targets, each checked
// against what exists, or by default everything that exists. Throws UsageError,
// for a source folder without any source file naming the files looked for.
CategorySelection resolve_categories(const Options& options);
TargetSelection resolve_targets(const Options& options);

// What an update or a check takes, resolved before the run is built.
struct Selection {
    CategorySelection categories;
    TargetSelection targets;
};
Selection resolve_selection(const Options& options);
// The targets a restore takes: the named ones, each of which must have a
// previous database (UsageError otherwise), or by default every installed
// one that has.
TargetSelection resolve_restore_targets(const Options& options, const std::string& work_folder);

std::string usage_text();

} // namespace quill::cli
