// Where a run keeps its own files: the work folder, and in it the work database.
#pragma once

#include <string>
#include <string_view>

namespace quill {

// The work database: a copy of a product database, refilled by a run.
inline constexpr std::string_view kWorkDatabaseName = "GPS.db";

// The work folder's path below the application-data folder as it is now,
// ending in a separator; nothing is made.
std::string work_folder_path();

// Makes the program's own folders below the application-data folder and gives
// the work folder's path, ending in a separator. Only the two program levels
// are created; a failure to create them is left to require_work_folder.
std::string make_work_folder();

// Makes what is missing of the work folder and throws an Error naming the
// folder and the reason when it is still not there: "The application-data
// folder <folder> (<origin>) does not exist", or "Cannot make the work folder
// <path>: <reason>".
void require_work_folder(const std::string& work_folder);

// The work database's path in the work folder.
std::string work_database_path(const std::string& work_folder);

} // namespace quill
