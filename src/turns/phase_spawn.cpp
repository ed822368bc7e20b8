#include "turns/phase_spawn.h"

#include <algorithm>
#include <cstdint>

#include "abilities/framework/activated_ability.h"
#include "actions/action_activate_ability.h"
#include "actions/action_activate_x_cost_ability.h"
#include "actions/action_goto_next_phase.h"
#include "actions/action_spawn_piece.h"
#include "conditions/condition.h"
#include "conditions/piece_in_play.h"
#include "foundation/condition_types.h"
#include "foundation/count_limits.h"
#include "foundation/enumerations.h"
#include "foundation/rules_config.h"
#include "foundation/saturating.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "players/spawn_pool.h"
#include "turns/phase_sequence.h"

namespace {

// A cell is open for the player while no creature of the player stands in
// it; locations and the other side's pieces leave it open.
bool is_open_for(const zone* cell, const player* p) {
    for (const piece* q : cell->pieces) {
        if (q->is_creature && q->controller == p) return false;
    }
    return true;
}

// The X values offered for a variable cost stop at the highest X that can
// make a difference in this game. What X pays for, is compared with or
// turns into is measured against the game's spawn costs: beyond the spawn
// and aspect costs of every piece in the game together, a larger X buys,
// matches or blocks nothing more. That bound is never below what the two
// initiative rolls of a turn can grant, so that a game with few or cheap
// pieces still sees every X its points reach, and never above
// most_offered_choices, so that dear pieces cannot make the offer (one
// action per X) too long to search.
int highest_useful_x(const game_state* game) {
    long long total = 0;
    for (const piece* q : game->all_pieces) {
        const int costs[] = {q->spawn_cost, q->aspect_cost_valor, q->aspect_cost_fear, q->aspect_cost_madness,
                             q->aspect_cost_passion};
        for (int cost : costs) {
            if (cost > 0) total += cost;
        }
        if (total >= most_offered_choices) return most_offered_choices;
    }
    return static_cast<int>(std::max<long long>(total, 2LL * num_sides_initiative_die));
}

bool is_spawn_ability(const activated_ability* a) {
    return a->activation_type == ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN ||
           a->activation_type == ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE;
}

// The ability's activation conditions as activation_conditions_met asks
// them, inline for the build's loop: any one of them accepting the owner
// allows the activation; the commonest, the owner on the board, is
// answered here.
inline bool activatable(game_state* game, activated_ability* a) {
    piece* owner = a->owner;
    for (condition* c : a->activation_conditions) {
        if (c->type_id == CONDITION_TYPE_PIECE_IN_PLAY ? piece_in_play::holds(owner)
                                                       : c->test_piece(game, a, owner)) {
            return true;
        }
    }
    return false;
}

// Whether the spawn ability was used this turn, as the game state's
// use record answers for one, inline for the build's loop.
inline bool spawn_ability_used(const game_state* game, const activated_ability* a) {
    if (a->activation_cost == ACTIVATED_ABILITY_ACTIVATION_COST_MULTIBLADE ||
        a->activation_cost == ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_MULTIBLADE) {
        return false;
    }
    const std::vector<activated_ability*>& used = game->used_spawn_abilities;
    return std::find(used.begin(), used.end(), a) != used.end();
}

}  // namespace

phase_spawn::phase_spawn() {
    legal_zones.reserve(32);
    location_cells.reserve(32);
    actions.reserve(128);
    offered_names.reserve(32);
    sorted_reserves.reserve(32);
    previous_order[0].reserve(32);
    previous_order[1].reserve(32);
    new_reserves.reserve(32);
    default_spawn_zones.reserve(32);
    ability_scratch.reserve(8);
    x_scratch.reserve(16);
}

void phase_spawn::init(game_state* game) {
    const int rows[2] = {5, 1};  // silver's spawn row, gold's
    for (int side = 0; side < 2; ++side) {
        spawn_cells[side].clear();
        for (int column = 0; column < 5; ++column) {
            zone* cell = game->zones_by_id[ZONE_A1 + 5 * column + rows[side] - 1];
            if (!cell->portal[side]) spawn_cells[side].push_back(cell);
        }
    }
}

