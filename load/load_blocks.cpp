// The table of load blocks: each intermediate file's table, progress line, and the field of its
// header each column is read from.
#include "load/load_blocks.h"

#include "text/intermediate_files.h"

namespace quill {

namespace {

namespace headers = intermediate_headers;

// The columns of a block, each taken from the field of that name in its file's header line.
struct Fields {
    // The header line of the block's file. `number` and `text` look each field up in this string,
    // so a `Fields` value serves only the file whose header it was built from.
    std::string_view header;

    // This is consteval, so `field_index` runs while compiling. Each table below is a constant
    // array with every field index already fixed before the program runs.
    consteval ColumnSource number(std::string_view column, std::string_view field) const {
        return {column, ValueKind::Number, field_index(header, field)};
    }
    // The column's value is kept as text, not converted to a number. Elevation, frequency, bearing
    // and range columns are all declared this way, so only ShapeID and coordinates are parsed as
    // numbers.
    consteval ColumnSource text(std::string_view column, std::string_view field) const {
        return {column, ValueKind::Text, field_index(header, field)};
    }
    // An airway point's coordinate, looked up by its fix's name: no field of its own.
    static consteval ColumnSource position(std::string_view column) {
        // This is static because it reads no header. kAirway calls it for Latitude and Longitude,
        // and `ValueKind::Position` marks that these two values come from a lookup by fix name
        // rather than from the file's own fields.
        return {column, ValueKind::Position, 0};
    }
};

// 1|40.00000000|-100.00000000|09/27|XAPT|EXAMPLE FIELD|1200|1
constexpr Fields kRunwayFields{headers::kRunway};
// The order of this array is the order of the block's columns. `column_names` lists them in the
// same order after any type column. The Land and Water blocks both use it, and their AirportType
// comes from the block's type value, not from a field.
constexpr std::array kRunway{kRunwayFields.number("ShapeID", "SHAPEID"),
                             kRunwayFields.number("Latitude", "LAT(Y)"),
                             kRunwayFields.number("Longitude", "LON(X)"),
                             kRunwayFields.text("Runway", "RUNWAY"),
                             kRunwayFields.text("AirportID", "APID"),
                             kRunwayFields.text("AirportName", "APNAME"),
                             kRunwayFields.text("Elevation", "ELEVATION(FEET AMSL)"),
                             kRunwayFields.text("HasTower", "HASTOWER")};
// 1|40.00000000|-100.00000000|H1|XHEL|EXAMPLE HELIPORT|1200|0
constexpr Fields kHelipadFields{headers::kHelipad};
// This has the same column names as kRunway, so heliports go into the same Airport table. Only the
// Runway column is read from the HELIPAD field instead of RUNWAY.
constexpr std::array kHelipad{kHelipadFields.number("ShapeID", "SHAPEID"),
                              kHelipadFields.number("Latitude", "LAT(Y)"),
                              kHelipadFields.number("Longitude", "LON(X)"),
                              kHelipadFields.text("Runway", "HELIPAD"),
                              kHelipadFields.text("AirportID", "APID"),
                              kHelipadFields.text("AirportName", "APNAME"),
                              kHelipadFields.text("Elevation", "ELEVATION(FEET AMSL)"),
                              kHelipadFields.text("HasTower", "HASTOWER")};
// XAPT|TWR|118.325
constexpr Fields kCommsFields{headers::kComms};
// Comms rows have no ShapeID or coordinates. All three values are text, keyed by the airport's
// identifier.
constexpr std::array kComms{kCommsFields.text("AirportID", "APID"),
                            kCommsFields.text("FreqName", "FREQNAME"),
                            kCommsFields.text("Frequency", "FREQUENCY")};
// XAPT|Land|40|-99.99|EXAMPLE FIELD|1200|1
constexpr Fields kInfoFields{headers::kInfo};
// Unlike the Airport blocks, AirportType here is a column read from the APTYPE field of each
// record. This block has no type value supplied by its block entry.
constexpr std::array kInfo{
    kInfoFields.text("AirportID", "APID"),     kInfoFields.text("AirportType", "APTYPE"),
    kInfoFields.number("Latitude", "LAT(Y)"),  kInfoFields.number("Longitude", "LON(X)"),
    kInfoFields.text("AirportName", "APNAME"), kInfoFields.text("Elevation", "ELEVATION(FEETAMSL)"),
    kInfoFields.text("HasTower", "HASTOWER")};
// 1|47.4|-122.3|400|ABC|ALPHA NDB|NDB|350
constexpr Fields kPointFields{headers::kPoint};
// The NDB and NDB-DME blocks share this array, and kDme reads through the same `kPointFields`
// header. The NDBType column is filled from each block's type value.
constexpr std::array kNdb{kPointFields.number("ShapeID", "SHAPEID"),
                          kPointFields.number("Latitude", "LAT(Y)"),
                          kPointFields.number("Longitude", "LON(X)"),
                          kPointFields.text("Elevation", "ELEVATION(FEET AMSL)"),
                          kPointFields.text("NDBID", "ID"),
                          kPointFields.text("NDBName", "NAME"),
                          kPointFields.text("Frequency", "FREQ")};
// 1|47.4|-122.3|400|KLM|KILO VOR|VOR|11630|19.0
constexpr Fields kVorFields{headers::kVor};
// Four blocks share this array (VOR, VOR-DME, VORTAC and TACAN), and VORType tells them apart.
// MagVar is the one field the point files lack.
constexpr std::array kVor{
    kVorFields.number("ShapeID", "SHAPEID"),  kVorFields.number("Latitude", "LAT(Y)"),
    kVorFields.number("Longitude", "LON(X)"), kVorFields.text("Elevation", "ELEVATION(FEET AMSL)"),
    kVorFields.text("VORID", "ID"),           kVorFields.text("VORName", "NAME"),
    kVorFields.text("Frequency", "FREQ"),     kVorFields.text("MagVar", "MAGVAR")};
// 1|47.4|-122.3|400|KLM|KILO DME|DME|11630: the type comes first.
constexpr std::array kDme{kPointFields.text("DMEType", "TYPE"),
                          kPointFields.number("ShapeID", "SHAPEID"),
                          kPointFields.number("Latitude", "LAT(Y)"),
                          kPointFields.number("Longitude", "LON(X)"),
                          kPointFields.text("Elevation", "ELEVATION(FEET AMSL)"),
                          kPointFields.text("DMEID", "ID"),
                          kPointFields.text("DMEName", "NAME"),
                          kPointFields.text("Frequency", "FREQ")};
// 7|47.5|-122.25|ABCDE
constexpr Fields kFixFields{headers::kFix};
// This array defines the fix block. With no type column, `column_names` gives ShapeID, Latitude,
// Longitude, WPTName, so `place_of("Latitude")` in foreseen_waypoints yields 1 and WPTName yields
// 3. Renaming or reordering these columns changes the places that file reads.
constexpr std::array kFix{
    kFixFields.number("ShapeID", "SHAPEID"), kFixFields.number("Latitude", "LAT(Y)"),
    kFixFields.number("Longitude", "LON(X)"), kFixFields.text("WPTName", "NAME")};
// 3|||ABCDE|WPT|J13-J15|180|450|High; the airway loader sets these in this order.
constexpr Fields kAirwayFields{headers::kAirway};
// Only ShapeID, FixName and Segment come from the file. The two coordinates are Position columns,
// resolved through the airway lookups that `run_block` builds when the first Airways block runs.
constexpr std::array kAirway{kAirwayFields.number("ShapeID", "SHAPEID"),
                             Fields::position("Latitude"), Fields::position("Longitude"),
                             kAirwayFields.text("FixName", "FIXNAME"),
                             kAirwayFields.text("Segment", "SEGMENT")};
// 1|47.4|-122.3|400|KSEA|ISEA|16L|11030|18|163.5|ILS-CAT-I
constexpr Fields kLocalizerFields{headers::kLocalizer};
// Every localizer value except ShapeID and coordinates is kept as text, including frequency, range
// and bearing.
constexpr std::array kLocalizer{kLocalizerFields.number("ShapeID", "SHAPEID"),
                                kLocalizerFields.number("Latitude", "LAT(Y)"),
                                kLocalizerFields.number("Longitude", "LON(X)"),
                                kLocalizerFields.text("Elevation", "ELEVATION(FEET AMSL)"),
                                kLocalizerFields.text("AirportID", "AIRPORTID"),
                                kLocalizerFields.text("LocalizerID", "LOCALIZERID"),
                                kLocalizerFields.text("Runway", "RUNWAY"),
                                kLocalizerFields.text("Frequency", "FREQUENCY"),
                                kLocalizerFields.text("RangeNM", "RANGE (NM)"),
                                kLocalizerFields.text("LocalizerBearing", "LOCALIZERBEARING"),
                                kLocalizerFields.text("LocalizerName", "LOCALIZERNAME")};
// 1|47.4|-122.3|400|KSEA|ISEA|16L|11030|10|163.5|3.00|GS
constexpr Fields kGlideslopeFields{headers::kGlideslope};
// This uses the localizer's layout with one extra text column, GlideslopeAngle, placed before the
// name.
constexpr std::array kGlideslope{kGlideslopeFields.number("ShapeID", "SHAPEID"),
                                 kGlideslopeFields.number("Latitude", "LAT(Y)"),
                                 kGlideslopeFields.number("Longitude", "LON(X)"),
                                 kGlideslopeFields.text("Elevation", "ELEVATION(FEET AMSL)"),
                                 kGlideslopeFields.text("AirportID", "AIRPORTID"),
                                 kGlideslopeFields.text("GlideslopeID", "GLIDESLOPEID"),
                                 kGlideslopeFields.text("Runway", "RUNWAY"),
                                 kGlideslopeFields.text("Frequency", "FREQUENCY"),
                                 kGlideslopeFields.text("RangeNM", "RANGE (NM)"),
                                 kGlideslopeFields.text("LocalizerBearing", "LOCALIZERBEARING"),
                                 kGlideslopeFields.text("GlideslopeAngle", "GLIDESLOPEANGLE"),
                                 kGlideslopeFields.text("GlideslopeName", "GLIDESLOPENAME")};
// OM|1|47.4|-122.3|400|ISEA|KSEA|16L|OM: the beacon type comes first.
constexpr Fields kMarkerFields{headers::kMarker};
// BeaconType comes first here, matching its row layout, where the beacon type comes before
// ShapeID.
constexpr std::array kMarker{kMarkerFields.text("BeaconType", "BEACONTYPE"),
                             kMarkerFields.number("ShapeID", "SHAPEID"),
                             kMarkerFields.number("Latitude", "LAT(Y)"),
                             kMarkerFields.number("Longitude", "LON(X)"),
                             kMarkerFields.text("Elevation", "ELEVATION(FEET AMSL)"),
                             kMarkerFields.text("LocalizerID", "LOCALIZERID"),
                             kMarkerFields.text("AirportID", "AIRPORTID"),
                             kMarkerFields.text("Runway", "RUNWAY"),
                             kMarkerFields.text("BeaconName", "BEACONNAME")};
// 1|47.4|-122.3|400|12.0|KSEA|R16LY|16L|163.5|56789|LP
constexpr Fields kFpapFields{headers::kFpap};
// The FPAP columns are read as text apart from ShapeID and coordinates. LengthOffset comes from
// the field given in metres.
constexpr std::array kFpap{kFpapFields.number("ShapeID", "SHAPEID"),
                           kFpapFields.number("Latitude", "LAT(Y)"),
                           kFpapFields.number("Longitude", "LON(X)"),
                           kFpapFields.text("Elevation", "ELEVATION(FEET AMSL)"),
                           kFpapFields.text("LengthOffset", "LENGTH_OFFSET_RWY(M)"),
                           kFpapFields.text("AirportID", "AIRPORTID"),
                           kFpapFields.text("ApproachProcedureID", "APPROACH PROCEDURE ID"),
                           kFpapFields.text("Runway", "RUNWAY"),
                           kFpapFields.text("ApproachCourse", "APPROACH COURSE"),
                           kFpapFields.text("WAASChannel", "WAAS CHANNEL"),
                           kFpapFields.text("PerformanceID", "PERFORMANCEID")};
// 1|47.4|-122.3|400|50.0|KSEA|R16LY|16L|163.5|3.00|56789|WAAS
constexpr Fields kLtpFields{headers::kLtp};
// The LTP columns mirror FPAP but add CrossingHeight and GlidesPathAngle. ProviderName is read in
// place of PerformanceID.
constexpr std::array kLtp{kLtpFields.number("ShapeID", "SHAPEID"),
                          kLtpFields.number("Latitude", "LAT(Y)"),
                          kLtpFields.number("Longitude", "LON(X)"),
                          kLtpFields.text("Elevation", "ELEVATION(FEET AMSL)"),
                          kLtpFields.text("CrossingHeight", "CROSSING HEIGHT(FT)"),
                          kLtpFields.text("AirportID", "AIRPORTID"),
                          kLtpFields.text("ApproachProcedureID", "APPROACH PROCEDURE ID"),
                          kLtpFields.text("Runway", "RUNWAY"),
                          kLtpFields.text("ApproachCourse", "APPROACH COURSE"),
                          kLtpFields.text("GlidesPathAngle", "GLIDEPATH ANGLE"),
                          kLtpFields.text("WAASChannel", "WAAS CHANNEL"),
                          kLtpFields.text("ProviderName", "PROVIDER NAME")};

// Most blocks are plain rows. Only the two airway blocks pass `BlockKind::Airways`, which makes
// `run_block` read the airway lookups before inserting.
constexpr auto kRows = BlockKind::Rows;

// A block of the file whose format describes it; its columns must be read by that header.
constexpr LoadBlock block(Intermediate file, std::string_view progress, WorkTable table,
                          BlockKind kind, std::string_view type_column, std::string_view type_value,
                          std::span<const ColumnSource> columns) {
    // The file name comes from `format_of(file)`, so the path `run_block` builds (work folder plus
    // this name) follows the Intermediate value. The braces fill LoadBlock's members in
    // declaration order.
    return {format_of(file).name, progress, table, kind, type_column, type_value, columns};
}

} // namespace

// Place in this array is load order: `load_work_database` runs each block by place and stores its
// records left out at the same index of RecordsLeftOut. There are 20 entries. Three Airport blocks
// feed one table, split by AirportType. The fix block comes before both airway blocks.
const std::array<LoadBlock, kLoadBlockCount> kLoadBlocks{{
    block(Intermediate::AirportLand, "Loading Airports (Land)...", WorkTable::Airport, kRows,
          "AirportType", "Land", kRunway),
    block(Intermediate::AirportWater, "Loading Airports (Water)...", WorkTable::Airport, kRows,
          "AirportType", "Water", kRunway),
    block(Intermediate::AirportHeli, "Loading Airports (Heliports)...", WorkTable::Airport, kRows,
          "AirportType", "Heli", kHelipad),
    block(Intermediate::AirportComms, "Loading Airport Comms...", WorkTable::AirportComms, kRows,
          {}, {}, kComms),
    block(Intermediate::AirportInfo, "Loading Airport Info...", WorkTable::AirportInfo, kRows, {},
          {}, kInfo),
    block(Intermediate::Ndb, "Loading Nav NDBs...", WorkTable::NDB, kRows, "NDBType", "NDB", kNdb),
    block(Intermediate::NdbDme, "Loading Nav NDB-DMEs...", WorkTable::NDB, kRows, "NDBType",
          "NDB-DME", kNdb),
    block(Intermediate::Vor, "Loading Nav VORs...", WorkTable::VOR, kRows, "VORType", "VOR", kVor),
    block(Intermediate::VorDme, "Loading Nav VOR-DMEs...", WorkTable::VOR, kRows, "VORType",
          "VOR-DME", kVor),
    block(Intermediate::Vortac, "Loading Nav VORTACs...", WorkTable::VOR, kRows, "VORType",
          "VORTAC", kVor),
    block(Intermediate::Tacan, "Loading Nav TACANs...", WorkTable::VOR, kRows, "VORType", "TACAN",
          kVor),
    block(Intermediate::Dme, "Loading Nav DMEs...", WorkTable::DME, kRows, {}, {}, kDme),
    block(Intermediate::Fix, "Loading Waypoints/Fixes...", WorkTable::WPT, kRows, {}, {}, kFix),
    block(Intermediate::AirwayHigh, "Loading Airways (High)...", WorkTable::Airway,
          BlockKind::Airways, "AirwayType", "High", kAirway),
    block(Intermediate::AirwayLow, "Loading Airways (Low)...", WorkTable::Airway,
          BlockKind::Airways, "AirwayType", "Low", kAirway),
    block(Intermediate::Localizer, "Loading Localizers...", WorkTable::Localizer, kRows, {}, {},
          kLocalizer),
    block(Intermediate::Glideslope, "Loading Glideslopes...", WorkTable::Glideslope, kRows, {}, {},
          kGlideslope),
    block(Intermediate::MarkerBeacon, "Loading Marker Beacons...", WorkTable::MarkerBeacon, kRows,
          {}, {}, kMarker),
    block(Intermediate::Fpap, "Loading FPAPs...", WorkTable::FPAP, kRows, {}, {}, kFpap),
    block(Intermediate::Ltp, "Loading LTPs...", WorkTable::LTP, kRows, {}, {}, kLtp),
}};

// This lists the block's column names in insert order. Example: the NDB block gives NDBType
// followed by kNdb's seven columns, eight names in all. The fix block gives just its four columns.
std::vector<std::string_view> column_names(const LoadBlock& block) {
    std::vector<std::string_view> names;
    // Blocks built with `{}` for the type column get no leading name. Their places then match
    // their ColumnSource indices exactly.
    if (!block.type_column.empty()) names.push_back(block.type_column);
    // The names follow the ColumnSource order of the block's table, so a reader that finds a
    // column by place depends on the order of the arrays above.
    for (const ColumnSource& source : block.columns) names.push_back(source.column);
    return names;
}

} // namespace quill
