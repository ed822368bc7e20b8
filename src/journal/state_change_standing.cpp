#include "journal/state_change_standing.h"

#include "game/game_state.h"
#include "game/piece.h"

void state_change_standing::apply(game_state* game) {
    if (sets_zone) {
        from_zone = moved->zone;
        moved->zone = to_zone;
    }
    // Outside a search the tally keeps nothing (the common case of a
    // playout): not even the call.
    epoch = game->standing.epoch();
    tally = epoch != 0 ? game->standing.shift(moved, from, from_zone, to, to_zone, change) : -1;
}

void state_change_standing::undo(game_state* game) {
    // from_zone is the zone the piece stood in before apply.
    if (sets_zone) moved->zone = from_zone;
    const int now = game->standing.epoch();
    if (now == 0) return;
    if (tally >= 0 && epoch == now) {
        game->standing.take_back(tally, from_zone, to_zone, change);
    } else {
        long long reversed = 0;
        game->standing.shift(moved, to, to_zone, from, from_zone, reversed);
    }
}
