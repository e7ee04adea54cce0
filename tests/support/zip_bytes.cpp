// How a test's zip is laid out: local headers and data, then the central directory, then its end.
#include "support/zip_bytes.h"

#include "support/temp_dir.h"

#include <filesystem>
#include <stdexcept>
#include <zlib.h>

namespace quill::test {

namespace {

// Appends the low 16 bits low byte first, as every zip field is stored: 0x1234 gives the bytes
// 0x34 then 0x12. Bits above 16 are dropped, so a count over 65535 wraps.
void put16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8 & 0xFF));
}

// Writes 32 bits little-endian as two 16-bit halves, low half first: 0x11223344 gives 44 33 22 11.
void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Raw deflate data, as a zip holds it.
std::string deflated(const std::string& content) {
    // Negative window bits make zlib write raw deflate data with no zlib header or Adler-32
    // trailer, because the zip headers carry the CRC themselves.
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    // deflateBound is the most one call can produce for this input, so a single deflate with
    // Z_FINISH can end the stream; the string is then cut to total_out.
    std::string out(deflateBound(&stream, content.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    // The stream is ended before the status is checked, so its memory is freed on failure as well.
    deflateEnd(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error("deflate failed");
    return out;
}

// One member as it will lie on disk: the method, CRC and uncompressed size the headers will
// declare, and the bytes that follow the local header.
struct Laid {
    std::uint16_t method;
    std::uint32_t crc;
    std::uint32_t size;
    std::string data;
};

Laid lay(const ZipMember& member) {
    Laid laid;
    // A method set on the member wins even when it does not match the data; otherwise 8 means
    // deflated and 0 means stored.
    laid.method = member.method != 0 ? member.method : member.deflated ? 8 : 0;
    // value_or evaluates its argument either way, so the CRC of the uncompressed content is always
    // computed and then used only when no wrong CRC is declared.
    laid.crc = member.declared_crc.value_or(
        static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(member.content.data()),
                                         static_cast<uInt>(member.content.size()))));
    laid.size = member.declared_size.value_or(static_cast<std::uint32_t>(member.content.size()));
    laid.data = member.deflated ? deflated(member.content) : member.content;
    // The damaged bytes are all 0xFF and at least 8 long, so even an empty entry carries a stream.
    // The compressed size in both headers follows this new length, because put_common reads it
    // from laid.data.
    if (member.damaged_stream)
        laid.data.assign(laid.data.size() < 8 ? 8 : laid.data.size(), '\xFF');
    return laid;
}

// The fields a local header and a directory entry share.
void put_common(std::string& out, const ZipMember& member, const Laid& laid) {
    put16(out, 20); // version needed
    put16(out, member.flags);
    put16(out, laid.method);
    put32(out, 0); // time and date
    put32(out, laid.crc);
    // The compressed size is always the real length of the stored bytes. Only the uncompressed
    // size on the next line can be declared wrongly.
    put32(out, static_cast<std::uint32_t>(laid.data.size()));
    put32(out, laid.size);
    put16(out, static_cast<std::uint32_t>(member.name.size()));
    put16(out, 0); // extra
}

} // namespace

// One pass writes each local header and its data into `zip` and builds the matching directory
// entry in a separate string. That string is appended after the last member, which is the first
// point at which its offset is known.
std::string zip_bytes(const std::vector<ZipMember>& members, std::uint16_t part) {
    std::string zip;
    std::string directory;
    for (const ZipMember& member : members) {
        const Laid laid = lay(member);
        // Taken before the header is written, so the directory entry points at the header's first
        // byte.
        const auto offset = static_cast<std::uint32_t>(zip.size());
        put32(zip, 0x04034b50);
        put_common(zip, member, laid);
        zip += member.name;
        zip += laid.data;
        put32(directory, 0x02014b50);
        put16(directory, 20); // made by
        put_common(directory, member, laid);
        put16(directory, 0); // comment
        // The disk this member starts on; a nonzero `part` makes it disagree with a single-file
        // zip.
        put16(directory, part);
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, offset);
        directory += member.name;
    }
    const auto directory_offset = static_cast<std::uint32_t>(zip.size());
    zip += directory;
    put32(zip, 0x06054b50);
    // The number of this disk and of the disk holding the directory are both `part`.
    put16(zip, part);
    put16(zip, part);
    // Entries on this disk and entries in total are both the member count, so the counts always
    // agree.
    put16(zip, static_cast<std::uint32_t>(members.size()));
    put16(zip, static_cast<std::uint32_t>(members.size()));
    put32(zip, static_cast<std::uint32_t>(directory.size()));
    put32(zip, directory_offset);
    put16(zip, 0); // comment
    return zip;
}

// Checks the four fixed names in this order and skips any that are missing, so a folder holding
// none of them gives an empty list. Each member is deflated by default and named with `prefix` in
// front.
std::vector<ZipMember> members_of_folder(const std::string& folder, const std::string& prefix) {
    std::vector<ZipMember> members;
    for (const char* name : {"apt.dat", "earth_nav.dat", "earth_fix.dat", "earth_awy.dat"})
        if (std::filesystem::exists(fs_path(folder + "/" + name)))
            members.push_back({prefix + name, read_file(folder + "/" + name)});
    return members;
}

} // namespace quill::test
