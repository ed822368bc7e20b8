#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "conditions/piece_in_play.h"
#include "conditions/piece_is_ability_owner.h"
#include "conditions/trigger_owning_piece_match.h"
#include "conditions/trigger_piece_entered_play.h"
#include "game/action_group.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_registration.h"
#include "support/piece_file_game.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

namespace {

// The event the test abilities listen to; nothing else in the game does.
const int heard_event = EVENT_ID_PHASE_ENTER;

// Records the texts of one event id.
struct text_listener {
    std::vector<std::string> texts;
    event_listener listener;
    text_listener(game_state& g, int event_id) {
        listener = [this](int, game_state*, const std::string& text, void*) { texts.push_back(text); };
        g.add_event_listener(event_id, &listener);
    }
};

// A trigger condition with a fixed answer that counts how often it is
// asked, and may clear the resolve flag.
class fixed_trigger : public condition {
public:
    bool answer;
    bool clears_resolve = false;
    int asked = 0;
    explicit fixed_trigger(bool answer_) : condition("fixed trigger"), answer(answer_) {}
    bool test_trigger(game_state*, ability*, void*, bool* resolve) override {
        ++asked;
        if (clears_resolve) *resolve = false;
        return answer;
    }
};

struct trigger_fixture {
    test_game t;
    game_state& g = t.game;
    piece* owner;
    text_listener reports;

    trigger_fixture(const char* zone_name = "ZONE_C3")
        : owner(t.add_piece(&t.gold, "Ashwarden", zone_name)), reports(t.game, EVENT_ID_ABILITY_TRIGGERED) {}

