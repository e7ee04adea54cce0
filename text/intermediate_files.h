// The intermediate files, described once: each one's name, category and header line, which the
// converters write from and the load reads by.
#pragma once

#include "app/categories.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quill {

// The twenty intermediate files, in the order the converters make them.
enum class Intermediate : std::size_t {
    AirportLand,
    AirportWater,
    AirportHeli,
    AirportComms,
    AirportInfo,
    Ndb,
    NdbDme,
    Vor,
    VorDme,
    Vortac,
    Tacan,
    Dme,
    Localizer,
    Glideslope,
    MarkerBeacon,
    Fpap,
    Ltp,
    Fix,
    AirwayLow,
    AirwayHigh,
};
inline constexpr std::size_t kIntermediateCount = 20;

// A pipe-separated file in the work folder: its header line names its fields in order, and
// each record below holds them in that order. The file is written by the converter of its
// category and read by one load block.
struct IntermediateFormat {
    std::string_view name; // in the work folder
    Category category;
    std::string_view header;
};

namespace intermediate_headers {
inline constexpr std::string_view kRunway =
    "SHAPEID|LAT(Y)|LON(X)|RUNWAY|APID|APNAME|ELEVATION(FEET AMSL)|HASTOWER";
inline constexpr std::string_view kHelipad =
    "SHAPEID|LAT(Y)|LON(X)|HELIPAD|APID|APNAME|ELEVATION(FEET AMSL)|HASTOWER";
inline constexpr std::string_view kComms = "APID|FREQNAME|FREQUENCY";
inline constexpr std::string_view kInfo =
    "APID|APTYPE|LAT(Y)|LON(X)|APNAME|ELEVATION(FEETAMSL)|HASTOWER";
inline constexpr std::string_view kPoint =
    "SHAPEID|LAT(Y)|LON(X)|ELEVATION(FEET AMSL)|ID|NAME|TYPE|FREQ";
inline constexpr std::string_view kVor =
    "SHAPEID|LAT(Y)|LON(X)|ELEVATION(FEET AMSL)|ID|NAME|TYPE|FREQ|MAGVAR";
inline constexpr std::string_view kLocalizer =
    "SHAPEID|LAT(Y)|LON(X)|ELEVATION(FEET AMSL)|AIRPORTID|LOCALIZERID|RUNWAY|FREQUENCY|RANGE (NM)|"
    "LOCALIZERBEARING|LOCALIZERNAME";
inline constexpr std::string_view kGlideslope =
    "SHAPEID|LAT(Y)|LON(X)|ELEVATION(FEET AMSL)|AIRPORTID|GLIDESLOPEID|RUNWAY|FREQUENCY|RANGE (NM)|"
    "LOCALIZERBEARING|GLIDESLOPEANGLE|GLIDESLOPENAME";
inline constexpr std::string_view kMarker =
    "BEACONTYPE|SHAPEID|LAT(Y)|LON(X)|ELEVATION(FEET AMSL)|LOCALIZERID|AIRPORTID|RUNWAY|BEACONNAME";
inline constexpr std::string_view kFpap =
    "SHAPEID|LAT(Y)|LON(X)|ELEVATION(FEET AMSL)|LENGTH_OFFSET_RWY(M)|AIRPORTID|"
    "APPROACH PROCEDURE ID|RUNWAY|APPROACH COURSE|WAAS CHANNEL|PERFORMANCEID";
inline constexpr std::string_view kLtp =
    "SHAPEID|LAT(Y)|LON(X)|ELEVATION(FEET AMSL)|CROSSING HEIGHT(FT)|AIRPORTID|"
    "APPROACH PROCEDURE ID|RUNWAY|APPROACH COURSE|GLIDEPATH ANGLE|WAAS CHANNEL|PROVIDER NAME";
inline constexpr std::string_view kFix = "SHAPEID|LAT(Y)|LON(X)|NAME";
inline constexpr std::string_view kAirway =
    "SHAPEID|LAT(Y)|LON(X)|FIXNAME|FIXTYPE|SEGMENT|BASEELEVATION|TOPELEVATION|TYPE";
} // namespace intermediate_headers

// By Intermediate.
inline constexpr std::array<IntermediateFormat, kIntermediateCount> kIntermediateFormats{{
    {"apt_Land.csv", Category::Airports, intermediate_headers::kRunway},
    {"apt_Water.csv", Category::Airports, intermediate_headers::kRunway},
    {"apt_Heli.csv", Category::Airports, intermediate_headers::kHelipad},
    {"apt_AirportComms.csv", Category::Airports, intermediate_headers::kComms},
    {"apt_AirportInfo.csv", Category::Airports, intermediate_headers::kInfo},
    {"earth_nav_ndb.csv", Category::NavAids, intermediate_headers::kPoint},
    {"earth_nav_ndbdme.csv", Category::NavAids, intermediate_headers::kPoint},
    {"earth_nav_vor.csv", Category::NavAids, intermediate_headers::kVor},
    {"earth_nav_vordme.csv", Category::NavAids, intermediate_headers::kVor},
    {"earth_nav_vortac.csv", Category::NavAids, intermediate_headers::kVor},
    {"earth_nav_tacan.csv", Category::NavAids, intermediate_headers::kVor},
    {"earth_nav_dme.csv", Category::NavAids, intermediate_headers::kPoint},
    {"earth_nav_localizer.csv", Category::NavAids, intermediate_headers::kLocalizer},
    {"earth_nav_glideslope.csv", Category::NavAids, intermediate_headers::kGlideslope},
    {"earth_nav_markerbeacon.csv", Category::NavAids, intermediate_headers::kMarker},
    {"earth_nav_FPAP.csv", Category::NavAids, intermediate_headers::kFpap},
    {"earth_nav_LTP.csv", Category::NavAids, intermediate_headers::kLtp},
    {"earth_fix.csv", Category::Waypoints, intermediate_headers::kFix},
    {"earth_awy_Low.csv", Category::Airways, intermediate_headers::kAirway},
    {"earth_awy_High.csv", Category::Airways, intermediate_headers::kAirway},
}};

constexpr const IntermediateFormat& format_of(Intermediate file) {
    return kIntermediateFormats[static_cast<std::size_t>(file)];
}

// The place of a field in a header line, counted from 0. Used at compile time, a field the
// header does not hold stops the build.
consteval std::size_t field_index(std::string_view header, std::string_view field) {
    std::size_t index = 0;
    for (std::size_t start = 0;; ++index) {
        const std::size_t end = header.find('|', start);
        if (header.substr(start, end - start) == field) return index;
        if (end == std::string_view::npos) throw "no such field in the header";
        start = end + 1;
    }
}

// The file's path in the work folder (which ends with a separator); with an empty work
// folder, its bare name.
std::string intermediate_path(const std::string& work_folder, Intermediate file);

// The category whose converter writes the file of that bare name, if it is one of them.
std::optional<Category> category_of_intermediate(std::string_view name);

// Deletes each of them that exists in the work folder; failures are ignored.
void delete_intermediate_files(const std::string& work_folder);

} // namespace quill
