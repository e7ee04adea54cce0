// How the headless tool's options are read, refused in combinations that would drop one, and
// checked against what is installed.
#include "cli/cli_options.h"

#include "app/environment.h"
#include "app/file_system.h"
#include "convert/source_files.h"
#include "publish/target_databases.h"
#include "run/restore_run.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quill::cli {

namespace {

// A name left out between commas, or before or after them, is a typing
// slip: it is refused rather than looked up as a name.
std::vector<std::string> split_list(const std::string& list, std::string_view option) {
    // Each item is the text from start up to the next comma. When no comma is left, comma - start
    // reaches past the end and substr takes the rest. Traced: "airports,navaids" gives "airports"
    // (comma at 8), then start 9 gives "navaids" with no comma, and the list is returned.
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        items.push_back(list.substr(start, comma - start));
        // This catches "a,,b", a leading comma, a trailing one ("a," yields an empty last item)
        // and a wholly empty value such as "--categories=".
        if (items.back().empty())
            throw UsageError("option '" + std::string(option) + "' has an empty name in '" + list +
                             "'");
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

// Names are matched exactly against category_key, so case matters. The order given is kept, and a
// name repeated appears twice; resolve_categories absorbs that by setting the same flag again.
std::vector<Category> category_list(const std::string& list) {
    std::vector<Category> categories;
    for (const std::string& name : split_list(list, "--categories")) {
        const auto named = std::ranges::find(kCategories, name, category_key);
        if (named == kCategories.end()) throw UsageError("unknown category '" + name + "'");
        categories.push_back(*named);
    }
    return categories;
}

// Keys are matched exactly against each TargetTable row's key. The first unknown key stops the
// whole parse with its UsageError.
std::vector<ProductIndex> target_list(const std::string& list) {
    std::vector<ProductIndex> products;
    for (const std::string& key : split_list(list, "--targets")) {
        const auto named = std::ranges::find(
            kProductIndices, key, [](ProductIndex product) { return TargetTable[product].key; });
        if (named == kProductIndices.end())
            throw UsageError("unknown product database '" + key + "'");
        products.push_back(*named);
    }
    return products;
}

// "--name value" or "--name=value"; gives the value, advancing past it.
std::optional<std::string> option_value(const std::vector<std::string>& args, std::size_t& i,
                                        std::string_view name) {
    // There are three outcomes. The exact name takes the next argument whatever it begins with,
    // "--name=value" takes the text after '=', and anything else, "--categoriesX" included, gives
    // nullopt so the caller tries its next option.
    const std::string& arg = args[i];
    if (arg == name) {
        if (i + 1 == args.size()) throw UsageError("option '" + arg + "' needs a value");
        // The pre-increment moves i onto the value, so the caller's loop then steps past it with
        // its own ++i.
        return args[++i];
    }
    // An empty value after '=' is returned as it is; the option's own check (split_list or
    // take_appdata) refuses it.
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=')
        return arg.substr(name.size() + 1);
    return std::nullopt;
}

// A list given again adds to the one before.
template <typename Item>
void joined(std::optional<std::vector<Item>>& list, const std::vector<Item>& more) {
    // The first list given creates the vector, so categories and targets stay nullopt only when
    // never named. Traced: "--targets a --targets b" ends as [a, b].
    if (!list) list.emplace();
    list->insert(list->end(), more.begin(), more.end());
}

void take_folder(const std::string& arg, Options& options, bool& have_folder) {
    // Only one positional argument is allowed. A second one is refused, and so is any argument
    // after "--" once a folder is taken.
    if (have_folder) throw UsageError("more than one source folder given");
    options.source_folder = arg;
    have_folder = true;
}

// One folder stands in for the application-data folder: a second one given
// is refused rather than silently taking its place.
void take_appdata(const std::string& folder, Options& options) {
    if (folder.empty()) throw UsageError("option '--appdata' needs a folder");
    if (options.appdata) throw UsageError("option '--appdata' given more than once");
    options.appdata = folder;
}

// An action that would pass over an option refuses it, so that nothing the
// user asked for is silently left undone.
void refuse_passed_over(const Options& options, bool have_folder) {
    // Each row pairs a condition with the option reported as the action and the option it would
    // drop. The first true row in table order is the one thrown, so --check with --list and
    // --restore reports "--check cannot be combined with --list".
    struct Combination {
        bool given;
        const char* action;
        const char* passed_over;
    };
    const Combination combinations[] = {
        {options.check && options.list, "--check", "--list"},
        {options.check && options.restore, "--check", "--restore"},
        {options.list && options.restore, "--list", "--restore"},
        {options.list && options.categories.has_value(), "--list", "--categories"},
        {options.list && options.keep_intermediate, "--list", "--keep-intermediate"},
        {options.list && options.accept_cut_short, "--list", "--accept-cut-short"},
        {options.restore && have_folder, "--restore", "a source folder"},
        {options.restore && options.categories.has_value(), "--restore", "--categories"},
        {options.restore && options.keep_intermediate, "--restore", "--keep-intermediate"},
        {options.restore && options.accept_cut_short, "--restore", "--accept-cut-short"},
    };
    for (const Combination& c : combinations)
        if (c.given)
            throw UsageError(std::string(c.action) + " cannot be combined with " + c.passed_over);
}

// The rule, with the folder it gives this time.
std::string where_products_are_looked_for() {
    // This is built on each call, so the help text names the fallback folder and the
    // application-data folder as they are at that moment.
    const NamedFolder fallback = default_data_folder();
    return "The product databases are looked for below DIR of --appdata; without it, below\n"
           "APPDATA when it is set and not empty, otherwise below " +
           fallback.name + "\n(" + fallback.path +
           ").\nNow: " + describe_application_data_folder() + "\n";
}

} // namespace

// The arguments are read left to right in one pass, and list values are resolved while reading. An
// unknown category, target or option therefore throws even when --help is also on the line.
Options parse_options(const std::vector<std::string>& args) {
    Options options;
    bool have_folder = false;
    // "--" ends the options: what follows is the folder, even a name that begins with "-".
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only the first "--" ends the options; a later "--" falls through to take_folder as a
        // folder name.
        if (!options_ended && arg == "--") options_ended = true;
        // Windows programs show their help for "/?".
        else if (!options_ended && arg == "/?") options.help = true;
        else if (options_ended || !arg.starts_with("-") || arg == "-")
            take_folder(arg, options, have_folder);
        else if (auto list = option_value(args, i, "--categories"))
            joined(options.categories, category_list(*list));
        else if (auto keys = option_value(args, i, "--targets"))
            joined(options.targets, target_list(*keys));
        else if (auto folder = option_value(args, i, "--appdata")) take_appdata(*folder, options);
        else if (arg == "--keep-intermediate") options.keep_intermediate = true;
        else if (arg == "--accept-cut-short") options.accept_cut_short = true;
        else if (arg == "--list") options.list = true;
        else if (arg == "--restore") options.restore = true;
        else if (arg == "--check") options.check = true;
        else if (arg == "--help" || arg == "-h") options.help = true;
        else if (arg == "--version") options.version = true;
        else throw UsageError("unknown option '" + arg + "'");
    }
    // Help and version return before the combination, folder and --appdata checks, so "--help
    // --restore somewhere" still prints the help.
    if (options.help || options.version) return options;
    refuse_passed_over(options, have_folder);
    // --list and --restore work without a source folder; every other action needs one.
    if (!have_folder && !options.list && !options.restore)
        throw UsageError("no source folder given");
    // --appdata is checked on disk only after the combination and folder rules pass, so those
    // usage errors are reported first.
    if (options.appdata) require_folder(*options.appdata, "option '--appdata': ");
    return options;
}

