// How a front end tells which product databases a run left as they were, why, and what the
// user can do: the same words from the headless tool and the window.
#pragma once

#include "app/target_table.h"
#include "publish/target_databases.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace quill {

enum class Replacing { Update, Restore };

// How the user runs again for one product alone, in the front end's terms:
// "run again with --targets skelmar-builder".
using RunAgain = std::function<std::string(const TargetRow& target)>;

// Each product database not updated (or restored): "Could not update
// <caption>: <reason>", then, indented, its file where the reason does not
// name it and what to do, ending with how to run again for it alone.
std::vector<std::string> not_updated_lines(const std::vector<TargetOutcome>& not_updated,
                                           Replacing replacing, const RunAgain& again);

// "1 of 8 product databases could not be updated.", with " Nothing was
// changed." when none was.
std::string not_updated_count(std::size_t not_updated, std::size_t selected, Replacing replacing);

// The lines, then the count, each on a line of `out`; nothing when every
// selected one was updated.
void tell_not_updated(const std::vector<TargetOutcome>& not_updated, std::size_t selected,
                      Replacing replacing, const RunAgain& again, std::ostream& out);

} // namespace quill
