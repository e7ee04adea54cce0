// The converter of the Waypoints category: earth_fix.dat into earth_fix.csv.
#pragma once

#include "convert/converted.h"

#include <string>

namespace quill {

struct RecordWatch;

// earth_fix.dat of the source folder to earth_fix.csv in the work folder
// (which ends with a separator): one record per fix. Gives the fixes written and how the
// file ended.
Converted convert_fixes(const std::string& source_folder, const std::string& work_folder);

// The same conversion run again to find the source line of the watched
// record (see RecordWatch): nothing is written.
void watch_fixes(const std::string& source_folder, const RecordWatch& watch);

} // namespace quill
