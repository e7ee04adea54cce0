// The same few kilobytes of noise on every run: what a broken download or a file of another
// program can hold.
#pragma once

#include <string>

namespace quill::test {

// 4096 bytes from a fixed seed, NULs and control bytes among them.
inline std::string random_bytes() {
    std::string bytes(4096, '\0');
    unsigned state = 2606;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 16);
    }
    return bytes;
}

} // namespace quill::test
