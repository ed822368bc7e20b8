/*
 * Counts the ability uses of a real game per type. note skips everything while a search runs. The
 * hook-owner map turns a callable's address into a type, so that note_hook_answer can count an
 * answer for the ability behind it.
 */
#include "game/ability_use_tally.h"

#include "abilities/framework/ability.h"
#include "effects/effect.h"

void ability_use_tally::note(const game_state& game, int type_id, use kind) {
    if (game.anyone_searching()) return;
    // The emplace inserts a zeroed row only for a new type and otherwise leaves the existing row
    // as it is.
    use_counts& row = counts.emplace(type_id, use_counts{}).first->second;
    ++row[kind];
}

// Plain assignment, so a later registration replaces the earlier owner.
void ability_use_tally::note_hook_owner(const void* hook, int type_id) { hook_owners_[hook] = type_id; }

void ability_use_tally::note_hook_owner(const void* hook, const action* owner) {
    // An effect made by an effect is followed back a few steps at most.
    for (int step = 0; owner != nullptr && step < 8; ++step) {
        if (const ability* a = dynamic_cast<const ability*>(owner)) {
            note_hook_owner(hook, a->type_id);
            return;
        }
        const effect* made = dynamic_cast<const effect*>(owner);
        owner = made != nullptr ? made->source : nullptr;
    }
}

void ability_use_tally::note_hook_answer(const game_state& game, const void* hook) {
    if (game.anyone_searching()) return;
    const auto owner = hook_owners_.find(hook);
    // An answer from a callable with no recorded owner is not counted.
    if (owner != hook_owners_.end()) note(game, owner->second, answered);
}

long ability_use_tally::total(int type_id) const {
    const auto row = counts.find(type_id);
    if (row == counts.end()) return 0;
    long sum = 0;
    // Sums the four kinds of use.
    for (long n : row->second) sum += n;
    return sum;
}
