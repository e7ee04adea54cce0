// How a source path is opened as a file, or as the zip entry it names.
#include "text/source_bytes.h"

#include "app/error.h"
#include "app/file_system.h"
#include "text/entry_read_ahead.h"
#include "text/zip_directory.h"
#include "text/zip_entry_reader.h"

#include <algorithm>
#include <string_view>

namespace quill {

namespace {

// Separates the zip path from the entry name in a source path; zip_entry_place joins with it and
// entry_place splits at it, so both use the same mark.
constexpr std::string_view kEntryMark = ": ";

struct EntryPlace {
    std::string zip;
    std::string entry;
};

// The first split at ": " whose left part is a file: the zip that holds the entry.
std::optional<EntryPlace> entry_place(const std::string& path) {
    // Tries each ": " from the left, so for "a: b: c" the zip "a" is taken before "a: b" when both
    // exist; the entry name is everything after the chosen mark, further marks included.
    for (std::size_t at = path.find(kEntryMark); at != std::string::npos;
         at = path.find(kEntryMark, at + 1)) {
        std::string zip = path.substr(0, at);
        if (file_exists(zip))
            return EntryPlace{std::move(zip), path.substr(at + kEntryMark.size())};
    }
    return std::nullopt;
}

std::unique_ptr<ZipEntryReader> open_entry(const EntryPlace& place, const std::string& path) {
    // The whole directory is read each time an entry is opened; a name not found in it throws an
    // io_error of NotFound.
    const std::vector<ZipEntry> entries = read_zip_directory(place.zip);
    const auto entry = std::ranges::find(entries, place.entry, &ZipEntry::name);
    if (entry == entries.end()) throw io_error(IoFailure::NotFound);
    return std::make_unique<ZipEntryReader>(place.zip, *entry, path);
}

} // namespace

std::string zip_entry_place(const std::string& zip_path, const std::string& entry_name) {
    return zip_path + std::string(kEntryMark) + entry_name;
}

SourceBytes::SourceBytes(const std::string& path) {
    // A file at the path is opened as a file even when the path contains ": "; only when there is
    // none is the path split into zip and entry. A path that is neither still goes to
    // open_to_read.
    if (!file_exists(path))
        if (const std::optional<EntryPlace> place = entry_place(path)) {
            entry_ = open_entry(*place, path);
            return;
        }
    file_.emplace(SystemFile::open_to_read(path));
}

SourceBytes::SourceBytes(SourceBytes&&) noexcept = default;
SourceBytes& SourceBytes::operator=(SourceBytes&&) noexcept = default;
SourceBytes::~SourceBytes() = default;

std::size_t SourceBytes::read(char* buffer, std::size_t size) {
    // Once a read-ahead exists, it holds the entry reader, which was moved into it.
    if (ahead_) return ahead_->read(buffer, size);
    if (!entry_) return file_->read(buffer, size);
    // The first lines alone, as a source's cycle is read, are not worth a thread.
    if (!entry_read_) {
        entry_read_ = true;
        return entry_->read(buffer, size);
    }
    // From the second read on, the entry reader is handed to the read-ahead and entry_ is left
    // empty, so every later read and skip goes through ahead_.
    ahead_ = std::make_unique<EntryReadAhead>(std::move(entry_));
    return ahead_->read(buffer, size);
}

std::string SourceBytes::read_up_to(std::size_t bytes) {
    std::string text(bytes, '\0');
    std::size_t size = 0;
    // read may return less than asked, so the loop goes on; a return of 0 ends the text early and
    // it is shrunk to what was read.
    while (size < bytes) {
        const std::size_t got = read(text.data() + size, bytes - size);
        if (got == 0) break;
        size += got;
    }
    text.resize(size);
    return text;
}

void SourceBytes::skip_to_last(std::size_t bytes) {
    if (ahead_) ahead_->skip_to_last(bytes);
    else if (entry_) entry_->skip_to_last(bytes);
    else file_->skip_to_last(bytes);
}

} // namespace quill
