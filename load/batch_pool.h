// The batches of rows that carry a block from the calling thread to the database thread: the
// emptied ones kept for reuse, and the memory the others hold meanwhile.
#pragma once

#include "load/row_batch.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace quill {

// Not locked itself: the feed that shares it holds its lock around every call.
class BatchPool {
public:
    // Enough rows to keep the database thread busy while the waypoints are grouped; the calling
    // thread reads no further ahead, so what waits in memory does not grow with the cycle.
    static constexpr std::size_t kBytesAhead = 8 << 20;

    // An emptied batch, or a new one.
    std::unique_ptr<RowBatch> take() {
        if (pool_.empty()) return std::make_unique<RowBatch>();
        std::unique_ptr<RowBatch> batch = std::move(pool_.back());
        pool_.pop_back();
        return batch;
    }
    // A batch filled and handed over: its memory counts until it comes back.
    void handed_over(const RowBatch& batch) { bytes_out_ += batch.bytes(); }
    // A batch inserted or compared.
    void give_back(std::unique_ptr<RowBatch> batch) {
        if (!batch) return;
        bytes_out_ -= batch->bytes();
        pool_.push_back(std::move(batch));
    }
    bool has_room() const { return bytes_out_ < kBytesAhead; }

private:
    std::vector<std::unique_ptr<RowBatch>> pool_;
    std::size_t bytes_out_ = 0;
};

} // namespace quill
