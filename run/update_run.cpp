// The update run: its steps in order, and the threads that share them.
#include "run/update_run.h"

#include "app/counted_text.h"
#include "app/error.h"
#include "app/platform.h"
#include "app/work_folder.h"
#include "convert/airport_converter.h"
#include "convert/airway_converter.h"
#include "convert/fix_converter.h"
#include "convert/navaid_converter.h"
#include "convert/source_faults.h"
#include "convert/source_files.h"
#include "database/quick_check.h"
#include "load/database_thread.h"
#include "load/load_feed.h"
#include "load/load_steps.h"
#include "publish/copies_ahead.h"
#include "publish/target_databases.h"
#include "run/holdings_record.h"
#include "text/intermediate_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iostream>
#include <optional>
#include <thread>

namespace quill {

Converted convert_category(Category category, const std::string& source_folder,
                           const std::string& work_folder,
                           const std::function<void(const std::string&)>& airport_line_error) {
    switch (category) {
    case Category::Airports:
        return convert_airports(source_folder, work_folder, airport_line_error);
    case Category::NavAids: return convert_navaids(source_folder, work_folder);
    case Category::Waypoints: return convert_fixes(source_folder, work_folder);
    case Category::Airways: return convert_airways(source_folder, work_folder);
    }
    return {};
}

void RunHost::warning(const std::string& line) { std::cerr << line << std::endl; }

Converted RunHost::convert(Category category, const std::string& work_folder) {
    if (category == Category::Airports) airport_lines_left_out_ = 0;
    return convert_category(category, source_folder(), work_folder,
                            [this](const std::string& message) {
                                ++airport_lines_left_out_;
                                airport_line_error(message);
                            });
}

std::string publish_failure_line(const TargetOutcome& result) {
    return "Could not update " + std::string(TargetTable[result.product].caption) + ": " +
           result.reason;
}

namespace {

// "apt.dat holds no airport: it is empty or not an X-Plane apt.dat"
Error no_record_error(Category category) {
    constexpr std::array<std::string_view, kCategoryCount> records{"airport", "navaid", "fix",
                                                                   "airway"};
    const std::string file(source_name(category));
    return Error(file + " holds no " + std::string(records[index_of(category)]) +
                 ": it is empty or not an X-Plane " + file);
}

// "earth_fix.dat does not end with its end line 99: it may have been cut
// short. ...", located at the file.
Error cut_short_refusal(RunHost& host, Category category, const std::string& path) {
    Error refusal(quill::cut_short_refusal(category, host.how_to_go_on_without_end_line()));
    refusal.locate(path, 0);
    return refusal;
}

// Warnings about a file that are known only once it is converted: told in order, and kept
// among the file's warnings ahead of those known before.
void tell_once_converted(RunHost& host, SourceFindings& sources, Category category,
                         const std::vector<std::string>& texts) {
    const auto first_of_file = std::ranges::find_if(
        sources.warnings, [&](const SourceWarning& w) { return w.file == category; });
    std::vector<SourceWarning> told;
    for (const std::string& text : texts) {
        host.warning(text);
        told.push_back({category, text});
    }
    sources.warnings.insert(first_of_file, told.begin(), told.end());
}

// A file that yields records but lacks its end line is refused unless the
// host goes on with it; then it is warned of, and so is a last line it stops
// part-way through that was left out. Refused, a file whose last line could
// not be read is told as that line's failure, what is wrong with the file
// first. A file that is plainly not an X-Plane file is not taken for a
// cut-short one: its load goes on, so that a failure in it is told as it
// always was, and it is refused before anything is published should its load
// not fail.
void go_on_if_cut_short(RunHost& host, Category category, const SourceEnd& end,
                        SourceFindings& sources, std::optional<Error>& not_x_plane) {
    if (end.end_line) return;
    const std::string path = source_path(host.source_folder(), source_name(category));
    if (const std::string fault = not_x_plane_fault(path, category); !fault.empty()) {
        if (!not_x_plane) {
            not_x_plane.emplace(fault);
            not_x_plane->locate(path, 0);
        }
        return;
    }
    if (!host.go_on_without_end_line(path)) {
        if (end.failure) throw *end.failure;
        throw cut_short_refusal(host, category, path);
    }
    std::vector<std::string> texts{cut_short_warning(category)};
    if (end.line_left_out != 0) texts.push_back(line_left_out_warning(category, end.line_left_out));
    tell_once_converted(host, sources, category, texts);
}

// After the apt.dat lines that could not be converted, each told as met,
// one line says how many were left out in all.
void tell_airport_lines_left_out(RunHost& host, SourceFindings& sources) {
    const std::size_t lines = host.airport_lines_left_out();
    if (lines == 0) return;
    std::string text = "Warning: " + counted(lines, "line", "lines") + " of " +
                       std::string(source_name(Category::Airports)) +
                       (lines == 1 ? " was left out: it" : " were left out: they") +
                       " could not be read as airport data";
    host.warning(text);
    sources.warnings.push_back({Category::Airports, std::move(text)});
}

CategorySelection selected_categories(RunHost& host) {
    CategorySelection selection{};
    for (Category category : kCategories)
        selection[index_of(category)] = host.category_selected(category);
    return selection;
}

// The run needs no more than two threads: one that converts and tells the
// host, one that writes the work database.
bool second_thread(const RunOptions& options) {
    const unsigned threads =
        options.threads != 0 ? options.threads : std::thread::hardware_concurrency();
    return threads > 1;
}

// The conversions of a run: each selected category in order into the work folder, refusing a
// file that yields nothing or, unless the host goes on, lacks its end line.
class Conversions {
public:
    Conversions(RunHost& host, const CategorySelection& selected, const std::string& work_folder,
                RunOutcome& outcome)
        : host_(host), selected_(selected), work_folder_(work_folder), outcome_(outcome) {}

