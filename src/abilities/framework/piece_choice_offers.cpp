/*
 * Offers choose-piece actions, each taken from the game's pool, as alternatives of an ability's
 * running step. This can be done for one piece or for every piece that matches.
 */
#include "abilities/framework/piece_choice_offers.h"

#include "abilities/framework/ability.h"
#include "actions/action_choose_piece.h"
#include "game/game_state.h"

void offer_piece_choice(ability* source, game_state* game, player* chooser, piece* chosen, const std::string& text) {
    action_choose_piece* choice = game->take_pooled<action_choose_piece>();
    choice->init(chooser, chosen, text);
    source->offer_alternative(game, choice);
}

int offer_matching_pieces(ability* source, game_state* game, const condition_list& piece_conditions,
                          player* chooser, const std::string& text) {
    int offered = 0;
    // Every piece of the game is tested, whatever its zone. The returned count, for example 0 when
    // none passes, lets the caller see that nothing was offered.
    for (piece* candidate : game->all_pieces) {
        if (!piece_conditions_met(piece_conditions, game, source, candidate)) continue;
        offer_piece_choice(source, game, chooser, candidate, text);
        ++offered;
    }
    return offered;
}
