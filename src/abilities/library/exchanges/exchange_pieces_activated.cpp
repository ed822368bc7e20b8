/*
 * Carries out the activated exchange of two pieces. has_valid_target checks that each condition
 * list finds some piece in the game. resolve hands the offer of pairs to
 * offer_piece_exchange_choices with this ability's own scratch lists. on_sub_action_done passes
 * the chosen child to report_piece_exchange under the stored category.
 */
#include "abilities/library/exchanges/exchange_pieces_activated.h"

#include "abilities/catalogue/ability_types.h"
#include "foundation/dice.h"
#include "game/game_state.h"

namespace {

// The draw out of 0 to 1000 that lets a twin exchange be used.
const int twin_exchange_range = 1000;
// random_int over 1000 is compared with this one value, so a twin exchange passes only when the
// draw lands exactly on it.
const int twin_exchange_draw = 500;

// Scans all_pieces and stops at the first piece the conditions accept; a game with no pieces gives
// false.
bool exchange_some_piece_passes(game_state* game, ability* source, const condition_list& conditions) {
    for (piece* p : game->all_pieces)
        if (piece_conditions_met(conditions, game, source, p)) return true;
    return false;
}

}  // namespace

exchange_pieces_activated::exchange_pieces_activated(piece* owner_, int activation_type_, int activation_cost_,
                                                     const condition_list& piece_one_conditions_,
                                                     const condition_list& piece_two_conditions_,
                                                     int ability_category_type_, bool is_may_ability_,
                                                     const std::string& desc_, const std::string& desc_long_)
    : activated_ability(ABILITY_TYPE_EXCHANGE_PIECES_ACTIVATED, owner_, activation_type_, activation_cost_),
      is_may_ability(is_may_ability_), piece_one_conditions(piece_one_conditions_),
      piece_two_conditions(piece_two_conditions_), ability_category_type(ability_category_type_) {
    desc = desc_;
    desc_long = desc_long_;
}

void exchange_pieces_activated::on_sub_action_done(game_state* game, action* child, bool) {
    report_piece_exchange(game, child, this, ability_category_type);
}

// The two scans are independent, so one piece may satisfy both lists. This can be true even when
// no distinct pair ends up offered.
bool exchange_pieces_activated::has_valid_target(game_state* game) {
    if (!exchange_some_piece_passes(game, this, piece_one_conditions) ||
        !exchange_some_piece_passes(game, this, piece_two_conditions)) {
        return false;
    }
    // The draw runs only after both scans pass, so a twin without targets uses no value of the
    // game's generator.
    if (ability_category_type == ABILITY_TYPE_TWIN) return random_int(game->rng, twin_exchange_range) == twin_exchange_draw;
    return true;
}

bool exchange_pieces_activated::resolve(game_state* game) {
    // Returns false after the single call: the offered alternatives carry the rest, and
    // on_sub_action_done reports the one chosen.
    offer_piece_exchange_choices(game, this, piece_one_conditions, piece_two_conditions, is_may_ability, scratch);
    return false;
}
