// How the headless tool tells on standard error which product databases a run left as they
// were, why, and what the user can do.
#pragma once

#include "run/target_databases.h"

#include <cstddef>
#include <iosfwd>
#include <vector>

namespace quill::cli {

enum class Replacing { Update, Restore };

// Each product database not updated (or restored): its name and reason, its
// file, and what to do, with the command line that runs again for it alone;
// then how many of the selected ones, and "Nothing was changed." when none
// was. Says nothing when every one was.
void tell_not_updated(const std::vector<PublishResult>& not_updated, std::size_t selected,
                      Replacing replacing, std::ostream& err);

} // namespace quill::cli
