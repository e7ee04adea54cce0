// The converter of the Airports category: apt.dat into five intermediate files.
#pragma once

#include "convert/converted.h"

#include <functional>
#include <string>

namespace quill {

struct RecordWatch;

// Converts apt.dat of the source folder into apt_Land.csv, apt_Heli.csv,
// apt_Water.csv, apt_AirportComms.csv and apt_AirportInfo.csv in the work
// folder (which ends with a separator). A row that fails is reported with
// its text, then on a second line the source file and line number, and the
// conversion goes on with the next line; what the row did
// before it failed stands. Failures of the files themselves end the conversion;
// a last line the file stops part-way through is left out instead of reported. Gives the
// airports written and how the file ended.
Converted
convert_airports(const std::string& source_folder, const std::string& work_folder,
                 const std::function<void(const std::string& message)>& report_line_error);

// The same conversion run again to find the source line of the watched
// record (see RecordWatch): nothing is written.
void watch_airports(const std::string& source_folder, const RecordWatch& watch);

} // namespace quill
