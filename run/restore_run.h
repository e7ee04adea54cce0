// The restore run: undoing the last update of chosen products from their kept previous databases.
#pragma once

#include "app/target_table.h"
#include "publish/target_databases.h"
#include "run/update_lock.h"

#include <string>
#include <string_view>
#include <vector>

namespace quill {

inline constexpr std::string_view kNothingToRestore =
    "Nothing to restore: no product database has a previous database kept";

// What a front end hears of a restore: a line for each product as soon as it
// is put back or not, so that the headless tool prints it and the window
// lists it alike.
class RestoreHost {
public:
    virtual ~RestoreHost() = default;
    virtual void progress(const std::string& line) = 0;
};

// "Restored <caption>", or "Could not restore <caption>: <reason>".
std::string restore_line(const TargetOutcome& result);

// Whether a target's previous database is kept in the work folder.
bool has_previous_database(const std::string& work_folder, ProductIndex product);

// Puts back the previous database of every selected target, in table order,
// through the same safe replacement as publishing; the database it replaces
// becomes the previous one, so a restore can itself be undone. The caller
// holds the work folder (`held`) from before it looks at what is kept, so
// that while another update runs it says nothing but that. A product whose
// database file is gone is not installed, and is not restored. The host
// hears each target's line as soon as it is done. One result per selected
// target.
std::vector<TargetOutcome> restore_previous_databases(const TargetSelection& selected,
                                                      const std::string& work_folder,
                                                      const UpdateLock& held, RestoreHost& host);

} // namespace quill
