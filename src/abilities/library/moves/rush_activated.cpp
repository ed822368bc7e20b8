/*
 * Builds the activated Rush with the fixed texts and forwards each framework call to rush, with
 * this ability as self. child_more is dropped because rush's handler takes none.
 */
#include "abilities/library/moves/rush_activated.h"

#include "abilities/library/moves/rush_texts.h"

rush_activated::rush_activated(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_), rush(rush_desc) {
    desc = rush_desc;
    desc_long = rush_desc_long;
    // 1 is the choose-cell step.
    state = 1;
}

void rush_activated::on_sub_action_done(game_state* game, action* child, bool) {
    rush::on_sub_action_done(this, game, child);
}

bool rush_activated::resolve(game_state* game) { return rush::resolve(this, game); }

void rush_activated::reset(game_state* game) { rush::reset(this, game); }
