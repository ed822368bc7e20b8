/*
 * Implements a discounted spawn into the owner's cell. bind registers a spawn-cost hook on the
 * game. resolve sets the resolving flag and the target cell through the journal, then builds one
 * spawn offer for each distinct name among matching pieces that may be spawned, paid for and
 * placed in that cell. The end of the chosen sub-action, or an empty offer list, turns the flag
 * and cell back off. Because the hook answers only while those values are set, the affordability
 * test inside resolve already sees the reduced cost.
 */
#include "abilities/library/spawn_points/beacon.h"

#include <algorithm>

#include "abilities/framework/action_and.h"
#include "abilities/framework/one_step_choice.h"
#include "actions/action_spawn_piece.h"
#include "calculations/calculation_extra.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/hook_registration.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/permission_hook_runners.h"

beacon::beacon(piece* owner_, calculation* discount_calculation_, const condition_list& piece_conditions_,
               bool is_may_ability_, int activation_type_, int activation_cost_, const std::string& desc_,
               const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      resolving(false),
      is_may_ability(is_may_ability_),
      spawn_cell(nullptr),
      discount_calculation(discount_calculation_),
      piece_conditions(piece_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
    // The scratch vectors are reserved once, so a resolution with up to 32 entries in each does
    // not reallocate them.
    candidate_zones_.reserve(32);
    location_cells_.reserve(32);
    offered_names_.reserve(32);
}

beacon::~beacon() {}

void beacon::bind(game_state* game, const std::vector<piece*>&) {
    // The callback captures this, so the ability has to stay alive for as long as the hook list
    // can call it.
    hook_callback = [this](int* cost, game_state* g, piece* spawned, ::zone* destination) {
        return hook(cost, g, spawned, destination);
    };
    register_hook(game, game->spawn_cost_modifiers, HOOK_LAYER_MODIFY, &hook_callback);
}

bool beacon::hook(int* cost, game_state* game, piece* spawned, ::zone* destination) {
    // Outside a resolution, or with no destination, the cost is left as it is.
    if (!resolving || destination == nullptr) return false;
    // The discount is evaluated before the piece and cell tests. So the calculation runs for every
    // cost asked during a resolution, including ones rejected just below.
    const int discount = calculation_value(discount_calculation, game, this, calculation_extra::none());
    if (!piece_conditions_met(piece_conditions, game, this, spawned)) return false;
    if (destination != spawn_cell) return false;
    *cost = subtract_clamped(*cost, discount);
    return true;
}

bool beacon::resolve(game_state* game) {
    ::zone* cell = owner->zone;
    ::player* payer = owner->controller;
    // These are set before any candidate is examined, because can_pay_spawn_cost below already
    // asks the hook and must see the discount.
    game->journal_set_bool(&resolving, true);
    game->journal_set_zone(&spawn_cell, cell);
    offered_names_.clear();
    // Candidates are taken in the order of game->all_pieces. A name is recorded only once it is
    // offered, so a piece that fails a later check leaves its name open to a later piece of the
    // same name.
    for (piece* candidate : game->all_pieces) {
        if (!piece_conditions_met(piece_conditions, game, this, candidate)) continue;
        bool seen = false;
        for (const std::string* name : offered_names_) {
            if (*name == candidate->name) {
                seen = true;
                break;
            }
        }
        if (seen) continue;
        const bool may_spawn = run_can_spawn_checks(game->can_spawn_checks, game, candidate);
        const bool may_pay = game->can_pay_spawn_cost(candidate, cell, payer);
        const bool may_enter =
            run_can_enter_zone_checks(game->can_enter_zone_checks, game, cell, candidate, candidate->controller,
                                      false, true);
        // A unique piece is skipped while another copy of it is in play.
        if (candidate->is_unique && game->find_other_unique_in_play(candidate) != nullptr) continue;

        candidate_zones_.clear();
        // spawnable_zones is game-wide scratch, refilled for each candidate. Creatures take zones
        // from the spawn-zone modifiers and locations take their cells; a piece that is both gets
        // both sets.
        game->spawnable_zones.clear();
        if (candidate->is_creature) {
            run_spawn_zones_modifiers(game->spawn_zones_modifiers, game, payer, candidate, game->spawnable_zones);
        }
        if (candidate->is_location) {
            run_spawn_cells_modifiers(game->spawn_cells_modifiers, game, payer, candidate, location_cells_);
            game->spawnable_zones.insert(game->spawnable_zones.end(), location_cells_.begin(),
                                         location_cells_.end());
        }
        // Duplicate zones are dropped, and each zone kept must pass the entry checks for the
        // candidate's controller.
        for (::zone* z : game->spawnable_zones) {
            if (std::find(candidate_zones_.begin(), candidate_zones_.end(), z) != candidate_zones_.end()) continue;
            if (run_can_enter_zone_checks(game->can_enter_zone_checks, game, z, candidate, candidate->controller,
                                          false, true)) {
                candidate_zones_.push_back(z);
            }
        }
        const bool cell_allowed = std::find(candidate_zones_.begin(), candidate_zones_.end(), cell) !=
                                  candidate_zones_.end();
        // An offer needs the owner's cell among the allowed zones as well as the earlier entry,
        // spawn and payment checks. For example, a creature whose zones exclude the cell is
        // skipped even if it could pay.
        if (!cell_allowed || !may_enter || !may_spawn || !may_pay) continue;
        action_spawn_piece* spawn = game->take_pooled<action_spawn_piece>();
        // The spawn goes to the cell fixed at the start of the resolution, paid by the owner's
        // controller.
        spawn->init(player, payer, candidate, cell, true);
        offer_alternative(game, spawn);
        offered_names_.push_back(&candidate->name);
    }
    offer_pass_beside_alternatives(game, this, is_may_ability, player, payer);
    // Nothing to choose: no choice will end the resolution, so the discount
    // is switched off here, lest a later spawn into the cell get it.
    if (pending_actions.empty()) stop_resolving(game);
    return false;
}

// When the chosen sub-action ends, the discount is switched off.
void beacon::on_sub_action_done(game_state* game, action*, bool) { stop_resolving(game); }

// Clearing spawn_cell along with the flag keeps the hook's cell test from matching a stale cell.
void beacon::stop_resolving(game_state* game) {
    game->journal_set_bool(&resolving, false);
    game->journal_set_zone(&spawn_cell, nullptr);
}
