// Which events each trigger condition can read, and what binding an ability
// to an event that one of its conditions cannot read does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calculations/discrete_value.h"
#include "conditions/trigger_action_phase_entered.h"
#include "conditions/trigger_attacker_matches.h"
#include "conditions/trigger_blade_ability_activated.h"
#include "conditions/trigger_declared_attackers.h"
#include "conditions/trigger_equal_num_match_pieces.h"
#include "conditions/trigger_initiative_value_ability_owning_piece_controller_equals.h"
#include "conditions/trigger_owning_piece_match.h"
#include "conditions/trigger_phase_entered.h"
#include "conditions/trigger_phase_exited.h"
#include "conditions/trigger_piece_assigned_damage.h"
#include "conditions/trigger_piece_changed_zones.h"
#include "conditions/trigger_piece_destroyed.h"
#include "conditions/trigger_piece_disrupted.h"
#include "conditions/trigger_piece_entered_play.h"
#include "conditions/trigger_piece_sacrificed.h"
#include "conditions/trigger_spawn_phase_skipped_for_player.h"
#include "conditions/trigger_turn_ended.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "support/log_capture.h"
#include "support/test_game.h"
#include "support/trigger_fixture.h"

namespace {

// Every event id a trigger condition could be paired with.
const int all_events[] = {EVENT_ID_TURN_ENDED,
                          EVENT_ID_PHASE_ENTER,
                          EVENT_ID_PHASE_EXIT,
                          EVENT_ID_DOESNT_GET_SPAWN_PHASE,
                          EVENT_ID_PIECE_ENTERED_PLAY,
                          EVENT_ID_PIECE_EXITED_PLAY,
                          EVENT_ID_PIECE_ENTERED_CELL,
                          EVENT_ID_PIECE_CHANGED_ZONE,
                          EVENT_ID_CHOSE_FOR_ACTION_PHASE,
                          EVENT_ID_ABILITY_ACTIVATED,
                          EVENT_ID_ABILITY_RESOLVED,
                          EVENT_ID_DECLARED_ATTACKERS,
                          EVENT_ID_ATTACK_DICE_CALCULATED,
                          EVENT_ID_DAMAGE_ASSIGNED,
                          EVENT_ID_COMBAT_ENDED,
                          EVENT_ID_DONE_CALCULATIONS_FROM_ROLL,
                          EVENT_ID_PIECE_DISRUPTED_NO_MOVE,
                          EVENT_ID_PIECE_DISRUPTED_MOVED,
                          EVENT_ID_PIECE_DESTROYED,
                          EVENT_ID_PIECE_SACRIFICED};

// Builds one condition of each trigger class with empty or default arguments, pairs it with the
// event ids it is expected to read, and checks reads_event for every id in all_events; it then
// checks the type ids the cases report.
TEST(TriggerEventReading, EachConditionReadsTheEventsThatCarryItsRecord) {
    discrete_value four(4);
    // Each case owns its condition through unique_ptr, so the objects made with new in add are
    // freed when cases goes out of scope.
    struct reading_case {
        std::unique_ptr<condition> c;
        std::vector<int> read;  // empty: every event
    };
    std::vector<reading_case> cases;
    auto add = [&cases](condition* c, std::vector<int> read) {
        cases.push_back(reading_case{std::unique_ptr<condition>(c), read});
    };
    add(new trigger_piece_entered_play(false, {}), {EVENT_ID_PIECE_ENTERED_PLAY});
    add(new trigger_blade_ability_activated({}), {EVENT_ID_ABILITY_ACTIVATED});
    // An empty list means this condition is expected to read every id in all_events.
    add(new trigger_action_phase_entered(false, false, false, true), {});
    add(new trigger_phase_entered({PHASE_ID_CONQUEST}, false), {});
    add(new trigger_phase_exited({PHASE_ID_CONQUEST}, false), {});
    add(new trigger_turn_ended(), {});
    // The zone-change condition is expected to read the six movement events, both disruption ids
    // included, but not sacrifice or destruction.
    add(new trigger_piece_changed_zones({}, {}, {}),
        {EVENT_ID_PIECE_ENTERED_PLAY, EVENT_ID_PIECE_EXITED_PLAY, EVENT_ID_PIECE_ENTERED_CELL,
         EVENT_ID_PIECE_CHANGED_ZONE, EVENT_ID_PIECE_DISRUPTED_NO_MOVE, EVENT_ID_PIECE_DISRUPTED_MOVED});
    add(new trigger_owning_piece_match({}), {});
    add(new trigger_piece_sacrificed({}, {}), {EVENT_ID_PIECE_SACRIFICED});
    add(new trigger_declared_attackers({}, false), {EVENT_ID_DECLARED_ATTACKERS});
    add(new trigger_piece_destroyed({}, {}, false), {EVENT_ID_PIECE_DESTROYED});
    add(new trigger_equal_num_match_pieces({}), {});
    add(new trigger_piece_disrupted({}, {}), {EVENT_ID_PIECE_DISRUPTED_NO_MOVE, EVENT_ID_PIECE_DISRUPTED_MOVED});
    add(new trigger_piece_assigned_damage({}, {DAMAGE_TYPE_ANY}), {EVENT_ID_DAMAGE_ASSIGNED});
    // Only the address of four is passed; four is declared before cases, so it is destroyed after
    // the condition that holds that address.
    add(new trigger_initiative_value_ability_owning_piece_controller_equals(&four), {});
    add(new trigger_attacker_matches({}),
        {EVENT_ID_ATTACK_DICE_CALCULATED, EVENT_ID_DONE_CALCULATIONS_FROM_ROLL, EVENT_ID_COMBAT_ENDED});
    add(new trigger_spawn_phase_skipped_for_player(false), {});

    std::vector<int> types;
    for (const reading_case& rc : cases) {
        // Tags every failure in this iteration with the condition's description, and streaming
        // event below adds the failing id.
        SCOPED_TRACE(rc.c->description);
        types.push_back(rc.c->type_id);
        for (int event : all_events) {
            // expected starts true only for an empty list and otherwise turns true when event
            // appears in read; for example, trigger_piece_disrupted against
            // EVENT_ID_PIECE_DESTROYED starts false, no entry matches, so reads_event must return
            // false.
            bool expected = rc.read.empty();
            for (int id : rc.read) expected = expected || id == event;
            EXPECT_EQ(expected, rc.c->reads_event(event)) << event;
        }
    }
    // Seventeen cases give seventeen ids in add order, which follows ascending ids; no case
    // reports 302 or 309.
    EXPECT_EQ(std::vector<int>({300, 301, 303, 304, 305, 306, 307, 308, 310, 311, 312, 313, 314, 315, 316, 317, 318}),
              types);
}

// Gold's Raider in D3 is sacrificed; Silver's Keeper in C3 carries an
// ability that listens for the sacrifice with a condition made for the
// destruction.
TEST(TriggerEventReading, AnUnreadableEventIsReportedAtBindingAndNeverPasses) {
    // Captures log output from here on, so the binding message can be compared as exact text.
    log_capture log;
    test_game t;
    game_state& g = t.game;
    // The game is primary and not searching here, which is the only setting in this test whose
    // binding writes to the log.
    g.is_primary = true;
    piece* keeper = t.add_piece(&t.silver, "Keeper", "ZONE_C3");
    piece* raider = t.add_piece(&t.gold, "Raider", "ZONE_D3");
    trigger_piece_destroyed destroyed({}, {}, false);
    // trigger_turn_ended is expected to read every event, so only destroyed can make a binding
    // mismatched.
    trigger_turn_ended on_board;
    // mismatched listens for the sacrifice with destroyed, which reads only the destruction event;
    // matched pairs the same conditions with the event destroyed reads.
    test_triggered_ability mismatched(keeper, EVENT_ID_PIECE_SACRIFICED, {&on_board, &destroyed});
    test_triggered_ability matched(keeper, EVENT_ID_PIECE_DESTROYED, {&on_board, &destroyed});
    // Binding both abilities yields exactly one log line, from mismatched; matched binds silently.
    carry_trigger(g, mismatched);
    carry_trigger(g, matched);
    EXPECT_EQ("Trigger condition trigger piece destroyed cannot read event 3004; ability Windfall will not trigger\n",
              log.text());

    // The probe watches destroyed inside mismatched on the sacrifice event; after Raider is
    // sacrificed it must report "-", and the ability must show no reset, no queued trigger and no
    // context piece.
    trigger_probe probe(g, EVENT_ID_PIECE_SACRIFICED, destroyed, mismatched);
    g.sacrifice_piece(raider, &t.gold, "Test");
    EXPECT_EQ("-", probe.heard());
    EXPECT_EQ(0, mismatched.resets);
    EXPECT_TRUE(g.triggered_queue.empty());
    EXPECT_EQ(nullptr, mismatched.context_piece);

    // A worker copy binds silently, and so does the main game inside a
    // search (a copy first made for a search), whose work never reaches
    // the log.
    log_capture quiet;
    // Gold's search flag is raised for this rebinding only; the game is then made a non-primary
    // copy for the next one.
    t.gold.is_searching = true;
    mismatched.bind(&g, g.all_pieces);
    t.gold.is_searching = false;
    g.is_primary = false;
    mismatched.bind(&g, g.all_pieces);
    // Neither rebinding writes anything to the fresh capture.
    EXPECT_EQ("", quiet.text());
}

}  // namespace
