// Finds and creates the program's two folder levels below the application-data folder, and
// says why when they cannot be there.
#include "app/work_folder.h"

#include "app/environment.h"
#include "app/error.h"
#include "app/file_system.h"

#include <array>

namespace quill {

namespace {

// Appends these two levels to the application-data folder to form the work folder, then either
// makes them quietly or checks and makes them with an Error that names the reason; folders_down_to
// cuts that path back at separators, so it relies on work_folder_path's shape.
constexpr std::array<std::string_view, 2> kLevels{"Orvanel", "Quillstrom"};

std::string parent_of(const std::string& folder) {
    const std::size_t separator = folder.rfind(kPathSeparator);
    return separator == std::string::npos ? std::string() : folder.substr(0, separator);
}

// The application-data folder and each program level below it, from the
// work folder's path (which ends in a separator).
std::array<std::string, 3> folders_down_to(const std::string& work_folder) {
    std::array<std::string, 3> folders;
    // Drops the trailing separator; with '/' as separator, "D/Orvanel/Quillstrom/" gives
    // "D/Orvanel/Quillstrom", then "D/Orvanel", then "D".
    folders[2] = work_folder.substr(0, work_folder.size() - 1);
    folders[1] = parent_of(folders[2]);
    folders[0] = parent_of(folders[1]);
    return folders;
}

std::string described(const std::string& folder) {
    return folder == application_data_folder() ? describe_application_data_folder() : folder;
}

} // namespace

std::string work_folder_path() {
    std::string folder = application_data_folder();
    for (std::string_view level : kLevels) {
        folder += kPathSeparator;
        folder += level;
    }
    return folder + kPathSeparator;
}

std::string make_work_folder() {
    const std::string work_folder = work_folder_path();
    const std::array<std::string, 3> folders = folders_down_to(work_folder);
    // Parent before child; the application-data folder itself is never made here.
    make_folder(folders[1]);
    make_folder(folders[2]);
    return work_folder;
}

void require_work_folder(const std::string& work_folder) {
    const std::array<std::string, 3> folders = folders_down_to(work_folder);
    if (folder_exists(folders[2])) return;
    // Tested only once the work folder is missing, so an absent data folder gets its own message.
    if (!folder_exists(folders[0]))
        throw Error("The application-data folder " + described(folders[0]) + " does not exist");
    const std::string cannot = "Cannot make the work folder " + folders[2] + ": ";
    for (const std::string& level : {folders[1], folders[2]}) {
        // Something other than a folder in the way is named before any attempt to make it.
        if (anything_exists(level) && !folder_exists(level))
            throw Error(cannot + level + " is not a folder");
        try {
            make_folder_or_fail(level);
        } catch (const Error& failure) {
            throw Error(cannot + failure.message());
        }
    }
}

std::string work_database_path(const std::string& work_folder) {
    return work_folder + std::string(kWorkDatabaseName);
}

} // namespace quill
