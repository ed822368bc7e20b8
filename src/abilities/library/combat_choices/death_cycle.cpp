/*
 * Runs a two-step activated ability that destroys a creature in the owner's cell and lets that
 * creature's controller refill the cell from reserves. The first resolve offers one piece choice
 * per targetable creature in the cell. on_sub_action_done records the pick, moves `state` to the
 * replace step and marks the pick for destruction. The next resolve offers the chosen creature's
 * controller one move per eligible reserve creature, plus a pass. `state` and `chosen_piece` go
 * through the journal, and reset returns both to the choose step.
 */
#include "abilities/library/combat_choices/death_cycle.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/piece_choice_offers.h"
#include "players/player.h"
#include "actions/action_choose_piece.h"
#include "actions/action_pass_on_may.h"
#include "effects/effect_move_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"

namespace {
// Values of the inherited `state`: step 1 offers the choice, step 2 offers the replacement.
const int death_cycle_choose = 1;
const int death_cycle_replace = 2;
}  // namespace

death_cycle::death_cycle(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(ABILITY_TYPE_DEATH_CYCLE, owner_, activation_type_, activation_cost_), chosen_piece(nullptr) {
    desc = "Death Cycle";
    desc_long = "Destroy a creature in this cell; its controller may put a creature of no higher spawn cost from "
                "their reserves into this cell.";
    state = death_cycle_choose;
}

void death_cycle::bind(game_state*, const std::vector<piece*>&) {}

void death_cycle::reset(game_state* game) {
    game->journal_set_int(&state, death_cycle_choose);
    game->journal_set_ptr(reinterpret_cast<void**>(&chosen_piece), nullptr);
}

bool death_cycle::resolve(game_state* game) {
    // With no cell, there is nowhere to choose from or move into.
    if (owner == nullptr || owner->zone == nullptr) return false;
    ::zone* here = owner->zone;
    if (state == death_cycle_choose) {
        for (piece* p : here->pieces) {
            if (!p->is_creature) continue;
            if (!run_can_be_targeted_checks(game->can_be_targeted_checks, game, p, this)) continue;
            offer_piece_choice(this, game, player, p, desc);
        }
        // True keeps the ability waiting for the offered choice; with no targetable creature
        // nothing is pending and it ends.
        return !pending_actions.empty();
    }
    // Step 2 needs a recorded pick; a null pick ends the ability here.
    if (state != death_cycle_replace || chosen_piece == nullptr) return false;
    ::player* chooser = chosen_piece->controller;
    ::zone* reserves = chooser != nullptr ? chooser->reserves : nullptr;
    if (reserves == nullptr) return false;
    // The bound is read from the chosen creature at this point: a chosen creature with spawn cost
    // 3 allows reserve creatures costing 3 or less, and skips one costing 4.
    const int cost_bound = chosen_piece->spawn_cost;
    for (piece* q : reserves->pieces) {
        if (!q->is_creature || q->spawn_cost > cost_bound) continue;
        // Each candidate must still pass the zone-entry checks for this cell under its own
        // controller.
        if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, here, q, q->controller, true, false))
            continue;
        effect_move_piece* move = game->take_pooled<effect_move_piece>();
        move->init(chooser, this, q, here);
        pending_actions.push_back(move);
    }
    // The pass is added only when at least one move was offered, so an empty reserve offers
    // nothing at all.
    if (!pending_actions.empty()) {
        action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
        pass->init(chooser, chooser, owner, desc);
        pending_actions.push_back(pass);
    }
    // Step 2 returns false even with moves pending.
    return false;
}

void death_cycle::on_sub_action_done(game_state* game, action* child, bool) {
    // Only a piece choice advances the ability; other children are ignored.
    if (child == nullptr || child->type_id != action_choose_piece::class_type_id) return;
    piece* chosen = static_cast<action_choose_piece*>(child)->piece;
    // The step and the pick are recorded before the destruction check, so step 2 still runs when
    // the chosen creature cannot be destroyed.
    game->journal_set_int(&state, death_cycle_replace);
    game->journal_set_ptr(reinterpret_cast<void**>(&chosen_piece), chosen);
    if (chosen != nullptr && run_can_be_destroyed_checks(game->can_be_destroyed_checks, game, chosen))
        game->mark_for_destruction(chosen, owner->controller);
}
