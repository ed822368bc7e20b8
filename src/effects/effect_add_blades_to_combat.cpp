/*
 * Effect that adds num_blades to the running attack. The constructor writes the number without a
 * sign, and update_description rewrites the text with a sign once a game is at hand.
 */
#include "effects/effect_add_blades_to_combat.h"

#include "abilities/framework/ability.h"
#include "actions/action_attack.h"
#include "effects/effect_number_text.h"
#include "game/game_state.h"

effect_add_blades_to_combat::effect_add_blades_to_combat(::player* controller, ability* source_, int num_blades_)
    : num_blades(num_blades_) {
    type_id = class_type_id;
    player = controller;
    source = source_;
    description.assign("Add ");
    append_loaded_number(description, num_blades);
    description.append(" blades to combat");
}

void effect_add_blades_to_combat::update_description(game_state* game) {
    description.assign("Add ");
    append_signed_number(description, game, num_blades);
    description.append(" blades to combat");
}

bool effect_add_blades_to_combat::execute(game_state* game, action_group_list&) {
    if (game->current_battle == nullptr) return false;
    // current_battle is cast to action_attack without a check, so whatever is stored there while a
    // battle runs must be an attack.
    static_cast<action_attack*>(game->current_battle)->add_blades(game, num_blades);
    return false;
}
