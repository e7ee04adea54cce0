// Installing a product database for a window's test, and what a run of the sample cycle shows.
#include "support/installed_products.h"

#include "app/file_system.h"
#include "app/target_table.h"
#include "support/temp_dir.h"

namespace quill::test {

std::string install_product(ProductIndex product, bool real, std::string_view extra_sql) {
    // Every missing folder of the target is created first, so both branches below can write into a
    // sandbox that starts empty.
    make_folders(target_folder(TargetTable[product]));
    const std::string path = target_path(TargetTable[product]);
    if (!real) {
        // A few bytes of plain text: the file is where the program looks for it, but it is no
        // SQLite database.
        write_file(path, "product database");
        return path;
    }
    // Whatever an earlier install left at the path goes first, whether placeholder text or a
    // database, so the schema and `extra_sql` run on a new file.
    remove_file(path);
    create_product_database(path, extra_sql);
    return path;
}

const std::vector<std::string>& sample_run_lines() {
    // Built once on the first call and kept to the end of the program, so callers may hold the
    // reference. It has 25 lines: four conversions, then a line of one space (not an empty one),
    // then twenty loads, in the order a run prints them.
    static const std::vector<std::string> lines{"Converting Airports...",
                                                "Converting NavAids...",
                                                "Converting Waypoints...",
                                                "Converting Airways...",
                                                " ",
                                                "Loading Airports (Land)...",
                                                "Loading Airports (Water)...",
                                                "Loading Airports (Heliports)...",
                                                "Loading Airport Comms...",
                                                "Loading Airport Info...",
                                                "Loading Nav NDBs...",
                                                "Loading Nav NDB-DMEs...",
                                                "Loading Nav VORs...",
                                                "Loading Nav VOR-DMEs...",
                                                "Loading Nav VORTACs...",
                                                "Loading Nav TACANs...",
                                                "Loading Nav DMEs...",
                                                "Loading Waypoints/Fixes...",
                                                "Loading Airways (High)...",
                                                "Loading Airways (Low)...",
                                                "Loading Localizers...",
                                                "Loading Glideslopes...",
                                                "Loading Marker Beacons...",
                                                "Loading FPAPs...",
                                                "Loading LTPs..."};
    return lines;
}

} // namespace quill::test
