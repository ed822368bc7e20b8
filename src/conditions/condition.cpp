/*
 * Gives the base condition its default answers, along with the helpers that holders use to combine
 * condition lists. Each test family answers false in the base class, so a concrete class overrides
 * only its own test. Piece filters go through meets, which answers the commonest piece tests
 * inline by type_id and falls back to test_piece for the rest. some_piece_meets adds a second
 * shortcut: when filter_skips_off_board permits, it drops pieces that are off the board, or that a
 * quick_refusals summary rules out, before asking meets.
 */
#include "conditions/condition.h"

#include <algorithm>
#include <climits>

#include "abilities/framework/triggered_ability.h"
#include "calculations/discrete_value.h"
#include "conditions/piece_in_play.h"
#include "conditions/piece_is_ability_owner.h"
#include "conditions/piece_is_ally.h"
#include "conditions/piece_is_enemy.h"
#include "conditions/piece_is_not_ability_owner.h"
#include "conditions/piece_spawn_cost_ge_than.h"
#include "conditions/piece_spawn_cost_le_than.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "foundation/enumerations.h"
#include "journal/events/event_ids.h"

// A base condition has type_id -1, so it falls to the default case in the type switches below.
condition::condition(const std::string& description_) : type_id(-1), description(description_) {}

condition::~condition() {}

std::string condition::get_description() const { return description; }

bool condition::test_situation(game_state*, ability*) { return false; }

bool condition::test_piece(game_state*, ability*, piece*) { return false; }

bool condition::test_zone(game_state*, ability*, piece*, piece*, player*, zone*) { return false; }

bool condition::test_trigger(game_state*, ability*, void*, bool*) { return false; }

bool condition::test_player(game_state*, ability*, piece*, player*) { return false; }

// By default every event is read, which matches the rule for conditions that read no event data.
bool condition::reads_event(int) const { return true; }

std::string condition::get_tag() const { return tag; }

bool condition::can_read_trigger_data(const ability* source, const void* event_data) const {
    // Both checks must pass: there is data, and the event the source listens for is one this
    // condition reads. A source that is not triggered gives EVENT_ID_INVALID.
    return event_data != nullptr && reads_event(trigger_event_of(source));
}

int trigger_event_of(const ability* source) {
    // The static_cast relies on style: only an ability whose style is ABILITY_STYLE_TRIGGERED is
    // treated as a triggered_ability.
    if (source == nullptr || source->style != ABILITY_STYLE_TRIGGERED) return EVENT_ID_INVALID;
    return static_cast<const triggered_ability*>(source)->trigger_event;
}

bool situation_conditions_met(const condition_list& conditions, game_state* game, ability* source) {
    for (condition* c : conditions) {
        if (!c->test_situation(game, source)) return false;
    }
    return true;
}

bool activation_conditions_met(const condition_list& conditions, game_state* game, ability* source) {
    piece* owner = source->owner;
    for (condition* c : conditions) {
        // The commonest, the owner on the board, is answered inline.
        const bool met = c->type_id == CONDITION_TYPE_PIECE_IN_PLAY ? piece_in_play::holds(owner)
                                                                    : c->test_piece(game, source, owner);
        // One acceptance is enough here, unlike the all-of loops elsewhere.
        if (met) return true;
    }
    return false;
}

bool trigger_conditions_met(const condition_list& conditions, game_state* game, ability* source, void* event_data,
                            bool* resolve) {
    bool all = true;
    for (condition* c : conditions) {
        // There is no early return, so every trigger test runs even after one fails, and each can
        // still clear resolve or fill the ability's context.
        if (!c->test_trigger(game, source, event_data, resolve)) all = false;
    }
    return all;
}

namespace {

// A piece filter's answer for one candidate, inline for the loops below.
inline bool meets(const condition_list& conditions, game_state* game, ability* source, piece* candidate) {
    for (condition* c : conditions) {
        // The commonest tests, which read only the candidate and the
        // ability, are answered here; only their classes carry their ids.
        bool met;
        // Each inline case stands in for that class's test_piece, which the default case and other
        // callers still use.
        switch (c->type_id) {
        case CONDITION_TYPE_PIECE_IN_PLAY:
            met = piece_in_play::holds(candidate);
            break;
        case CONDITION_TYPE_PIECE_IS_ALLY:
            met = piece_is_ally::holds(game, source, candidate);
            break;
        case CONDITION_TYPE_PIECE_IS_ENEMY:
            met = piece_is_enemy::holds(game, source, candidate);
            break;
        case CONDITION_TYPE_PIECE_IS_ABILITY_OWNER:
            met = piece_is_ability_owner::holds(source, candidate);
            break;
        case CONDITION_TYPE_PIECE_IS_NOT_ABILITY_OWNER:
            met = piece_is_not_ability_owner::holds(source, candidate);
            break;
        case CONDITION_TYPE_PIECE_IN_GRAVEYARD:
            met = game->is_in_graveyard(candidate);
            break;
        case CONDITION_TYPE_PIECE_CONTROLLER_IS_ABILITY_PIECE_CONTROLLER:
            // This test needs a controller on the asking side. Without one, it refuses rather than
            // matching a candidate that also has no controller.
            met = source != nullptr && source->owner != nullptr && source->owner->controller != nullptr &&
                  candidate->controller == source->owner->controller;
            break;
        case CONDITION_TYPE_PIECE_SPAWN_COST_GE_THAN:
            met = candidate->spawn_cost >= static_cast<const piece_spawn_cost_ge_than*>(c)->val;
            break;
        case CONDITION_TYPE_PIECE_SPAWN_COST_LE_THAN: {
            // A fixed amount is read here; any other calculation is asked.
            const calculation* amount = static_cast<const piece_spawn_cost_le_than*>(c)->cost_calculation;
            // A discrete_value amount is read directly as its val: with val 3, a spawn cost of 3
            // passes and a cost of 4 fails.
            if (amount != nullptr && amount->type_id == CALCULATION_TYPE_DISCRETE_VALUE) {
                met = static_cast<const discrete_value*>(amount)->val >= candidate->spawn_cost;
            } else {
                met = c->test_piece(game, source, candidate);
            }
            break;
        }
        default:
            met = c->test_piece(game, source, candidate);
            break;
        }
        if (!met) return false;
    }
    return true;
}

}  // namespace

