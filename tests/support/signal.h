// A one-shot signal from one thread to another, for tests that meet a thread at a hook.
#pragma once

#include <condition_variable>
#include <mutex>

namespace quill::test {

// Given once; wait() returns once it is given, at once if it was given
// before. In place of std::latch, which the MinGW-w64 runtime's libstdc++
// can leave waiting after its count_down (a test then hangs under Wine).
class Signal {
public:
    void give() {
        {
            const std::lock_guard lock(mutex_);
            given_ = true;
        }
        given_now_.notify_all();
    }
    void wait() {
        std::unique_lock lock(mutex_);
        given_now_.wait(lock, [this] { return given_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable given_now_;
    bool given_ = false;
};

} // namespace quill::test
