// How a source file is found in the cycle folder, or in the cycle's zip, whatever the letter case
// of its name.
#include "convert/source_files.h"

#include "app/environment.h"
#include "app/error.h"
#include "app/platform.h"
#include "text/source_bytes.h"
#include "text/zip_directory.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace quill {

namespace {

std::string in_folder(const std::string& folder, std::string_view name) {
    std::string path = folder;
    path.push_back(kPathSeparator);
    path.append(name);
    return path;
}

// Source file names are ASCII; other bytes are compared as they are.
bool same_ignoring_case(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// The first entry in name order that matches without regard to case.
std::string find_any_case(const std::string& folder, std::string_view name) {
    std::string best;
    for (const std::string& entry : folder_entries(folder)) {
        if (!same_ignoring_case(entry, name)) continue;
        if (!file_exists(in_folder(folder, entry))) continue;
        if (best.empty() || best > entry) best = entry;
    }
    return best;
}

// The entry's name below its folder at `depth` (0: the zip's root, 1: a folder
// in it); empty when it lies at another depth or is a folder's own entry.
std::string_view name_at_depth(std::string_view entry, int depth) {
    const std::size_t slashes = static_cast<std::size_t>(std::ranges::count(entry, '/'));
    if (slashes != static_cast<std::size_t>(depth) || entry.starts_with('/')) return {};
    return entry.substr(entry.rfind('/') + 1);
}

// The entry of the source file in the zip: at its root, else one folder down.
std::optional<std::string> zip_entry_of(const std::string& zip, std::string_view name) {
    const std::vector<ZipEntry> entries = read_zip_directory(zip);
    for (const int depth : {0, 1}) {
        std::optional<std::string> found;
        for (const ZipEntry& entry : entries) {
            const std::string_view own_name = name_at_depth(entry.name, depth);
            if (own_name.empty() || !same_ignoring_case(own_name, name)) continue;
            if (found)
                throw zip_fault("The zip holds " + std::string(name) + " twice: as " + *found +
                                    " and as " + entry.name +
                                    ". Keep only the one you mean in the "
                                    "zip, or extract it and give the folder that holds it.",
                                zip);
            found = entry.name;
        }
        if (found) return found;
    }
    return std::nullopt;
}

} // namespace

bool is_zip_source(const std::string& path) {
    if (!file_exists(path)) return false;
    const std::string_view ending =
        std::string_view(path).substr(path.size() - std::min<std::size_t>(path.size(), 4));
    if (same_ignoring_case(ending, ".zip")) return true;
    // A download saved under another name is still the zip it was.
    try {
        SystemFile file = SystemFile::open_to_read(path);
        return read_up_to(file, 4) == std::string_view("PK\3\4", 4);
    } catch (const Error&) {
        return false;
    }
}

std::string source_path(const std::string& folder, std::string_view name) {
    if (is_zip_source(folder))
        return zip_entry_place(folder, zip_entry_of(folder, name).value_or(std::string(name)));
    std::string exact = in_folder(folder, name);
    if (file_exists(exact)) return exact;
    const std::string found = find_any_case(folder, name);
    return found.empty() ? exact : in_folder(folder, found);
}

bool source_exists(const std::string& folder, std::string_view name) {
    if (is_zip_source(folder)) return zip_entry_of(folder, name).has_value();
    return file_exists(source_path(folder, name));
}

std::string source_names() {
    std::string names;
    for (const Category category : kCategories) {
        if (!names.empty()) names += ", ";
        names += source_name(category);
    }
    return names;
}

bool holds_a_source_file(const std::string& folder) {
    return std::ranges::any_of(kCategories, [&](Category category) {
        return source_exists(folder, source_name(category));
    });
}

std::optional<std::string> subfolder_with_sources(const std::string& folder) {
    if (is_zip_source(folder)) return std::nullopt;
    std::vector<std::string> entries = folder_entries(folder);
    std::ranges::sort(entries);
    for (const std::string& entry : entries) {
        const std::string path = in_folder(folder, entry);
        if (folder_exists(path) && holds_a_source_file(path)) return path;
    }
    return std::nullopt;
}

} // namespace quill