    // `converted` hears of each category whose files are complete.
    void run(const std::function<void(Category)>& converted) {
        for (Category category : kCategories) {
            if (!selected_[index_of(category)]) continue;
            host_.category_starting(category);
            host_.progress(std::string(converting_line(category)));
            const Converted made = host_.convert(category, work_folder_);
            // A file that yields nothing would empty the product's tables; one whose only
            // record was in the line it stops part-way through is told as that line's failure.
            if (made.records == 0) {
                if (made.end.failure) throw *made.end.failure;
                throw no_record_error(category);
            }
            if (category == Category::Airports)
                tell_airport_lines_left_out(host_, outcome_.sources);
            go_on_if_cut_short(host_, category, made.end, outcome_.sources, not_x_plane_);
            outcome_.records[index_of(category)] = made.records;
            converted(category);
        }
        host_.loading_starting();
        host_.progress(" ");
    }
    // Once loaded: a file that is plainly not an X-Plane file is refused before publishing.
    void refuse_not_x_plane() const {
        if (not_x_plane_) throw *not_x_plane_;
    }

private:
    RunHost& host_;
    const CategorySelection& selected_;
    const std::string& work_folder_;
    RunOutcome& outcome_;
    std::optional<Error> not_x_plane_;
};

// What making the work database gave: the targets passed over when seeding,
// and the records the load left out.
struct MadeWorkDatabase {
    std::vector<TargetOutcome> passed_over;
    RecordsLeftOut left_out{};
};

// On the thread that writes the work database: seeds it from the first selected target that
// can be read as a product database, then loads it.
MadeWorkDatabase seed_and_load(const LoadRequest& request, const TargetSelection& targets,
                               LoadFeed& feed) {
    MadeWorkDatabase made;
    made.passed_over = seed_work_database(targets, request.work_folder);
    made.left_out = load_work_database(request, feed);
    return made;
}

// "Warning: 3 airway segments of earth_awy.dat were left out (2 high, 1 low):
// ..."; empty when none was.
std::string left_out_segments_warning(const RecordsLeftOut& left_out) {
    std::size_t segments = 0;
    std::string by_type;
    for (std::size_t place = 0; place < kLoadBlockCount; ++place) {
        const LoadBlock& block = kLoadBlocks[place];
        if (block.kind != BlockKind::Airways || left_out[place] == 0) continue;
        segments += left_out[place];
        std::string type(block.type_value);
        for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        by_type += (by_type.empty() ? "" : ", ") + std::to_string(left_out[place]) + " " + type;
    }
    if (segments == 0) return {};
    return "Warning: " + counted(segments, "airway segment", "airway segments") + " of " +
           std::string(source_name(Category::Airways)) + (segments == 1 ? " was" : " were") +
           " left out (" + by_type +
           "): an end's fix is not among the waypoints and navaids the product databases will "
           "hold; update Waypoints and Nav Aids together with Airways";
}

// One thread: every step in order.
MadeWorkDatabase convert_then_load(Conversions& conversions, const LoadRequest& request,
                                   const TargetSelection& targets) {
    conversions.run([](Category) {});
    InOrderFeed feed;
    return seed_and_load(request, targets, feed);
}

// Two threads: the database thread seeds the work database and loads each block once its
// category's files are complete, while this one converts; then this one relays the load's
// lines to the host and reads rows ahead for it.
MadeWorkDatabase convert_while_loading(Conversions& conversions, const LoadRequest& request,
                                       const TargetSelection& targets) {
    DatabaseThread<MadeWorkDatabase> database_thread(
        request, [targets](const LoadRequest& on_thread, LoadFeed& feed) {
            return seed_and_load(on_thread, targets, feed);
        });
    conversions.run([&](Category category) { database_thread.files_complete(category); });
    return database_thread.relay_and_read_ahead(request.progress);
}

LoadRequest load_request(RunHost& host, const RunOptions& options,
                         const CategorySelection& selected) {
    LoadRequest request;
    request.work_folder = options.work_folder;
    request.selected = selected;
    request.progress = [&host](const std::string& line) { host.progress(line); };
    request.keep_intermediate = options.keep_intermediate;
    return request;
}

// The record is a help for the user, not part of the update: a failure to
// write it is told and changes nothing published.
void record_published(RunHost& host, const std::string& work_folder, const TargetOutcome& result,
                      const SelectedCycles& cycles) {
    try {
        HoldingsRecord(work_folder)
            .published(TargetTable[result.product], cycles, result.kept_previous);
    } catch (const Error& failure) {
        host.warning("Could not record what the product databases hold: " + failure.message());
    }
}

// Each target is recorded as soon as it is replaced, so that a run stopped
// part way leaves the record true to the files. Gives the targets not updated.
std::vector<TargetOutcome> publish(RunHost& host, const std::string& work_folder,
                                   const TargetSelection& targets, const SelectedCycles& cycles,
                                   CopiesAhead* ahead) {
    const auto target_done = [&](const TargetOutcome& result) {
        if (result.written) record_published(host, work_folder, result, cycles);
        else host.progress(publish_failure_line(result));
    };
    std::vector<TargetOutcome> failures;
    for (const TargetOutcome& result :
         publish_work_database(targets, work_folder, target_done, ahead))
        if (!result.written) failures.push_back(result);
    return failures;
}

} // namespace

RunOutcome run_update(RunHost& host, const RunOptions& options) {
    const std::string& work_folder = options.work_folder;
    const UpdateLock one_update_at_a_time(work_folder);
    // A leftover of a failed run must never reach a table that is not cleared.
    delete_intermediate_files(work_folder);

    const CategorySelection selected = selected_categories(host);
    const TargetSelection targets = host.targets_selected();
    RunOutcome outcome;
    outcome.sources = examine_sources(host.source_folder(), selected, targets, work_folder);
    for (const SourceWarning& warning : outcome.sources.warnings) host.warning(warning.text);

    outcome.categories_ran = std::ranges::find(selected, true) != selected.end();
    if (!outcome.categories_ran) return outcome;

    // Convert, seed and load: the work database.
    MadeWorkDatabase made;
    try {
        Conversions conversions(host, selected, work_folder, outcome);
        const LoadRequest request = load_request(host, options, selected);
        made = second_thread(options) ? convert_while_loading(conversions, request, targets)
                                      : convert_then_load(conversions, request, targets);
        conversions.refuse_not_x_plane();
    } catch (const NoReadableTarget& none) {
        // Every selected target is told as it would be were it not the first.
        outcome.failures = none.passed_over;
        if (options.publish)
            for (const TargetOutcome& result : outcome.failures)
                host.progress(publish_failure_line(result));
        return outcome;
    } catch (Error& error) {
        // A line that could not be converted or loaded is named in the user's source file.
        tell_in_source_terms(error, host.source_folder(), host.how_to_go_on_without_end_line());
        throw;
    }
    if (std::string left_out = left_out_segments_warning(made.left_out); !left_out.empty()) {
        host.warning(left_out);
        outcome.sources.warnings.push_back({Category::Airways, std::move(left_out)});
    }
    std::vector<TargetOutcome>& passed_over = made.passed_over;
    TargetSelection receivers = targets;
    for (const TargetOutcome& result : passed_over) receivers[result.product] = false;
    outcome.seed = first_selected(receivers);
    // With a second thread, a copy thread makes the copies that replace the
    // targets while this one checks the work database and publishes.
    std::optional<CopiesAhead> copy_thread;
    if (options.publish && second_thread(options))
        copy_thread.emplace(receivers, work_database_path(work_folder));
    quick_check(work_database_path(work_folder));

    // Every target passed over comes before the one copied from, so its
    // line comes before those of the targets published.
    outcome.failures = std::move(passed_over);
    if (!options.publish) {
        for (TargetOutcome& result : try_targets(receivers))
            outcome.failures.push_back(std::move(result));
        return outcome;
    }
    for (const TargetOutcome& result : outcome.failures)
        host.progress(publish_failure_line(result));
    for (TargetOutcome& result : publish(host, work_folder, receivers, outcome.sources.cycles,
                                         copy_thread ? &*copy_thread : nullptr))
        outcome.failures.push_back(std::move(result));
    return outcome;
}

} // namespace quill