void require_folder(const std::string& path, std::string_view told_as) {
    // A path naming something that is not a folder gives "is not a folder", and a path with
    // nothing there gives "does not exist", each after told_as.
    if (folder_exists(path)) return;
    throw UsageError(std::string(told_as) + "'" + path + "' " +
                     (anything_exists(path) ? "is not a folder" : "does not exist"));
}

void require_source_folder(const std::string& path) {
    // A zip source skips the folder test and goes straight to looking inside it.
    if (!is_zip_source(path)) require_folder(path);
    if (holds_a_source_file(path)) return;
    std::string reason = "'" + path + "' holds none of " + source_names();
    // The hint is added only when a subfolder holding the files is found; otherwise the reason
    // just names the source files looked for.
    if (const std::optional<std::string> subfolder = subfolder_with_sources(path))
        reason += "; its subfolder '" + *subfolder + "' does: give that folder";
    throw UsageError(reason);
}

CategorySelection resolve_categories(const Options& options) {
    require_source_folder(options.source_folder);
    // available marks each category whose source file exists in the folder. By default that
    // becomes the selection, with the missing categories left off.
    CategorySelection available{};
    for (Category c : kCategories)
        available[index_of(c)] = source_exists(options.source_folder, source_name(c));
    if (!options.categories) return available;
    CategorySelection chosen{};
    // Only the named categories are switched on, so a category whose file is present but not named
    // stays off. Naming a category whose file is missing is refused, not skipped.
    for (Category c : *options.categories) {
        if (!available[index_of(c)])
            throw UsageError("category '" + std::string(category_key(c)) + "' has no " +
                             std::string(source_name(c)) + " in the source folder");
        chosen[index_of(c)] = true;
    }
    return chosen;
}

