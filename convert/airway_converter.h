// The converter of the Airways category: earth_awy.dat into its low and high intermediate files.
#pragma once

#include "convert/converted.h"

#include <string>

namespace quill {

struct RecordWatch;

// earth_awy.dat of the source folder to earth_awy_Low.csv and
// earth_awy_High.csv in the work folder (which ends with a separator): two
// records, one per end point, for each low or high segment. Gives the
// segments written and how the file ended.
Converted convert_airways(const std::string& source_folder, const std::string& work_folder);

// The same conversion run again to find the source line of the watched
// record (see RecordWatch): nothing is written.
void watch_airways(const std::string& source_folder, const RecordWatch& watch);

} // namespace quill
