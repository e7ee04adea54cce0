// What a load of the work database is asked to do, and the load itself: one
// thread runs its steps, in order, and alone writes the work database.
#pragma once

#include "app/categories.h"
#include "load/load_blocks.h"

#include <functional>
#include <string>
#include <string_view>

namespace quill {

class LoadFeed;

struct LoadRequest {
    std::string work_folder; // ends with a separator
    CategorySelection selected;
    std::function<void(const std::string&)> progress;
    // Leaves the intermediate files in the work folder after a successful load.
    bool keep_intermediate = false;
};

// The records of each block's file whose rows a load left out, by the block's
// place in kLoadBlocks: airway segments with an end whose fix is not found.
using RecordsLeftOut = std::array<std::size_t, kLoadBlockCount>;

// Opens the work database, seeded before as a copy of a product database, clears the tables of
// the selected categories, loads every intermediate file that exists (all in one transaction),
// closes the database and deletes the intermediate files unless asked to keep them.
// On failure the database is closed and left as a scratch file; the error
// carries the file and line. Gives the records left out.
RecordsLeftOut load_work_database(const LoadRequest& request);

// The same steps, waiting for each block's files and taking its rows through
// the feed.
RecordsLeftOut load_work_database(const LoadRequest& request, LoadFeed& feed);

} // namespace quill
