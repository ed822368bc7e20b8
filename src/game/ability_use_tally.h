#pragma once

#include <array>
#include <map>
#include <unordered_map>

#include "game/game_state.h"

// A count, per ability type, of how the abilities of a real game were used:
// activated, triggered, resolved (a resolve step ran or a resolution was
// reported) or answered a rule question (a hook callable the ability, or an
// effect it made, registered returned an answer). Only the game itself is
// counted: whatever happens while a computer side searches is not.
//
// A game keeps no tally unless one is handed to it (game_state::ability_uses):
// then the engine tells it of every use. Without one, each place that would
// tell it tests a null pointer and goes on.
class ability_use_tally {
public:
    enum use { activated = 0, triggered = 1, resolved = 2, answered = 3, use_count = 4 };
    typedef std::array<long, use_count> use_counts;

    // The counts by ability type id.
    std::map<int, use_counts> counts;

    // One use of an ability of the type, unless a search is running.
    void note(const game_state& game, int type_id, use kind);
    // The hook callable answers for an ability of the type from now on (a
    // later registration of the same callable for another type replaces
    // this one). Registrations made in searches count too: the callable a
    // real question reaches was registered by the game.
    void note_hook_owner(const void* hook, int type_id);
    // The same for a callable an action registered: an ability answers for
    // its own type, an effect for the ability that made it (through the
    // effects that made it, if any); other actions name no type.
    void note_hook_owner(const void* hook, const action* owner);
    // The callable answered a rule question: a use of its owner's type,
    // unless a search is running or the callable has no known owner.
    void note_hook_answer(const game_state& game, const void* hook);

    // Every use of the type, of any kind.
    long total(int type_id) const;

private:
    std::unordered_map<const void*, int> hook_owners_;
};

// The places in the engine that tell the tally, each a null test when the
// game keeps none.
inline void note_ability_use(game_state* game, int type_id, ability_use_tally::use kind) {
    if (game->ability_uses != nullptr) game->ability_uses->note(*game, type_id, kind);
}

inline void note_hook_owner(game_state* game, const void* hook, int type_id) {
    if (game->ability_uses != nullptr) game->ability_uses->note_hook_owner(hook, type_id);
}

inline void note_hook_owner(game_state* game, const void* hook, const action* owner) {
    if (game->ability_uses != nullptr) game->ability_uses->note_hook_owner(hook, owner);
}

inline void note_hook_answer(game_state* game, const void* hook) {
    if (game->ability_uses != nullptr) game->ability_uses->note_hook_answer(*game, hook);
}
