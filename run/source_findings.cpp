// How each selected source file is looked at, and how the warnings about them are worded.
#include "run/source_findings.h"

#include "app/error.h"
#include "convert/source_files.h"
#include "run/holdings_record.h"
#include "text/source_bytes.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quill {

namespace {

// Cycles are "YYNN" numbers, or numbers with dots between them as older
// cycles are ("2013.10"), each part compared as a number; anything else
// ("none", "unknown"), or two cycles of different forms, are not compared.
std::optional<std::vector<std::string>> cycle_parts(const std::string& cycle) {
    std::vector<std::string> parts(1);
    for (const char c : cycle) {
        if (c == '.') parts.emplace_back();
        else if (c >= '0' && c <= '9') parts.back().push_back(c);
        else return std::nullopt;
    }
    if (std::ranges::any_of(parts, &std::string::empty)) return std::nullopt;
    return parts;
}

bool older(const std::string& source, const std::string& held) {
    const auto source_parts = cycle_parts(source);
    const auto held_parts = cycle_parts(held);
    if (!source_parts || !held_parts || source_parts->size() != held_parts->size()) return false;
    for (std::size_t i = 0; i < source_parts->size(); ++i) {
        const std::string& a = (*source_parts)[i];
        const std::string& b = (*held_parts)[i];
        if (a.size() != b.size()) return a.size() < b.size();
        if (a != b) return a < b;
    }
    return false;
}

// "Skelmar Builder (2606), Brannock 3 EFIS GPS (2606)": the selected targets
// that the record says hold a newer cycle of the category than `cycle`.
std::string newer_holders(Category c, const std::string& cycle, const TargetSelection& targets,
                          const HoldingsRecord& record) {
    std::string holders;
    for (const ProductIndex product : kProductIndices) {
        if (!targets[product]) continue;
        const std::optional<Holding> holding = held_unchanged(record, TargetTable[product]);
        if (!holding) continue;
        const std::string& held = holding->cycles[index_of(c)];
        if (!older(cycle, held)) continue;
        if (!holders.empty()) holders += ", ";
        holders += std::string(TargetTable[product].caption) + " (" + held + ")";
    }
    return holders;
}

void warn_of_older_cycles(SourceFindings& findings, const TargetSelection& targets,
                          const std::string& work_folder) {
    const std::optional<HoldingsRecord> record = read_holdings_record(work_folder);
    if (!record) return;
    for (const Category c : kCategories) {
        const std::optional<std::string>& cycle = findings.cycles[index_of(c)];
        if (!cycle) continue;
        const std::string holders = newer_holders(c, *cycle, targets, *record);
        if (holders.empty()) continue;
        findings.warnings.push_back({c, "Warning: " + std::string(source_name(c)) +
                                            " is of data cycle " + *cycle +
                                            ", older than the one held by " + holders});
    }
}

} // namespace

std::string cut_short_warning(Category c) {
    return "Warning: " + std::string(source_name(c)) +
           " does not end with its end line 99; it may have been cut short";
}

std::string line_left_out_warning(Category c, long line) {
    return "Warning: line " + std::to_string(line) + " of " + std::string(source_name(c)) +
           " was left out: the file stops part-way through it";
}

SourceFindings examine_sources(const std::string& source_folder, const CategorySelection& selected,
                               const TargetSelection& targets, const std::string& work_folder) {
    for (const Category c : kCategories) {
        if (!selected[index_of(c)]) continue;
        const std::string path = source_path(source_folder, source_name(c));
        try {
            SourceBytes(path).read_up_to(1);
        } catch (const Error& failure) {
            // A damaged entry of a zip is told as it is, at its place in the zip.
            if (failure.has_location()) throw;
            throw Error("Cannot read " + path + ": " + failure.message());
        }
    }
    SourceFindings findings;
    findings.cycles = read_source_cycles(source_folder, selected);
    if (std::string mixed = mixed_cycles_warning(findings.cycles); !mixed.empty())
        findings.warnings.push_back({std::nullopt, std::move(mixed)});
    warn_of_older_cycles(findings, targets, work_folder);
    return findings;
}

} // namespace quill