action_group* phase_spawn::handle(game_state* game, phase_step step) {
    int phase_id = game->phases->phase_id_at(game->phases->current_index());
    player* p = phase_id == PHASE_ID_SPAWN_P2 ? game->second_player : game->first_player;
    switch (step) {
    case PHASE_STEP_BUILD_ACTIONS: {
        actions.clear();
        build_spawn_actions(game, p, actions);
        build_spawn_ability_actions(game, p, actions);
        // The end of the phase is always offered, last.
        action_goto_next_phase* next = game->take_pooled<action_goto_next_phase>();
        next->init(p);
        actions.push_back(next);
        return game->make_action_group(actions);
    }
    case PHASE_STEP_ENTER:
        on_enter(game, p);
        return nullptr;
    case PHASE_STEP_EXIT:
        // Spawn points not spent in the phase are lost.
        p->spawn_pool->clear(game);
        return nullptr;
    }
    return nullptr;
}

void phase_spawn::on_enter(game_state* game, player* p) {
    game->grant_turn_spawn_points(p);
    // The bonus has just been granted.
    game->journal_set_int(&game->bonus_spawn_points[p->is_silver ? 0 : 1], 0);
    add_open_spawn_zones(game, p, spawn_cells[p->is_silver ? 0 : 1]);
}

void phase_spawn::add_open_spawn_zones(game_state* game, player* p, const std::vector<zone*>& cells) {
    for (zone* cell : cells) {
        if (is_open_for(cell, p)) game->add_spawn_zone(p, cell);
    }
}

bool phase_spawn::should_skip(game_state* game, int phase_id) {
    player* p;
    if (phase_id == PHASE_ID_SPAWN_P1) {
        p = game->first_player;
    } else if (phase_id == PHASE_ID_SPAWN_P2) {
        p = game->second_player;
    } else {
        return false;
    }
    if (run_gets_spawn_phase_checks(game->gets_spawn_phase_checks, game, p)) return false;
    notify_event(EVENT_ID_DOESNT_GET_SPAWN_PHASE, game, p);
    if (!game->anyone_searching()) {
        raise_event(EVENT_ID_INFO, game, p->name + " skips their spawn phase",
                    reinterpret_cast<void*>(static_cast<std::intptr_t>(EVENT_ID_DOESNT_GET_SPAWN_PHASE)));
    }
    return true;
}

std::vector<zone*> phase_spawn::open_spawn_cells(player* p) {
    std::vector<zone*> open;
    open_spawn_cells(p, open);
    return open;
}

void phase_spawn::open_spawn_cells(player* p, std::vector<zone*>& open) {
    open.clear();
    for (zone* cell : spawn_cells[p->is_silver ? 0 : 1]) {
        if (is_open_for(cell, p)) open.push_back(cell);
    }
}

void phase_spawn::sort_reserves(const std::vector<piece*>& reserves, int side) {
    // Names in strictly increasing order have one sorted order, the one the
    // sort gives; so the previous order of the side's pieces still in the
    // reserves, with the new ones inserted by name, is taken when it proves
    // strictly increasing, and otherwise the reserves are sorted. Each side
    // keeps its own previous order, as the two sides' builds take turns.
    ++build_count;
    if (build_count == 0) {
        // The stamps came round: every piece counts as unseen again.
        std::fill(seen_at.begin(), seen_at.end(), 0u);
        build_count = 1;
        previous_build[0] = previous_build[1] = 0;
    }
    std::vector<piece*>& previous = previous_order[side];
    // A piece stamped with the side's previous build was in its reserves
    // then, so in the previous order; the others are new to it.
    const unsigned seen_before = previous_build[side];
    previous_build[side] = build_count;
    new_reserves.clear();
    bool indexed = true;
    for (piece* q : reserves) {
        if (q->index < 0) {
            indexed = false;
            break;
        }
        const std::size_t slot = static_cast<std::size_t>(q->index);
        if (slot >= seen_at.size()) seen_at.resize(slot + 1, 0u);
        if (seen_before == 0 || seen_at[slot] != seen_before) new_reserves.push_back(q);
        seen_at[slot] = build_count;
    }
    bool increasing = false;
    if (indexed) {
        sorted_reserves.clear();
        for (piece* q : previous) {
            if (seen_at[static_cast<std::size_t>(q->index)] == build_count) sorted_reserves.push_back(q);
        }
        // What is left of a strictly increasing order is strictly increasing.
        const bool known = previous_increasing[side];
        increasing = true;
        if (sorted_reserves.size() < reserves.size()) {
            // The pieces new to the reserves, each inserted after the names
            // not above its own. The names passed on the way are above it,
            // so the order stays strictly increasing unless the name it
            // lands after is its own.
            for (piece* q : new_reserves) {
                std::size_t at = sorted_reserves.size();
                while (at > 0 && piece_name_less(q, sorted_reserves[at - 1])) --at;
                if (known && at > 0 && !piece_name_less(sorted_reserves[at - 1], q)) increasing = false;
                sorted_reserves.insert(sorted_reserves.begin() + static_cast<std::ptrdiff_t>(at), q);
            }
        }
        if (sorted_reserves.size() != reserves.size()) increasing = false;
        if (!known) {
            for (std::size_t i = 1; increasing && i < sorted_reserves.size(); ++i) {
                increasing = piece_name_less(sorted_reserves[i - 1], sorted_reserves[i]);
            }
        }
        if (!increasing) indexed = false;
    }
    if (!indexed) {
        sorted_reserves.assign(reserves.begin(), reserves.end());
        std::sort(sorted_reserves.begin(), sorted_reserves.end(), piece_name_less);
    }
    previous.assign(sorted_reserves.begin(), sorted_reserves.end());
    previous_increasing[side] = increasing;
}

