// How a zip's end record and central directory are found and read.
#include "text/zip_directory.h"

#include "app/error.h"
#include "app/platform.h"

#include <optional>
#include <string_view>

namespace quill {

namespace {

// These signatures are compared as little-endian 32-bit words; the local header's is compared as
// raw bytes instead.
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kEntrySignature = 0x02014b50;
constexpr std::string_view kLocalSignature = "PK\x03\x04";
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kEntrySize = 46;
// The end record is followed by at most a comment of 65535 bytes.
constexpr std::size_t kLongestTail = kEndSize + 0xFFFF;
// A field at its largest value means the real value is kept in the 64-bit extension's record.
constexpr std::uint32_t kTooLarge32 = 0xFFFFFFFF;
constexpr std::uint16_t kTooMany16 = 0xFFFF;

// Little-endian, as zip fields are; at and at + 1 must both lie inside bytes.
std::uint16_t u16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t u32(std::string_view bytes, std::size_t at) {
    return u16(bytes, at) | static_cast<std::uint32_t>(u16(bytes, at + 2)) << 16;
}

[[noreturn]] void in_parts(const std::string& zip) {
    throw zip_fault("This zip is one part of a zip split into several, which Quillstrom cannot "
                    "read. Download the cycle as one zip file.",
                    zip);
}

[[noreturn]] void needs_zip64(const std::string& zip) {
    throw zip_fault("This zip needs the zip format's 64-bit extension, which Quillstrom cannot "
                    "read. Extract it and give the folder it makes.",
                    zip);
}

// The directory's place in the file, as its end record tells it.
struct EndRecord {
    std::uint16_t entries = 0;
    std::uint32_t directory_size = 0;
    std::uint32_t directory_offset = 0;
    std::size_t at = 0; // of the record, in the tail
};

// The last end record in the file's tail whose comment reaches the file's end.
std::optional<EndRecord> find_end_record(std::string_view tail, const std::string& zip) {
    if (tail.size() < kEndSize) return std::nullopt;
    // Scans backward from the last place where a whole 22-byte record fits, so the record nearest
    // the file's end is tried first; a tail of exactly 22 bytes is checked only at 0.
    for (std::size_t at = tail.size() - kEndSize + 1; at-- > 0;) {
        if (u32(tail, at) != kEndSignature) continue;
        // The comment length at +20 must bring the record exactly to the tail's end; signature
        // bytes found inside a comment or inside data are passed over.
        if (at + kEndSize + u16(tail, at + 20) != tail.size()) continue;
        // Nonzero disk numbers at +4 and +6, or a count of entries on this disk (+8) that differs
        // from the total (+10), mark one part of a split zip.
        if (u16(tail, at + 4) != 0 || u16(tail, at + 6) != 0 ||
            u16(tail, at + 8) != u16(tail, at + 10))
            in_parts(zip);
        EndRecord end{u16(tail, at + 10), u32(tail, at + 12), u32(tail, at + 16), at};
        if (end.entries == kTooMany16 || end.directory_size == kTooLarge32 ||
            end.directory_offset == kTooLarge32)
            needs_zip64(zip);
        return end;
    }
    return std::nullopt;
}

[[noreturn]] void no_end_record(SystemFile& file, const std::string& zip) {
    file.seek(0);
    // A file that starts with a local header is taken to be a zip that was cut short; any other
    // file is taken to be no zip at all.
    if (read_up_to(file, kLocalSignature.size()) == kLocalSignature)
        throw zip_fault("This zip was cut short: its directory, at its end, is missing, as when a "
                        "download stops early. Download the cycle again.",
                        zip);
    throw zip_fault("This file is not a zip file, though its name ends in .zip: the download may "
                    "have saved a web page under its name. Download the cycle again.",
                    zip);
}

[[noreturn]] void damaged_directory(const std::string& zip) {
    throw zip_fault("This zip's directory is damaged. Download the cycle again.", zip);
}

ZipEntry read_entry(std::string_view directory, std::size_t& at, const std::string& zip) {
    // Each entry's fixed 46 bytes, and then its name, extra field and comment, must lie inside the
    // directory as it was read, which may be shorter than its declared size.
    if (at + kEntrySize > directory.size() || u32(directory, at) != kEntrySignature)
        damaged_directory(zip);
    const std::size_t name_size = u16(directory, at + 28);
    const std::size_t extra_size = u16(directory, at + 30);
    const std::size_t comment_size = u16(directory, at + 32);
    // next steps past the extra field and the comment, which are not kept, to the following entry.
    const std::size_t next = at + kEntrySize + name_size + extra_size + comment_size;
    if (next > directory.size()) damaged_directory(zip);
    ZipEntry entry;
    entry.flags = u16(directory, at + 8);
    entry.method = u16(directory, at + 10);
    entry.crc = u32(directory, at + 16);
    entry.compressed_size = u32(directory, at + 20);
    entry.size = u32(directory, at + 24);
    entry.header_offset = u32(directory, at + 42);
    entry.name = std::string(directory.substr(at + kEntrySize, name_size));
    // The number of the disk on which the entry starts (+34) must be 0.
    if (u16(directory, at + 34) != 0) in_parts(zip);
    if (entry.compressed_size == kTooLarge32 || entry.size == kTooLarge32 ||
        entry.header_offset == kTooLarge32)
        needs_zip64(zip);
    at = next;
    return entry;
}

} // namespace

std::optional<std::uint64_t> data_offset(SystemFile& zip, const ZipEntry& entry) {
    zip.seek(entry.header_offset);
    const std::string header = read_up_to(zip, kLocalHeaderSize);
    if (header.size() < kLocalHeaderSize || !header.starts_with(kLocalSignature))
        return std::nullopt;
    // The name length is at +26 and the extra length at +28 of the local header; for example, a
    // header at 100 with a 12-byte name and no extra field gives data at 142.
    return entry.header_offset + kLocalHeaderSize + u16(header, 26) + u16(header, 28);
}

Error zip_fault(const std::string& what, const std::string& place) {
    Error fault(what);
    fault.locate(place, 0);
    return fault;
}

std::vector<ZipEntry> read_zip_directory(const std::string& zip_path) {
    SystemFile file = located(zip_path, 0, [&] { return SystemFile::open_to_read(zip_path); });
    return located(zip_path, 0, [&] {
        const std::uint64_t size = file.size();
        file.skip_to_last(kLongestTail);
        const std::string tail = read_up_to(file, kLongestTail);
        const std::optional<EndRecord> end = find_end_record(tail, zip_path);
        if (!end) no_end_record(file, zip_path);
        // The tail's first byte lies size - tail.size() into the file, so this is the end record's
        // offset in the file; for example, size 5000, a tail of 5000 and a record at 4978 give
        // 4978.
        const std::uint64_t end_offset = size - tail.size() + end->at;
        // The directory must end no later than where the end record starts; the sum is taken in 64
        // bits so that two 32-bit fields cannot wrap.
        if (std::uint64_t{end->directory_offset} + end->directory_size > end_offset)
            damaged_directory(zip_path);
        file.seek(end->directory_offset);
        const std::string directory = read_up_to(file, end->directory_size);
        std::vector<ZipEntry> entries;
        // The count is the end record's total of entries; read_entry moves at past each entry in
        // turn.
        entries.reserve(end->entries);
        std::size_t at = 0;
        for (std::uint16_t n = 0; n < end->entries; ++n)
            entries.push_back(read_entry(directory, at, zip_path));
        return entries;
    });
}

} // namespace quill
