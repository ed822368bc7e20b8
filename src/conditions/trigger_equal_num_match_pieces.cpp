/*
 * Trigger filter that counts the pieces passing the filter on each side of the ability's piece's
 * controller and passes when the two counts are equal.
 */
#include "conditions/trigger_equal_num_match_pieces.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"

trigger_equal_num_match_pieces::trigger_equal_num_match_pieces(const condition_list& piece_conditions_)
    : condition("trigger equal_num match pieces"), piece_conditions(piece_conditions_) {
    type_id = CONDITION_TYPE_TRIGGER_EQUAL_NUM_MATCH_PIECES;
}

// The listed conditions belong to the program, not to this list.
trigger_equal_num_match_pieces::~trigger_equal_num_match_pieces() {}

bool trigger_equal_num_match_pieces::test_trigger(game_state* game, ability* source, void*, bool*) {
    if (source == nullptr || source->owner == nullptr) return false;
    // When the piece has no controller, own is null, so pieces without a controller count as own
    // and all others as other.
    const player* own = source->owner->controller;
    int own_count = 0;
    int other_count = 0;
    for (piece* p : game->all_pieces) {
        if (!piece_conditions_met(piece_conditions, game, source, p)) continue;
        // Example: two matching pieces on the own side and two on the other give 2 == 2, a pass; 2
        // against 1 fails.
        if (p->controller == own)
            ++own_count;
        else
            ++other_count;
    }
    // No matching piece at all gives 0 == 0, a pass.
    return own_count == other_count;
}
