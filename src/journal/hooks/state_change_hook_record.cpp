/*
 * Hands out process-wide spare-stack indices, a new one per call.
 */
#include "journal/hooks/state_change_hook_record.h"

#include <atomic>

int next_hook_record_slot() {
    static std::atomic<int> slots(0);
    // fetch_add returns the old count, so the first call gets 0.
    return slots.fetch_add(1);
}
