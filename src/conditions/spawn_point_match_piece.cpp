/*
 * A spawn-point restriction that lets the points pay for spawning pieces that pass a filter and,
 * unless spawning_only, for abilities whose own piece passes it.
 */
#include "conditions/spawn_point_match_piece.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"

spawn_point_match_piece::spawn_point_match_piece(const condition_list& piece_conditions_, bool spawning_only_)
    : piece_conditions(piece_conditions_), spawning_only(spawning_only_) {
    type_id = CONDITION_TYPE_SPAWN_POINT_MATCH_PIECE;
}

// The filter's conditions belong to the granting ability; only the list goes.
spawn_point_match_piece::~spawn_point_match_piece() {}

bool spawn_point_match_piece::test_spawn_piece(game_state* game, piece* p) {
    // No ability is handed on, so filter conditions that read the asking ability see null here.
    return piece_conditions_met(piece_conditions, game, nullptr, p);
}

bool spawn_point_match_piece::test_spawn_ability(game_state* game, ability* a) {
    if (spawning_only || a == nullptr) return false;
    // The ability is passed as the asker and its owner piece is the piece tested; spawning_only
    // refuses before the filter is run.
    return piece_conditions_met(piece_conditions, game, a, a->owner);
}
