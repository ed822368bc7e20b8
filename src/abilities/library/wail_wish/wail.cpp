/*
 * Implements Wail in three stages. reset rolls the total and fills the journaled candidates;
 * resolve offers a banishment for each candidate still on a cell; on_sub_action_done moves each
 * banished piece from candidates to banished. resolve runs again after each banishment and ends,
 * reporting the banished list, once it can offer nothing.
 */
#include "abilities/library/wail_wish/wail.h"

#include "actions/action_banish_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/state_change.h"

namespace {

// Room for every piece of two full warbands.
const std::size_t wail_list_room = 64;

// Ids above this one are the cells.
const int wail_last_off_board_zone = 5;

}  // namespace

wail::wail(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_) {
    desc = "Wail";
    desc_long = "Roll two initiative dice and add the results. Banish each creature in play whose spawn cost is "
                "exactly that total.";
    banished.reserve(wail_list_room);
    candidates.reserve(wail_list_room);
}

wail::~wail() {}

void wail::reset(game_state* game) {
    ::player* roller = owner->controller;
    // Example: rolls of 2 and 4 give 6, so every creature on a cell with a printed spawn cost of 6
    // becomes a candidate.
    const int total = game->roll_d6(roller) + game->roll_d6(roller);
    // Both lists are emptied before the new roll's candidates are added, so a previous resolution
    // leaves nothing behind.
    if (!candidates.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &candidates, nullptr);
    if (!banished.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &banished, nullptr);
    for (zone* cell : game->cells) {
        for (piece* p : cell->pieces) {
            // The printed cost: the spawn-cost rules are not asked.
            if (p->is_creature && p->spawn_cost == total) {
                game->journal_piece_list(STATE_CHANGE_OP_ADD, &candidates, p);
            }
        }
    }
    activated_ability::reset(game);
}

bool wail::resolve(game_state* game) {
    bool offered = false;
    for (piece* p : candidates) {
        // A candidate that has left the cells is skipped but stays in candidates: it either has no
        // zone or its zone id is 5 or less.
        if (p->zone == nullptr || p->zone->id <= wail_last_off_board_zone) continue;
        action_banish_piece* banish = game->take_pooled<action_banish_piece>();
        banish->init(player, p, desc);
        offer_alternative(game, banish);
        offered = true;
    }
    if (offered) return true;
    raise_resolved(game, banished);
    return false;
}

void wail::on_sub_action_done(game_state* game, action* child, bool) {
    if (child->type_id != action_banish_piece::class_type_id) return;
    piece* gone = static_cast<action_banish_piece*>(child)->piece;
    set_context_piece(game, gone);
    // Removing the piece keeps the next resolve from offering it again.
    game->journal_piece_list(STATE_CHANGE_OP_REMOVE, &candidates, gone);
    game->journal_piece_list(STATE_CHANGE_OP_ADD, &banished, gone);
}
