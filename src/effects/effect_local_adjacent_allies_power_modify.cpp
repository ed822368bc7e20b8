/*
 * Changes the power of the friendly creatures around one piece. init stores the piece and the
 * amount. execute registers hook_function in the modify layer of the power list, and expire
 * removes it. For each subject the hook checks friendliness against the piece's current
 * controller, then checks the subject's zone against the piece's current zone and its adjacent
 * list.
 */
#include "effects/effect_local_adjacent_allies_power_modify.h"

#include <algorithm>
#include <cassert>

#include "abilities/framework/ability.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/hook_registration.h"

effect_local_adjacent_allies_power_modify::effect_local_adjacent_allies_power_modify() : piece(nullptr), amount(0) {
    type_id = class_type_id;
    description = "Modify local and adjacent allies' power";
    hook_function = [this](int* value, game_state* game, ::piece* subject) { return hook(value, game, subject); };
}

void effect_local_adjacent_allies_power_modify::init(::player* controller, ability* source_, ::piece* piece_,
                                                     int amount_) {
    // A registered object stays out of the pool, so no creator gets it here.
    assert(holds == 0);
    init_base(controller, source_);
    piece = piece_;
    amount = amount_;
}

bool effect_local_adjacent_allies_power_modify::execute(game_state* game, action_group_list&) {
    register_hook(game, game->power_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
    return false;
}

void effect_local_adjacent_allies_power_modify::expire(game_state* game, int) {
    unregister_hook(game, game->power_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
}

bool effect_local_adjacent_allies_power_modify::hook(int* value, game_state* game, ::piece* subject) {
    // The piece's controller is read at each call, so a change of control changes which creatures
    // gain.
    if (!game->is_other_friendly_creature(piece->controller, piece, subject)) return false;
    const zone* home = piece->zone;
    // A subject passes if it is in the same zone or in a zone listed in home->adjacent. For
    // example, a subject two cells away fails both tests and keeps its value.
    if (subject->zone != home &&
        std::find(home->adjacent.begin(), home->adjacent.end(), subject->zone) == home->adjacent.end()) {
        return false;
    }
    *value = add_clamped(*value, amount);
    return true;
}
