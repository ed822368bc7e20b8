#include "console/console_lock.h"

#include <chrono>
#include <mutex>

namespace {

std::timed_mutex& console_mutex() {
    static std::timed_mutex mutex;
    return mutex;
}

// How many holds this thread has open; the mutex is locked while it is above 0.
thread_local int hold_depth = 0;

}  // namespace

console_lock::console_lock() {
    if (hold_depth++ == 0)
        console_mutex().lock();
}

console_lock::~console_lock() {
    if (--hold_depth == 0)
        console_mutex().unlock();
}

console_lock::key_wait::key_wait() : released_(hold_depth > 0) {
    if (released_)
        console_mutex().unlock();
}

console_lock::key_wait::~key_wait() {
    if (released_)
        console_mutex().lock();
}

bool console_lock::take_for_exit(int timeout_ms) {
    return console_mutex().try_lock_for(std::chrono::milliseconds(timeout_ms));
}
