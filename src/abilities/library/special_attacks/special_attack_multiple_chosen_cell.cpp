/*
 * Implements an activated special attack on pieces chosen inside one chosen cell, as a journaled
 * four-step machine. reset returns to step 1, clears the cell and the choices, and evaluates the
 * limit. resolve offers each passing cell; on_sub_action_done records the cell and moves to piece
 * choosing. Pieces of that cell are then offered until the limit, "Done" or no candidates ends
 * choosing. After that, attacks on the chosen pieces are offered through special_attack_steps
 * until none remain, and the resolved event is raised.
 */
#include "abilities/library/special_attacks/special_attack_multiple_chosen_cell.h"

#include "abilities/framework/action_and.h"
#include "abilities/library/special_attacks/special_attack_steps.h"
#include "actions/action_choose_piece.h"
#include "actions/action_choose_zone.h"
#include "actions/action_continue_on.h"
#include "calculations/calculation_extra.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/state_change.h"

namespace {

const int cell_step_choose_cell = 1;
const int cell_step_choose_pieces = 2;
const int cell_step_attack = 3;
const int cell_step_declined = 4;

// Values of num_pieces that end choosing by a rule rather than by reaching a count: -1 takes every
// matching piece, and -2 stops only on "Done".
const int cell_take_every_piece = -1;
const int cell_any_number = -2;

// Room for every piece of two full warbands.
const std::size_t cell_chosen_room = 64;

}  // namespace

special_attack_multiple_chosen_cell::special_attack_multiple_chosen_cell(
    piece* owner_, calculation* num_pieces_calculation_, const condition_list& piece_conditions_,
    const condition_list& cell_conditions_, calculation* power_calculation_, int ability_category_,
    bool is_may_ability_, const std::string& desc_, const std::string& desc_long_, int activation_type_,
    int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      chosen_cell(nullptr),
      piece_conditions(piece_conditions_),
      cell_conditions(cell_conditions_),
      num_pieces(0),
      ability_category(ability_category_),
      power_calculation(power_calculation_),
      num_pieces_calculation(num_pieces_calculation_),
      is_may_ability(is_may_ability_) {
    state = cell_step_choose_cell;
    desc = desc_;
    desc_long = desc_long_;
    done_text = desc + ": Done choosing pieces";
    chosen_pieces.reserve(cell_chosen_room);
}

special_attack_multiple_chosen_cell::~special_attack_multiple_chosen_cell() {}

bool special_attack_multiple_chosen_cell::resolve(game_state* game) {
    if (state == cell_step_choose_cell) {
        bool offered = false;
        // Each cell is tested with the owner standing in for both the source and the subject piece
        // and the owner's controller as the player. Each passing cell becomes one alternative of a
        // single choice.
        for (::zone* cell : game->cells) {
            if (!zone_conditions_met(cell_conditions, game, this, owner, owner, owner->controller, cell)) continue;
            action_choose_zone* choice = game->take_pooled<action_choose_zone>();
            choice->init(player, cell, desc);
            offer_alternative(game, choice);
            offered = true;
        }
        if (offered) return true;
        // With no passing cell the resolved event is raised at once. This differs from an empty
        // chosen cell, which ends the resolution without the event.
        raise_resolved(game, resolved_targets);
        return false;
    }

    if (state == cell_step_choose_pieces) {
        int offered = 0;
        // A cell choice that carried no zone leaves chosen_cell null: nothing is offered, and
        // since nothing is chosen the resolution ends.
        if (chosen_cell != nullptr) {
            const bool take_at_once = num_pieces == cell_take_every_piece && !is_may_ability;
            offered = offer_target_choices(game, this, chosen_cell->pieces, &chosen_pieces, piece_conditions, desc,
                                           take_at_once);
        }
        if (offered > 0) {
            const bool below_count =
                num_pieces >= 0 && static_cast<std::size_t>(num_pieces) < chosen_pieces.size();
            // "Done" appears for a "may" ability, for a limit of -2, and for a limit of 0 once a
            // piece is chosen (0 < 1). A limit of 2 never offers it and ends at the second piece.
            if (is_may_ability || num_pieces == cell_any_number || below_count) {
                offer_done_choosing(game, this, done_text);
            }
            return true;
        }
        // Nothing chosen and nothing to offer: the resolution ends without raising the resolved
        // event.
        if (chosen_pieces.empty()) return false;
        game->journal_set_int(&state, cell_step_attack);
    }

    if (state == cell_step_attack &&
        offer_attacks_on_chosen(game, this, chosen_pieces, piece_conditions, power_calculation, desc)) {
        return true;
    }
    raise_resolved(game, resolved_targets);
    return false;
}

void special_attack_multiple_chosen_cell::on_sub_action_done(game_state* game, action* child, bool child_more) {
    switch (child->type_id) {
    case action_choose_zone::class_type_id:
        game->journal_set_zone(&chosen_cell, static_cast<action_choose_zone*>(child)->zone);
        game->journal_set_int(&state, cell_step_choose_pieces);
        break;
    case action_choose_piece::class_type_id:
        game->journal_piece_list(STATE_CHANGE_OP_ADD, &chosen_pieces, static_cast<action_choose_piece*>(child)->piece);
        // Both special values are excluded before the cast, so -1 or -2 is never compared as a
        // huge size. A limit of 0 never equals the size after an add, so it ends only through
        // "Done".
        if (num_pieces != cell_take_every_piece && num_pieces != cell_any_number &&
            static_cast<std::size_t>(num_pieces) == chosen_pieces.size()) {
            game->journal_set_int(&state, cell_step_attack);
        }
        break;
    case action_continue_on::class_type_id:
        // "Done" with nothing chosen declines, and resolve then goes straight to the resolved
        // event.
        game->journal_set_int(&state, chosen_pieces.empty() ? cell_step_declined : cell_step_attack);
        break;
    default:
        // Other children are finished attacks, settled against the chosen list.
        chosen_attack_finished(game, &chosen_pieces, child, child_more);
        break;
    }
}

// The limit is evaluated here, at each activation, and stays fixed for the rest of that
// resolution.
void special_attack_multiple_chosen_cell::reset(game_state* game) {
    game->journal_set_int(&state, cell_step_choose_cell);
    game->journal_set_zone(&chosen_cell, nullptr);
    if (!chosen_pieces.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &chosen_pieces, nullptr);
    game->journal_set_int(&num_pieces,
                          calculation_value(num_pieces_calculation, game, this, calculation_extra::none()));
}
