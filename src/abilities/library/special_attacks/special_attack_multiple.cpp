/*
 * Implements an activated special attack against several pieces chosen from the whole game, as a
 * journaled step machine. reset evaluates the limit num_pieces and empties the chosen list.
 * resolve first offers every matching, not yet chosen piece, plus a "Done" choice when stopping is
 * allowed. on_sub_action_done adds each chosen piece and moves the step on when the limit is
 * reached or the player stops. Then the shared steps offer attacks on the chosen pieces until none
 * remain, and the resolved event is raised.
 */
#include "abilities/library/special_attacks/special_attack_multiple.h"

#include "abilities/framework/action_and.h"
#include "abilities/library/special_attacks/special_attack_steps.h"
#include "actions/action_choose_piece.h"
#include "actions/action_continue_on.h"
#include "calculations/calculation_extra.h"
#include "game/game_state.h"
#include "journal/state_change.h"

namespace {

const int multiple_step_choose = 1;
const int multiple_step_attack = 2;
// Reached only when the player stops with nothing chosen; resolve then skips the attacks and just
// raises the resolved event.
const int multiple_step_declined = 3;

// Room for every piece of two full warbands.
const std::size_t multiple_chosen_room = 64;

}  // namespace

special_attack_multiple::special_attack_multiple(piece* owner_, calculation* num_pieces_calculation_,
                                                 const condition_list& piece_conditions_,
                                                 calculation* power_calculation_, int ability_category_,
                                                 bool is_may_ability_, const std::string& desc_,
                                                 const std::string& desc_long_, int activation_type_,
                                                 int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      piece_conditions(piece_conditions_),
      num_pieces(0),
      ability_category(ability_category_),
      power_calculation(power_calculation_),
      num_pieces_calculation(num_pieces_calculation_),
      is_may_ability(is_may_ability_) {
    desc = desc_;
    desc_long = desc_long_;
    state = multiple_step_choose;
    done_text = desc + ": Done choosing pieces";
    chosen_pieces.reserve(multiple_chosen_room);
}

special_attack_multiple::~special_attack_multiple() {}

bool special_attack_multiple::resolve(game_state* game) {
    if (state == multiple_step_choose) {
        // A limit of -1 on a non-"may" ability asks offer_target_choices to take every matching
        // piece at once; a "may" ability with -1 still picks one at a time.
        const bool take_at_once = num_pieces == -1 && !is_may_ability;
        const int offered =
            offer_target_choices(game, this, game->all_pieces, &chosen_pieces, piece_conditions, desc, take_at_once);
        if (offered > 0) {
            // Compared as unsigned: only a limit of 0 falls below the count.
            const bool below_count = num_pieces != -1 && static_cast<unsigned>(num_pieces) < chosen_pieces.size();
            // Example: a "may" ability gets "Done" from the first offer; a limit of 0 gets it once
            // one piece is chosen; a limit of 3 gets none and ends choosing only when the third
            // piece is added in on_sub_action_done.
            if (is_may_ability || below_count) offer_done_choosing(game, this, done_text);
            return true;
        }
        // Nothing left to offer and nothing chosen: the resolution ends without raising the
        // resolved event.
        if (chosen_pieces.empty()) return false;
        // Candidates ran out with some pieces chosen, so the attack step starts in this same call.
        game->journal_set_int(&state, multiple_step_attack);
    }
    // True while attacks on chosen pieces are still being offered; once none remain, control falls
    // through to the resolved event.
    if (state == multiple_step_attack &&
        offer_attacks_on_chosen(game, this, chosen_pieces, piece_conditions, power_calculation, desc)) {
        return true;
    }
    raise_resolved(game, resolved_targets);
    return false;
}

void special_attack_multiple::on_sub_action_done(game_state* game, action* child, bool child_more) {
    switch (child->type_id) {
    case action_choose_piece::class_type_id:
        game->journal_piece_list(STATE_CHANGE_OP_ADD, &chosen_pieces, static_cast<action_choose_piece*>(child)->piece);
        // Limits -1 and 0 never match here after an add, so those choices end only through "Done"
        // or running out of candidates.
        if (num_pieces != -1 && static_cast<std::size_t>(num_pieces) == chosen_pieces.size()) {
            game->journal_set_int(&state, multiple_step_attack);
        }
        break;
    case action_continue_on::class_type_id:
        game->journal_set_int(&state, chosen_pieces.empty() ? multiple_step_declined : multiple_step_attack);
        break;
    default:
        // Any other child is a finished attack, which chosen_attack_finished settles against the
        // chosen list.
        chosen_attack_finished(game, &chosen_pieces, child, child_more);
        break;
    }
}

// The limit is recomputed at every activation, so it reflects the game as it stands when the
// ability is used.
void special_attack_multiple::reset(game_state* game) {
    game->journal_set_int(&state, multiple_step_choose);
    if (!chosen_pieces.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &chosen_pieces, nullptr);
    game->journal_set_int(&num_pieces,
                          calculation_value(num_pieces_calculation, game, this, calculation_extra::none()));
}
