// The trigger conditions on the rhythm of the turn: declared action phases,
// entered and exited phases, the end of the turn, initiative values and
// skipped spawn phases.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_goto_next_phase.h"
#include "calculations/discrete_value.h"
#include "conditions/trigger_action_phase_entered.h"
#include "conditions/trigger_initiative_value_ability_owning_piece_controller_equals.h"
#include "conditions/trigger_phase_entered.h"
#include "conditions/trigger_phase_exited.h"
#include "conditions/trigger_spawn_phase_skipped_for_player.h"
#include "conditions/trigger_turn_ended.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/victory_point_award.h"
#include "players/player.h"
#include "support/test_game.h"
#include "support/trigger_fixture.h"
#include "turns/phase_sequence.h"
#include "turns/phase_spawn.h"

namespace {

// Silver acts first this turn, Gold second. Silver's Keeper stands in C3,
// Gold's Brute in D4; each carries a triggered ability.
struct turn_board {
    test_game t;
    game_state& g = t.game;
    piece* keeper = t.add_piece(&t.silver, "Keeper", "ZONE_C3");
    piece* brute = t.add_piece(&t.gold, "Brute", "ZONE_D4");

    turn_board() {
        g.first_player = &t.silver;
        g.second_player = &t.gold;
    }
    // Leaves the current phase for the next one, as the game does.
    void next_phase() {
        action_goto_next_phase* go = g.take_pooled<action_goto_next_phase>();
        go->init(g.get_acting_player());
        g.execute_action(go);
    }
    // Asks the condition directly, for a triggered ability of the piece that
    // listens for the event; the resolve flag must stay set and the journal
    // untouched.
    bool ask(condition& c, piece* owner, int event_id, void* data = nullptr) {
        test_triggered_ability a(owner, event_id, {&c});
        a.player = owner->controller;
        bool resolve = true;
        const std::size_t before = g.open_change_count();
        bool answer = c.test_trigger(&g, &a, data, &resolve);
        EXPECT_TRUE(resolve);
        EXPECT_EQ(before, g.open_change_count());
        return answer;
    }
};

TEST(PhaseTriggers, ActionPhaseEnteredByPhaseChoiceAndController) {
    struct action_case {
        const char* name;
        int phase;
        int modes[4];
        bool first_only, second_only, for_controller, shift;
        bool gold_piece;
        const char* zone;
        bool expected;
    } cases[] = {
        {"second player's shift, second player's piece", PHASE_ID_ACTION1_P2, {0, 0, 1, 0}, false, false, false, true,
         true, "D4", true},
        {"not declared yet", PHASE_ID_ACTION1_P2, {0, 0, 0, 0}, false, false, false, true, true, "D4", false},
        {"a strike declared, a shift wanted", PHASE_ID_ACTION1_P2, {0, 0, 2, 0}, false, false, false, true, true,
         "D4", false},
        {"a strike declared and wanted", PHASE_ID_ACTION1_P2, {0, 0, 2, 0}, false, false, false, false, true, "D4",
         true},
        {"for the controller, first player's piece", PHASE_ID_ACTION1_P2, {0, 0, 1, 0}, false, false, true, true,
         false, "C3", false},
        {"for anyone, first player's piece", PHASE_ID_ACTION1_P2, {0, 0, 1, 0}, false, false, false, true, false, "C3",
         true},
        {"for the controller, own phase", PHASE_ID_ACTION2_P1, {0, 1, 0, 0}, false, false, true, true, false, "C3",
         true},
        {"the piece in reserves", PHASE_ID_ACTION1_P2, {0, 0, 1, 0}, false, false, false, true, true,
         "GOLD_RESERVES", false},
        {"the piece in the graveyard", PHASE_ID_ACTION1_P2, {0, 0, 1, 0}, false, false, false, true, true,
         "GOLD_GRAVEYARD", false},
        {"both flags, first phase", PHASE_ID_ACTION1_P1, {1, 1, 1, 1}, true, true, false, true, false, "C3", true},
        {"both flags, second phase", PHASE_ID_ACTION2_P1, {1, 1, 1, 1}, true, true, false, true, false, "C3", false},
        {"both flags, second player's second phase", PHASE_ID_ACTION2_P2, {1, 1, 1, 1}, true, true, false, true, true,
         "D4", false},
        {"second phase only", PHASE_ID_ACTION2_P2, {1, 1, 1, 1}, false, true, false, true, true, "D4", true},
        {"first phase only, second phase", PHASE_ID_ACTION2_P2, {1, 1, 1, 1}, true, false, false, true, true, "D4",
         false},
        {"outside the action phases", PHASE_ID_CONQUEST, {1, 1, 1, 1}, false, false, false, true, true, "D4", false},
        {"spawn phase", PHASE_ID_SPAWN_P2, {1, 1, 1, 1}, false, false, false, true, true, "D4", false},
    };
    for (const action_case& c : cases) {
        SCOPED_TRACE(c.name);
        turn_board b;
        b.t.set_phase(c.phase);
        for (int i = 0; i < 4; ++i) b.g.action_phase_modes[i] = c.modes[i];
        piece* owner = c.gold_piece ? b.brute : b.keeper;
        b.g.move_piece(owner, owner->zone, b.g.get_zone_by_name(std::string("ZONE_") + c.zone), false, nullptr);
        trigger_action_phase_entered entered(c.first_only, c.second_only, c.for_controller, c.shift);
        EXPECT_EQ(c.expected, b.ask(entered, owner, EVENT_ID_CHOSE_FOR_ACTION_PHASE));
    }
}

TEST(PhaseTriggers, ActionPhaseEnteredPassesOnlyOnceTheChoiceIsDeclared) {
    turn_board b;
    trigger_action_phase_entered entered(false, false, true, true);
    test_triggered_ability on_entry(b.brute, EVENT_ID_PHASE_ENTER, {&entered});
    test_triggered_ability on_choice(b.brute, EVENT_ID_CHOSE_FOR_ACTION_PHASE, {&entered});
    trigger_probe entry(b.g, EVENT_ID_PHASE_ENTER, entered, on_entry);
    trigger_probe choice(b.g, EVENT_ID_CHOSE_FOR_ACTION_PHASE, entered, on_choice);
    b.t.set_phase(PHASE_ID_ACTION2_P1);
    b.next_phase();
    b.g.choose_action_phase_mode(&b.t.gold, 1);
    EXPECT_EQ("-", entry.heard());
    EXPECT_EQ("+", choice.heard());
}

TEST(PhaseTriggers, PhaseEnteredAndExitedSeeThePhaseOfTheEvent) {
    turn_board b;
    trigger_phase_entered conquest_entered({PHASE_ID_CONQUEST}, false);
    trigger_phase_entered conquest_entered_acting({PHASE_ID_CONQUEST}, true);
    trigger_phase_exited spawn_exited({PHASE_ID_SPAWN_P1, PHASE_ID_SPAWN_P2}, false);
    trigger_phase_exited second_spawn_exited_acting({PHASE_ID_SPAWN_P2}, true);
    test_triggered_ability keeper_entry(b.keeper, EVENT_ID_PHASE_ENTER, {&conquest_entered});
    test_triggered_ability keeper_exit(b.keeper, EVENT_ID_PHASE_EXIT, {&spawn_exited});
    test_triggered_ability brute_entry(b.brute, EVENT_ID_PHASE_ENTER, {&conquest_entered});
    test_triggered_ability brute_exit(b.brute, EVENT_ID_PHASE_EXIT, {&spawn_exited});
    trigger_probe entered(b.g, EVENT_ID_PHASE_ENTER, conquest_entered, keeper_entry);
    trigger_probe keeper_acting(b.g, EVENT_ID_PHASE_ENTER, conquest_entered_acting, keeper_entry);
    trigger_probe brute_acting(b.g, EVENT_ID_PHASE_ENTER, conquest_entered_acting, brute_entry);
    trigger_probe exited(b.g, EVENT_ID_PHASE_EXIT, spawn_exited, keeper_exit);
    trigger_probe keeper_exit_acting(b.g, EVENT_ID_PHASE_EXIT, second_spawn_exited_acting, keeper_exit);
    trigger_probe brute_exit_acting(b.g, EVENT_ID_PHASE_EXIT, second_spawn_exited_acting, brute_exit);

    // From the initiative phase round to the next turn's initiative phase:
    // the exits of phases 0 to 7, the entries of phases 1 to 7 and 0.
    b.t.set_phase(PHASE_ID_INITIATIVE);
    for (int i = 0; i < 8; ++i) b.next_phase();
    EXPECT_EQ("------+-", entered.heard());
    EXPECT_EQ("-++-----", exited.heard());
    // Silver, ahead on equal victory points, acts in the conquest phase;
    // Gold acts in the second spawn phase.
    EXPECT_EQ("------+-", keeper_acting.heard());
    EXPECT_EQ("--------", brute_acting.heard());
    EXPECT_EQ("--------", keeper_exit_acting.heard());
    EXPECT_EQ("--+-----", brute_exit_acting.heard());

    // An empty list never passes.
    trigger_phase_entered nothing({}, false);
    EXPECT_FALSE(b.ask(nothing, b.keeper, EVENT_ID_PHASE_ENTER, reinterpret_cast<void*>(PHASE_ID_CONQUEST)));
}

TEST(PhaseTriggers, TurnEndedWhileThePieceIsOnTheBoard) {
    turn_board b;
    trigger_turn_ended ended;
    EXPECT_TRUE(b.ask(ended, b.keeper, EVENT_ID_TURN_ENDED));
    // Any event, any data.
    EXPECT_TRUE(b.ask(ended, b.keeper, EVENT_ID_PIECE_DESTROYED, &b));
    b.g.move_piece(b.keeper, b.keeper->zone, b.g.silver_graveyard, false, nullptr);
    b.g.commit_frame(nullptr);
    EXPECT_FALSE(b.ask(ended, b.keeper, EVENT_ID_TURN_ENDED));
}

TEST(PhaseTriggers, InitiativeValueAsTheHooksGiveIt) {
    struct initiative_case {
        const char* name;
        int wanted;  // -100 for no calculation
        int gold_roll;
        int gold_bonus;
        bool expected;
    } cases[] = {
        {"equal roll", 4, 4, 0, true},
        {"other roll", 4, 3, 0, false},
        {"the hook makes it equal", 4, 3, 1, true},
        {"the hook makes it differ", 4, 4, 2, false},
        {"no calculation", -100, 4, 0, false},
    };
    for (const initiative_case& c : cases) {
        SCOPED_TRACE(c.name);
        turn_board b;
        b.g.initiative_rolls[0] = 6;
        b.g.initiative_rolls[1] = c.gold_roll;
        int_player_hook bonus = [&](int* value, game_state*, player* p) {
            if (p != &b.t.gold) return false;
            *value += c.gold_bonus;
            return true;
        };
        b.g.initiative_value_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&bonus);
        discrete_value wanted(c.wanted);
        trigger_initiative_value_ability_owning_piece_controller_equals equals(c.wanted == -100 ? nullptr : &wanted);
        EXPECT_EQ(c.expected, b.ask(equals, b.brute, EVENT_ID_PHASE_ENTER));
        // Brute, taken by Silver, asks about Silver's value.
        b.brute->controller = &b.t.silver;
        EXPECT_FALSE(b.ask(equals, b.brute, EVENT_ID_PHASE_ENTER));
        b.g.initiative_value_modifiers.layers[HOOK_LAYER_MODIFY].clear();
    }
}

