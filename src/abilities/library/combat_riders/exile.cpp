/*
 * Exile's resolve offers every local enemy creature, with no spawn-cost bound. on_sub_action_done
 * gives the chosen one a pooled effect, in force until the combat ends, that lets it be placed in
 * an occupied cell when disrupted. It then reports the resolution for that piece.
 */
#include "abilities/library/combat_riders/exile.h"

#include <climits>

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/combat_riders/combat_rider_choices.h"
#include "effects/effect_disrupt_to_occupied_cells.h"
#include "game/game_state.h"
#include "game/piece.h"

exile::exile(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(ABILITY_TYPE_EXILE, owner_, activation_type_, activation_cost_) {
    desc = "Exile";
    desc_long = "Choose a local enemy creature. If you disrupt it this combat, you may also place it in an "
                "occupied cell.";
}

bool exile::resolve(game_state* game) {
    // INT_MAX removes the spawn-cost bound.
    offer_local_enemy_choices(game, this, INT_MAX);
    return false;
}

void exile::on_sub_action_done(game_state* game, action* child, bool) {
    piece* target = chosen_local_enemy(child);
    if (target == nullptr) return;
    effect_disrupt_to_occupied_cells* widen = game->take_pooled<effect_disrupt_to_occupied_cells>();
    // The player allowed the wider placement is the owner's controller, read when the choice
    // finishes.
    widen->init(player, this, owner->controller, target, false, false);
    apply_until_combat_ends(game, widen);
    // The report comes after the effect is in force.
    raise_resolved_for_piece(game, target, type_id);
}
