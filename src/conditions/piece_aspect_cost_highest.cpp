#include "conditions/piece_aspect_cost_highest.h"

#include "conditions/piece_extreme.h"
#include "foundation/condition_types.h"
#include "game/lent_int_list.h"
#include "journal/hooks/list_hook_runners.h"

piece_aspect_cost_highest::piece_aspect_cost_highest(const condition_list& piece_conditions_)
    : condition("aspect cost highest piece"), piece_conditions(piece_conditions_) {
    type_id = CONDITION_TYPE_PIECE_ASPECT_COST_HIGHEST;
}

// The nested conditions belong to the program; only the list goes.
piece_aspect_cost_highest::~piece_aspect_cost_highest() {}

bool piece_aspect_cost_highest::test_piece(game_state* game, ability* source, piece* candidate) {
    lent_int_list aspects;
    return holds_extreme(game, source, candidate, piece_conditions, true, -9999, [game, &aspects](piece* p) {
        // A layer-0 hook that answers keeps what the list held: start empty.
        aspects.get().clear();
        run_aspect_modifiers(game->aspect_modifiers, game, p, aspects.get());
        return static_cast<int>(aspects.get().size());
    });
}