TEST(PhaseTriggers, SpawnPhaseSkippedComparesWithTheAbilitysPlayer) {
    turn_board b;
    trigger_spawn_phase_skipped_for_player own(true);
    trigger_spawn_phase_skipped_for_player other(false);
    // Brute's ability acts for Gold; Brute now belongs to Silver's side,
    // which the ability learns only when it next triggers.
    test_triggered_ability a(b.brute, EVENT_ID_DOESNT_GET_SPAWN_PHASE, {&own});
    a.player = &b.t.gold;
    b.brute->controller = &b.t.silver;
    trigger_probe own_probe(b.g, EVENT_ID_DOESNT_GET_SPAWN_PHASE, own, a);
    trigger_probe other_probe(b.g, EVENT_ID_DOESNT_GET_SPAWN_PHASE, other, a);

    // The spawn phase denies both players their phase: Silver first, then
    // Gold.
    phase_spawn spawning;
    spawning.init(&b.g);
    bool_player_hook denied = [](bool* answer, game_state*, player*) {
        *answer = false;
        return true;
    };
    b.g.gets_spawn_phase_checks.layers[HOOK_LAYER_REPLACE].push_back(&denied);
    EXPECT_TRUE(spawning.should_skip(&b.g, PHASE_ID_SPAWN_P1));
    EXPECT_TRUE(spawning.should_skip(&b.g, PHASE_ID_SPAWN_P2));
    EXPECT_EQ("-+", own_probe.heard());
    EXPECT_EQ("+-", other_probe.heard());

    // No player: another player than the ability's, never its own.
    bool resolve = true;
    EXPECT_FALSE(own.test_trigger(&b.g, &a, nullptr, &resolve));
    EXPECT_TRUE(other.test_trigger(&b.g, &a, nullptr, &resolve));
    EXPECT_TRUE(resolve);
}

