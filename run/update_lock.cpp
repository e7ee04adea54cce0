// Takes the update lock, failing with the message that another update runs.
#include "run/update_lock.h"

#include "app/error.h"
#include "app/work_folder.h"

namespace quill {

namespace {

// The lock file's path, in a work folder that is there.
std::string lock_path(const std::string& work_folder) {
    require_work_folder(work_folder);
    return work_folder + std::string(kUpdateLockName);
}

} // namespace

UpdateLock::UpdateLock(const std::string& work_folder) : lock_(lock_path(work_folder)) {
    if (!lock_.held()) throw Error(std::string(kAnotherUpdateRunning));
}

} // namespace quill
