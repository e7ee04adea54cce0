// How each kind of navaid line of earth_nav.dat becomes a record of its own file, with its
// header.
#include "convert/navaid_converter.h"

#include "convert/field_words.h"
#include "convert/navaid_rows.h"
#include "convert/navaid_values.h"
#include "convert/shape_counter.h"
#include "convert/source_files.h"
#include "convert/source_loop.h"
#include "text/field_list.h"
#include "text/intermediate_file.h"
#include "text/line_reader.h"
#include "text/text.h"

#include <array>
#include <memory>
#include <tuple>

namespace quill {

namespace {

// Pairs each kind's intermediate file with the text written in its TYPE column. The entry is empty
// for kinds whose records get no type from here; DME builds its own type in handle.
struct NavaidFile {
    Intermediate file;
    std::string_view type; // the TYPE column of NDBs and VORs
};

// By kind, in the order the files are made.
constexpr std::array<NavaidFile, kNavaidKindCount> kFiles{{
    {Intermediate::Ndb, "NDB"},
    {Intermediate::NdbDme, "NDB-DME"},
    {Intermediate::Vor, "VOR"},
    {Intermediate::VorDme, "VOR-DME"},
    {Intermediate::Vortac, "VORTAC"},
    {Intermediate::Tacan, "TACAN"},
    {Intermediate::Dme, ""},
    {Intermediate::Localizer, ""},
    {Intermediate::Glideslope, ""},
    {Intermediate::MarkerBeacon, ""},
    {Intermediate::Fpap, ""},
    {Intermediate::Ltp, ""},
}};

// Uses the kind's enumerator value as its position in kFiles, files_ and shapes_. handle reads
// kFiles[index(kind)].type, so kFiles must list the kinds in NavaidKind order.
std::size_t index(NavaidKind kind) { return static_cast<std::size_t>(kind); }

class NavaidConverter {
public:
    // Opens one file per kFiles entry, in array order, and every file gets the same watch, so
    // files_[i] belongs to kFiles[i].
    NavaidConverter(const std::string& work_folder, const RecordWatch* watch) {
        for (std::size_t i = 0; i < kFiles.size(); ++i) {
            files_[i] = std::make_unique<IntermediateFile>(work_folder, kFiles[i].file, watch);
        }
    }

    void handle(const FieldList& fields);
    // The total over every kind's file: one record per navaid line written, whatever its kind.
    std::size_t records() const {
        std::size_t records = 0;
        for (const auto& file : files_) records += file->records();
        return records;
    }

    void close() {
        for (auto& file : files_) file->close();
    }

private:
    // Gives a trimmed field of the line currently being handled. It is only valid inside handle,
    // because fields_ points at the caller's FieldList.
    std::string_view field(std::size_t index) const { return trim((*fields_)[index]); }
    void write_station(NavaidKind kind, std::string_view type, bool with_magnetic_variation);
    void write_localizer();
    void write_glideslope();
    void write_marker_beacon();
    void write_fpap();
    void write_ltp();

