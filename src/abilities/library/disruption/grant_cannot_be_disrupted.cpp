/*
 * Gathers the matching pieces into the caller's list, then builds, applies and files a single
 * pooled immunity effect over them.
 */
#include "abilities/library/disruption/grant_cannot_be_disrupted.h"

#include "abilities/framework/ability.h"
#include "effects/effect_pieces_cannot_be_disrupted.h"
#include "game/expiry_events.h"
#include "game/game_state.h"

void grant_cannot_be_disrupted(game_state* game, ability* source, const condition_list& conditions,
                               int expire_id, std::vector<piece*>& kept) {
    // Checked before the gathering, so an unfileable event costs no condition tests.
    if (!is_expiry_event_id(expire_id)) return;
    kept.clear();
    for (piece* candidate : game->all_pieces) {
        if (piece_conditions_met(conditions, game, source, candidate)) kept.push_back(candidate);
    }
    // No effect is taken from the pool when nothing matched.
    if (kept.empty()) return;
    effect_pieces_cannot_be_disrupted* immunity = game->take_pooled<effect_pieces_cannot_be_disrupted>();
    immunity->init(source->player, source, game, kept);
    immunity->apply(game);
    game->add_effect_until(expire_id, immunity);
    // Emptied again so the scratch list holds no pieces between uses.
    kept.clear();
}
