// The status both front ends end with, so a calling program reads an
// unattended window run and a headless run alike.
#pragma once

#include <cstddef>

namespace quill {

enum ExitStatus : int {
    kSuccess = 0,        // every selected product database updated (or restored)
    kFailed = 1,         // none was: the run stopped on an error, or every one was passed over
    kSomeNotUpdated = 2, // some were updated, some kept their old data
    kUsage = 64,         // the command line could not be understood
};

// The status of a run that reached the selected product databases (or a
// check that foresees one): by how many of them were not updated, so that a
// calling program can tell "nothing changed" from "partly updated".
constexpr ExitStatus outcome_status(std::size_t selected, std::size_t not_updated) {
    if (not_updated == 0) return kSuccess;
    return not_updated >= selected ? kFailed : kSomeNotUpdated;
}

} // namespace quill
