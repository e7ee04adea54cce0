// The copies of the work database that replace the selected product databases,
// made on a thread of their own while the calling thread checks the work database.
#pragma once

#include "app/target_table.h"
#include "publish/file_replace.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace quill {

// Copies of the work database made ready beside each selected target on the
// copy thread, in table order, so that publishing only renames them into
// place; each is handed over as soon as it is made. A copy that
// could not be made, whatever was thrown, fails its target where publishing
// reaches it, as copying there would have. Dropped before every copy is
// taken (the run failed), it stops after the copy in hand and removes every
// copy not taken.
class CopiesAhead {
public:
    CopiesAhead(const TargetSelection& selected, std::string source);
    ~CopiesAhead();
    CopiesAhead(const CopiesAhead&) = delete;
    CopiesAhead& operator=(const CopiesAhead&) = delete;

    // The copy made for a selected product, once the copy
    // thread has made it; rethrows why it could not be made. Taken once.
    StagedCopy take(ProductIndex product);
    // The run has failed: the copy thread stops after the copy in hand.
    // Dropping this stops it too, then waits for it.
    void stop();

private:
    void make_all();

    const TargetSelection selected_;
    const std::string source_;
    std::atomic<bool> stopped_{false};
    // Each product's copy or failure crosses here, under the mutex: the copy
    // thread sets it and then made_, take() waits for made_ (or the end).
    std::mutex mutex_;
    std::condition_variable handed_over_;
    PerProduct<std::optional<StagedCopy>> copies_;
    PerProduct<std::exception_ptr> failures_;
    PerProduct<bool> made_{};
    bool ended_ = false;
    // Last, so that it starts once every member it uses is made, and is
    // joined before any of them is destroyed.
    std::thread thread_;
};

} // namespace quill