// The filter compares whatever data its ability's event carries with the
// ability's player: another event's player is compared the same way, and
// data that is no player is another player than the ability's.
TEST(PhaseTriggers, SpawnPhaseSkippedAnswersForAnyEvent) {
    turn_board b;
    trigger_spawn_phase_skipped_for_player own(true);
    trigger_spawn_phase_skipped_for_player other(false);
    const struct {
        const char* name;
        int event_id;
        void* data;
        bool own_answer;
    } cases[] = {
        {"victory point to the ability's player", EVENT_ID_VICTORY_POINT_AWARDED, &b.t.gold, true},
        {"victory point to the other player", EVENT_ID_VICTORY_POINT_AWARDED, &b.t.silver, false},
        {"a phase id", EVENT_ID_PHASE_ENTER, reinterpret_cast<void*>(static_cast<long>(PHASE_ID_CONQUEST)), false},
        {"no data", EVENT_ID_TURN_ENDED, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.own_answer, b.ask(own, b.brute, c.event_id, c.data));
        EXPECT_EQ(!c.own_answer, b.ask(other, b.brute, c.event_id, c.data));
    }

    // Raised by the game: Brute's ability, acting for Gold, hears each
    // award and passes only Gold's.
    test_triggered_ability a(b.brute, EVENT_ID_VICTORY_POINT_AWARDED, {&own});
    a.player = &b.t.gold;
    trigger_probe probe(b.g, EVENT_ID_VICTORY_POINT_AWARDED, own, a);
    award_victory_points(b.g.victory_point_award_modifiers, &b.g, 1, &b.t.silver, nullptr);
    award_victory_points(b.g.victory_point_award_modifiers, &b.g, 1, &b.t.gold, nullptr);
    EXPECT_EQ("-+", probe.heard());
}

}  // namespace
