// The trigger conditions on a moving piece: entering play, changing zones,
// being sacrificed, destroyed or disrupted, asked at the game's own events.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actions/action_regular_attack.h"
#include "conditions/piece_name_equals.h"
#include "conditions/trigger_piece_changed_zones.h"
#include "conditions/trigger_piece_destroyed.h"
#include "conditions/trigger_piece_disrupted.h"
#include "conditions/trigger_piece_entered_play.h"
#include "conditions/trigger_piece_sacrificed.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/piece_destruction.h"
#include "support/event_recorder.h"
#include "support/fixture_piece_game.h"
#include "support/log_capture.h"
#include "support/state_dump.h"
#include "support/temp_dir.h"
#include "support/test_game.h"
#include "support/trigger_fixture.h"

namespace {

typedef std::vector<std::string> names;

// Silver's Keeper in C3 carries the triggered abilities; Silver's Recruit
// waits in reserves, Gold's Raider stands in D3 and Gold's Lurker in
// reserves. Pieces move through the game's own movement operations.
struct movement_board {
    // Declared before the game so that, with members built in declaration order, capture is
    // already running while the test game and its pieces are set up, and is torn down after them.
    log_capture log;
    test_game t;
    // Binds to t's game, so it must stay declared after t; the pieces below use t in the same way
    // and so come after it as well.
    game_state& g = t.game;
    piece* keeper = t.add_piece(&t.silver, "Keeper", "ZONE_C3");
    piece* recruit = t.add_piece(&t.silver, "Recruit", "ZONE_SILVER_RESERVES");
    piece* raider = t.add_piece(&t.gold, "Raider", "ZONE_D3");
    piece* lurker = t.add_piece(&t.gold, "Lurker", "ZONE_GOLD_RESERVES");

