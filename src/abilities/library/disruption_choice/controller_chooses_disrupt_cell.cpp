/*
 * A replace-layer hook on the game's disrupt-chooser modifiers. For covered pieces it names the
 * owner's controller, read at each call, as the chooser.
 */
#include "abilities/library/disruption_choice/controller_chooses_disrupt_cell.h"

#include "game/piece.h"

controller_chooses_disrupt_cell::controller_chooses_disrupt_cell(piece* owner_,
                                                                 const condition_list& piece_conditions_,
                                                                 const std::string& desc_,
                                                                 const std::string& desc_long_)
    : static_hook_ability<player_piece_hook>(class_type_id, owner_, &game_state::disrupt_chooser_modifiers,
                                             HOOK_LAYER_REPLACE, piece_conditions_, desc_, desc_long_) {}

// Installs only the callable capturing this; no event listeners are registered.
void controller_chooses_disrupt_cell::bind(game_state*, const std::vector<piece*>&) {
    hook_callback = [this](::player** chooser, game_state* game, piece* disrupted) {
        return hook(chooser, game, disrupted);
    };
}

bool controller_chooses_disrupt_cell::hook(::player** chooser, game_state* game, piece* disrupted) {
    // An uncovered piece returns false and leaves *chooser as it was.
    if (!answers_for(game, disrupted)) return false;
    *chooser = owner->controller;
    return true;
}
