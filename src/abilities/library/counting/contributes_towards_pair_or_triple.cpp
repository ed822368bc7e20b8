/*
 * Makes the owner count as a match for other pieces when pairs and triples are counted. apply puts
 * a hook in the replace layer of the game's piece-match checks. The hook sets *matches when the
 * owner is the other piece, the tested piece is a different one, and the conditions accept the
 * tested piece. bind fills the callback that apply registers.
 */
#include "abilities/library/counting/contributes_towards_pair_or_triple.h"

#include "conditions/condition.h"
#include "game/game_state.h"
#include "journal/hooks/hook_list.h"

contributes_towards_pair_or_triple::contributes_towards_pair_or_triple(piece* owner_,
                                                                       const condition_list& piece_conditions_,
                                                                       const std::string& desc_,
                                                                       const std::string& desc_long_)
    : static_ability(class_type_id, owner_), piece_conditions(piece_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
}

void contributes_towards_pair_or_triple::bind(game_state*, const std::vector<piece*>&) {
    // The lambda captures this, so the callback is only valid while the ability exists; unapply
    // takes it off the list.
    hook_callback = [this](bool* matches, game_state* game, piece* tested, piece* other) {
        return hook(matches, game, tested, other);
    };
}

void contributes_towards_pair_or_triple::apply(game_state* game) {
    add_hook(game, game->piece_match_checks, HOOK_LAYER_REPLACE, &hook_callback);
}

void contributes_towards_pair_or_triple::unapply(game_state* game) {
    remove_hook(game, game->piece_match_checks, HOOK_LAYER_REPLACE, &hook_callback);
}

bool contributes_towards_pair_or_triple::hook(bool* matches, game_state* game, piece* tested, piece* other) {
    // The cheap identity tests first: the match list is asked for every pair
    // of pieces in a cell, also during a search.
    if (other != owner || tested == owner) return false;
    if (!is_active(game) || !can_use(game)) return false;
    // The conditions are checked against the tested piece, not against the owner.
    if (!piece_conditions_met(piece_conditions, game, this, tested)) return false;
    *matches = true;
    // On any earlier false, *matches is left as it was, and the rest of the list decides.
    return true;
}
