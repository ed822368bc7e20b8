#include "abilities/framework/activate_cip_ability.h"

#include <algorithm>

#include "abilities/framework/triggered_ability.h"
#include "actions/action_activate_cip_ability.h"
#include "calculations/calculation.h"
#include "calculations/calculation_extra.h"
#include "conditions/condition.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/list_hook_runners.h"
#include "players/player.h"
#include "players/spawn_pool.h"

namespace {

// Room for one piece's triggered abilities, so that listing them does not
// allocate once warm.
const std::size_t cip_triggered_room = 16;

}  // namespace

activate_cip_ability::activate_cip_ability(piece* owner_, const condition_list& piece_conditions_,
                                           calculation* cost_calculation_, int activation_type_,
                                           int activation_cost_, const std::string& desc_,
                                           const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      cost_calculation(cost_calculation_),
      piece_conditions(piece_conditions_),
      walking(false) {
    desc = desc_;
    desc_long = desc_long_;
    triggered_scratch.reserve(cip_triggered_room);
    cip_scratch.reserve(cip_triggered_room);
}

activate_cip_ability::~activate_cip_ability() {}

template <typename Visit>
void activate_cip_ability::visit_candidates(game_state* game, Visit visit) {
    // A question asked during the walk (a hook or a condition of a
    // candidate's ability) that walks again gets lists of its own.
    std::vector<triggered_ability*> nested_triggered;
    std::vector<triggered_ability*> nested_cip;
    const bool outer = !walking;
    std::vector<triggered_ability*>& triggered = outer ? triggered_scratch : nested_triggered;
    std::vector<triggered_ability*>& cips = outer ? cip_scratch : nested_cip;
    walking = true;
    const bool board_only = filter_skips_off_board(piece_conditions, game);
    for (piece* p : game->all_pieces) {
        if (board_only && is_off_board(p)) continue;
        if (!piece_conditions_met(piece_conditions, game, this, p)) continue;
        bool listed = false;
        // The piece's usable comes-into-play abilities, listed when first
        // asked for.
        auto cip_abilities = [&]() -> const std::vector<triggered_ability*>& {
            if (listed) return cips;
            listed = true;
            triggered.clear();
            run_triggered_abilities_modifiers(game->triggered_abilities_modifiers, game, p, triggered);
            cips.clear();
            for (triggered_ability* t : triggered) {
                if (t->is_cip() && t->can_use(game)) cips.push_back(t);
            }
            return cips;
        };
        if (!visit(p, cip_abilities)) break;
    }
    triggered.clear();
    cips.clear();
    if (outer) walking = false;
}

bool activate_cip_ability::cost_matches(game_state* game, piece* p) {
    if (cost_calculation == nullptr) return false;
    return cost_calculation->evaluate(game, this, calculation_extra::of_piece(p)) == p->spawn_cost;
}

bool activate_cip_ability::has_valid_target(game_state* game) {
    const bool paid_x = cost_calculation != nullptr && cost_calculation->type_id == CALCULATION_TYPE_ABILITY_X_PAYMENT;
    // With the paid X as the cost, X is not chosen yet: any cost the owner's
    // controller could pay will do.
    int affordable = 0;
    if (paid_x) {
        const ::player* controller = owner->controller;
        if (controller == nullptr || controller->spawn_pool == nullptr) return false;
        affordable = controller->spawn_pool->total_points();
    }
    bool found = false;
    visit_candidates(game, [&](piece* p, auto& cip_abilities) {
        if (paid_x) {
            // A variable cost (printed -1) is no X that can be paid.
            found = !cip_abilities().empty() && p->spawn_cost >= 0 && p->spawn_cost <= affordable;
        } else {
            // Evaluated for every candidate, as a calculation may roll.
            found = cost_matches(game, p) && !cip_abilities().empty();
        }
        return !found;
    });
    return found;
}

bool activate_cip_ability::resolve(game_state* game) {
    visit_candidates(game, [&](piece* p, auto& cip_abilities) {
        if (!cost_matches(game, p)) return true;
        for (triggered_ability* cip : cip_abilities()) {
            action_activate_cip_ability* activation = game->take_pooled<action_activate_cip_ability>();
            activation->init(player, p->controller, cip);
            pending_actions.push_back(activation);
        }
        return true;
    });
    raise_resolved(game, resolved_targets, type_id);
    return false;
}

bool activate_cip_ability::get_x_payment_options(game_state* game, std::vector<int>& options, bool* allow_zero) {
    *allow_zero = false;
    // A person choosing outside a search is offered every payable X.
    const bool person = player != nullptr && player->is_human && !game->anyone_searching();
    if (!person) {
        visit_candidates(game, [&](piece* p, auto& cip_abilities) {
            // A variable cost (printed -1) is no X: X is never below 0.
            if (cip_abilities().empty() || p->spawn_cost < 0) return true;
            if (std::find(options.begin(), options.end(), p->spawn_cost) == options.end())
                options.push_back(p->spawn_cost);
            return true;
        });
    }
    return is_spawn_variable();
}
