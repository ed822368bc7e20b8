#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "journal/events/event_listener.h"

// Finds an event id's live and dispatch lists (owned by the game state's
// listener maps) with a short probe instead of two map walks: every event
// a rule sends asks for them, whether or not anyone listens. An
// open-addressed table keyed by the id; an entry is added on the id's first
// registration and never removed, as the lists live as long as the game
// state. Only such a first registration can allocate.
class listener_table {
public:
    struct entry {
        int event_id;
        std::vector<event_listener*>* live;  // null marks a free slot
        std::vector<event_listener*>* walk;
    };

    listener_table() : slots(initial_slots), last(initial_slots - 1), used(0) {}

    // The id's entry, or null when nothing was ever registered for the id.
    const entry* find(int event_id) const {
        for (std::size_t i = slot_of(event_id, last);; i = (i + 1) & last) {
            const entry& e = slots[i];
            if (e.live == nullptr) return nullptr;
            if (e.event_id == event_id) return &e;
        }
    }

    // Files the id's lists; the id must not be filed yet. The table doubles
    // before it is half full, so a probe always meets a free slot.
    void add(int event_id, std::vector<event_listener*>* live, std::vector<event_listener*>* walk) {
        if (2 * (used + 1) > slots.size()) {
            std::vector<entry> old(2 * slots.size());
            old.swap(slots);
            last = slots.size() - 1;
            used = 0;
            for (const entry& e : old) {
                if (e.live != nullptr) place(e);
            }
        }
        place(entry{event_id, live, walk});
    }

private:
    static const std::size_t initial_slots = 64;  // a power of two

    // Multiplicative hashing spreads the clustered event numbers (700, 701,
    // 702...) over the table; mask is the table size less one.
    static std::size_t slot_of(int event_id, std::size_t mask) {
        const std::uint32_t mixed = static_cast<std::uint32_t>(event_id) * 2654435761u;
        return static_cast<std::size_t>(mixed >> 16) & mask;
    }

    void place(const entry& e) {
        std::size_t i = slot_of(e.event_id, last);
        while (slots[i].live != nullptr) i = (i + 1) & last;
        slots[i] = e;
        ++used;
    }

    std::vector<entry> slots;
    // The table size less one, kept so that a probe needs no division.
    std::size_t last;
    std::size_t used;
};
