/*
 * Builds a record of a bonus spawn promised when a piece is destroyed. init stores the piece, the
 * receiving player and the amount, and to_string names the piece. execute and expire change no
 * state, so the effect only carries these fields for whatever reads them.
 */
#include "effects/effect_bonus_spawn_if_destroyed.h"

#include "abilities/framework/ability.h"
#include "game/piece.h"

effect_bonus_spawn_if_destroyed::effect_bonus_spawn_if_destroyed()
    : receiving_player(nullptr), piece(nullptr), amount(0) {
    type_id = class_type_id;
    description = "Bonus spawn generated when destroyed";
}

void effect_bonus_spawn_if_destroyed::init(::player* controller, ability* source_, ::piece* piece_,
                                           ::player* receiving_player_, int amount_) {
    init_base(controller, source_);
    piece = piece_;
    receiving_player = receiving_player_;
    amount = amount_;
}

std::string effect_bonus_spawn_if_destroyed::to_string() const {
    if (piece == nullptr) return description;
    return description + " for " + piece->display_name;
}

bool effect_bonus_spawn_if_destroyed::execute(game_state*, action_group_list&) { return false; }

void effect_bonus_spawn_if_destroyed::expire(game_state*, int) {}
