// Writes the generated apt.dat: land, water and heli airports with runways, helipads, frequencies
// and the rows the converter passes over.
#include "cycle/airport_layout.h"
#include "cycle/cycle_files.h"
#include "cycle/names.h"
#include "cycle/output_file.h"

#include <array>
#include <cmath>
#include <string_view>

namespace quill::bench {

namespace {

// Airports per unit of scale; scale 2 writes 70000.
constexpr long kAirports = 35000;

// The order of the kinds is the index into kHeaderCodes and kKindWeights, so reordering the kinds
// changes both.
enum class Kind { Land, Water, Heli };

// 1 land airport, 16 seaplane base, 17 heliport.
constexpr std::array<int, 3> kHeaderCodes{1, 16, 17};

// The empty first suffix leaves some land names bare.
constexpr std::array<std::string_view, 10> kLandSuffixes{
    "", " Intl", " Rgnl", " Muni", " Airport", " Fld", " Airstrip", " Airpark", " Field", " Ranch"};
constexpr std::array<std::string_view, 4> kWaterSuffixes{" Lake", " Harbor", " Bay SPB", " River"};
constexpr std::array<std::string_view, 5> kHeliSuffixes{" Hospital", " Medical Center", " Police",
                                                        " Heliport", " Platform"};
constexpr std::array<std::string_view, 9> kMetadataKeys{
    "city",      "country",     "datum_lat", "datum_lon",     "gui_label",
    "iata_code", "region_code", "state",     "transition_alt"};
// 1050 ATIS to 1056 departure.
constexpr std::array<std::string_view, 7> kFrequencyNames{"ATIS", "CTAF", "DEL", "GND",
                                                          "TWR",  "APP",  "DEP"};

// Picks an item by next() modulo N.
template <std::size_t N>
std::string_view any(Random& random, const std::array<std::string_view, N>& items) {
    return items[random.next() % N];
}

struct Airport {
    Kind kind = Kind::Land;
    int region = 0;
    Position center;
    std::string ident;
    std::string town;
    std::string name;
    int elevation = 0;
    bool tower = false;
    bool open = true;
};

struct Counts {
    long long land = 0, water = 0, heli = 0, closed = 0;
    long long runways = 0, water_runways = 0, helipads = 0, frequencies = 0;
};

// Keeps references to the output, world and generator, so all three must outlive it. write_airport
// is its only writing entry.
class AirportFileWriter {
public:
    AirportFileWriter(OutputFile& out, World& world, Random& random)
        : out_(out), world_(world), random_(random) {}

    void write_airport();
    const Counts& counts() const { return counts_; }

private:
    Airport make_airport();
    std::string make_ident(const Airport& airport);
    std::string make_name(const Airport& airport);
    void write_header(const Airport& airport);
    void write_metadata(const Airport& airport);
    void write_land_runways(const Airport& airport);
    void write_land_runway(const Airport& airport, Position center, double bearing,
                           std::string_view side1, std::string_view side2);
    void write_runway_end(std::string_view number, Position end, bool paved);
    void write_water_runways(const Airport& airport);
    void write_helipads(const Airport& airport, int count);
    void write_frequencies(const Airport& airport);
    void write_frequency(int code, std::string_view town, std::string_view what);

