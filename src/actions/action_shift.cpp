/*
 * Carries out a shift: init stores the chooser, both zones and the piece, and clears the parent,
 * and execute passes all three to the game state's shift in a single execution.
 */
#include "actions/action_shift.h"

#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"

action_shift::action_shift() : piece(nullptr), from_zone(nullptr), to_zone(nullptr) { type_id = class_type_id; }

void action_shift::init(::player* chooser, zone* from, zone* to, ::piece* shifted) {
    player = chooser;
    parent = nullptr;
    from_zone = from;
    to_zone = to;
    piece = shifted;
}

bool action_shift::equals(const action& other) const {
    const action_shift* that = dynamic_cast<const action_shift*>(&other);
    // An action of another class is judged by the base equality alone.
    if (that == nullptr) return action::equals(other);
    if (piece->display_name != that->piece->display_name || to_zone->id != that->to_zone->id ||
        from_zone->id != that->from_zone->id) {
        return false;
    }
    return action::equals(other);
}

std::string action_shift::to_string() const { return "Shift " + piece->display_name + " to [" + to_zone->name + "]"; }

bool action_shift::execute(game_state* game, action_group_list&) {
    game->shift_piece(piece, from_zone, to_zone);
    // False: nothing remains for this action after the one move.
    return false;
}
