// One zlib inflate stream: the raw deflate data of a zip entry made into its bytes again.
#pragma once

#include <cstddef>
#include <zlib.h>

namespace quill {

// A raw deflate stream (no zlib or gzip wrapper, as in a zip), ended when it goes. zlib's
// state points back at the stream, so it stays where it was made.
class InflateStream {
public:
    InflateStream();
    ~InflateStream();
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    enum class Step { Going, Ended, Damaged };
    // Hands over the next compressed bytes; they must stay in place until used up.
    void give(const unsigned char* data, std::size_t size);
    bool wants_input() const { return stream_.avail_in == 0; }
    // Inflates into `out`, up to `size` bytes; `made` tells how many were written.
    Step inflate_into(char* out, std::size_t size, std::size_t& made);

private:
    z_stream stream_{};
};

} // namespace quill
