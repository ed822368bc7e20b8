#include "conditions/control_match_pieces.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/player.h"

control_match_pieces::control_match_pieces(int num_to_match_, bool exact_num_match_,
                                           const condition_list& piece_conditions_)
    : condition("Controller match pieces"),
      num_to_match(num_to_match_),
      exact_num_match(exact_num_match_),
      piece_conditions(piece_conditions_) {
    type_id = CONDITION_TYPE_CONTROL_MATCH_PIECES;
}

// The filter's conditions belong to the program; only the list goes.
control_match_pieces::~control_match_pieces() {}

bool control_match_pieces::test_situation(game_state* game, ability* source) {
    player* own = source != nullptr && source->owner != nullptr ? source->owner->controller : nullptr;
    if (own == nullptr) return false;
    int n = 0;
    for (piece* p : game->all_pieces) {
        if (!piece_conditions_met(piece_conditions, game, source, p)) continue;
        if (p->controller == own)
            ++n;
        else if (p->controller == own->opponent)
            return false;
    }
    return exact_num_match ? n == num_to_match : n >= num_to_match;
}
