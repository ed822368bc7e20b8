/*
 * Implements the triggered choice between moving pieces and suffering a piece action. resolve
 * gathers the pieces the piece conditions accept, offers moves (single pieces or whole groups) and
 * puts the decline choice last. on_sub_action_done reads which kind of child was chosen: it counts
 * moves, applies a sacrifice, banish or removal at once, or sets step 3 so that the next resolve
 * queues a disruption or destruction. The step and the move count are journaled; the working
 * vectors are scratch storage rebuilt by each resolve.
 */
#include "abilities/library/moves/move_or_action.h"

#include "abilities/framework/action_and.h"
#include "abilities/library/moves/move_destinations.h"
#include "actions/action_continue_on.h"
#include "effects/effect_move_piece.h"
#include "effects/effect_move_pieces.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"

namespace {

// Step values kept in the inherited state field; the constructor and reset both start at the offer
// step.
const int move_or_act_step_offer = 1;
const int move_or_act_step_over = 2;
const int move_or_act_step_suffer = 3;

// Steps the positions of a group of `positions.size()` members out of
// `count` to the next group in rising bit-mask order (member i is bit i):
// the lowest member that can rise by one without meeting the next rises,
// and every member below it drops back to the bottom. Answers false after
// the last group. Only the groups of exactly that size are visited, so the
// work grows with their number, never with 2 to the count.
bool next_group_in_mask_order(std::vector<std::size_t>& positions, std::size_t count) {
    const std::size_t size = positions.size();
    for (std::size_t i = 0; i < size; ++i) {
        // Each member is bounded by the next member's position, and the top member by count. With
        // count 4 and positions {0,1}, member 0 cannot rise because 1 is taken, so member 1 rises,
        // giving {0,2}; then {1,2}, {0,3}, {1,3} and {2,3}, and after that the call answers false,
        // six groups in all.
        const std::size_t limit = i + 1 < size ? positions[i + 1] : count;
        if (positions[i] + 1 < limit) {
            ++positions[i];
            for (std::size_t j = 0; j < i; ++j) positions[j] = j;
            return true;
        }
    }
    return false;
}

}  // namespace

move_or_action::move_or_action(piece* owner_, int amount_, int action_type_, int trigger_event_,
                               const condition_list& trigger_conditions_, const condition_list& piece_conditions_,
                               const condition_list& dest_zone_conditions_, bool move_all_at_once_,
                               const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      amount(amount_),
      moves_made(0),
      action_type(action_type_),
      move_all_at_once(move_all_at_once_),
      piece_conditions(piece_conditions_),
      dest_zone_conditions(dest_zone_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
    decline_text = desc + (amount > 1 ? ": Do not move piece(s)?" : ": Do not move piece?");
    state = move_or_act_step_offer;
}

void move_or_action::reset(game_state* game, void*) {
    game->journal_set_int(&moves_made, 0);
    game->journal_set_int(&state, move_or_act_step_offer);
}

bool move_or_action::resolve(game_state* game) {
    // Step 3 is reached only from a decline whose disruption or destruction was allowed. Step 2 is
    // set first so the next resolve ends at once, and the permission is checked again here before
    // the action is queued.
    if (state == move_or_act_step_suffer) {
        // The disruption or destruction goes out on its own: the ability's
        // part is over once it is offered.
        game->journal_set_int(&state, move_or_act_step_over);
        if (owner != nullptr && piece_action_allowed(game, action_type, owner)) {
            pending_actions.push_back(make_piece_action(game, action_type, player, owner, desc, false));
        }
        return false;
    }
    // Any step other than the offer step ends resolution, and moves are offered only while the
    // owner stands on a board cell.
    if (state != move_or_act_step_offer || owner == nullptr || !is_board_cell(owner->zone)) return false;

    // Rebuilt on each resolve, so after a single move the next round of choices comes from the new
    // position.
    matching_.clear();
    for (piece* candidate : game->all_pieces) {
        if (piece_conditions_met(piece_conditions, game, this, candidate)) matching_.push_back(candidate);
    }
    if (move_all_at_once) {
        offer_group_moves(game);
    } else {
        offer_single_moves(game);
    }

    // Added after every move so it comes last. It is offered even when no move was, so declining
    // is always possible.
    action_continue_on* decline = game->take_pooled<action_continue_on>();
    decline->init(player, decline_text);
    offer_alternative(game, decline);
    // true keeps the ability resolving; on_sub_action_done decides the next step from the choice
    // made.
    return true;
}

void move_or_action::offer_single_moves(game_state* game) {
    for (zone* to : game->all_zones) {
        for (piece* candidate : matching_) {
            if (!move_allowed(game, this, candidate, to, dest_zone_conditions)) continue;
            effect_move_piece* move = game->take_pooled<effect_move_piece>();
            move->init(player, this, candidate, to);
            offer_alternative(game, move);
        }
    }
}

void move_or_action::offer_group_moves(game_state* game) {
    // An amount below 1 offers no group, which leaves only the decline.
    if (amount < 1) return;
    const std::size_t size = static_cast<std::size_t>(amount);
    for (zone* to : game->all_zones) {
        qualifying_.clear();
        for (piece* candidate : matching_) {
            if (move_allowed(game, this, candidate, to, dest_zone_conditions)) qualifying_.push_back(candidate);
        }
        // A zone with fewer accepted pieces than amount gets no group. For example, amount 2 with
        // 4 qualifying pieces gives the 6 pairs, in the order next_group_in_mask_order visits
        // them.
        if (qualifying_.size() < size) continue;
        positions_.clear();
        // The first group is the lowest positions, 0 to size-1, which is the lowest mask.
        for (std::size_t i = 0; i < size; ++i) positions_.push_back(i);
        do {
            group_.clear();
            for (std::size_t position : positions_) group_.push_back(qualifying_[position]);
            effect_move_pieces* move = game->take_pooled<effect_move_pieces>();
            move->init(player, this, group_, to);
            offer_alternative(game, move);
        } while (next_group_in_mask_order(positions_, qualifying_.size()));
    }
}

void move_or_action::on_sub_action_done(game_state* game, action* child, bool) {
    switch (child->type_id) {
    case action_continue_on::class_type_id: {
        // Declining, before or after some pieces have moved.
        int next = move_or_act_step_over;
        switch (action_type) {
        // Sacrifice, banish and removal are applied at once, and the use ends.
        case ACTION_SACRIFICE:
            game->sacrifice_piece(owner, player, desc);
            break;
        case ACTION_BANISH:
            game->banish_piece(owner, desc);
            break;
        case ACTION_REMOVE_FROM_GAME:
            game->remove_piece_from_game(owner);
            break;
        case ACTION_DISRUPT:
        case ACTION_DESTROY:
            // A disruption or destruction is not made here. If it is allowed, step 3 makes resolve
            // queue it as an action of its own; if not, the use simply ends.
            if (piece_action_allowed(game, action_type, owner)) next = move_or_act_step_suffer;
            break;
        default:
            break;
        }
        game->journal_set_int(&state, next);
        break;
    }
    case effect_move_piece::class_type_id:
        // Each single move counts one, and the state stays at the offer step until amount moves
        // are made. With amount 3 the player chooses up to three times and may decline in between.
        game->journal_set_int(&moves_made, moves_made + 1);
        if (moves_made >= amount) game->journal_set_int(&state, move_or_act_step_over);
        break;
    case effect_move_pieces::class_type_id:
        // A group move places all amount pieces at once, so the count jumps straight to amount.
        game->journal_set_int(&moves_made, amount);
        game->journal_set_int(&state, move_or_act_step_over);
        break;
    default:
        break;
    }
}
