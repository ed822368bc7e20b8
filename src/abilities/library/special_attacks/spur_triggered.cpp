/*
 * Binds Spur to a triggered ability built from the given event and conditions. It starts at step 1
 * with Spur's fixed texts and forwards resolve, reset and each finished choice to the shared spur
 * rule, with this ability as self.
 */
#include "abilities/library/special_attacks/spur_triggered.h"

spur_triggered::spur_triggered(piece* owner_, int trigger_event_, const condition_list& trigger_conditions_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_) {
    state = 1;
    desc = spur::name_text;
    desc_long = spur::rules_text;
}

spur_triggered::~spur_triggered() {}

void spur_triggered::on_sub_action_done(game_state* game, action* child, bool) {
    spur::choice_done(this, game, child);
}

void spur_triggered::reset(game_state* game, void*) { spur::reset(this, game); }

bool spur_triggered::resolve(game_state* game) { return spur::resolve(this, game); }