    // The owner carries the ability, which is bound as at warband loading.
    void carry(test_triggered_ability& a) {
        owner->triggered_abilities.push_back(&a);
        a.bind(&g, g.all_pieces);
    }
    void raise() { event_entity::notify_event(heard_event, &g, nullptr); }
};

TEST(TriggeredAbility, DefaultConditionWaitsForThePieceToComeIntoPlay) {
    trigger_fixture f("ZONE_GOLD_RESERVES");
    test_triggered_ability a(f.owner, heard_event);
    a.player = &f.t.gold;
    f.carry(a);
    size_t listeners = f.g.listeners.at(heard_event)->size();

    f.raise();
    EXPECT_EQ(0, a.resets);
    EXPECT_TRUE(f.g.triggered_queue.empty());
    EXPECT_TRUE(f.reports.texts.empty());

    f.owner->zone = f.g.get_zone_by_name("ZONE_C3");
    f.raise();
    EXPECT_EQ(1, a.resets);
    EXPECT_EQ(1u, f.g.triggered_queue.size());
    EXPECT_EQ(listeners, f.g.listeners.at(heard_event)->size());
}

TEST(TriggeredAbility, QueuesItselfAndReports) {
    trigger_fixture f;
    test_triggered_ability a(f.owner, heard_event);
    a.player = &f.t.silver;  // the trigger gives it to the controller
    f.carry(a);
    const std::string before = dump_state(f.g);
    f.g.commit_frame(nullptr);
    int mark = f.g.frame_counter;

    f.raise();
    ASSERT_EQ(1u, f.g.triggered_queue.size());
    const action_group& group = *f.g.triggered_queue[0];
    ASSERT_EQ(1u, group.size());
    EXPECT_EQ(&a, group[0]);
    EXPECT_EQ(&f.t.gold, a.player);
    EXPECT_EQ(&f.t.silver, a.previous_player);
    EXPECT_EQ(1, a.state);
    EXPECT_EQ(0, a.resolve_calls);
    EXPECT_EQ(std::vector<std::string>{"Ashwarden's ability 'Windfall' triggered"}, f.reports.texts);
    EXPECT_EQ("Resolve Ashwarden's ability 'Windfall'", a.to_string());

    // The trigger is one journaled change: undone, nothing is left of it.
    f.g.commit_frame(nullptr);
    f.g.undo_to_frame(mark + 1);
    EXPECT_EQ(before, dump_state(f.g));
    EXPECT_EQ(&f.t.silver, a.player);
    EXPECT_EQ(nullptr, a.previous_player);
    EXPECT_EQ(-1, a.state);
}

TEST(TriggeredAbility, TextsWithoutAShortName) {
    trigger_fixture f;
    test_triggered_ability a(f.owner, heard_event);
    a.desc.clear();
    f.carry(a);
    f.raise();
    EXPECT_EQ(std::vector<std::string>{"Ashwarden's ability triggered"}, f.reports.texts);
    EXPECT_EQ("Resolve Ashwarden's ability", a.to_string());
}

// Other abilities hear the trigger in a search as in play; the line is
// left out.
TEST(TriggeredAbility, DuringASearchItQueuesAndIsHeardWithoutALine) {
    trigger_fixture f;
    test_triggered_ability a(f.owner, heard_event);
    a.player = &f.t.silver;
    f.carry(a);
    f.t.silver.is_searching = true;
    f.raise();
    EXPECT_EQ(1u, f.g.triggered_queue.size());
    EXPECT_EQ(&f.t.gold, a.player);
    EXPECT_EQ(std::vector<std::string>{""}, f.reports.texts);
}

TEST(TriggeredAbility, BindingTwiceTriggersTwice) {
    trigger_fixture f;
    test_triggered_ability a(f.owner, heard_event);
    f.carry(a);
    a.bind(&f.g, f.g.all_pieces);
    f.raise();
    EXPECT_EQ(2, a.resets);
    EXPECT_EQ(2u, f.g.triggered_queue.size());
}

TEST(TriggeredAbility, AnAbilityNotInUseDoesNotTrigger) {
    trigger_fixture f;
    test_triggered_ability a(f.owner, heard_event);
    f.carry(a);

    // Its situation conditions fail.
    fixed_situation fails(false);
    a.conditions = {&fails};
    f.raise();
    EXPECT_EQ(0, a.resets);
    a.conditions.clear();

    // Another rule has taken it from its piece.
    triggered_list_piece_hook lose = [&](std::vector<triggered_ability*>& list, game_state*, piece* p) {
        if (p != f.owner) return false;
        list.clear();
        return true;
    };
    register_hook(&f.g, f.g.triggered_abilities_modifiers, HOOK_LAYER_FINAL, &lose);
    EXPECT_FALSE(a.is_active(&f.g));
    f.raise();
    EXPECT_EQ(0, a.resets);
    EXPECT_TRUE(f.g.triggered_queue.empty());
    EXPECT_TRUE(f.reports.texts.empty());

    unregister_hook(&f.g, f.g.triggered_abilities_modifiers, HOOK_LAYER_FINAL, &lose);
    EXPECT_TRUE(a.is_active(&f.g));
    f.raise();
    EXPECT_EQ(1, a.resets);
}

TEST(TriggeredAbility, EveryTriggerConditionIsAsked) {
    trigger_fixture f;
    fixed_trigger first(false), second(true);
    test_triggered_ability a(f.owner, heard_event, {&first, &second});
    f.carry(a);
    f.g.commit_frame(nullptr);
    f.raise();
    EXPECT_EQ(1, first.asked);
    EXPECT_EQ(1, second.asked);
    EXPECT_EQ(0, a.resets);
    // The chosen piece and zone were clear already: nothing is recorded.
    EXPECT_TRUE(f.g.changes.empty());
    EXPECT_TRUE(f.reports.texts.empty());

    // A chosen piece left by an earlier trigger is cleared, journaled.
    a.set_context_piece(&f.g, f.owner);
    f.g.commit_frame(nullptr);
    f.raise();
    EXPECT_EQ(nullptr, a.context_piece);
    EXPECT_EQ(1u, f.g.changes.size());
    f.g.undo_open_changes();
    EXPECT_EQ(f.owner, a.context_piece);
}

TEST(TriggeredAbility, ClearedResolveFlagReportsWithoutResolving) {
    trigger_fixture f;
    fixed_trigger defers(true);
    defers.clears_resolve = true;
    test_triggered_ability a(f.owner, heard_event, {&defers});
    f.carry(a);
    f.raise();
    EXPECT_EQ(1, a.resets);
    EXPECT_EQ(1u, f.reports.texts.size());
    EXPECT_TRUE(f.g.triggered_queue.empty());
    EXPECT_EQ(0, a.resolve_calls);
}

TEST(TriggeredAbility, ResolvesWithinTheEventWhenNotQueued) {
    trigger_fixture f;
    test_triggered_ability a(f.owner, heard_event);
    a.queue_on_trigger = false;
    f.carry(a);
    f.raise();
    EXPECT_EQ(1, a.resolve_calls);
    EXPECT_EQ(1, f.g.bonus_spawn_points[1]);
    EXPECT_EQ(test_ability_done, a.state);
    EXPECT_TRUE(f.g.triggered_queue.empty());
    EXPECT_TRUE(f.g.resolution_stack.empty());
}

TEST(TriggeredAbility, RecognisesAComesIntoPlayAbility) {
    trigger_fixture f;
    piece_is_ability_owner self;
    piece_in_play anywhere;
    trigger_piece_entered_play own_entry(false, {&anywhere, &self});
    trigger_piece_entered_play any_entry(false, {&anywhere});
    trigger_owning_piece_match owner_self({&self});

    test_triggered_ability cip(f.owner, EVENT_ID_PIECE_ENTERED_PLAY, {&any_entry, &own_entry});
    test_triggered_ability other_entry(f.owner, EVENT_ID_PIECE_ENTERED_PLAY, {&any_entry});
    test_triggered_ability not_entry(f.owner, EVENT_ID_PIECE_ENTERED_PLAY, {&owner_self});
    test_triggered_ability plain(f.owner, EVENT_ID_PIECE_ENTERED_PLAY);
    EXPECT_TRUE(cip.is_cip());
    EXPECT_FALSE(other_entry.is_cip());
    EXPECT_FALSE(not_entry.is_cip());
    EXPECT_FALSE(plain.is_cip());
}

// Pieces of a file a person could write: the Herald gains a conquest point
// when it comes into play; the Echo gains one whenever any ability triggers,
// its own and the other Echoes' included. Each Echo's report of its
// trigger would set every Echo off again (itself first) within the same
// delivery, without end. A report that a report set off sets nothing off,
// so each trigger of a Herald sets each Echo in play off once: the game
// plays on, in play and in the computers' searches, to its end.
TEST(TriggeredAbility, AbilitiesThatTriggerOnAnyTriggerSetEachOtherOffOnlyOnce) {
    const std::string gain_point =
        "<points_calculation><id>CALCULATION_TYPE_DISCRETE_VALUE</id><val>1</val></points_calculation>";
    const std::string herald =
        "<triggered_abilities><triggered_ability><type>ABILITY_TYPE_GAIN_CONQUEST_POINTS_TRIGGERED</type>"
        "<desc>Fanfare</desc><desc_long>When this Herald comes into play, gain 1 conquest point.</desc_long>"
        "<trigger_id>EVENT_ID_PIECE_ENTERED_PLAY</trigger_id><trigger_conditions><condition>"
        "<id>CONDITION_TYPE_TRIGGER_PIECE_ENTERED_PLAY</id><spawning_only>false</spawning_only>"
        "<piece_conditions><condition><id>CONDITION_TYPE_PIECE_IS_ABILITY_OWNER</id></condition>"
        "</piece_conditions></condition></trigger_conditions>" +
        gain_point + "</triggered_ability></triggered_abilities>";
    const std::string echo =
        "<triggered_abilities><triggered_ability><type>ABILITY_TYPE_GAIN_CONQUEST_POINTS_TRIGGERED</type>"
        "<desc>Answer</desc><desc_long>Whenever an ability triggers, gain 1 conquest point.</desc_long>"
        "<trigger_id>EVENT_ID_ABILITY_TRIGGERED</trigger_id><trigger_conditions><condition>"
        "<id>CONDITION_TYPE_TRIGGER_OWNING_PIECE_MATCH</id><piece_conditions><condition>"
        "<id>CONDITION_TYPE_PIECE_IN_PLAY</id></condition></piece_conditions></condition></trigger_conditions>" +
        gain_point + "</triggered_ability></triggered_abilities>";
    std::string log;
    const program_result r = play_small_pieces_game({{"Echo", echo}, {"Herald", herald}}, log);
    ASSERT_EQ(0, r.exit_code) << output_tail(r);
    EXPECT_NE(std::string::npos, log.find("Final score: "));
    // Each Herald's trigger is answered once by each Echo in play: a run of
    // Echo resolutions is never longer than the six Echoes of both warbands.
    std::size_t herald_triggers = 0, echo_triggers = 0, longest_run = 0, run = 0;
    for (const std::string& line : lines_of(log)) {
        if (line.find("is executing \"Resolve Echo") != std::string::npos) {
            ++echo_triggers;
            longest_run = std::max(longest_run, ++run);
            continue;
        }
        run = 0;
        if (line.find("is executing \"Resolve Herald") != std::string::npos) ++herald_triggers;
    }
    EXPECT_GT(herald_triggers, 0u);
    EXPECT_GT(echo_triggers, 0u);
    EXPECT_LE(longest_run, 6u);
}

}  // namespace
