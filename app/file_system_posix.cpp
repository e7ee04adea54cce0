// The file system on POSIX systems, on the calls of std::filesystem that report rather than throw.
#include "app/file_system.h"

#include "app/error.h"
#include "app/platform.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace quill {

namespace fs = std::filesystem;

// POSIX paths are bytes, and the program's UTF-8 goes through as it is.

bool file_exists(const std::string& path) {
    // is_regular_file follows links, and with an error code a missing path or an unreadable parent
    // gives false instead of throwing.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool folder_exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool is_marked_read_only(const std::string& path) {
    std::error_code ignored;
    // fs::status follows links, and a status that cannot be had counts as nothing there, so it is
    // not read-only; only the owner's write bit is checked, not the group's, the others' or who
    // the caller is.
    const fs::file_status status = fs::status(path, ignored);
    return fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

bool anything_exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

// A path with nothing at it is no error for fs::remove, so a file already gone counts as removed.
bool remove_file(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    return !error;
}

bool make_folder(const std::string& path) {
    std::error_code ignored;
    // Success is judged by what is there afterwards: an existing folder counts, a file at the path
    // does not.
    fs::create_directory(path, ignored);
    return folder_exists(path);
}

void make_folder_or_fail(const std::string& path) {
    std::error_code failed;
    fs::create_directory(path, failed);
    if (folder_exists(path)) return;
    // When create_directory reports no error yet no folder is there, EEXIST is reported.
    throw system_error(failed ? failed.value() : EEXIST);
}

void link_or_copy_file(const std::string& from, const std::string& to) {
    std::error_code no_link;
    // Any link failure, such as a second file system, falls back to a copy; copy_file's default
    // options fail on an existing `to`, and only the copy's error is reported.
    fs::create_hard_link(from, to, no_link);
    if (!no_link) return;
    std::error_code failed;
    fs::copy_file(from, to, failed);
    if (failed) throw system_error(failed.value());
}

bool link_or_copy_unless_held(const std::string& from, const std::string& to) {
    link_or_copy_file(from, to);
    return true;
}

std::vector<std::string> folder_entries(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code failed;
    // Stops at the first error, opening or advancing, keeping the names read so far.
    for (fs::directory_iterator entries(folder, failed), end; !failed && entries != end;
         entries.increment(failed))
        names.push_back(entries->path().filename().string());
    return names;
}

} // namespace quill
