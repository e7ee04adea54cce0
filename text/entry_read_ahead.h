// Inflates an entry of a zip on a thread of its own, a few blocks ahead of its reader.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace quill {

class ZipEntryReader;

// Reads an entry as ZipEntryReader does, but the inflating and checking run
// on a thread of their own, up to kBlocksAhead blocks ahead, so that a
// converter reading the entry line by line is not kept waiting for them.
// Blocks are handed over through one queue. A failure met ahead is thrown by
// the read that reaches it, as the entry's own reader would have thrown it
// there. Destroying the reader stops the thread at its next block.
class EntryReadAhead {
public:
    static constexpr std::size_t kBlockSize = 1 << 20;
    static constexpr std::size_t kBlocksAhead = 2;

    explicit EntryReadAhead(std::unique_ptr<ZipEntryReader> entry,
                            std::size_t block_size = kBlockSize);
    ~EntryReadAhead();
    EntryReadAhead(const EntryReadAhead&) = delete;
    EntryReadAhead& operator=(const EntryReadAhead&) = delete;

    // Reads up to `size` bytes; 0 once the entry is read to its end.
    std::size_t read(char* buffer, std::size_t size);
    // Reads on, checking, until only the last `bytes` bytes of the entry are left.
    void skip_to_last(std::size_t bytes);

private:
    struct Block {
        std::vector<char> bytes;
        std::size_t taken = 0; // by the reader
    };
    void inflate_ahead();
    bool fill(Block& block);

    std::unique_ptr<ZipEntryReader> entry_; // used by the inflating thread alone
    std::size_t block_size_;
    std::uint64_t left_; // of the entry, for the reader

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Block> ready_;    // inflated, in order
    bool ended_ = false;         // no block will follow those ready
    std::exception_ptr failure_; // what ended the inflating early
    bool stopping_ = false;      // the reader is gone
    std::thread thread_;
};

} // namespace quill
