/*
 * Builds the triggered Rush with the fixed texts and its trigger event and conditions. It forwards
 * each framework call to rush, with this ability as self.
 */
#include "abilities/library/moves/rush_triggered.h"

#include "abilities/library/moves/rush_texts.h"

rush_triggered::rush_triggered(piece* owner_, int trigger_event_, const condition_list& trigger_conditions_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_), rush(rush_desc) {
    desc = rush_desc;
    desc_long = rush_desc_long;
    state = 1;
}

void rush_triggered::on_sub_action_done(game_state* game, action* child, bool) {
    rush::on_sub_action_done(this, game, child);
}

// The event data is not used, so every use starts the same way.
void rush_triggered::reset(game_state* game, void*) { rush::reset(this, game); }

bool rush_triggered::resolve(game_state* game) { return rush::resolve(this, game); }
