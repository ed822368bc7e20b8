/*
 * Runs Toss as a two-step activated ability driven by state and an event listener. Step 1 offers a
 * piece; once chosen, on_sub_action_done applies an effect allowing its disruption into occupied
 * cells until combat ends, and starts listening. on_event gathers the enemy creatures in the cell
 * where that piece lands into caught_pieces, sets step 2 and queues the ability again. Step 2
 * offers a special attack per catch still on the board, and chosen_attack_finished updates the
 * list as attacks end. The wait, the catches and the step change only through the game's journal.
 */
#include "abilities/library/forced_moves/toss.h"

#include <algorithm>

#include "abilities/framework/piece_choice_offers.h"
#include "abilities/library/special_attacks/special_attack_steps.h"
#include "actions/action_choose_piece.h"
#include "actions/action_special_attack.h"
#include "effects/effect_disrupt_to_occupied_cells.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "journal/state_change.h"

namespace {

// Room for every piece of two full warbands.
const std::size_t toss_list_room = 64;

// Ids above this one are the cells.
const int toss_last_off_board_zone = 5;

}  // namespace

toss::toss(piece* owner_, int amount_, int activation_type_, int activation_cost_,
           const condition_list& piece_conditions_, bool occupied_only_, const std::string& desc_,
           const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      amount(amount_),
      occupied_only(occupied_only_),
      piece_conditions(piece_conditions_),
      tossed_piece(nullptr) {
    desc = desc_;
    desc_long = desc_long_;
    // Begins at step 1; reset returns here.
    state = 1;
    // Reserved so that catching pieces during play does not grow the list for two full warbands.
    caught_pieces.reserve(toss_list_room);
}

toss::~toss() {}

void toss::bind(game_state*, const std::vector<piece*>&) {
    // Rebuilt at each bind so the listener calls this object; tossed_piece is cleared directly,
    // outside the journal, so a bound ability starts with no wait.
    listener = [this](int event_id, game_state* g, const std::string& text, void* data) {
        on_event(event_id, g, text, data);
    };
    tossed_piece = nullptr;
}

void toss::empty_catches(game_state* game) {
    // An empty list writes no journal entry.
    if (!caught_pieces.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &caught_pieces, nullptr);
}

void toss::reset(game_state* game) {
    game->journal_set_int(&state, 1);
    // No catch of an earlier toss is attacked by this one.
    empty_catches(game);
}

bool toss::resolve(game_state* game) {
    if (state == 1) {
        offer_matching_pieces(this, game, piece_conditions, player, desc);
    } else if (state == 2) {
        ::player* side = owner->controller;
        for (piece* caught : caught_pieces) {
            // Catches that are no longer enemy creatures, or have left the board since, get no
            // attack; zone ids up to 5 count as off the board.
            if (!game->is_enemy_creature(side, caught)) continue;
            if (caught->zone == nullptr || caught->zone->id <= toss_last_off_board_zone) continue;
            action_special_attack* attack = game->take_pooled<action_special_attack>();
            attack->init_single(desc, this, player, side, owner->zone, caught->zone, amount, owner, caught);
            offer_alternative(game, attack);
        }
        // While attacks remain, returns true so it resolves again; each finished attack leaves the
        // catches, so every later pass offers only the rest.
        if (!pending_actions.empty()) return true;
        // The attacks are over: catches passed over are not kept for later.
        empty_catches(game);
    }
    // Step 1 also arrives here right after offering the piece and returns false, so step 2 runs
    // only when on_event queues the ability.
    raise_resolved(game, resolved_targets, type_id);
    return false;
}

void toss::on_sub_action_done(game_state* game, action* child, bool child_more) {
    if (child->type_id == action_choose_piece::class_type_id) {
        // A second choice while waiting replaces the waited-for piece; the
        // listener stays registered once.
        const bool waiting = tossed_piece != nullptr;
        piece* chosen = static_cast<action_choose_piece*>(child)->piece;
        game->journal_set_piece(&tossed_piece, chosen);
        effect_disrupt_to_occupied_cells* opening = game->take_pooled<effect_disrupt_to_occupied_cells>();
        // Each choice applies its own disruption effect lasting until combat ends, even one that
        // replaces an earlier choice.
        opening->init(player, this, player, chosen, false, occupied_only);
        opening->apply(game);
        game->add_effect_until(EVENT_ID_COMBAT_ENDED, opening);
        if (!waiting) {
            event_entity::add_event_listener(game, EVENT_ID_COMBAT_ENDED, &listener);
            event_entity::add_event_listener(game, EVENT_ID_PIECE_DISRUPTED_MOVED, &listener);
        }
        return;
    }
    // Any other child is an attack; chosen_attack_finished receives the catch list to update.
    chosen_attack_finished(game, &caught_pieces, child, child_more);
}

void toss::stop_waiting(game_state* game) {
    game->journal_set_piece(&tossed_piece, nullptr);
    event_entity::remove_event_listener(game, EVENT_ID_COMBAT_ENDED, &listener);
    event_entity::remove_event_listener(game, EVENT_ID_PIECE_DISRUPTED_MOVED, &listener);
}

void toss::on_event(int event_id, game_state* game, const std::string&, void* data) {
    // Events arriving once the wait has ended are ignored.
    if (tossed_piece == nullptr) return;
    if (event_id == EVENT_ID_PIECE_DISRUPTED_MOVED) {
        const event_info_piece_disrupted* moved = static_cast<const event_info_piece_disrupted*>(data);
        // Only the tossed piece's own disruption counts; other pieces' moves leave the wait
        // running.
        if (moved == nullptr || moved->piece != tossed_piece) return;
        if (moved->to != nullptr) {
            for (piece* p : moved->to->pieces) {
                if (p == tossed_piece) continue;
                if (!game->is_enemy_creature(owner->controller, p)) continue;
                // A piece already in the list is not added twice.
                if (std::find(caught_pieces.begin(), caught_pieces.end(), p) != caught_pieces.end()) continue;
                game->journal_piece_list(STATE_CHANGE_OP_ADD, &caught_pieces, p);
            }
        }
        // If the piece lands among two enemy creatures, both become catches and step 2 is queued;
        // a landing with no enemies ends the wait without a second step.
        if (!caught_pieces.empty()) {
            game->journal_set_int(&state, 2);
            game->queue_action_group(game->make_single_action_group(this));
        }
        stop_waiting(game);
    } else if (event_id == EVENT_ID_COMBAT_ENDED) {
        // Combat ended without the move: any catches are dropped and listening stops.
        empty_catches(game);
        stop_waiting(game);
    }
}