    OutputFile& out_;
    World& world_;
    Random& random_;
    Counts counts_;
};

// Every draw advances the shared generator, so reordering these steps changes every later value in
// the file. The weighted index maps to Land, Water or Heli in enum order.
Airport AirportFileWriter::make_airport() {
    Airport airport;
    static constexpr double kKindWeights[] = {0.83, 0.03, 0.14};
    airport.kind = static_cast<Kind>(random_.weighted(kKindWeights));
    airport.region = world_.any_region(random_);
    airport.center = world_.position_in(random_, airport.region);
    airport.ident = make_ident(airport);
    airport.town = place_name(random_);
    // Only land airports can be closed, 2% of them. The chance is not drawn for other kinds
    // because of the short-circuit.
    airport.open = airport.kind != Kind::Land || !random_.chance(0.02);
    airport.name = make_name(airport);
    // Land and heli elevations are capped at 14000.
    airport.elevation = airport.kind == Kind::Water
                            ? random_.between(0, 600)
                            : static_cast<int>(std::min(14000.0, random_.exponential(900)));
    airport.tower = airport.kind == Kind::Land && random_.chance(0.12);
    return airport;
}

// A single roll picks the form. Land and water idents below 0.4 take the region code plus two
// letters. Below 0.75, an ident is two digits and two letters. Otherwise it is one letter and two
// digits. Heliports with a roll under 0.4 fall into the digit form.
std::string AirportFileWriter::make_ident(const Airport& airport) {
    const double roll = random_.unit();
    if (airport.kind != Kind::Heli && roll < 0.4)
        return world_.code(airport.region) + letters(random_, 2);
    std::string ident;
    if (roll < 0.75) {
        ident += static_cast<char>('0' + random_.next() % 10);
        ident += static_cast<char>('0' + random_.next() % 10);
        ident += letters(random_, 2);
    } else {
        ident = letters(random_, 1);
        ident += static_cast<char>('0' + random_.next() % 10);
        ident += static_cast<char>('0' + random_.next() % 10);
    }
    return ident;
}

std::string AirportFileWriter::make_name(const Airport& airport) {
    // Only the first 'o' or 'u' is replaced, and each chance is drawn only when that letter is
    // present. The first replacement is two bytes, the second one.
    std::string name = airport.town;
    // A few names carry non-ASCII letters, in UTF-8 or in Latin-1 as real files mix them.
    if (const auto o = name.find('o'); o != std::string::npos && random_.chance(0.004))
        name.replace(o, 1, "\xC3\xB8");
    if (const auto u = name.find('u'); u != std::string::npos && random_.chance(0.002))
        name.replace(u, 1, "\xFC");
    switch (airport.kind) {
    case Kind::Land:
        // Only closed land airports get the "[X] " prefix. Water and heli names always get their
        // own prefix.
        return (airport.open ? "" : "[X] ") + name + std::string(any(random_, kLandSuffixes));
    case Kind::Water: return "[S] " + name + std::string(any(random_, kWaterSuffixes));
    case Kind::Heli: return "[H] " + name + std::string(any(random_, kHeliSuffixes));
    }
    // Reached only for a value outside the three kinds.
    return name;
}

void AirportFileWriter::write_header(const Airport& airport) {
    out_.number(kHeaderCodes[static_cast<int>(airport.kind)])
        .blanks(1)
        .number(airport.elevation, 6);
    // The tower flag is the first digit after the elevation, which is padded to six columns.
    out_.text(airport.tower ? " 1 0 " : " 0 0 ")
        .text(airport.ident)
        .blanks(1)
        .text(airport.name)
        .end_line();
}

// The icao_code row is always written. Each other key is skipped on a coin flip, so airports carry
// different sets. Keys with no branch of their own (country, gui_label, state) get a random place
// word.
void AirportFileWriter::write_metadata(const Airport& airport) {
    out_.text("1302 icao_code ").text(airport.ident).end_line();
    for (std::string_view key : kMetadataKeys) {
        if (random_.chance(0.5)) continue;
        out_.text("1302 ").text(key).blanks(1);
        if (key == "datum_lat") out_.fixed(airport.center.latitude, 8);
        else if (key == "datum_lon") out_.fixed(airport.center.longitude, 8);
        else if (key == "transition_alt") out_.number(random_.between(3, 18) * 1000);
        else if (key == "iata_code") out_.text(letters(random_, 3));
        else if (key == "region_code") out_.text(world_.code(airport.region));
        else if (key == "city") out_.text(airport.town);
        else out_.text(place_word(random_));
        out_.end_line();
    }
}

// The end number is padded to three columns and the coordinates to widths 12 and 13. One end in
// ten carries a nonzero value between 30 and 300. The remaining fields depend only on paved.
void AirportFileWriter::write_runway_end(std::string_view number, Position end, bool paved) {
    out_.blanks(1)
        .column(number, 3)
        .fixed(end.latitude, 8, 12)
        .blanks(1)
        .fixed(end.longitude, 8, 13);
    out_.blanks(1).fixed(random_.chance(0.1) ? random_.between(30.0, 300.0) : 0.0, 2, 7);
    out_.blanks(1)
        .fixed(0.0, 2, 7)
        .text(paved ? " 3 " : " 1 ")
        .number(paved ? random_.between(0, 11) : 0);
    out_.text(paved ? " 1 1" : " 0 0");
}

// Expects heading_tens from 0 to 99, e.g. 9 with "L" gives "09L".
std::string runway_number(int heading_tens, std::string_view side) {
    std::string number;
    number += static_cast<char>('0' + heading_tens / 10);
    number += static_cast<char>('0' + heading_tens % 10);
    number += side;
    return number;
}

void AirportFileWriter::write_land_runway(const Airport& airport, Position center, double bearing,
                                          std::string_view side1, std::string_view side2) {
    // A runway is paved whenever the airport has a tower; otherwise half are.
    ++counts_.runways;
    const bool paved = airport.tower || random_.chance(0.5);
    const double length = paved ? random_.between(900.0, 4000.0) : random_.between(300.0, 1500.0);
    // The two ends lie half the length either side of the center along the bearing.
    const Position end1 = offset(center, bearing + 180.0, length / 2);
    const Position end2 = offset(center, bearing, length / 2);
    // With bearings from 0 to 179, tens1 is 36 or 1 to 18, and the opposite end is 18 apart.
    // Example: bearing 4 rounds to 0 and becomes 36 with opposite 18; bearing 123 gives 12 and 30.
    int tens1 = static_cast<int>(std::lround(bearing / 10.0)) % 36;
    if (tens1 == 0) tens1 = 36;
    const int tens2 = tens1 > 18 ? tens1 - 18 : tens1 + 18;
    const std::string number1 = runway_number(tens1, side1);
    const std::string number2 = runway_number(tens2, side2);

    out_.text("100 ").fixed(paved ? random_.between(23.0, 60.0) : random_.between(10.0, 30.0), 2,
                            6);
    out_.text(paved ? " 1 0 0.25 1 2 1" : " 3 0 0.25 0 0 0");
    write_runway_end(number1, end1, paved);
    write_runway_end(number2, end2, paved);
    out_.end_line();

    // Only open, paved runways at towered airports or at least 1800 long are recorded. Both
    // directions are recorded, each with its own end first and the bearing turned by 180 modulo
    // 360.
    if (paved && airport.open && (airport.tower || length >= 1800.0)) {
        const double bearing2 = std::fmod(bearing + 180.0, 360.0);
        world_.instrument_ends.push_back(
            {airport.ident, airport.region, number1, end1, end2, bearing, airport.elevation});
        world_.instrument_ends.push_back(
            {airport.ident, airport.region, number2, end2, end1, bearing2, airport.elevation});
    }
}

void AirportFileWriter::write_land_runways(const Airport& airport) {
    // The weight index is the runway count, so 2% of land airports have no runway and at most five
    // are written.
    static constexpr double kRunwayCounts[] = {0.02, 0.64, 0.22, 0.08, 0.03, 0.01};
    const std::size_t count = random_.weighted(kRunwayCounts);
    // Two runways are often parallels, told apart by L and R.
    const bool parallels = count >= 2 && random_.chance(0.3);
    double bearing = random_.between(0.0, 179.0);
    for (std::size_t i = 0; i < count; ++i) {
        // Only the first two runways can be parallel. They keep one bearing, the first gets L/R
        // and the second R/L. Later runways draw a new bearing before the offset, so the offset of
        // 450 per index follows the new bearing.
        const bool paired = parallels && i < 2;
        if (i > 0 && !paired) bearing = random_.between(0.0, 179.0);
        const Position center =
            i == 0 ? airport.center : offset(airport.center, bearing + 90.0, 450.0 * i);
        write_land_runway(airport, center, bearing, paired ? (i == 0 ? "L" : "R") : "",
                          paired ? (i == 0 ? "R" : "L") : "");
    }
}

void AirportFileWriter::write_water_runways(const Airport& airport) {
    static constexpr double kRunwayCounts[] = {0.05, 0.8, 0.15};
    // Writes 0, 1 or 2 water runways. Compass runways are named N and S; others are numbered from
    // at least 01, with the opposite 18 higher.
    for (std::size_t i = random_.weighted(kRunwayCounts); i > 0; --i) {
        ++counts_.water_runways;
        const bool compass = random_.chance(0.3);
        const double bearing = compass ? 0.0 : random_.between(0.0, 179.0);
        const double length = random_.between(600.0, 3000.0);
        const int tens1 = std::max(1, static_cast<int>(std::lround(bearing / 10.0)));
        out_.text("101 ")
            .fixed(random_.between(30.0, 150.0), 2)
            .text(random_.chance(0.5) ? " 0 " : " 1 ");
        out_.column(compass ? "N" : runway_number(tens1, ""), 3);
        write_near(out_, random_, offset(airport.center, bearing, length / 2), 0.0);
        out_.blanks(1).column(compass ? "S" : runway_number(tens1 + 18, ""), 3);
        write_near(out_, random_, offset(airport.center, bearing + 180.0, length / 2), 0.0);
        out_.end_line();
    }
}

void AirportFileWriter::write_helipads(const Airport& airport, int count) {
    // Helipads are named H1 up to Hcount; a count of zero writes nothing.
    for (int i = 1; i <= count; ++i) {
        ++counts_.helipads;
        out_.text("102 H").number(i).blanks(1);
        write_near(out_, random_, airport.center, 0.002);
        out_.blanks(1)
            .fixed(random_.between(0.0, 359.99), 2, 6)
            .text(" 20.00 20.00 1 0 0 0.25 0")
            .end_line();
    }
}

void AirportFileWriter::write_frequency(int code, std::string_view town, std::string_view what) {
    ++counts_.frequencies;
    // Older cycles wrote five digits (10 kHz); most now write six.
    const int khz = 118000 + 5 * random_.between(0, 3795);
    out_.number(code).blanks(1).number(random_.chance(0.02) ? khz / 10 : khz);
    out_.blanks(1).text(town).blanks(1).text(what).end_line();
}

void AirportFileWriter::write_frequencies(const Airport& airport) {
    // A few airports still carry the old frequency rows next to the new ones.
    if (random_.chance(0.01)) {
        out_.text("50 12880 ATIS").end_line();
        out_.text("54 11830 TWR").end_line();
    }
    if (airport.tower) {
        // Towered airports never get 1051 CTAF. Each other code from 1050 to 1056 is kept 90% of
        // the time, and the return skips the untowered rows.
        for (int code = 1050; code <= 1056; ++code) {
            if (code == 1051 || random_.chance(0.1)) continue;
            write_frequency(code, airport.town, kFrequencyNames[code - 1050]);
        }
        return;
    }
    // CTAF and DEL are drawn independently, e.g. a land airport has CTAF at 0.35 and DEL at 0.105.
    const double chance = airport.kind == Kind::Land    ? 0.35
                          : airport.kind == Kind::Water ? 0.3
                                                        : 0.1;
    if (random_.chance(chance)) write_frequency(1051, airport.town, "CTAF");
    if (random_.chance(chance * 0.3)) write_frequency(1052, airport.town, "DEL");
}

// The rows are written in this order: header, metadata, kind-specific rows, layout or small-field
// extras, frequencies, then a blank line closing the airport.
void AirportFileWriter::write_airport() {
    const Airport airport = make_airport();
    write_header(airport);
    write_metadata(airport);
    switch (airport.kind) {
    case Kind::Land: {
        ++counts_.land;
        if (!airport.open) ++counts_.closed;
        const int helipads = random_.chance(0.05) ? random_.between(1, 2) : 0;
        // Some land airports list a helipad before their runways.
        const bool helipads_first = random_.chance(0.3);
        if (helipads_first) write_helipads(airport, helipads);
        write_land_runways(airport);
        if (!helipads_first) write_helipads(airport, helipads);
        // Only open land airports are listed by region; closed, water and heli airports are not.
        if (airport.open) world_.airports_by_region[airport.region].push_back(airport.ident);
        break;
    }
    case Kind::Water:
        ++counts_.water;
        write_water_runways(airport);
        break;
    case Kind::Heli: {
        ++counts_.heli;
        // The zero weight means every heliport has 1 to 4 helipads.
        static constexpr double kHelipadCounts[] = {0, 0.75, 0.2, 0.03, 0.02};
        write_helipads(airport, static_cast<int>(random_.weighted(kHelipadCounts)));
        break;
    }
    }
    // 13% of land airports get a layout. One in ten of those draws the large budget starting at
    // 200, and the rest start at 20. Every other airport, water and heli included, gets
    // small-field extras.
    if (airport.kind == Kind::Land && random_.chance(0.13)) {
        const long budget = random_.chance(0.1) ? 200 + static_cast<long>(random_.exponential(2400))
                                                : 20 + static_cast<long>(random_.exponential(308));
        write_airport_layout(out_, random_, airport.center, airport.ident, budget);
    } else {
        write_small_field_extras(out_, random_, airport.center);
    }
    write_frequencies(airport);
    out_.end_line();
}

} // namespace

// Writes the file header, kAirports times scale airports and the file end. It returns the line and
// byte totals with the tallies kept while writing; a scale of 0 writes no airports.
FileSummary write_airport_file(const std::string& folder, World& world, Random random, int scale) {
    OutputFile out(folder + "apt.dat");
    write_file_header(out, "1100", "AptXP1100");
    AirportFileWriter writer(out, world, random);
    for (long i = 0; i < kAirports * scale; ++i) writer.write_airport();
    write_file_end(out);
    const Counts& c = writer.counts();
    return {"apt.dat",
            out.lines(),
            out.bytes(),
            {{"land airports", c.land},
             {"seaplane bases", c.water},
             {"heliports", c.heli},
             {"closed airports", c.closed},
             {"land runways", c.runways},
             {"water runways", c.water_runways},
             {"helipads", c.helipads},
             {"frequencies", c.frequencies}}};
}

} // namespace quill::bench
