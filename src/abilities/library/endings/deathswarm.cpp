/*
 * Deathswarm resolution in three steps. First, resolve gathers candidate creatures from the
 * owner's graveyard into reused scratch lists. Next, offer_groups_below enumerates index sets
 * recursively, capped by a budget drawn from the cell's stacking room. Finally, offer_group turns
 * each index set into a piece group and offers an exchange effect when the group may enter and its
 * spawn costs fit amount. chosen_ is shared state between the recursion and offer_group: it holds
 * the indices being built, highest first. A pass follows the groups, and on_sub_action_done
 * reports the result.
 */
#include "abilities/library/endings/deathswarm.h"

#include <algorithm>

#include "actions/action_pass_on_may.h"
#include "effects/effect_exchange_pieces.h"
#include "foundation/rules_config.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"

namespace {

// The most pieces a group may hold: the room the stacking rule leaves in the
// cell beside the controller's pieces there and the one extra the group
// question counts, unless a hook may answer the question in its place.
int deathswarm_group_budget(game_state* game, zone* cell, const player* controller, std::size_t candidates) {
    // The candidate count is capped at 2^20 so it fits an int before the comparisons.
    const int all = static_cast<int>(std::min<std::size_t>(candidates, 1u << 20));
    // Any replace-layer hook on group entry removes the stacking cap, so the only bound left is
    // the candidate count.
    if (!game->can_enter_zone_group_checks.layers[HOOK_LAYER_REPLACE].empty()) return all;
    int owned = 0;
    for (const piece* p : cell->pieces) {
        if (p->controller == controller) ++owned;
    }
    // Hypothetical example: with a stacking limit of 4 and one controlled piece in the cell, the
    // budget is min(all, 4 - 1 - 1) = 2. The result is never negative.
    return std::max(0, std::min(all, stacking_limit_creatures - owned - 1));
}

}  // namespace

deathswarm::deathswarm(piece* owner_, int amount_, condition* piece_condition_, int activation_type_,
                       int activation_cost_, const std::string& desc_, const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      amount(amount_),
      piece_condition(piece_condition_) {
    desc = desc_;
    desc_long = desc_long_;
    candidates_.reserve(16);
    chosen_.reserve(8);
    group_.reserve(8);
}

bool deathswarm::resolve(game_state* game) {
    // A piece controlled by someone other than its owner, or one in no zone, offers nothing, not
    // even a pass.
    if (owner->controller != owner->owner || owner->zone == nullptr) return false;
    candidates_.clear();
    for (piece* p : owner->owner->graveyard->pieces) {
        if (!p->is_creature || p->spawn_cost > amount) continue;
        if (piece_condition != nullptr && !piece_condition->test_piece(game, this, p)) continue;
        candidates_.push_back(p);
    }
    if (candidates_.empty()) return false;
    chosen_.clear();
    const int budget = deathswarm_group_budget(game, owner->zone, owner->controller, candidates_.size());
    offer_groups_below(game, candidates_.size(), budget);
    // The pass is offered only when pending_actions is non-empty after the groups are offered.
    if (!pending_actions.empty()) {
        action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
        pass->init(player, owner->controller, owner, desc);
        offer_alternative(game, pass);
    }
    return false;
}

void deathswarm::offer_groups_below(game_state* game, std::size_t limit, int budget) {
    // The group as it stands comes first; then, for each highest new member
    // in increasing order, every group of lower members with it.
    if (!chosen_.empty()) offer_group(game);
    // budget counts the members that may still be added. Example with candidates P, Q, R and a
    // budget of 1: only {P}, {Q} and {R} are offered, because each recursion starts with a budget
    // of 0 and returns after its offer.
    if (budget <= 0) return;
    for (std::size_t highest = 0; highest < limit; ++highest) {
        // Push and pop keep chosen_ unchanged across iterations, so the recursion needs no copies.
        chosen_.push_back(highest);
        offer_groups_below(game, highest, budget - 1);
        chosen_.pop_back();
    }
}

void deathswarm::offer_group(game_state* game) {
    group_.clear();
    int total = 0;
    // Reading chosen_ backwards turns its highest-first order into candidate order.
    for (auto it = chosen_.rbegin(); it != chosen_.rend(); ++it) {
        group_.push_back(candidates_[*it]);
        // The sum saturates, so large spawn costs cannot wrap around to a small total that passes
        // the amount check.
        total = add_clamped(total, candidates_[*it]->spawn_cost);
    }
    if (!run_can_enter_zone_group_checks(game->can_enter_zone_group_checks, game, owner->zone, group_,
                                         owner->controller, false, 1))
        return;
    if (total > amount) return;
    effect_exchange_pieces* exchange = game->take_pooled<effect_exchange_pieces>();
    exchange->init_with_group(player, this, owner, group_);
    offer_alternative(game, exchange);
}

void deathswarm::on_sub_action_done(game_state* game, action* child, bool) {
    if (child != nullptr && child->type_id == action_pass_on_may::class_type_id) {
        raise_resolved_untargeted(game, type_id);
        return;
    }
    // Any other child, or a null child, is reported with resolved_targets.
    raise_resolved(game, resolved_targets, type_id);
}
