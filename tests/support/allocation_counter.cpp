/*
 * Counts heap allocations through the sanitizer's malloc hook, which is installed once, on the
 * first start; frees are ignored. Outside a sanitizer build there is no hook and the count stays
 * zero.
 */
#include "support/allocation_counter.h"

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace {

std::atomic<bool> counting(false);
std::atomic<long> allocations(0);

#if defined(__SANITIZE_ADDRESS__)
// Every allocation runs this hook, so counting only while the flag is up keeps the count to the
// stretch between start and stop.
void count_malloc(const volatile void*, size_t) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}
void ignore_free(const volatile void*) {}

void install_hook_once() {
    static bool installed = false;
    if (installed) return;
    __sanitizer_install_malloc_and_free_hooks(count_malloc, ignore_free);
    installed = true;
}
#else
void install_hook_once() {}
#endif

}  // namespace

bool allocation_counting_available() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

void start_counting_allocations() {
    install_hook_once();
    // The count is reset before the flag goes up, so no earlier allocation is counted.
    allocations = 0;
    counting = true;
}

long stop_counting_allocations() {
    counting = false;
    return allocations.load();
}
