/*
 * Decides each turn's first player from the two initiative values, offering one action per build:
 * a roll still owed, a reroll the rules call for, or the end of the phase once a winner is known.
 * handle passes both values to build_roll_actions, which either returns a reroll or records the
 * first and second players through the journal. initiative_decided answers the same question
 * without building anything. Every value is read through the game's initiative modifier hooks, and
 * the exit step stores both values so that one_may_stand can apply the tournament rule in the next
 * turn.
 */
#include "turns/phase_initiative.h"

#include <climits>
#include <cstdint>
#include <string>

#include "actions/action_goto_next_phase.h"
#include "actions/action_reroll_initiative.h"
#include "actions/action_roll_initiative.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"

namespace {

// The value after every modifier hook; callers read -1 as a side that has not rolled yet.
int initiative_value(game_state* game, player* p) {
    return run_initiative_value_modifiers(game->initiative_value_modifiers, game, p);
}

// The reasons of the rerolls, made once so that a search builds no text.
const std::string first_turn_one_reason = "First turn 1 rolled";
const std::string first_turn_tie_reason = "First turn tie";
const std::string tournament_reason = "Tournament initiative, a 1 was rolled last turn";
const std::string tie_reason = "Tie on roll and victory points";

// The reroll comes from the game's action pool; both is true for the tie rerolls and false when
// one player's 1 is rolled again.
action* make_reroll(game_state* game, player* p, bool both, int event_id, const std::string& reason) {
    action_reroll_initiative* reroll = game->take_pooled<action_reroll_initiative>();
    reroll->init(p, both, event_id, reason);
    return reroll;
}

// The side that equal values leave ahead: 1 for silver, -1 for gold, 0 for
// none. Rules from files can push both values past the int range, where
// they saturate at the same end and would tie however often the dice were
// rolled again; such a tie goes the way the unbounded sums would send it,
// by the dice themselves.
int ahead_on_equal_values(const game_state* game, int value) {
    // Ordinary equal values, such as 4 and 4, answer 0 and leave the tie to the usual rules. Only
    // a saturated value goes to the dice: both at INT_MAX with dice 5 and 3 answer 1, so Silver is
    // ahead.
    if (value != INT_MAX && value != INT_MIN) return 0;
    const int silver_die = game->initiative_rolls[0];
    const int gold_die = game->initiative_rolls[1];
    return silver_die > gold_die ? 1 : silver_die < gold_die ? -1 : 0;
}

action* make_roll(game_state* game, player* p) {
    action_roll_initiative* roll = game->take_pooled<action_roll_initiative>();
    roll->init(p, p);
    return roll;
}

}  // namespace

action_group* phase_initiative::handle(game_state* game, phase_step step) {
    switch (step) {
    case PHASE_STEP_BUILD_ACTIONS: {
        int silver = initiative_value(game, game->silver_player);
        int gold = initiative_value(game, game->gold_player);
        // Silver is asked to roll before Gold, one roll per build.
        if (silver == -1) return game->make_single_action_group(make_roll(game, game->silver_player));
        if (gold == -1) return game->make_single_action_group(make_roll(game, game->gold_player));

        // A null answer means the winner has already been written to first_player.
        if (action* reroll = build_roll_actions(game, silver, gold)) return game->make_single_action_group(reroll);

        notify_event(EVENT_ID_BOTH_PLAYERS_ROLLED_INITIATIVE, game, nullptr);
        // The info text is built only outside a search.
        if (!game->anyone_searching()) {
            raise_event(EVENT_ID_INFO, game,
                        "Both players have rolled initiative, values are: " + game->silver_player->name + " " +
                            std::to_string(silver) + ", " + game->gold_player->name + " " + std::to_string(gold),
                        reinterpret_cast<void*>(static_cast<std::intptr_t>(EVENT_ID_BOTH_PLAYERS_ROLLED_INITIATIVE)));
        }
        action_goto_next_phase* next = game->take_pooled<action_goto_next_phase>();
        // The end of the phase belongs to the first player that build_roll_actions has just
        // recorded.
        next->init(game->first_player);
        return game->make_single_action_group(next);
    }
    case PHASE_STEP_ENTER:
        game->start_turn();
        return nullptr;
    case PHASE_STEP_EXIT:
        // The values after the hook lists, for the tournament rule of the
        // next turn.
        game->journal_set_int(&game->last_initiative_roll[0], initiative_value(game, game->silver_player));
        game->journal_set_int(&game->last_initiative_roll[1], initiative_value(game, game->gold_player));
        return nullptr;
    }
    return nullptr;
}

