/*
 * Keeps the set as an open-addressing hash table of one-word keys with linear probing. Add steps
 * from the hashed slot until it meets the key or an empty slot. Grow doubles the table before it
 * would pass half full, and clear zeroes the slots but keeps their room.
 */
#include "journal/path_value_targets.h"

#include <algorithm>

namespace {

const std::size_t first_room = 1024;

std::uint64_t key_of(const void* target, int kind) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(target)) ^
           (static_cast<std::uint64_t>(static_cast<unsigned>(kind) & 0xffu) << 56);
}

}  // namespace

std::size_t path_value_targets::place_of(std::uint64_t key) const {
    // Fibonacci hashing; the room is a power of two.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots.size() - 1);
}

bool path_value_targets::add(const void* target, int kind) {
    // At most half full, so that a probe ends soon.
    if ((used + 1) * 2 > slots.size()) grow();
    const std::uint64_t key = key_of(target, kind);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = place_of(key);; i = (i + 1) & mask) {
        if (slots[i] == key) return false;
        if (slots[i] == 0) {
            slots[i] = key;
            ++used;
            return true;
        }
    }
}

void path_value_targets::clear() {
    if (used == 0) return;
    std::fill(slots.begin(), slots.end(), 0);
    used = 0;
}

void path_value_targets::grow() {
    std::vector<std::uint64_t> old;
    old.swap(slots);
    // The first add grows an empty table to first_room slots. For example, 1024 slots take 512
    // entries, and the 513th add doubles the table.
    slots.assign(old.empty() ? first_room : 2 * old.size(), 0);
    const std::size_t mask = slots.size() - 1;
    for (std::uint64_t key : old) {
        if (key == 0) continue;
        std::size_t i = place_of(key);
        while (slots[i] != 0) i = (i + 1) & mask;
        slots[i] = key;
    }
}
