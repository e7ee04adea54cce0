// How a source file is found in the cycle folder whatever the letter case of its name.
#include "convert/source_files.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "app/environment.h"
#include "app/error.h"
#include "app/platform.h"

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

} // namespace

std::string source_path(const std::string& folder, std::string_view name) {
    std::string exact = in_folder(folder, name);
    if (file_exists(exact)) return exact;
    const std::string found = find_any_case(folder, name);
    return found.empty() ? exact : in_folder(folder, found);
}

bool source_exists(const std::string& folder, std::string_view name) {
    return file_exists(source_path(folder, name));
}

bool is_zip_file(const std::string& path) {
    if (!file_exists(path)) return false;
    std::string ending = path.substr(path.size() - std::min<std::size_t>(path.size(), 4));
    for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ending == ".zip") return true;
    try {
        SystemFile file = SystemFile::open_to_read(path);
        return read_up_to(file, 4) == std::string_view("PK\3\4", 4);
    } catch (const Error&) {
        return false;
    }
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
    std::vector<std::string> entries = folder_entries(folder);
    std::ranges::sort(entries);
    for (const std::string& entry : entries) {
        const std::string path = in_folder(folder, entry);
        if (folder_exists(path) && holds_a_source_file(path)) return path;
    }
    return std::nullopt;
}

} // namespace quill