action* phase_initiative::build_roll_actions(game_state* game, int silver_value, int gold_value) {
    player* silver = game->silver_player;
    player* gold = game->gold_player;
    player* winner;
    if (game->turn == 1) {
        // A 1 may not stand in the first turn, and a tie is never broken.
        if (silver_value == 1 || gold_value == 1) {
            // When both values are 1, Gold rerolls first; for example, Silver 1 and Gold 1 give
            // Gold the reroll, while Silver 1 and Gold 3 give it to Silver.
            player* p = gold_value == 1 ? gold : silver;
            return make_reroll(game, p, false, EVENT_ID_INITIATIVE_ONE_ROLLED_FIRST_TURN, first_turn_one_reason);
        }
        if (silver_value == gold_value) {
            const int ahead = ahead_on_equal_values(game, silver_value);
            if (ahead == 0) return make_reroll(game, silver, true, EVENT_ID_INITIATIVE_TIE, first_turn_tie_reason);
            winner = ahead > 0 ? silver : gold;
        } else {
            winner = silver_value > gold_value ? silver : gold;
        }
    } else {
        // Past the first turn, this is false only under the tournament rule after a 1 in the
        // previous turn.
        if (!one_may_stand(game)) {
            // A 1 may not stand two turns running; Silver rerolls first.
            const int event_id = EVENT_ID_INITIATIVE_ONE_ROLLED_TOURNAMENT_RULES;
            if (silver_value == 1) return make_reroll(game, silver, false, event_id, tournament_reason);
            if (gold_value == 1) return make_reroll(game, gold, false, event_id, tournament_reason);
        }
        if (silver_value == gold_value) {
            const int ahead = ahead_on_equal_values(game, silver_value);
            if (ahead != 0) {
                winner = ahead > 0 ? silver : gold;
            } else if (game->victory_points[0] == game->victory_points[1]) {
                // Equal values and equal victory points decide nothing, so both players roll
                // again.
                return make_reroll(game, silver, true, EVENT_ID_INITIATIVE_TIE, tie_reason);
            } else {
                // Index 0 holds Silver's victory points and index 1 holds Gold's.
                winner = game->victory_points[0] > game->victory_points[1] ? silver : gold;
            }
        } else {
            winner = silver_value > gold_value ? silver : gold;
        }
    }
    player* loser = winner == silver ? gold : silver;
    // The winner also becomes the action-first player, and the other side becomes second in both
    // orders.
    game->journal_set_player(&game->first_player, winner);
    game->journal_set_player(&game->second_player, loser);
    game->journal_set_player(&game->action_first_player, winner);
    game->journal_set_player(&game->action_second_player, loser);
    return nullptr;
}

bool phase_initiative::one_may_stand(const game_state* game) {
    if (game->turn == 1) return false;
    // These are the values after the hooks, stored by the previous turn's exit step.
    const bool one_last_turn = game->last_initiative_roll[0] == 1 || game->last_initiative_roll[1] == 1;
    return !(tournament_initiative && one_last_turn);
}

bool phase_initiative::initiative_decided(game_state* game) {
    int silver = initiative_value(game, game->silver_player);
    int gold = initiative_value(game, game->gold_player);
    if (silver == -1 || gold == -1) return false;
    // Values count as apart when they differ or when saturated equal values are split by the dice.
    const bool apart = silver != gold || ahead_on_equal_values(game, silver) != 0;
    if (game->turn == 1) return silver != 1 && gold != 1 && apart;
    // Past the first turn, equal values still decide when the victory points differ.
    return apart || game->victory_points[0] != game->victory_points[1];
}
