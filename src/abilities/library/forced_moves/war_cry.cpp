/*
 * Lets the player pick the owner's zone or a zone adjacent to it, then pulls creatures from the
 * cells adjacent to that choice into it, one pull per offer round. resolve runs on state: step 1
 * offers every candidate cell as a zone choice. on_sub_action_done stores the chosen cell and sets
 * step 2, and later adds each finished move to moved_pieces. Each step-2 resolve offers a move for
 * every creature still eligible and returns true. When no pull is left, it reports the pulled list
 * and returns false. reset clears step, cell and list through the journal.
 */
#include "abilities/library/forced_moves/war_cry.h"

#include <algorithm>

#include "actions/action_choose_zone.h"
#include "effects/effect_move_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/state_change.h"

namespace {

// Room for every piece of two full warbands.
const std::size_t war_cry_list_room = 64;

}  // namespace

war_cry::war_cry(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_), chosen_cell(nullptr) {
    desc = "War Cry";
    desc_long = "Choose a local or adjacent cell. Move each creature adjacent to that cell into it. The stacking "
                "limit cannot be broken with this ability.";
    state = 1;
    moved_pieces.reserve(war_cry_list_room);
}

war_cry::~war_cry() {}

void war_cry::reset(game_state* game) {
    game->journal_set_int(&state, 1);
    game->journal_set_zone(&chosen_cell, nullptr);
    // The empty operation is journaled only when the list holds something, so resetting an unused
    // ability writes no list entry.
    if (!moved_pieces.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &moved_pieces, nullptr);
}

bool war_cry::resolve(game_state* game) {
    // The owner's own zone is offered first, then each adjacent zone in the order the zone lists
    // them.
    if (state == 1) {
        action_choose_zone* own = game->take_pooled<action_choose_zone>();
        own->init(player, owner->zone, desc);
        offer_alternative(game, own);
        for (zone* cell : owner->zone->adjacent) {
            action_choose_zone* choice = game->take_pooled<action_choose_zone>();
            choice->init(player, cell, desc);
            offer_alternative(game, choice);
        }
        return true;
    }
    // Without a chosen cell, step 2 skips the offers and falls through to the report of whatever
    // was pulled.
    if (state == 2 && chosen_cell != nullptr) {
        bool offered = false;
        for (zone* from : chosen_cell->adjacent) {
            for (piece* p : from->pieces) {
                if (!p->is_creature) continue;
                // Each creature is pulled at most once per use; moved_pieces is the record that is
                // checked.
                if (std::find(moved_pieces.begin(), moved_pieces.end(), p) != moved_pieces.end()) continue;
                if (!run_can_move_checks(game->can_move_checks, game, p->controller, p)) continue;
                // The entry test is asked again each round, so it sees the creatures pulled in
                // earlier rounds of the same use.
                if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, chosen_cell, p, p->controller,
                                               false, false))
                    continue;
                effect_move_piece* pull = game->take_pooled<effect_move_piece>();
                pull->init(player, this, p, chosen_cell);
                offer_alternative(game, pull);
                offered = true;
            }
        }
        // Returning true keeps the ability open for the next pull; when no offer is made, the
        // report below ends it.
        if (offered) return true;
    }
    raise_resolved(game, moved_pieces, type_id);
    return false;
}

void war_cry::on_sub_action_done(game_state* game, action* child, bool) {
    if (child->type_id == action_choose_zone::class_type_id) {
        game->journal_set_int(&state, 2);
        game->journal_set_zone(&chosen_cell, static_cast<action_choose_zone*>(child)->zone);
    } else if (child->type_id == effect_move_piece::class_type_id) {
        game->journal_piece_list(STATE_CHANGE_OP_ADD, &moved_pieces, static_cast<effect_move_piece*>(child)->piece);
        // The flag is written only when it is not already set, so repeated pulls add no extra
        // journal entries.
        if (!game->handle_damage_between_steps) game->journal_set_bool(&game->handle_damage_between_steps, true);
    }
}
