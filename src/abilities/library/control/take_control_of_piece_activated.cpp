/*
 * The activated form passes resolve and on_sub_action_done to the shared rule, with itself as
 * self. It adds variable-cost support by probing X from 0 to take_control_highest_x: it sets
 * x_payment briefly, tests the piece conditions, and puts the value back. has_valid_target uses
 * this probe to ask whether any X finds a piece. get_x_payment_options uses it to list the
 * worthwhile X values for computer players and for searches.
 */
#include "abilities/library/control/take_control_of_piece_activated.h"

#include <algorithm>

#include "game/game_state.h"
#include "players/player.h"

namespace {

// The highest X the tests of a variable cost try.
const int take_control_highest_x = 14;

}  // namespace

take_control_of_piece_activated::take_control_of_piece_activated(
    piece* owner_, const condition_list& piece_conditions_, int expire_id_, bool change_owner_,
    bool is_may_ability_, int activation_type_, int activation_cost_, const std::string& desc_,
    const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      take_control_of_piece(piece_conditions_, is_may_ability_, change_owner_, expire_id_) {
    desc = desc_;
    desc_long = desc_long_;
}

take_control_of_piece_activated::~take_control_of_piece_activated() {}

void take_control_of_piece_activated::on_sub_action_done(game_state* game, action* child, bool) {
    take_control_of_piece::on_sub_action_done(game, child, this);
}

bool take_control_of_piece_activated::some_piece_matches_at(game_state* game, int x) {
    // x_payment is saved and restored so the probe leaves it as the caller had it; conditions that
    // read X see the trial value only inside the loop.
    const int saved = x_payment;
    x_payment = x;
    bool found = false;
    // The loop stops at the first match. Only the piece conditions are checked, not the unique or
    // stacking tests that resolve makes.
    for (piece* candidate : game->all_pieces) {
        if (piece_conditions_met(piece_conditions, game, this, candidate)) {
            found = true;
            break;
        }
    }
    x_payment = saved;
    return found;
}

bool take_control_of_piece_activated::has_valid_target(game_state* game) {
    // For example, if the conditions pass only at X = 3, the probes at 0, 1 and 2 fail and the one
    // at 3 returns true.
    for (int x = 0; x <= take_control_highest_x; ++x) {
        if (some_piece_matches_at(game, x)) return true;
    }
    return false;
}

bool take_control_of_piece_activated::resolve(game_state* game) {
    return take_control_of_piece::resolve(game, this);
}

bool take_control_of_piece_activated::get_x_payment_options(game_state* game, std::vector<int>& options,
                                                             bool* allow_zero) {
    *allow_zero = false;
    // Human players outside a search get no list here, and options stays as it was passed in.
    if (!player->is_human || game->anyone_searching()) {
        for (int x = 0; x <= take_control_highest_x; ++x) {
            if (!some_piece_matches_at(game, x)) continue;
            if (x == 0) {
                *allow_zero = true;
            } else if (std::find(options.begin(), options.end(), x) == options.end()) {
                options.push_back(x);
            }
        }
    }
    // The return value is is_spawn_variable(), whatever the loop found.
    return is_spawn_variable();
}
