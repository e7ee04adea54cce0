// The steps of a load of the work database, on whichever thread writes it.
#include "load/load_steps.h"

#include "app/work_folder.h"
#include "load/airway_lookups.h"
#include "load/block_inserter.h"
#include "load/load_blocks.h"
#include "load/load_feed.h"
#include "load/work_database.h"
#include "text/intermediate_files.h"

#include <memory>

namespace quill {

namespace {

constexpr Command kBegin{"BEGIN"};
constexpr Command kCommit{"COMMIT"};

// Runs a block if its file exists. The airway lookups are read when the
// first airway file needs them, and handed to the feed. Gives the records
// of the file left out.
std::size_t run_block(const LoadBlock& block, const WorkDatabase& database,
                      const LoadRequest& request, LoadFeed& feed,
                      std::shared_ptr<const AirwayLookups>& lookups) {
    const std::string path = request.work_folder + std::string(block.file);
    if (!feed.wait_for_file(block, path)) return 0;
    request.progress(std::string(block.progress));
    if (block.kind == BlockKind::Airways && !lookups) {
        lookups = std::make_shared<const AirwayLookups>(database, feed.foreseen_waypoints());
        feed.lookups_read(lookups);
    }
    BlockInserter inserter(block, database.table(block.table), path);
    feed.insert_rows(block, path, lookups.get(), inserter);
    return inserter.records_left_out();
}

} // namespace

RecordsLeftOut load_work_database(const LoadRequest& request) {
    InOrderFeed feed;
    return load_work_database(request, feed);
}

RecordsLeftOut load_work_database(const LoadRequest& request, LoadFeed& feed) {
    WorkDatabase database;
    database.connection.open(work_database_path(request.work_folder));
    WorkDatabase::prepare_to_load(database.connection);
    // One transaction for the whole load; without a journal a failed load
    // leaves a scratch file that the next run replaces.
    kBegin.execute(database.connection);
    for (const Category category : kCategories)
        if (request.selected[index_of(category)]) database.clear(category);
    database.open_tables();
    std::shared_ptr<const AirwayLookups> lookups;
    RecordsLeftOut left_out{};
    for (std::size_t place = 0; place < kLoadBlockCount; ++place)
        left_out[place] = run_block(kLoadBlocks[place], database, request, feed, lookups);
    kCommit.execute(database.connection);
    database.close();

    if (!request.keep_intermediate) delete_intermediate_files(request.work_folder);
    return left_out;
}

} // namespace quill