bool piece_conditions_met(const condition_list& conditions, game_state* game, ability* source, piece* candidate) {
    return meets(conditions, game, source, candidate);
}

namespace {

// Cheap refusals read once from a piece filter: a candidate that fails one
// of them fails one of the filter's tests, so the filter need not be asked.
struct quick_refusals {
    // The controller an ally or an enemy is measured against; null for no
    // such test.
    const player* ally_of = nullptr;
    // The asking ability's own piece, which the ally refusal also rules out.
    const piece* ally_self = nullptr;
    const player* enemy_of = nullptr;
    // The spawn cost bounds of fixed-amount cost tests.
    int max_cost = INT_MAX;
    // The bounds tighten across several cost tests: a test of at least 2 and a test of at least 4
    // leave min_cost at 4.
    int min_cost = INT_MIN;

    quick_refusals(const condition_list& conditions, const ability* source) {
        // own stays null when the ability, its piece or a controller is missing, and then ally and
        // enemy tests set no refusal.
        const player* own = source != nullptr && source->owner != nullptr ? source->owner->controller : nullptr;
        for (const condition* c : conditions) {
            switch (c->type_id) {
            case CONDITION_TYPE_PIECE_IS_ALLY:
                if (own != nullptr) {
                    ally_of = own;
                    ally_self = source->owner;
                }
                break;
            case CONDITION_TYPE_PIECE_IS_ENEMY:
                if (own != nullptr) enemy_of = own;
                break;
            case CONDITION_TYPE_PIECE_SPAWN_COST_GE_THAN:
                min_cost = std::max(min_cost, static_cast<const piece_spawn_cost_ge_than*>(c)->val);
                break;
            case CONDITION_TYPE_PIECE_SPAWN_COST_LE_THAN: {
                const calculation* amount = static_cast<const piece_spawn_cost_le_than*>(c)->cost_calculation;
                // Only fixed amounts set a bound. A computed cost test leaves max_cost at INT_MAX
                // and is left for meets to answer.
                if (amount != nullptr && amount->type_id == CALCULATION_TYPE_DISCRETE_VALUE)
                    max_cost = std::min(max_cost, static_cast<const discrete_value*>(amount)->val);
                break;
            }
            default:
                break;
            }
        }
    }

    bool refuse(const piece* candidate) const {
        // A refusal may only reject candidates the full filter would also reject. For example, a
        // spawn cost of 5 against a max_cost of 3 is refused here and never reaches meets.
        if (candidate->spawn_cost > max_cost || candidate->spawn_cost < min_cost) return true;
        if (ally_of != nullptr &&
            (!candidate->is_creature || candidate == ally_self || candidate->controller != ally_of))
            return true;
        if (enemy_of != nullptr && (!candidate->is_creature || candidate->controller == enemy_of)) return true;
        return false;
    }
};

}  // namespace

bool some_piece_meets(const condition_list& conditions, game_state* game, ability* source) {
    // This is worked out once per call, since it depends only on the filter and the game's tally
    // state, not on any candidate.
    const bool board_only = filter_skips_off_board(conditions, game);
    if (board_only) {
        // No listening tally hears which tests are asked, and only the answer
        // counts: candidates a quick refusal rules out are passed over.
        const quick_refusals quick(conditions, source);
        for (piece* candidate : game->all_pieces) {
            // The in-play check drops pieces off the board first, since the filter's own in-play
            // test would refuse them anyway.
            if (!piece_in_play::holds(candidate) || quick.refuse(candidate)) continue;
            if (meets(conditions, game, source, candidate)) return true;
        }
        return false;
    }
    // Otherwise every piece goes through the full filter, so a listening tally hears each test
    // that is asked.
    for (piece* candidate : game->all_pieces) {
        if (meets(conditions, game, source, candidate)) return true;
    }
    return false;
}

bool filter_skips_off_board(const condition_list& conditions, const game_state* game) {
    // When game->ability_uses is set and anyone_searching is false, no skipping is allowed,
    // whatever the list holds.
    if (game->ability_uses != nullptr && !game->anyone_searching()) return false;
    for (const condition* c : conditions) {
        // One in-play test anywhere in the list is enough, whatever its position.
        if (c->type_id == CONDITION_TYPE_PIECE_IN_PLAY) return true;
    }
    return false;
}

bool is_off_board(const piece* p) { return !piece_in_play::holds(p); }

bool zone_conditions_met(const condition_list& conditions, game_state* game, ability* source, piece* reference,
                         piece* subject, player* pl, zone* candidate) {
    for (condition* c : conditions) {
        if (!c->test_zone(game, source, reference, subject, pl, candidate)) return false;
    }
    return true;
}
