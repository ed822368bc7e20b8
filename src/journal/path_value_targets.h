#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The targets whose old values a search path has already saved in the
// journal: one entry per target and kind of value record. A path taken back
// whole needs, of all the value records that write one target, only the
// oldest (see game_state::compact_path_journal); this set tells which
// record is the oldest as the path's records are read oldest first.
//
// Membership only: nothing is ever ordered or chosen by the addresses the
// set holds. An entry is one word (the address with the kind in its top
// byte, which no user-space address uses), and the set keeps its room when
// emptied, so that a warm search allocates nothing for it.
class path_value_targets {
public:
    // Adds the target of a value record of the kind (1 to 255). True when
    // the pair was not in the set yet.
    bool add(const void* target, int kind);
    // Empties the set.
    void clear();
    std::size_t size() const { return used; }

private:
    // Zero marks an empty slot.
    std::vector<std::uint64_t> slots;
    std::size_t used = 0;

    // Doubles the room (at least to a first size) and files the entries again.
    void grow();
    std::size_t place_of(std::uint64_t key) const;
};
