#include "conditions/control_match_pieces.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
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
    // A filter holding the local test accepts only pieces in the ability
    // piece's zone, all of which that zone lists; then only that list is
    // asked. Not while a listening ability-use tally hears the rule hooks the
    // filter asks: it hears them in the order of the game's pieces.
    const std::vector<piece*>* candidates = &game->all_pieces;
    if (game->ability_uses == nullptr || game->anyone_searching()) {
        for (const condition* c : piece_conditions) {
            if (c->type_id == CONDITION_TYPE_PIECE_IS_LOCAL) {
                if (source->owner->zone == nullptr) return exact_num_match ? num_to_match == 0 : num_to_match <= 0;
                candidates = &source->owner->zone->pieces;
                break;
            }
        }
    }
    int n = 0;
    for (piece* p : *candidates) {
        if (!piece_conditions_met(piece_conditions, game, source, p)) continue;
        if (p->controller == own)
            ++n;
        else if (p->controller == own->opponent)
            return false;
    }
    return exact_num_match ? n == num_to_match : n >= num_to_match;
}
