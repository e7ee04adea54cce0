// How an entry of a zip is inflated ahead of its reader, and the blocks handed over.
#include "text/entry_read_ahead.h"

#include "text/zip_entry_reader.h"

#include <algorithm>
#include <cstring>

namespace quill {

// Members start in declaration order, so left_ is taken from the entry before the thread runs, and
// the thread starts only once the mutex, queue and flags exist.
EntryReadAhead::EntryReadAhead(std::unique_ptr<ZipEntryReader> entry, std::size_t block_size)
    : entry_(std::move(entry)), block_size_(block_size), left_(entry_->left()),
      thread_([this] { inflate_ahead(); }) {}

EntryReadAhead::~EntryReadAhead() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock so the wait in inflate_ahead sees it; a block being filled is
        // finished before the thread stops.
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

// Fills the block from the entry; false once the entry is read to its end. Should the entry
// fail, the block keeps what was read before.
bool EntryReadAhead::fill(Block& block) {
    block.bytes.resize(block_size_);
    std::size_t size = 0;
    try {
        while (size < block_size_) {
            const std::size_t got = entry_->read(block.bytes.data() + size, block_size_ - size);
            if (got == 0) break;
            size += got;
        }
    } catch (...) {
        block.bytes.resize(size);
        throw;
    }
    block.bytes.resize(size);
    // Only a full block means more may follow: with block_size 4 and a 10-byte entry, fill gives
    // 4, 4, then 2 bytes and false.
    return size == block_size_;
}

void EntryReadAhead::inflate_ahead() {
    for (bool more = true; more;) {
        {
            std::unique_lock lock(mutex_);
            // Keeps at most kBlocksAhead blocks ready, so memory stays near two blocks.
            changed_.wait(lock, [&] { return stopping_ || ready_.size() < kBlocksAhead; });
            if (stopping_) return;
        }
        Block block;
        std::exception_ptr failure;
        try {
            more = fill(block);
        } catch (...) {
            failure = std::current_exception();
            more = false;
        }
        {
            const std::lock_guard lock(mutex_);
            // An entry ending exactly at a block's end yields one empty last fill, which is
            // dropped here.
            if (!block.bytes.empty()) ready_.push_back(std::move(block));
            failure_ = failure;
            ended_ = !more;
        }
        changed_.notify_all();
    }
}

std::size_t EntryReadAhead::read(char* buffer, std::size_t size) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !ready_.empty() || ended_; });
    if (ready_.empty()) {
        // A failure reaches the reader only after every block read before it has been handed over.
        if (failure_) std::rethrow_exception(failure_);
        return 0;
    }
    Block& block = ready_.front();
    const std::size_t got = std::min(size, block.bytes.size() - block.taken);
    std::memcpy(buffer, block.bytes.data() + block.taken, got);
    block.taken += got;
    left_ -= got;
    if (block.taken == block.bytes.size()) {
        ready_.pop_front();
        // Notified after unlocking, so the woken thread can take the lock at once.
        lock.unlock();
        changed_.notify_all();
    }
    return got;
}

void EntryReadAhead::skip_to_last(std::size_t bytes) {
    std::vector<char> skipped(block_size_);
    // Reads at most a block at a time until exactly `bytes` remain; a read giving 0 means the
    // entry ended early.
    while (left_ > bytes) {
        const std::size_t step =
            static_cast<std::size_t>(std::min<std::uint64_t>(skipped.size(), left_ - bytes));
        if (read(skipped.data(), step) == 0) return;
    }
}

} // namespace quill
