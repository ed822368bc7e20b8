/*
 * Runs Thornwarren's resolution over several steps. reset fixes the spawn count and the cell at
 * activation, resolve rebuilds one step of offers from the current reserves, and
 * on_sub_action_done counts the chosen spawns, or a pass, until state reaches finished_step. The
 * count, the state and the cell go through the game's journal. The three scratch lists are rebuilt
 * at every step and carry nothing between steps. offer_spawns depends on reset having set
 * spawn_cell, and it offers nothing while the owner has no controller or the cell is null.
 */
#include "abilities/library/scoring/thornwarren_ability.h"

#include <algorithm>

#include "actions/action_pass_on_may.h"
#include "actions/action_spawn_piece.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"

namespace {

// Each side has its own reserves, picked by the player's silver flag; any player without that flag
// reads the gold reserves.
zone* thornwarren_reserves_of(game_state* game, const ::player* side) {
    return side->is_silver ? game->silver_reserves : game->gold_reserves;
}

}  // namespace

thornwarren_ability::thornwarren_ability(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      remaining(0),
      spawn_cell(nullptr),
      label("Thornwarren") {
    desc = "";
    desc_long =
        "Spawn up to X Murrow pieces from your reserves into this location's cell, paying their spawn costs.";
    state = offer_step;
}

// Costs, the cell and entry rules are checked only when offers are built, so a piece that counts
// as a valid target here may still produce no offer.
bool thornwarren_ability::has_valid_target(game_state* game) {
    if (owner->controller == nullptr) return false;
    for (piece* p : thornwarren_reserves_of(game, owner->controller)->pieces) {
        if (game->piece_has_lineage(p, LINEAGE_MURROW)) return true;
    }
    return false;
}

void thornwarren_ability::reset(game_state* game) {
    // Only a variable-cost activation sets the X; another activation leaves
    // the X of an earlier one (or none) behind, which is not read.
    const int spawns = is_spawn_variable() ? x_payment : 1;
    // Example: an X of 3 allows three spawns, and on_sub_action_done counts remaining down to 0.
    game->journal_set_int(&remaining, spawns);
    // An X of 0 pays for no spawn at all.
    game->journal_set_int(&state, spawns > 0 ? offer_step : finished_step);
    // The cell is fixed at this point, so a later move of the location does not change where the
    // spawns go.
    game->journal_set_zone(&spawn_cell, owner->zone);
}

// The spawn cell is one the piece may be spawned into and enter.
bool thornwarren_ability::may_spawn_here(game_state* game, piece* candidate) {
    // The allowed zones come from hook modifiers chosen by the piece's kind. A piece that is
    // neither a creature nor a location gets an empty list and is refused.
    candidate_zones.clear();
    if (candidate->is_creature) {
        run_spawn_zones_modifiers(game->spawn_zones_modifiers, game, player, candidate, candidate_zones);
    } else if (candidate->is_location) {
        run_spawn_cells_modifiers(game->spawn_cells_modifiers, game, player, candidate, candidate_zones);
    }
    if (std::find(candidate_zones.begin(), candidate_zones.end(), spawn_cell) == candidate_zones.end())
        return false;
    // Being in the list is not enough: the cell must also admit the candidate under the entry
    // checks, asked for the candidate's own controller.
    return run_can_enter_zone_checks(game->can_enter_zone_checks, game, spawn_cell, candidate, candidate->controller,
                                     false, true);
}

void thornwarren_ability::offer_spawns(game_state* game) {
    ::player* payer = owner->controller;
    if (payer == nullptr || spawn_cell == nullptr) return;
    const std::vector<piece*>& reserves = thornwarren_reserves_of(game, payer)->pieces;
    // By name, pieces of one name in their reserves order: an insertion
    // sort in the scratch list, which, unlike the library's stable sort,
    // asks for no buffer (reserves are short).
    sorted_reserves.clear();
    for (piece* p : reserves) {
        // Walks back past every piece with a greater name and inserts after any equal one, so
        // equal names keep their reserve order. Example: reserves B1, A, B2 become A, B1, B2.
        std::vector<piece*>::iterator place = sorted_reserves.end();
        while (place != sorted_reserves.begin() && p->name < (*(place - 1))->name) --place;
        sorted_reserves.insert(place, p);
    }
    offered_names.clear();
    // A name is recorded only after an offer is made. A copy refused by a later check therefore
    // leaves the next copy of that name still to be tried.
    for (piece* candidate : sorted_reserves) {
        if (!may_spawn_here(game, candidate)) continue;
        const bool name_offered =
            std::find_if(offered_names.begin(), offered_names.end(), [candidate](const std::string* name) {
                return *name == candidate->name;
            }) != offered_names.end();
        if (name_offered) continue;
        const bool can_spawn = run_can_spawn_checks(game->can_spawn_checks, game, candidate);
        const bool can_pay = game->can_pay_spawn_cost(candidate, spawn_cell, candidate->controller);
        // A unique piece is skipped while another piece with its unique name is in play.
        if (candidate->is_unique && game->find_other_unique_in_play(candidate) != nullptr) continue;
        if (!can_pay || !can_spawn || !game->piece_has_lineage(candidate, LINEAGE_MURROW)) continue;
        action_spawn_piece* spawn = game->take_pooled<action_spawn_piece>();
        spawn->init(player, payer, candidate, spawn_cell, true);
        offer_alternative(game, spawn);
        // The name is stored by address, pointing into the candidate's own string; the list is
        // cleared at the start of the next step before it is read.
        offered_names.push_back(&candidate->name);
    }
}

bool thornwarren_ability::resolve(game_state* game) {
    // After finished_step nothing is offered here, so an empty pending list ends the resolution
    // with false.
    if (state == offer_step) offer_spawns(game);
    if (pending_actions.empty()) return false;
    // The pass is added only beside at least one spawn, so when nothing can be spawned the
    // resolution ends without a pass.
    action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
    pass->init(player, owner->controller, owner, label);
    offer_alternative(game, pass);
    return true;
}

void thornwarren_ability::on_sub_action_done(game_state* game, action* child, bool) {
    // A null child changes nothing.
    if (child == nullptr) return;
    if (child->type_id == action_spawn_piece::class_type_id) {
        // Example with X = 2: the first spawn leaves remaining at 1 and the ability offers again.
        // The second spawn brings it to 0 and sets finished_step, so the next resolve offers
        // nothing.
        game->journal_set_int(&remaining, remaining - 1);
        if (remaining <= 0) game->journal_set_int(&state, finished_step);
    } else if (child->type_id == action_pass_on_may::class_type_id) {
        game->journal_set_int(&state, finished_step);
    }
}