TargetSelection resolve_targets(const Options& options) {
    const TargetSelection found = detect_targets();
    // By default at least one database must exist; the first true flag returns found unchanged.
    if (!options.targets) {
        for (bool exists : found)
            if (exists) return found;
        throw UsageError("no product database found in " + describe_application_data_folder());
    }
    TargetSelection chosen{};
    // A named target that is not found is refused, and the message gives the path where it was
    // looked for. Targets not named stay off.
    for (const ProductIndex product : *options.targets) {
        if (!found[product])
            throw UsageError("product database '" + std::string(TargetTable[product].key) +
                             "' does not exist: " + target_path(TargetTable[product]));
        chosen[product] = true;
    }
    return chosen;
}

Selection resolve_selection(const Options& options) {
    // The categories first: a folder without source files is the first thing to put right.
    CategorySelection categories = resolve_categories(options);
    return {categories, resolve_targets(options)};
}

TargetSelection resolve_restore_targets(const Options& options, const std::string& work_folder) {
    TargetSelection chosen{};
    // By default a product is chosen only when it is installed and a previous database is kept for
    // it. This may leave nothing chosen, which is not an error here.
    if (!options.targets) {
        const TargetSelection installed = detect_targets();
        for (const ProductIndex product : kProductIndices)
            chosen[product] = installed[product] && has_previous_database(work_folder, product);
        return chosen;
    }
    // Named targets are checked only for a kept previous database, not for being installed.
    for (const ProductIndex product : *options.targets) {
        if (!has_previous_database(work_folder, product))
            throw UsageError("product database '" + std::string(TargetTable[product].key) +
                             "' has no previous database to restore");
        chosen[product] = true;
    }
    return chosen;
}

std::string usage_text() {
    std::string text =
        "Usage: quillstrom-cli [options] [--] SOURCE_FOLDER\n"
        "       quillstrom-cli --check [options] [--] SOURCE_FOLDER\n"
        "       quillstrom-cli --restore [--targets LIST] [--appdata DIR]\n"
        "       quillstrom-cli --list [--targets LIST] [--appdata DIR] [SOURCE_FOLDER]\n"
        "Updates the navigation databases of the installed products from the X-Plane 11/12\n"
        "navigation data cycle in SOURCE_FOLDER (apt.dat, earth_nav.dat, earth_fix.dat,\n"
        "earth_awy.dat). SOURCE_FOLDER may be the cycle's zip file as downloaded, read as it\n"
        "is: the files are found at its root or in one folder below it.\n\n"
        "Options:\n"
        "  --categories LIST    comma-separated: airports, navaids, waypoints, airways\n"
        "                       (default: every category whose source file exists)\n"
        "  --targets LIST       comma-separated product databases (default: every one that "
        "exists):\n";
    // There is one line per TargetTable row, showing the same key field that target_list matches
    // against.
    for (const TargetRow& target : TargetTable)
        text += "                         " + std::string(target.key) + "  (" +
                std::string(target.caption) + ")\n";
    text +=
        "                       --categories and --targets given more than once add up\n"
        "                       (an option's value may also follow it as --option=VALUE)\n"
        "  --keep-intermediate  leave the intermediate files in the work folder\n"
        "  --accept-cut-short   go on with a source file that does not end with its end line 99\n"
        "                       (it may have been cut short in the download; without this option\n"
        "                       the update, and --check, refuse it and change nothing); a last\n"
        "                       line the download stopped in, when it cannot be read, is left\n"
        "                       out and named\n"
        "  --appdata DIR        look for the product databases, and keep the work folder, below\n"
        "                       DIR instead of the application-data folder (see below)\n"
        "  --check              convert and load as an update would, change no product database,\n"
        "                       and show each source file's cycle, records and warnings and each\n"
        "                       product database's cycles and rows now and after the update\n"
        "  --list               show the product databases found (with --targets, only those),\n"
        "                       the cycles they hold and the source files' cycles, then exit\n"
        "  --restore            put back the database each product had before its last update\n"
        "                       (default: every product that has one kept; see --list)\n"
        "  --help, -h, /?       show this text\n"
        "  --version            show the program's version\n\n"
        "Exit status: 0 every selected product database updated (or restored); 1 none was,\n"
        "nothing changed; 2 some were and some were not; 64 usage error. --check ends as the\n"
        "update would.\n\n";
    // The folder rule comes last, filled in with the folders as they are when the text is built.
    return text + where_products_are_looked_for();
}

} // namespace quill::cli
