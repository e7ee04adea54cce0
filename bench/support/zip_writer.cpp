// How each file is deflated into the zip as it is read, its local header written again once
// its sizes and CRC are known, and the central directory written at the end.
#include "support/zip_writer.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <zlib.h>

namespace quill::bench {

namespace {

constexpr std::size_t kBlock = 1 << 16;

// What the directory needs about one file once it is written; offset is where its local header
// starts.
struct Written {
    std::string name;
    std::uint32_t crc = 0;
    std::uint32_t compressed = 0;
    std::uint32_t size = 0;
    std::uint32_t offset = 0;
};

void put16(std::ostream& out, std::uint32_t value) {
    // Zip numbers are little-endian: 0x1234 is written as 0x34 then 0x12.
    const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
    out.write(bytes, 2);
}

void put32(std::ostream& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// The fields a local header and a directory entry share, from the version needed on.
void put_common(std::ostream& out, const Written& file) {
    // Version needed 2.0, no flags, method 8 and a zero time and date, then CRC, sizes, name
    // length and a zero extra-field length.
    put16(out, 20);
    put16(out, 0);
    put16(out, 8); // deflated
    put32(out, 0);
    put32(out, file.crc);
    put32(out, file.compressed);
    put32(out, file.size);
    put16(out, static_cast<std::uint32_t>(file.name.size()));
    put16(out, 0);
}

void put_local_header(std::ostream& out, const Written& file) {
    put32(out, 0x04034b50);
    put_common(out, file);
    out << file.name;
}

// Deflates the file into `out`, counting its bytes and CRC.
void deflate_file(const std::string& path, std::ostream& out, Written& file) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    z_stream stream{};
    // A negative window size gives raw deflate without a zlib header or check value, the form a
    // zip entry holds.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    std::vector<char> input(kBlock), output(kBlock);
    int flush = Z_NO_FLUSH;
    std::uint64_t size = 0;
    do {
        in.read(input.data(), static_cast<std::streamsize>(input.size()));
        const auto got = static_cast<uInt>(in.gcount());
        size += got;
        file.crc = static_cast<std::uint32_t>(
            crc32(file.crc, reinterpret_cast<Bytef*>(input.data()), got));
        // The last read is the one that reaches end of file; for an empty file, or one a whole
        // number of blocks long, that read returns 0 bytes and Z_FINISH is still sent.
        flush = in.eof() ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef*>(input.data());
        stream.avail_in = got;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(output.data());
            stream.avail_out = static_cast<uInt>(output.size());
            deflate(&stream, flush);
            out.write(output.data(),
                      static_cast<std::streamsize>(output.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    file.compressed = static_cast<std::uint32_t>(stream.total_out);
    file.size = static_cast<std::uint32_t>(size);
    deflateEnd(&stream);
    // Checked after the sizes are stored; 0xFFFFFFFF itself is excluded because zip uses it to
    // mark 64-bit sizes.
    if (size > 0xFFFFFFFEu || stream.total_out > 0xFFFFFFFEu)
        throw std::runtime_error(path + " is too large for a zip without its 64-bit extension");
}

} // namespace

void write_zip(const std::string& zip_path, const std::vector<std::string>& file_paths) {
    std::ofstream out(zip_path, std::ios::binary | std::ios::trunc);
    std::vector<Written> files;
    for (const std::string& path : file_paths) {
        Written file;
        file.name = std::filesystem::path(path).filename().string();
        file.offset = static_cast<std::uint32_t>(out.tellp());
        // This first header holds a zero CRC and sizes and only reserves the space; after
        // deflating, the same header is rewritten in place with the real values, and its length
        // does not change because only those fields differ.
        put_local_header(out, file);
        deflate_file(path, out, file);
        const std::streampos end = out.tellp();
        out.seekp(file.offset);
        put_local_header(out, file);
        out.seekp(end);
        files.push_back(file);
    }
    const auto directory_offset = static_cast<std::uint32_t>(out.tellp());
    for (const Written& file : files) {
        // Each directory entry adds a version made by, zero comment length, disk number and
        // attributes, and the offset of the file's local header.
        put32(out, 0x02014b50);
        put16(out, 20);
        put_common(out, file);
        put16(out, 0);
        put16(out, 0);
        put16(out, 0);
        put32(out, 0);
        put32(out, file.offset);
        out << file.name;
    }
    const auto directory_size = static_cast<std::uint32_t>(out.tellp()) - directory_offset;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    // The entry count is given twice, for this disk and in total, since everything is on one disk.
    put16(out, static_cast<std::uint32_t>(files.size()));
    put16(out, static_cast<std::uint32_t>(files.size()));
    put32(out, directory_size);
    put32(out, directory_offset);
    put16(out, 0);
    // flush returns the stream, whose state keeps any earlier failed write or seek, so those
    // failures also end up here.
    if (!out.flush()) throw std::runtime_error("cannot write " + zip_path);
}

} // namespace quill::bench
