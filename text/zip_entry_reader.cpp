// How a zip entry is read: its local header skipped, its data copied or inflated, then checked.
#include "text/zip_entry_reader.h"

#include "app/error.h"
#include "text/inflate_stream.h"

#include <algorithm>
#include <optional>
#include <vector>
#include <zlib.h>

namespace quill {

namespace {

// Compressed input is read into a buffer of 64 KiB, and skipped bytes go into a buffer of the same
// size.
constexpr std::size_t kInputSize = 1 << 16;

// Messages name the entry by the part after its last '/': "NavData/earth_nav.dat" gives
// "earth_nav.dat".
std::string entry_name(const ZipEntry& entry) {
    const std::size_t slash = entry.name.rfind('/');
    return slash == std::string::npos ? entry.name : entry.name.substr(slash + 1);
}

} // namespace

ZipEntryReader::ZipEntryReader(const std::string& zip_path, const ZipEntry& entry,
                               std::string place)
    : entry_(entry), place_(std::move(place)),
      file_(located(zip_path, 0, [&] { return SystemFile::open_to_read(zip_path); })),
      compressed_left_(entry.compressed_size), left_(entry.size) {
    // Encryption and method are checked before the local header is read, so those refusals come
    // before any report of a damaged header.
    refuse_unread_kinds();
    located(place_, 0, [&] {
        const std::optional<std::uint64_t> data = data_offset(file_, entry_);
        if (!data) damaged("its header is missing");
        // The declared compressed bytes must fit between the start of the data and the end of the
        // file.
        if (*data + entry_.compressed_size > file_.size()) damaged("the zip ends inside it");
        file_.seek(*data);
    });
    // A stored entry gets no inflate stream; read takes a null inflate_ to mean the entry is
    // stored.
    if (entry_.method == kDeflated) {
        inflate_ = std::make_unique<InflateStream>();
        input_ = std::make_unique<unsigned char[]>(kInputSize);
    }
}

ZipEntryReader::~ZipEntryReader() = default;

void ZipEntryReader::refuse_unread_kinds() const {
    const std::string name = entry_name(entry_);
    if (entry_.flags & kEncryptedFlag)
        throw zip_fault(name + " is encrypted in the zip, which Quillstrom cannot read. Extract "
                               "the zip with its password and give the folder it makes.",
                        place_);
    if (entry_.method != kStored && entry_.method != kDeflated)
        throw zip_fault(name + " is compressed in the zip with a method Quillstrom cannot read (" +
                            std::to_string(entry_.method) +
                            "; it reads stored and deflated entries). "
                            "Extract the zip and give the folder it makes.",
                        place_);
    // A stored entry's data is its content itself, so its two sizes must agree.
    if (entry_.method == kStored && entry_.compressed_size != entry_.size)
        damaged("its stored size differs from its declared size");
}

void ZipEntryReader::damaged(const std::string& why) const {
    throw zip_fault(entry_name(entry_) + " is damaged in the zip: " + why +
                        ". Download the cycle again.",
                    place_);
}

std::size_t ZipEntryReader::read(char* buffer, std::size_t size) {
    // left_ counts the declared bytes not yet returned; once it is zero, each call returns 0 after
    // calling finish.
    if (left_ == 0) {
        finish();
        return 0;
    }
    // Never asks for more than remains of the declared size, so any output past that size is found
    // by finish and not returned.
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(size, left_));
    const std::size_t got = located(place_, 0, [&] {
        return inflate_ ? read_deflated(buffer, wanted) : read_stored(buffer, wanted);
    });
    // The CRC runs over every byte handed out, in order, so it is complete only when left_ reaches
    // 0.
    crc_ = static_cast<std::uint32_t>(
        crc32(crc_, reinterpret_cast<const Bytef*>(buffer), static_cast<uInt>(got)));
    left_ -= got;
    if (left_ == 0) finish();
    return got;
}

std::size_t ZipEntryReader::read_stored(char* buffer, std::size_t size) {
    const std::size_t got = file_.read(buffer, size);
    if (got == 0) damaged("the zip ends inside it");
    compressed_left_ -= got;
    return got;
}

// Hands the inflate stream the next compressed bytes once it has used up the last.
void ZipEntryReader::feed() {
    // New input is given only once the stream has taken all of the last input; the loop reads
    // exactly the bytes asked for, and a file that stops first is damaged.
    if (!inflate_->wants_input() || compressed_left_ == 0) return;
    const std::size_t asked =
        static_cast<std::size_t>(std::min<std::uint64_t>(kInputSize, compressed_left_));
    char* const input = reinterpret_cast<char*>(input_.get());
    for (std::size_t got = 0; got < asked;) {
        const std::size_t more = file_.read(input + got, asked - got);
        if (more == 0) damaged("the zip ends inside it");
        got += more;
    }
    compressed_left_ -= asked;
    inflate_->give(input_.get(), asked);
}

std::size_t ZipEntryReader::read_deflated(char* buffer, std::size_t size) {
    for (;;) {
        // A stream that has ended while left_ is still above zero holds fewer bytes than declared.
        if (stream_ended_) damaged("it holds less than its declared size");
        feed();
        std::size_t made = 0;
        const InflateStream::Step step = inflate_->inflate_into(buffer, size, made);
        if (step == InflateStream::Step::Damaged) damaged("its compressed data cannot be read");
        stream_ended_ = step == InflateStream::Step::Ended;
        // A step may make no output while it takes in input; the loop then feeds again, unless no
        // compressed bytes are left.
        if (made > 0) return made;
        if (!stream_ended_ && inflate_->wants_input() && compressed_left_ == 0)
            damaged("its compressed data cannot be read");
    }
}

// At the declared size the deflate stream must end, and the bytes match the CRC.
void ZipEntryReader::finish() {
    if (finished_) return;
    // The declared bytes are all out but the stream has not ended: one more byte is asked for, and
    // the stream must end without making it, taking in any compressed bytes still left.
    if (inflate_ && !stream_ended_) {
        char beyond = 0;
        std::size_t made = 0;
        for (;;) {
            located(place_, 0, [&] { feed(); });
            const InflateStream::Step step = inflate_->inflate_into(&beyond, 1, made);
            if (made > 0)
                damaged("it holds more than the " + std::to_string(entry_.size) +
                        " bytes its zip directory declares");
            if (step == InflateStream::Step::Ended) break;
            if (step == InflateStream::Step::Damaged ||
                (inflate_->wants_input() && compressed_left_ == 0))
                damaged("its compressed data cannot be read");
        }
    }
    // The CRC is checked for stored and deflated entries alike; finished_ is set only when every
    // check has passed.
    if (crc_ != entry_.crc) damaged("its content does not match its check sum (CRC)");
    finished_ = true;
}

void ZipEntryReader::skip_to_last(std::size_t bytes) {
    std::vector<char> skipped(kInputSize);
    // Bytes are read and thrown away, so the CRC still covers them; for example, left_ 200000 and
    // bytes 1000 take three reads of 65536 and one of 2392. A read may return less than asked, so
    // left_ is tested again each time.
    while (left_ > bytes) {
        const std::size_t step =
            static_cast<std::size_t>(std::min<std::uint64_t>(skipped.size(), left_ - bytes));
        read(skipped.data(), step);
    }
}

} // namespace quill
