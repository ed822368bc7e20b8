#include "console/console_lock.h"

#include <atomic>
#include <chrono>
#include <mutex>

#include <unistd.h>

namespace {

std::timed_mutex& console_mutex() {
    static std::timed_mutex mutex;
    return mutex;
}

// How many holds this thread has open; the mutex is locked while it is above 0.
thread_local int hold_depth = 0;

// Set, never cleared, when the exit path starts to take the console.
std::atomic<bool> exit_wanted(false);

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
    exit_wanted = true;
    return console_mutex().try_lock_for(std::chrono::milliseconds(timeout_ms));
}

void console_lock::give_way_to_exit() {
    if (!exit_wanted)
        return;
    if (hold_depth > 0)
        console_mutex().unlock();
    // The exit path ends the process; until then this thread only waits.
    for (;;)
        pause();
}
