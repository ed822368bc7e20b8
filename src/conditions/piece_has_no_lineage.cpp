/*
 * Condition passing a piece whose lineage list, as the game's lineage modifier hooks build it,
 * comes out empty.
 */
#include "conditions/piece_has_no_lineage.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/lent_int_list.h"
#include "journal/hooks/list_hook_runners.h"

piece_has_no_lineage::piece_has_no_lineage() : condition("Piece has no lineage") {
    type_id = CONDITION_TYPE_PIECE_HAS_NO_LINEAGE;
}

bool piece_has_no_lineage::test_piece(game_state* game, ability*, piece* candidate) {
    lent_int_list lineages;
    // The hooks fill the list for this piece; only whether any entry results matters, not what it
    // holds.
    run_lineage_modifiers(game->lineage_modifiers, game, candidate, lineages.get());
    return lineages.get().empty();
}