    // Zone lookups take the name without its prefix: at("C1") asks for "ZONE_C1",
    // at("SILVER_GRAVEYARD") for "ZONE_SILVER_GRAVEYARD". The zone's own name, as printed by
    // questions, is "C1" or "Silver Graveyard".
    zone* at(const std::string& name) { return g.get_zone_by_name("ZONE_" + name); }
    // Always moves the piece from the zone it stands in now, through the game's own move_piece, so
    // the game raises its usual movement events.
    void move(piece* p, const std::string& to) { g.move_piece(p, p->zone, at(to), false, nullptr); }
};

// The zone questions as "reference subject player zone" lines.
names questions(const recording_zone_condition& c) {
    names out;
    for (const zone_question& q : c.asked) {
        out.push_back(name_of(q.reference) + " " + name_of(q.subject) + " " + (q.pl ? q.pl->name : "-") + " " +
                      q.candidate->name);
    }
    return out;
}

TEST(PieceMovementTriggers, EnteredPlayTellsASpawnFromAnEntryByARule) {
    struct entry_case {
        const char* name;
        bool spawning_only;
        // With nullptr the filter list stays empty, so any piece passes the piece check.
        const char* wanted_name;  // a piece condition, or none
        bool spawned;
        bool expected;
    } cases[] = {
        {"spawning only, put into play by an effect", true, nullptr, false, false},
        {"spawning only, spawned", true, nullptr, true, true},
        {"spawning only, spawned and matching", true, "Recruit", true, true},
        {"any entry, put into play by an effect", false, nullptr, false, true},
        {"any entry, another piece wanted", false, "Lurker", true, false},
    };
    for (const entry_case& c : cases) {
        SCOPED_TRACE(c.name);
        movement_board b;
        // Built in every case but added to the filter only when a name is wanted; an empty name is
        // never used.
        piece_name_equals wanted(c.wanted_name ? c.wanted_name : "");
        condition_list filter;
        if (c.wanted_name) filter.push_back(&wanted);
        trigger_piece_entered_play entered(c.spawning_only, filter);
        test_triggered_ability a(b.keeper, EVENT_ID_PIECE_ENTERED_PLAY, {&entered});
        trigger_probe probe(b.g, EVENT_ID_PIECE_ENTERED_PLAY, entered, a);
        // A spawn goes through move_spawned_piece. Any other entry is an ordinary move, which a
        // spawning-only trigger must refuse.
        if (c.spawned)
            b.g.move_spawned_piece(b.recruit, b.recruit->zone, b.at("C1"));
        else
            b.move(b.recruit, "C1");
        // heard() gives one character per time the probe heard its event, '+' for a pass and '-'
        // for a failure.
        EXPECT_EQ(c.expected ? "+" : "-", probe.heard());
        // In every case there is exactly one hearing, recorded with 0, whether the test passed or
        // not.
        EXPECT_EQ(std::vector<std::size_t>{0}, probe.records);
        // Entering play leaves the ability's context piece unset, unlike sacrifice and destruction
        // below.
        EXPECT_EQ(nullptr, a.context_piece);
    }
}

TEST(PieceMovementTriggers, ChangedZonesReadsEachMoveRecordAndAsksTheZonesOfTheMove) {
    movement_board b;
    recording_zone_condition from, to;
    // With all three lists empty this condition passes every move; zones asks from, then to.
    trigger_piece_changed_zones open({}, {}, {});
    trigger_piece_changed_zones zones({}, {&from}, {&to});
    // Three events times two conditions make six probes, ordered open then zones for each event,
    // so probes[5] is zones at the changed-zone event.
    const int events[] = {EVENT_ID_PIECE_EXITED_PLAY, EVENT_ID_PIECE_ENTERED_CELL, EVENT_ID_PIECE_CHANGED_ZONE};
    std::vector<std::unique_ptr<test_triggered_ability>> abilities;
    std::vector<std::unique_ptr<trigger_probe>> probes;
    for (int event : events) {
        for (condition* c : std::vector<condition*>{&open, &zones}) {
            // The probe keeps a reference to the ability, and that stays valid when the vector
            // grows, because the unique_ptr's target never moves.
            abilities.emplace_back(new test_triggered_ability(b.keeper, event, {c}));
            probes.emplace_back(new trigger_probe(b.g, event, *c, *abilities.back()));
        }
    }
    // Gold takes Recruit, which then moves from cell to cell, leaves play
    // (going back to its owner) and changes zones off the board.
    b.g.move_spawned_piece(b.recruit, b.recruit->zone, b.at("C1"));
    b.g.change_controller(b.recruit, &b.t.gold);
    b.move(b.recruit, "C2");
    // Going to the graveyard leaves play. From's lines below trace this: C1 for the cell entry, C2
    // with Gold for the exit, and C2 with Silver for the change after it. The last line is the
    // graveyard for the move to out of play.
    b.move(b.recruit, "SILVER_GRAVEYARD");
    b.move(b.recruit, "SILVER_OUT_OF_PLAY");

    // Each pair of probes heard its own event: exit, cell, then the change
    // after the exit and the one off the board.
    names heard;
    for (const auto& probe : probes) heard.push_back(probe->heard());
    EXPECT_EQ(names({"+", "+", "+", "+", "++", "++"}), heard);
    for (const auto& probe : probes) {
        // Every hearing of every probe is recorded with 0.
        for (std::size_t n : probe->records) EXPECT_EQ(0u, n);
    }
    // The player is the controller at the time of the test: Gold on the
    // board and as it leaves, Silver again once Recruit has left play,
    // though the record of that change still names Gold.
    const names expected_from = {"Keeper Recruit Gold C1", "Keeper Recruit Gold C2", "Keeper Recruit Silver C2",
                                 "Keeper Recruit Silver Silver Graveyard"};
    const names expected_to = {"Keeper Recruit Gold C2", "Keeper Recruit Gold Silver Graveyard",
                               "Keeper Recruit Silver Silver Graveyard", "Keeper Recruit Silver Silver Out of Play"};
    EXPECT_EQ(expected_from, questions(from));
    EXPECT_EQ(expected_to, questions(to));

    // A refused from-zone stops the test before the to-zone is asked.
    from.asked.clear();
    to.asked.clear();
    // From now refuses this zone, the one Recruit is about to leave.
    from.refused.push_back(b.at("SILVER_OUT_OF_PLAY"));
    b.move(b.recruit, "SILVER_RESERVES");
    // Zones had heard "++" before; the refused from-zone adds a failure.
    EXPECT_EQ("++-", probes[5]->heard());
    // From is asked once and to never: a failed from-zone ends the test early.
    EXPECT_EQ(1u, from.asked.size());
    EXPECT_TRUE(to.asked.empty());
}

// An entry into play and a disruption, moved or not, are moves too: their
// records give the piece, the zone it left and the zone it entered (for a
// piece that could not move, the zone it stays in).
TEST(PieceMovementTriggers, ChangedZonesReadsEntriesIntoPlayAndDisruptions) {
    movement_board b;
    recording_zone_condition from, to;
    trigger_piece_changed_zones zones({}, {&from}, {&to});
    piece_name_equals raider_name("Raider");
    trigger_piece_changed_zones raider_only({&raider_name}, {}, {});
    // Probes go zones then raider_only for each event. At the entry raider_only fails, since the
    // entering piece is Recruit, which gives the single '-' expected below.
    const int events[] = {EVENT_ID_PIECE_ENTERED_PLAY, EVENT_ID_PIECE_DISRUPTED_MOVED,
                          EVENT_ID_PIECE_DISRUPTED_NO_MOVE};
    std::vector<std::unique_ptr<test_triggered_ability>> abilities;
    std::vector<std::unique_ptr<trigger_probe>> probes;
    for (int event : events) {
        for (condition* c : std::vector<condition*>{&zones, &raider_only}) {
            abilities.emplace_back(new test_triggered_ability(b.keeper, event, {c}));
            probes.emplace_back(new trigger_probe(b.g, event, *c, *abilities.back()));
        }
    }
    // While it sits in the replace layer, this hook answers false to every can-move check, so a
    // disruption cannot move the piece.
    bool_player_piece_hook stuck = [](bool* answer, game_state*, player*, piece*) {
        *answer = false;
        return true;
    };
    // The frame is committed before the dump so that undoing the next frame must bring the state
    // back to exactly this dump.
    b.g.commit_frame(nullptr);
    const std::string before = dump_state(b.g);

    // Recruit enters play; Raider is disrupted from D3 to E3, then again
    // where it cannot move.
    b.move(b.recruit, "C1");
    resolve_piece_disruption(b.g.piece_disrupted_hooks, &b.g, b.raider, b.at("E3"));
    b.g.can_move_checks.layers[HOOK_LAYER_REPLACE].push_back(&stuck);
    resolve_piece_disruption(b.g.piece_disrupted_hooks, &b.g, b.raider, b.at("E4"));
    // The hook is a local, so its pointer is removed before it goes out of scope and before any
    // later move could consult it.
    b.g.can_move_checks.layers[HOOK_LAYER_REPLACE].clear();
    // The second disruption left Raider where the first one put it.
    EXPECT_EQ("E3", b.raider->zone->name);

    names heard;
    for (const auto& probe : probes) heard.push_back(probe->heard());
    EXPECT_EQ(names({"+", "-", "+", "+", "+", "+"}), heard);
    // For the disruption that could not move, both from and to are asked about E3, the cell Raider
    // stays in.
    EXPECT_EQ(names({"Keeper Recruit Silver Silver Reserves", "Keeper Raider Gold D3", "Keeper Raider Gold E3"}),
              questions(from));
    EXPECT_EQ(names({"Keeper Recruit Silver C1", "Keeper Raider Gold E3", "Keeper Raider Gold E3"}), questions(to));

    // The moves and disruptions are committed as one frame and then undone; a matching dump shows
    // that all of them were journaled.
    b.g.undo_to_frame(b.g.commit_frame(nullptr));
    EXPECT_EQ(before, dump_state(b.g));
}

// Read from a piece file, a changed-zones trigger listens for an entry into
// play and for disruptions, moved or not, and its ability triggers at them:
// Silver's Watcher in C3 watches Gold's pieces; Silver's Helper enters play
// first and triggers nothing.
TEST(PieceMovementTriggers, ChangedZonesFromAPieceFileTriggersAtEntriesAndDisruptions) {
    // The piece condition every watching ability shares: the moving piece must be an enemy.
    const std::string watched = "<piece_conditions><condition><id>CONDITION_TYPE_PIECE_IS_ENEMY</id></condition>"
                                "</piece_conditions>";
    // Each ability built here gains a single point. It names its event, keeps the enemy condition
    // and adds any zone conditions passed in.
    auto watch = [&watched](const std::string& desc, const std::string& event, const std::string& zones) {
        return "<triggered_ability><type>ABILITY_TYPE_GAIN_CONQUEST_POINTS_TRIGGERED</type><desc>" + desc +
               "</desc><desc_long>A point when an enemy moves.</desc_long><trigger_id>" + event +
               "</trigger_id><trigger_conditions><condition><id>CONDITION_TYPE_TRIGGER_PIECE_CHANGED_ZONES</id>" +
               watched + zones + "</condition></trigger_conditions><points_calculation>"
               "<id>CALCULATION_TYPE_DISCRETE_VALUE</id><val>1</val></points_calculation></triggered_ability>";
    };
    auto creature = [](const std::string& name, const std::string& abilities) {
        return "<piece><name>" + name + "</name><spawn_cost>1</spawn_cost><power>1</power><defense>1</defense>"
               "<life>1</life><util_name>" + name + "</util_name>" + abilities + "</piece>";
    };
    temp_dir dir;
    // Arrival asks that the piece came from its target's reserves; Scatter and Stagger set no zone
    // conditions.
    dir.write("watch/watcher.qpd",
              creature("Watcher", "<triggered_abilities>" +
                                      watch("Arrival", "EVENT_ID_PIECE_ENTERED_PLAY",
                                            "<from_zone_conditions><condition>"
                                            "<id>CONDITION_TYPE_ZONE_IS_TARGETS_RESERVES</id></condition>"
                                            "</from_zone_conditions>") +
                                      watch("Scatter", "EVENT_ID_PIECE_DISRUPTED_MOVED", "") +
                                      watch("Stagger", "EVENT_ID_PIECE_DISRUPTED_NO_MOVE", "") +
                                      "</triggered_abilities>"));
    dir.write("watch/helper.qpd", creature("Helper", ""));
    dir.write("watch/wanderer.qpd", creature("Wanderer", ""));
    dir.write("watch/strider.qpd", creature("Strider", ""));
    log_capture log;
    fixture_piece_game f(dir.path(), "Watcher % ZONE_C3\nHelper\n", "Wanderer\nStrider % ZONE_D3\n");
    ASSERT_TRUE(f.ready) << f.message;
    // No trigger_id in the files may fail to read; if one did, the log would name it.
    EXPECT_EQ(std::string::npos, log.text().find("cannot read event")) << log.text();
    game_state& g = *f.game;
    // Only the ability-triggered events are recorded, as texts, in the order they occur.
    event_recorder triggered(g, {EVENT_ID_ABILITY_TRIGGERED});

    // Helper belongs to Watcher's own side, so the enemy condition keeps Arrival from firing.
    // Wanderer's entry is the one that triggers it.
    f.move(f.find("Helper"), "C1");
    f.move(f.find("Wanderer"), "C2");
    piece* strider = f.find("Strider");
    resolve_piece_disruption(g.piece_disrupted_hooks, &g, strider, f.at("E3"));
    bool_player_piece_hook stuck = [](bool* answer, game_state*, player*, piece*) {
        *answer = false;
        return true;
    };
    g.can_move_checks.layers[HOOK_LAYER_REPLACE].push_back(&stuck);
    resolve_piece_disruption(g.piece_disrupted_hooks, &g, strider, f.at("E4"));
    g.can_move_checks.layers[HOOK_LAYER_REPLACE].clear();

    // Exactly three triggers are expected, one per ability, each fired once, in event order.
    EXPECT_EQ(names({"Watcher (A)'s ability 'Arrival' triggered", "Watcher (A)'s ability 'Scatter' triggered",
                     "Watcher (A)'s ability 'Stagger' triggered"}),
              triggered.texts());
}

TEST(PieceMovementTriggers, SacrificedSetsTheContextOnceThePieceMatches) {
    struct sacrifice_case {
        const char* name;
        const char* wanted_name;
        bool player_answer;
        bool expected;
        bool context_set;
    } cases[] = {
        {"both lists empty", nullptr, true, true, true},
        {"piece and player match", "Raider", true, true, true},
        {"the player conditions fail", "Raider", false, false, true},
        {"the piece conditions fail", "Lurker", true, false, false},
    };
    for (const sacrifice_case& c : cases) {
        SCOPED_TRACE(c.name);
        movement_board b;
        piece_name_equals wanted(c.wanted_name ? c.wanted_name : "");
        recording_player_condition sacrificer(c.player_answer);
        condition_list pieces, players;
        // Both lists are filled only when a name is wanted, so the first case runs with both
        // empty.
        if (c.wanted_name) {
            pieces.push_back(&wanted);
            players.push_back(&sacrificer);
        }
        trigger_piece_sacrificed sacrificed(pieces, players);
        test_triggered_ability a(b.keeper, EVENT_ID_PIECE_SACRIFICED, {&sacrificed});
        trigger_probe probe(b.g, EVENT_ID_PIECE_SACRIFICED, sacrificed, a);
        b.g.commit_frame(nullptr);
        const std::string before = dump_state(b.g);

        // Gold sacrifices its own Raider from D3.
        b.g.sacrifice_piece(b.raider, &b.t.gold, "Test");
        EXPECT_EQ(c.expected ? "+" : "-", probe.heard());
        // The context is set whenever the piece matched, even when the player conditions then
        // fail. So the piece check and the context come before the player check.
        EXPECT_EQ(c.context_set ? "Raider" : "-", name_of(a.context_piece));
        EXPECT_EQ(c.context_set ? b.at("D3") : nullptr, a.context_zone);
        if (c.wanted_name && c.context_set) {
            // The player condition is handed the sacrificed piece and Gold, the player who
            // sacrificed it.
            EXPECT_EQ(std::vector<piece*>{b.raider}, sacrificer.pieces);
            EXPECT_EQ(std::vector<player*>{&b.t.gold}, sacrificer.players);
        }
        // The context is journaled with the sacrifice.
        b.g.undo_to_frame(b.g.commit_frame(nullptr));
        EXPECT_EQ(before, dump_state(b.g));
        EXPECT_EQ(nullptr, a.context_piece);
        EXPECT_EQ(nullptr, a.context_zone);
    }
}

// Keeper's Raider, of Gold, destroyed in D3 after Silver took it; a strike
// may be running.
TEST(PieceMovementTriggers, DestroyedKeepsTheFormerCellAndAsksForTheOwner) {
    struct destroyed_case {
        const char* name;
        bool combat_only;
        bool strike_running;
        bool zone_refused;
        bool expected;
    } cases[] = {
        {"outside a strike", false, false, false, true},
        {"combat only, outside a strike", true, false, false, false},
        {"combat only, during a strike", true, true, false, true},
        {"the former cell refused", false, true, true, false},
    };
    for (const destroyed_case& c : cases) {
        SCOPED_TRACE(c.name);
        movement_board b;
        recording_zone_condition former;
        if (c.zone_refused) former.refused.push_back(b.at("D3"));
        trigger_piece_destroyed destroyed({}, {&former}, c.combat_only);
        test_triggered_ability a(b.keeper, EVENT_ID_PIECE_DESTROYED, {&destroyed});
        trigger_probe probe(b.g, EVENT_ID_PIECE_DESTROYED, destroyed, a);
        // Silver now controls the Raider while Gold still owns it.
        b.g.change_controller(b.raider, &b.t.silver);
        action_regular_attack* attack = nullptr;
        if (c.strike_running) {
            // The attack comes from the game's pool and is started as a strike at D3, so the
            // combat-only check sees a strike running.
            attack = b.g.take_pooled<action_regular_attack>();
            attack->init(&b.t.gold, &b.t.gold, b.at("D3"), b.at("D3"), 1, {b.lurker}, {});
            b.g.start_strike(b.at("D3"), attack);
        }
        b.g.commit_frame(nullptr);
        const std::string before = dump_state(b.g);

        resolve_piece_destruction(b.g.destruction_replacements, &b.g, b.raider, nullptr, &b.t.gold);
        EXPECT_EQ(c.expected ? "+" : "-", probe.heard());
        EXPECT_EQ(c.expected ? "Raider" : "-", name_of(a.context_piece));
        EXPECT_EQ(c.expected ? b.at("D3") : nullptr, a.context_zone);
        // A passing test is recorded with 2, a failing one with 0.
        EXPECT_EQ(std::vector<std::size_t>{c.expected ? 2u : 0u}, probe.records);
        // Back in Gold's graveyard, the Raider is Gold's again.
        EXPECT_EQ(names({"Keeper Raider Gold D3"}), questions(former));

        b.g.undo_to_frame(b.g.commit_frame(nullptr));
        EXPECT_EQ(before, dump_state(b.g));
    }
}

TEST(PieceMovementTriggers, DisruptedKeepsTheCellThePieceWasIn) {
    struct disrupted_case {
        const char* name;
        bool may_move;
        const char* wanted_name;
        bool expected;
        const char* context_zone;
    } cases[] = {
        {"moved", true, nullptr, true, "D3"},
        {"not moved", false, nullptr, true, "D3"},
        {"another piece wanted", true, "Lurker", false, nullptr},
    };
    for (const disrupted_case& c : cases) {
        SCOPED_TRACE(c.name);
        movement_board b;
        piece_name_equals wanted(c.wanted_name ? c.wanted_name : "");
        condition_list pieces;
        if (c.wanted_name) pieces.push_back(&wanted);
        recording_zone_condition former;
        trigger_piece_disrupted disrupted(pieces, {&former});
        // The ability listens only for the event matching the case. Both probes are installed so
        // that either one can be checked.
        const int event = c.may_move ? EVENT_ID_PIECE_DISRUPTED_MOVED : EVENT_ID_PIECE_DISRUPTED_NO_MOVE;
        test_triggered_ability a(b.keeper, event, {&disrupted});
        trigger_probe moved(b.g, EVENT_ID_PIECE_DISRUPTED_MOVED, disrupted, a);
        trigger_probe stayed(b.g, EVENT_ID_PIECE_DISRUPTED_NO_MOVE, disrupted, a);
        bool_player_piece_hook stuck = [](bool* answer, game_state*, player*, piece*) {
            *answer = false;
            return true;
        };
        // Only when the piece may not move is the stuck hook installed, so the disruption becomes
        // the no-move event.
        if (!c.may_move) b.g.can_move_checks.layers[HOOK_LAYER_REPLACE].push_back(&stuck);
        b.g.commit_frame(nullptr);
        const std::string before = dump_state(b.g);

        resolve_piece_disruption(b.g.piece_disrupted_hooks, &b.g, b.raider, b.at("E3"));
        EXPECT_EQ(c.may_move ? "E3" : "D3", b.raider->zone->name);
        // Only the probe for the event this case raises is read.
        EXPECT_EQ(c.expected ? "+" : "-", (c.may_move ? moved : stayed).heard());
        EXPECT_EQ(c.expected ? "Raider" : "-", name_of(a.context_piece));
        // The context zone is D3, where the piece stood, whether or not it was moved to E3.
        EXPECT_EQ(c.context_zone ? b.at(c.context_zone) : nullptr, a.context_zone);
        // The zone tests get the controller of the ability's piece.
        if (!c.wanted_name) {
            // The player asked about is Silver, who controls Keeper, the ability's piece, and not
            // Gold, who controls Raider.
            EXPECT_EQ(names({"Keeper Raider Silver D3"}), questions(former));
        }

        // Undoing the frame restores the state, including the context set by the disruption.
        b.g.undo_to_frame(b.g.commit_frame(nullptr));
        EXPECT_EQ(before, dump_state(b.g));
    }
}

}  // namespace
