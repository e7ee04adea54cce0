// Makes the copies that replace the selected product databases ahead of publishing, and hands
// each over as soon as it is made.
#include "publish/copies_ahead.h"

#include <stdexcept>

namespace quill {

CopiesAhead::CopiesAhead(const TargetSelection& selected, std::string source)
    : selected_(selected), source_(std::move(source)), thread_([this] { make_all(); }) {}

CopiesAhead::~CopiesAhead() {
    stop();
    if (thread_.joinable()) thread_.join();
}

void CopiesAhead::stop() { stopped_ = true; }

// Each copy is made without the lock, so take() for an earlier product is not held up. Whatever it
// throws is kept and rethrown by take(). stopped_ is checked only between products.
void CopiesAhead::make_all() {
    for (const ProductIndex product : kProductIndices) {
        if (stopped_) break;
        if (!selected_[product]) continue;
        std::optional<StagedCopy> copy;
        std::exception_ptr failure;
        try {
            copy.emplace(source_, target_path(TargetTable[product]));
        } catch (...) {
            failure = std::current_exception();
        }
        const std::lock_guard lock(mutex_);
        if (copy) copies_[product].emplace(std::move(*copy));
        failures_[product] = failure;
        // made_ is set on failure too, so take() wakes and rethrows.
        made_[product] = true;
        handed_over_.notify_all();
    }
    const std::lock_guard lock(mutex_);
    // ended_ lets take() stop waiting for a product that was not selected or was skipped after a
    // stop; it then throws logic_error.
    ended_ = true;
    handed_over_.notify_all();
}

StagedCopy CopiesAhead::take(ProductIndex product) {
    std::unique_lock lock(mutex_);
    handed_over_.wait(lock, [&] { return made_[product] || ended_; });
    if (!made_[product]) throw std::logic_error("no copy is made ahead for this target");
    if (failures_[product]) std::rethrow_exception(failures_[product]);
    // The moved-from copy left in copies_ is marked committed by StagedCopy's move constructor, so
    // its destructor removes no file.
    return std::move(*copies_[product]);
}

} // namespace quill
