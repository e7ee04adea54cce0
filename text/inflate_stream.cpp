// How zlib is asked for the bytes of a deflated entry, a step at a time.
#include "text/inflate_stream.h"

#include "app/error.h"

#include <algorithm>
#include <limits>

namespace quill {

namespace {
constexpr std::size_t kLargestStep = std::numeric_limits<uInt>::max();
} // namespace

InflateStream::InflateStream() {
    // Negative window bits: raw deflate data, as a zip holds it.
    if (inflateInit2(&stream_, -MAX_WBITS) != Z_OK) throw Error("Out of memory");
}

InflateStream::~InflateStream() { inflateEnd(&stream_); }

void InflateStream::give(const unsigned char* data, std::size_t size) {
    // zlib takes const input through a non-const pointer, and never writes it.
    stream_.next_in = const_cast<unsigned char*>(data);
    stream_.avail_in = static_cast<uInt>(std::min(size, kLargestStep));
}

InflateStream::Step InflateStream::inflate_into(char* out, std::size_t size, std::size_t& made) {
    stream_.next_out = reinterpret_cast<unsigned char*>(out);
    stream_.avail_out = static_cast<uInt>(std::min(size, kLargestStep));
    const uInt before = stream_.avail_out;
    const int status = inflate(&stream_, Z_NO_FLUSH);
    made = before - stream_.avail_out;
    switch (status) {
    case Z_OK: return Step::Going;
    case Z_STREAM_END: return Step::Ended;
    // No progress: more input is needed, or there is no room, which the caller never asks.
    case Z_BUF_ERROR: return Step::Going;
    case Z_MEM_ERROR: throw Error("Out of memory");
    default: return Step::Damaged;
    }
}

} // namespace quill