void phase_spawn::build_spawn_actions(game_state* game, player* p, std::vector<action*>& out) {
    sort_reserves(p->reserves->pieces, p->is_silver ? 0 : 1);
    offered_names.clear();
    // A person outside a search sees every piece; otherwise identical pieces
    // would only multiply the alternatives.
    const bool once_per_name = !p->is_human || game->anyone_searching();
    // Nothing below changes the game, so the aspects the player shows are
    // the same for every piece and zone asked: counted once, when a piece
    // with aspect costs first needs them.
    shown_aspect_counts shown;
    // Likewise the default spawn zones, the same for every creature.
    bool defaults_found = false;
    // Without a spawn-cost rule in play a piece costs its printed cost
    // wherever it enters, and the pool pays for it alike in every zone: the
    // question is asked once per piece, before the other tests and its
    // zones, and a piece the player cannot afford needs none of them.
    // Pricing it zone by zone, after the other tests, is kept for a real
    // game whose tally hears each rule answer.
    const bool price_per_piece =
        game->spawn_cost_modifiers.empty() && (game->ability_uses == nullptr || game->anyone_searching());

    for (piece* q : sorted_reserves) {
        if (once_per_name) {
            // Noted before the tests, so that the twins of a piece that
            // fails one are skipped as well.
            bool seen = false;
            for (const std::string* name : offered_names) {
                if (*name == q->name) {
                    seen = true;
                    break;
                }
            }
            if (seen) continue;
            offered_names.push_back(&q->name);
        }
        // The cheapest question first: the tests ask nothing that changes
        // the game, so their order changes no answer.
        if (price_per_piece && !p->spawn_pool->can_afford_printed_cost(game, q, p, shown)) continue;
        if (!run_can_spawn_checks(game->can_spawn_checks, game, q)) continue;
        if (q->is_unique && game->find_other_unique_in_play(q) != nullptr) continue;

        legal_zones.clear();
        game->spawnable_zones.clear();
        if (q->is_creature) {
            if (!defaults_found) {
                defaults_found = true;
                default_spawn_zones.clear();
                game->get_spawn_zones(p, default_spawn_zones);
                // A side whose portal the rules name no cell for has none.
                if (p->portal != nullptr) default_spawn_zones.push_back(p->portal);
            }
            run_spawn_zones_modifiers(game->spawn_zones_modifiers, game, p, q, game->spawnable_zones,
                                      default_spawn_zones);
        }
        if (q->is_location) {
            run_spawn_cells_modifiers(game->spawn_cells_modifiers, game, p, q, location_cells);
            game->spawnable_zones.insert(game->spawnable_zones.end(), location_cells.begin(), location_cells.end());
        }
        for (zone* z : game->spawnable_zones) {
            if (std::find(legal_zones.begin(), legal_zones.end(), z) != legal_zones.end()) continue;
            if (run_can_enter_zone_checks(game->can_enter_zone_checks, game, z, q, q->controller, false, true)) {
                legal_zones.push_back(z);
            }
        }
        for (zone* z : legal_zones) {
            if (!price_per_piece && !p->spawn_pool->can_afford(game, q, z, p, shown)) continue;
            action_spawn_piece* spawn = game->take_pooled<action_spawn_piece>();
            spawn->init(p, p, q, z, true);
            out.push_back(spawn);
        }
    }
}

