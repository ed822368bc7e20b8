/*
 * Compares the candidate's rarity field with the stored rarity for exact equality.
 */
#include "conditions/piece_is_of_rarity.h"

#include "game/piece.h"

// The id comes from class_type_id, not from a CONDITION_TYPE_* name.
piece_is_of_rarity::piece_is_of_rarity(int rarity_) : condition("Piece is of rarity"), rarity(rarity_) {
    type_id = class_type_id;
}

bool piece_is_of_rarity::test_piece(game_state*, ability*, piece* candidate) { return candidate->rarity == rarity; }
