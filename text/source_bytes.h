// The bytes of a source file, whether a file of its own or an entry of a zip.
#pragma once

#include "app/platform.h"

#include <memory>
#include <optional>
#include <string>

namespace quill {

class EntryReadAhead;
class ZipEntryReader;

// How messages and readers name an entry of a zip: "<zip path>: <entry name>",
// so that a line in it reads "navdata.zip: NavData/earth_nav.dat, line 32".
// The entry's name is never a path of its own: only the zip is opened.
std::string zip_entry_place(const std::string& zip_path, const std::string& entry_name);

// A source opened by its path: a file, or, when no file is at the path and it
// is the place of an entry of a zip file, that entry.
class SourceBytes {
public:
    explicit SourceBytes(const std::string& path);
    SourceBytes(SourceBytes&&) noexcept;
    SourceBytes& operator=(SourceBytes&&) noexcept;
    ~SourceBytes();

    // Reads up to `size` bytes; 0 at the end. An entry read past its first
    // block is read on as a converter reads it, to its end: it is inflated
    // ahead on a thread of its own.
    std::size_t read(char* buffer, std::size_t size);
    // Reads up to `bytes` bytes: fewer only at the end. An entry read to its
    // end has had its check sum checked.
    std::string read_up_to(std::size_t bytes);
    // Moves on to the last `bytes` bytes (an entry is read, and checked, up to there).
    void skip_to_last(std::size_t bytes);

private:
    std::optional<SystemFile> file_;
    std::unique_ptr<ZipEntryReader> entry_;
    // An entry read past its first block, as a converter reads it.
    std::unique_ptr<EntryReadAhead> ahead_;
    bool entry_read_ = false;
};

} // namespace quill