void phase_spawn::build_spawn_ability_actions(game_state* game, player* p, std::vector<action*>& out) {
    // Whether an ability could be used is asked of its conditions and the
    // rule hooks, which change nothing in the game; only a tally of the real
    // game's rule answers would notice a question skipped or asked in
    // another order. With one listening, each ability is asked as the
    // player's rules list them: can_use, the use record, the X or the cost.
    if (game->ability_uses != nullptr && !game->anyone_searching()) {
        for (piece* q : p->pieces) {
            game->get_spawn_abilities(q, ability_scratch);
            for (activated_ability* a : ability_scratch) {
                // The tests below judge the ability as the player's.
                a->set_player(game, p);
                if (!a->can_use(game) || game->was_ability_used(a)) continue;
                offer_spawn_ability(game, p, a, out);
            }
        }
        return;
    }
    // Without a tally listening, the pieces that have no spawn ability and
    // can be given none are passed over, the others ask only the hooks that
    // can give or take one, and the cheap tests come before the dear ones:
    // where the owner stands, the use record, the fixed cost, and only then
    // the target and the situation.
    spawn_grants.scan(game, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE);
    for (piece* q : p->pieces) {
        // A piece whose list no hook changes is read as it prints: its
        // abilities of the other types are passed over here.
        const bool as_printed = spawn_grants.lists_as_printed(q);
        if (!as_printed) {
            if (!spawn_grants.may_hold(q)) continue;
            spawn_grants.abilities_of_types(game, q, ability_scratch);
        }
        for (activated_ability* a : as_printed ? q->activated_abilities : ability_scratch) {
            if (as_printed && !is_spawn_ability(a)) continue;
            // The tests below judge the ability as the player's.
            if (a->player != p) a->set_player(game, p);
            if (!activatable(game, a)) continue;
            if (spawn_ability_used(game, a)) continue;
            if (a->is_spawn_variable()) {
                if (!a->can_use_where_activatable(game)) continue;
                offer_spawn_ability(game, p, a, out);
                continue;
            }
            const int cost = run_activation_cost_modifiers(game->activation_cost_modifiers, game, a, 0);
            if (!game->can_pay_activation_cost(a, cost)) continue;
            if (!a->can_use_where_activatable(game)) continue;
            offer_fixed_cost_ability(game, p, a, cost, out);
        }
    }
}

void phase_spawn::offer_spawn_ability(game_state* game, player* p, activated_ability* a, std::vector<action*>& out) {
    x_scratch.clear();
    bool allow_zero = true;
    if (a->get_x_payment_options(game, x_scratch, &allow_zero)) {
        build_x_cost_actions(game, p, a, x_scratch, allow_zero, out);
        return;
    }
    const int cost = run_activation_cost_modifiers(game->activation_cost_modifiers, game, a, 0);
    if (!game->can_pay_activation_cost(a, cost)) return;
    offer_fixed_cost_ability(game, p, a, cost, out);
}

void phase_spawn::offer_fixed_cost_ability(game_state* game, player* p, activated_ability* a, int cost,
                                           std::vector<action*>& out) {
    action_activate_ability* activation = game->take_pooled<action_activate_ability>();
    activation->init(p, p, a, cost, true, activation_payer(p));
    out.push_back(activation);
}

void phase_spawn::build_x_cost_actions(game_state* game, player* p, activated_ability* ability,
                                       std::vector<int>& x_values, bool allow_zero, std::vector<action*>& out) {
    if (x_values.empty()) {
        // X stops at the first cost that cannot be paid, which is what the
        // player's points bound (a rule that lowers the cost lets X pass
        // the points held), and never passes the highest X that can make a
        // difference: where the rules keep the cost from growing with X, or
        // the player holds points by the billion, the list would otherwise
        // have no end.
        const int most = highest_useful_x(game);
        for (int x = 0; x <= most; ++x) {
            int cost = run_activation_cost_modifiers(game->activation_cost_modifiers, game, ability, x);
            if (!game->can_pay_activation_cost(ability, cost)) break;
            x_values.push_back(x);
        }
    }
    const int base = ability->activation_cost;
    for (int x : x_values) {
        // X counts what is paid: never below 0.
        if (x < 0 || (x == 0 && !allow_zero)) continue;
        int cost = run_activation_cost_modifiers(game->activation_cost_modifiers, game, ability, x);
        if (!game->can_pay_activation_cost(ability, cost)) continue;
        // The cost splits into a fixed part and a part for X that add up to
        // it; where the rules changed the cost, the change goes to the part
        // that the ability's own cost does not explain.
        int fixed_part;
        int x_part;
        if (cost == static_cast<long long>(x) + base) {
            fixed_part = base;
            x_part = x;
        } else if (base == 0) {
            fixed_part = 0;
            x_part = cost;
        } else {
            fixed_part = subtract_clamped(cost, x);
            x_part = x;
        }
        action_activate_x_cost_ability* activation = game->take_pooled<action_activate_x_cost_ability>();
        activation->init(p, ability, base, x, fixed_part, x_part, p);
        out.push_back(activation);
    }
}