    std::array<std::unique_ptr<IntermediateFile>, kNavaidKindCount> files_;
    std::array<ShapeCounter, kNavaidKindCount> shapes_;
    // Reset at each handle call and null before the first.
    const FieldList* fields_ = nullptr;
    std::string words_;
    // The DME type built by dme_type, kept in a member so the buffer is reused from line to line.
    std::string type_;
    // The bearing and angle cut from the angle field, filled for each glideslope or LTP line just
    // before it is written.
    AngleParts angle_;
};

// Classifies the line from its code field and its last field. Lines that navaid_kind does not
// recognise write nothing.
void NavaidConverter::handle(const FieldList& fields) {
    fields_ = &fields;
    const std::string_view code = fields[kNavCode];
    const std::string_view type = fields[fields.count() - 1];
    const std::optional<NavaidKind> kind = navaid_kind(code, type);
    if (!kind) return;
    switch (*kind) {
    case NavaidKind::Ndb:
    // NDB kinds take their fixed type from kFiles and have no magnetic variation column.
    case NavaidKind::NdbDme: return write_station(*kind, kFiles[index(*kind)].type, false);
    case NavaidKind::Vor:
    case NavaidKind::VorDme:
    case NavaidKind::Vortac:
    // The VOR family and TACAN add the angle field as a final column.
    case NavaidKind::Tacan: return write_station(*kind, kFiles[index(*kind)].type, true);
    // A DME's type comes from its trimmed last field, through dme_type; the record is then written
    // like an NDB's, with no angle.
    case NavaidKind::Dme: dme_type(trim(type), type_); return write_station(*kind, type_, false);
    case NavaidKind::Localizer: return write_localizer();
    case NavaidKind::Glideslope: return write_glideslope();
    case NavaidKind::MarkerBeacon: return write_marker_beacon();
    case NavaidKind::Fpap: return write_fpap();
    case NavaidKind::Ltp: return write_ltp();
    }
}

// Braces read the fields in the order they are written, so the first one a
// short line lacks names the error; a call's arguments have no such order.
template <typename... Fields>
void write_record(IntermediateFile& file, const std::tuple<Fields...>& record) {
    // std::apply spreads the tuple over write's parameters. The tuple was built with braces, so
    // its fields were already read in order.
    std::apply([&](const Fields&... fields) { file.write(fields...); }, record);
}

// NDB, VOR and DME: the name is every word between the region and the type field.
void NavaidConverter::write_station(NavaidKind kind, std::string_view type,
                                    bool with_magnetic_variation) {
    // Joins the words from kNavRunway up to, but not including, the last (type) field without
    // trimming each one, so quoted words keep their blanks. Only the joined text is trimmed, which
    // also drops the blank that join_words puts in front.
    join_words(*fields_, kNavRunway, fields_->count() - 1, words_, false);
    const UpperCased name = upper_cased(trim(words_));
    IntermediateFile& file = *files_[index(kind)];
    const std::string_view shape = shapes_[index(kind)].next();
    if (with_magnetic_variation) {
        write_record(file, std::tuple{shape, field(kNavLatitude), field(kNavLongitude),
                                      field(kNavElevation), field(kNavIdentifier), name, type,
                                      field(kNavFrequency), field(kNavAngle)});
    } else {
        // The same columns as above, without the angle.
        write_record(file, std::tuple{shape, field(kNavLatitude), field(kNavLongitude),
                                      field(kNavElevation), field(kNavIdentifier), name, type,
                                      field(kNavFrequency)});
    }
}

void NavaidConverter::write_localizer() {
    const std::size_t i = index(NavaidKind::Localizer);
    write_record(*files_[i],
                 std::tuple{shapes_[i].next(), field(kNavLatitude), field(kNavLongitude),
                            field(kNavElevation), field(kNavAirport), field(kNavIdentifier),
                            field(kNavRunway), field(kNavFrequency), field(kNavRange),
                            field(kNavAngle), field(kNavDescription)});
}

void NavaidConverter::write_glideslope() {
    const std::size_t i = index(NavaidKind::Glideslope);
    // The angle field is cut before the tuple is built; angle_.angle is then passed as a
    // string_view into that buffer.
    cut_angle_field(field(kNavAngle), angle_);
    write_record(*files_[i],
                 std::tuple{shapes_[i].next(), field(kNavLatitude), field(kNavLongitude),
                            field(kNavElevation), field(kNavAirport), field(kNavIdentifier),
                            field(kNavRunway), field(kNavFrequency), field(kNavRange),
                            angle_.bearing, std::string_view(angle_.angle),
                            field(kNavDescription)});
}

void NavaidConverter::write_marker_beacon() {
    const std::size_t i = index(NavaidKind::MarkerBeacon);
    // The marker's type is derived from its code and written as both the first and the last
    // column.
    const std::string_view type = marker_type(field(kNavCode));
    write_record(*files_[i],
                 std::tuple{type, shapes_[i].next(), field(kNavLatitude), field(kNavLongitude),
                            field(kNavElevation), field(kNavIdentifier), field(kNavAirport),
                            field(kNavRunway), type});
}

void NavaidConverter::write_fpap() {
    const std::size_t i = index(NavaidKind::Fpap);
    // FPAP columns come in their own order: range before airport, and angle before frequency.
    write_record(*files_[i],
                 std::tuple{shapes_[i].next(), field(kNavLatitude), field(kNavLongitude),
                            field(kNavElevation), field(kNavRange), field(kNavAirport),
                            field(kNavIdentifier), field(kNavRunway), field(kNavAngle),
                            field(kNavFrequency), field(kNavDescription)});
}

void NavaidConverter::write_ltp() {
    const std::size_t i = index(NavaidKind::Ltp);
    // Split like a glideslope's angle, but the range comes before the airport, and the bearing and
    // angle before the frequency.
    cut_angle_field(field(kNavAngle), angle_);
    write_record(*files_[i],
                 std::tuple{shapes_[i].next(), field(kNavLatitude), field(kNavLongitude),
                            field(kNavElevation), field(kNavRange), field(kNavAirport),
                            field(kNavIdentifier), field(kNavRunway), angle_.bearing,
                            std::string_view(angle_.angle), field(kNavFrequency),
                            field(kNavDescription)});
}

// Makes one pass: for_each_source_line hands each line to handle, then every file is closed before
// the records are counted.
Converted convert(const std::string& source_folder, const std::string& work_folder,
                  const RecordWatch* watch) {
    LineReader source(source_path(source_folder, kNavaidSource));
    NavaidConverter converter(work_folder, watch);
    FieldList fields;
    Converted converted;
    for_each_source_line(source, fields, converted.end,
                         [&](const FieldList& line) { converter.handle(line); });
    converter.close();
    converted.records = converter.records();
    return converted;
}

} // namespace

Converted convert_navaids(const std::string& source_folder, const std::string& work_folder) {
    return convert(source_folder, work_folder, nullptr);
}

void watch_navaids(const std::string& source_folder, const RecordWatch& watch) {
    // The same pass with no work folder, run only to find the watched record's source line.
    convert(source_folder, {}, &watch);
}

} // namespace quill
