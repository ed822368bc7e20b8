/*
 * Runs the choose-then-assign ability as a two-step state machine held in the journaled state
 * field. resolve offers either piece choices or venom assignments as alternatives, and returns
 * true while it waits for the player. on_sub_action_done reads each finished child: it adds a
 * chosen piece, removes a served one, and moves the state to the assign step once the limit is
 * reached. reset puts the step and the list back to their start for a new resolution.
 */
#include "abilities/library/venom/venom_multiple.h"

#include <algorithm>

#include "abilities/framework/action_and.h"
#include "abilities/library/special_attacks/special_attack_steps.h"
#include "abilities/library/venom/venom_offers.h"
#include "actions/action_choose_piece.h"
#include "calculations/calculation_extra.h"
#include "effects/effect_assign_venom.h"
#include "game/game_state.h"
#include "journal/state_change.h"

namespace {

const int venom_multiple_step_choose = 1;
const int venom_multiple_step_assign = 2;

// Room for every piece of two full warbands.
const std::size_t venom_multiple_chosen_room = 64;

}  // namespace

venom_multiple::venom_multiple(piece* owner_, calculation* num_calculation_, int targets_,
                               const condition_list& piece_conditions_, const std::string& counter_name_,
                               int activation_type_, int activation_cost_, const std::string& desc_,
                               const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      targets(targets_),
      counter_name(counter_name_),
      piece_conditions(piece_conditions_),
      num_calculation(num_calculation_) {
    desc = desc_;
    desc_long = desc_long_;
    // A fresh ability starts in the choose step, just as reset leaves it.
    state = venom_multiple_step_choose;
    chosen.reserve(venom_multiple_chosen_room);
}

venom_multiple::~venom_multiple() {}

void venom_multiple::bind(game_state* game, const std::vector<piece*>&) { venom_mechanic::bind(game); }

void venom_multiple::reset(game_state* game) {
    game->journal_set_int(&state, venom_multiple_step_choose);
    if (!chosen.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &chosen, nullptr);
}

bool venom_multiple::resolve(game_state* game) {
    if (state == venom_multiple_step_choose) {
        // A positive count means choices are pending, so the ability resumes once one is made.
        if (offer_target_choices(game, this, game->all_pieces, &chosen, piece_conditions, desc, false) > 0) {
            return true;
        }
        // Nothing was offered and nothing chosen, so the resolution is reported empty and ends
        // without an assign step.
        if (chosen.empty()) {
            raise_resolved(game, chosen);
            return false;
        }
        // Nothing more to choose: the assignments follow at once.
        game->journal_set_int(&state, venom_multiple_step_assign);
    }
    if (state == venom_multiple_step_assign) {
        bool offered = false;
        // Each listed piece is checked again. One that no longer passes the conditions gets no
        // offer and stays in chosen. The calculation is evaluated now, once per offer, not when
        // the piece was chosen.
        for (piece* p : chosen) {
            if (!piece_conditions_met(piece_conditions, game, this, p)) continue;
            offer_venom_assignment(game, this, p,
                                   calculation_value(num_calculation, game, this, calculation_extra::none()),
                                   counter_name);
            offered = true;
        }
        // Example: with A, B and C chosen, three offers go out and the ability waits. After B and
        // A are served only C is left, so its offer goes out, the report names C, and resolve
        // returns false.
        if (offered && chosen.size() > 1) return true;
    }
    // The last assignment, when one is offered, runs after the report.
    raise_resolved(game, chosen);
    return false;
}

void venom_multiple::on_sub_action_done(game_state* game, action* child, bool) {
    switch (child->type_id) {
    case action_choose_piece::class_type_id:
        game->journal_piece_list(STATE_CHANGE_OP_ADD, &chosen, static_cast<action_choose_piece*>(child)->piece);
        // Example: with targets 2 the state moves to step 2 right after the second choice. The
        // size is at least 1 after an add, so a limit of 0 never matches.
        if (targets >= 0 && static_cast<std::size_t>(targets) == chosen.size()) {
            game->journal_set_int(&state, venom_multiple_step_assign);
        }
        break;
    case effect_assign_venom::class_type_id: {
        piece* served = static_cast<effect_assign_venom*>(child)->target;
        // Only a piece still in chosen is removed, so an assignment to any other piece leaves the
        // list as it is.
        if (std::find(chosen.begin(), chosen.end(), served) != chosen.end()) {
            game->journal_piece_list(STATE_CHANGE_OP_REMOVE, &chosen, served);
        }
        // Flagged so that damage from the new venom is handled before the next step. The flag is
        // written only while it is unset.
        if (!game->handle_damage_between_steps) game->journal_set_bool(&game->handle_damage_between_steps, true);
        break;
    }
    default:
        break;
    }
}
