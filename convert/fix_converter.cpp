// How each fix line of earth_fix.dat becomes one record of earth_fix.csv.
#include "convert/fix_converter.h"

#include "convert/shape_counter.h"
#include "convert/source_files.h"
#include "convert/source_loop.h"
#include "text/intermediate_file.h"

namespace quill {

namespace {

// " 47.500000000 -122.250000000 ABCDE ENRT K1 2105"
enum FixField : std::size_t { kLatitude = 0, kLongitude = 1, kName = 2 };

// Reads earth_fix.dat once, line by line, and writes one earth_fix.csv record per line, each with
// the next shape id. Called with an empty work folder and a watch, the same pass serves
// watch_fixes.
Converted convert(const std::string& source_folder, const std::string& work_folder,
                  const RecordWatch* watch) {
    LineReader source(source_path(source_folder, kFixSource));
    IntermediateFile fixes(work_folder, Intermediate::Fix, watch);
    FieldList fields;
    ShapeCounter shapes;
    Converted converted;
    // The trailing kName + 1 passed to the loop is 3, the count of fields up to and including the
    // name.
    for_each_source_line(
        source, fields, converted.end,
        [&](const FieldList& line) {
            // Read in order: the first missing field names the error.
            const std::string_view latitude = trim(line[kLatitude]);
            const std::string_view longitude = trim(line[kLongitude]);
            const UpperCased name = upper_cased(trim(line[kName]));
            // The shape id is taken only after all three fields have been read.
            fixes.write(shapes.next(), latitude, longitude, name);
        },
        kName + 1);
    fixes.close();
    // The file counts its own records, which here is one per fix line written.
    converted.records = fixes.records();
    return converted;
}

} // namespace

Converted convert_fixes(const std::string& source_folder, const std::string& work_folder) {
    return convert(source_folder, work_folder, nullptr);
}

void watch_fixes(const std::string& source_folder, const RecordWatch& watch) {
    // The same pass as convert_fixes, but with no work folder, run only to find the watched
    // record's source line.
    convert(source_folder, {}, &watch);
}

} // namespace quill
