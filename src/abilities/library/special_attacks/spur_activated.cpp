/*
 * Binds Spur to a paid activated ability. It starts at step 1 with Spur's fixed texts and forwards
 * resolve, reset and each finished choice to the shared spur rule, with this ability as self.
 */
#include "abilities/library/special_attacks/spur_activated.h"

spur_activated::spur_activated(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_) {
    state = 1;
    desc = spur::name_text;
    desc_long = spur::rules_text;
}

spur_activated::~spur_activated() {}

void spur_activated::on_sub_action_done(game_state* game, action* child, bool) {
    spur::choice_done(this, game, child);
}

bool spur_activated::resolve(game_state* game) { return spur::resolve(this, game); }

void spur_activated::reset(game_state* game) { spur::reset(this, game); }
