// The central directory of a zip file: the name, method, sizes and check sum of each entry.
#pragma once

#include "app/error.h"
#include "app/platform.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quill {

// One entry as the zip's central directory declares it.
struct ZipEntry {
    std::string name; // as stored: folders separated by '/', a folder's own entry ending in '/'
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::uint64_t compressed_size = 0;
    std::uint64_t size = 0;
    std::uint64_t header_offset = 0; // of the entry's local header
};

inline constexpr std::uint16_t kStored = 0;
inline constexpr std::uint16_t kDeflated = 8;
inline constexpr std::uint16_t kEncryptedFlag = 1;

// Reads the zip's directory: its end record, found from the file's end, then
// each entry. A file without the end record (cut short, or no zip at all), a
// zip in several parts, or one that needs the format's 64-bit extension is
// refused with an Error that says so and what to do, located at the zip.
std::vector<ZipEntry> read_zip_directory(const std::string& zip_path);

// Where the entry's data begins in the zip: after its local header, whose name
// and extra field may differ from the directory's. Nothing when no local
// header is at the place the directory gives.
std::optional<std::uint64_t> data_offset(SystemFile& zip, const ZipEntry& entry);

// The Error of a zip that cannot be read as it is: `what` says what is wrong
// and what to do; located at the zip, or at the entry (zip_entry_place).
Error zip_fault(const std::string& what, const std::string& place);

} // namespace quill
