// Reads one entry of a zip as the bytes it holds, checked against what the directory declares.
#pragma once

#include "app/platform.h"
#include "text/zip_directory.h"

#include <memory>
#include <string>

namespace quill {

class InflateStream;

// The bytes of a stored or deflated entry, in order. Refused at once: an
// encrypted entry, another method. Refused as damaged when met: data that
// runs out before the declared size, a deflate stream that cannot be read or
// that holds more than the declared size (which is never exceeded in memory),
// bytes that do not match the declared CRC (checked as the last byte is read).
// Every refusal is an Error located at `place`, the entry as messages name it.
class ZipEntryReader {
public:
    ZipEntryReader(const std::string& zip_path, const ZipEntry& entry, std::string place);
    ZipEntryReader(const ZipEntryReader&) = delete;
    ZipEntryReader& operator=(const ZipEntryReader&) = delete;
    ~ZipEntryReader();

    // Reads up to `size` bytes; 0 once the entry is read to its end.
    std::size_t read(char* buffer, std::size_t size);
    // Reads on, checking, until only the last `bytes` bytes of the entry are left.
    void skip_to_last(std::size_t bytes);
    // The bytes of its declared size not read yet.
    std::uint64_t left() const { return left_; }

private:
    void refuse_unread_kinds() const;
    std::size_t read_stored(char* buffer, std::size_t size);
    std::size_t read_deflated(char* buffer, std::size_t size);
    void feed();
    void finish();
    [[noreturn]] void damaged(const std::string& why) const;

    ZipEntry entry_;
    std::string place_;
    SystemFile file_;
    std::uint64_t compressed_left_;
    std::uint64_t left_; // of the declared size
    std::uint32_t crc_ = 0;
    bool finished_ = false;
    // Deflated entries only.
    std::unique_ptr<InflateStream> inflate_;
    std::unique_ptr<unsigned char[]> input_;
    bool stream_ended_ = false;
};

} // namespace quill
