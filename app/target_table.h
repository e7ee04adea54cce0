// The eight product databases the program updates, where each one lives, and a run's choice
// among them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quill {

// One product database the program can update.
struct TargetRow {
    std::string_view key; // name on the headless command line
    std::string_view caption;
    std::string_view folder; // below the application-data folder, '/' between levels
    std::string_view file;
};

inline constexpr std::size_t kTargetCount = 8;

// A product's place in TargetTable, never to be taken for a row of a database's table.
enum class ProductIndex : std::size_t {};

// The number behind a product's place, for what is laid out by it, such as control ids.
constexpr std::size_t index_of(ProductIndex product) { return static_cast<std::size_t>(product); }

// Every product, in table order.
inline constexpr std::array<ProductIndex, kTargetCount> kProductIndices = [] {
    std::array<ProductIndex, kTargetCount> products{};
    for (std::size_t i = 0; i < kTargetCount; ++i) products[i] = ProductIndex{i};
    return products;
}();

// One value for each product, in table order, looked up by the product's place.
template <typename T>
struct PerProduct {
    std::array<T, kTargetCount> values{};

    constexpr T& operator[](ProductIndex product) { return values[index_of(product)]; }
    constexpr const T& operator[](ProductIndex product) const { return values[index_of(product)]; }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
    bool operator==(const PerProduct&) const = default;
};

// Table order: detection tests, seeding searches and publishing copies in it.
inline constexpr PerProduct<TargetRow> TargetTable{{{
    {"skelmar-builder", "Skelmar Builder", "Orvanel/Skelmar Builder", "GPS.DB"},
    {"skelmar-console", "Skelmar Console", "Orvanel/Skelmar Console", "GPS.DB"},
    {"efis-brannock", "EFIS Brannock Moving Map", "Halvern/Corvistan/NavData", "GPS.DB"},
    {"efis-gps", "Brannock EFIS GPS", "Halvern/Corvistan/NavDataGPSEFIS", "GPSEFIS.DB"},
    {"mfd-gps", "Brannock MFD GPS", "Halvern/Corvistan/NavDataGPSMFD", "GPSMFD.DB"},
    {"efis-brannock3", "Brannock 3 EFIS Moving Map", "Orvanel/Brannock3/NavData", "GPS.DB"},
    {"efis-gps3", "Brannock 3 EFIS GPS", "Orvanel/Brannock3/NavDataGPSEFIS", "GPSEFIS.DB"},
    {"mfd-gps3", "Brannock 3 MFD GPS", "Orvanel/Brannock3/NavDataGPSMFD", "GPSMFD.DB"},
}}};

// Which targets a run writes.
using TargetSelection = PerProduct<bool>;

// How many targets the selection holds.
std::size_t count_selected(const TargetSelection& selection);
// The first product the selection holds, in table order.
std::optional<ProductIndex> first_selected(const TargetSelection& selection);

// The folder and the full path of a product's database, formed from the
// application-data folder as it is now.
std::string target_folder(const TargetRow& target);
std::string target_path(const TargetRow& target);

// For each product, whether its database file exists (links followed), or a
// folder in its place: that product is installed, and a run says what is
// wrong with it rather than passing it over in silence.
TargetSelection detect_targets();

} // namespace quill
