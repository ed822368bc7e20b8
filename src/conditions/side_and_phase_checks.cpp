/*
 * Helpers shared by several conditions: one splits the pieces passing a filter by the side of the
 * source piece's controller, the other tests the current phase against a list of phase ids.
 */
#include "conditions/side_and_phase_checks.h"

#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/player.h"
#include "turns/phase_sequence.h"

bool count_match_pieces_by_side(const condition_list& conditions, game_state* game, ability* source, int* mine,
                                int* theirs) {
    *mine = 0;
    *theirs = 0;
    // Both the ability's piece and its controller are needed; without either the counts stay at
    // zero and false tells the caller nothing was counted.
    player* own = source != nullptr && source->owner != nullptr ? source->owner->controller : nullptr;
    if (own == nullptr) return false;
    for (piece* p : game->all_pieces) {
        if (!piece_conditions_met(conditions, game, source, p)) continue;
        // A piece with no controller or the other player's goes to theirs. Example: three matches,
        // two of them yours, give mine 2 and theirs 1.
        ++*(p->controller == own ? mine : theirs);
    }
    return true;
}

bool current_phase_listed(const std::vector<int>& phase_ids, bool only_if_active_player, game_state* game,
                          ability* source) {
    // Read once before the loop, so the order of the listed ids does not change the answer.
    const int current = game->phases->phase_id_at(game->phases->current_index());
    for (int id : phase_ids) {
        if (id != current) continue;
        if (!only_if_active_player) return true;
        // With only_if_active_player, a missing ability or piece never passes, even on a listed
        // phase.
        if (source != nullptr && source->owner != nullptr && game->get_acting_player() == source->owner->controller)
            return true;
    }
    return false;
}
