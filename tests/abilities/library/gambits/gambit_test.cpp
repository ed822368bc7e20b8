// The gambits, loaded from their piece files into a set-up game: the offer
// of a victory point to the opponent or a pass, and what each gambit does
// once the award is seen; every use is then undone exactly, and a warm
// search step through a use allocates nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/gambits/gambit_haste.h"
#include "abilities/library/gambits/gambit_haunt.h"
#include "abilities/library/gambits/gambit_use.h"
#include "abilities/library/gambits/gambit_whisper.h"
#include "actions/action_activate_ability.h"
#include "foundation/enumerations.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/hook_types.h"
#include "players/player.h"
#include "players/spawn_pool.h"
#include "journal/events/event_info_ability_resolved.h"
#include "support/allocation_counter.h"
#include "support/event_recorder.h"
#include "support/fixture_piece_game.h"
#include "support/program_run.h"
#include "support/state_dump.h"
#include "turns/phase_sequence.h"

namespace gambit_tests {

const std::string gambit_pieces = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces";

struct Gambits : ::testing::Test {
    // Silver's pieces come first, then Gold's. Pawns are told apart by their index among
    // same-named pieces: 0 is Silver's at B3, 1 the Silver one listed without a cell, 2 Gold's at
    // C4.
    fixture_piece_game f{gambit_pieces,
                         "Gambit Keeper % ZONE_C3\nGambit Herald % ZONE_B2\nGambit Pawn % ZONE_B3\n"
                         "Gambit Pawn\n",
                         "Gambit Brute % ZONE_C4\nGambit Giant % ZONE_D4\nGambit Pawn % ZONE_C4\n"
                         "Gambit Shade % ZONE_E5\n"};
    game_state* g = f.game.get();
    // Listens only where a test asks it to.
    event_recorder resolved;
    // The state dump and the gambits' own fields, which the dump does not
    // hold.
    std::string before;
    std::string before_fields;
    // Zero means no use is running. rewind and TearDown depend on that.
    int frame = 0;

    void SetUp() override {
        ASSERT_TRUE(f.ready) << f.message;
        // A spawn phase is needed because the Battle Gambit offers nothing in an action phase.
        // Every gambit is then set to act for Silver.
        in_phase(PHASE_ID_SPAWN_P1);
        for (ability* a : abilities()) a->player = g->silver_player;
        // The commit comes before the snapshots, so before and before_fields describe a settled
        // state.
        g->commit_frame(nullptr);
        before = dump_state(*g);
        before_fields = own_fields();
    }
    void TearDown() override {
        // A test that never ran a use, or already rewound its only one, skips the comparison.
        if (rewind()) {
            EXPECT_EQ(before, dump_state(*g));
            EXPECT_EQ(before_fields, own_fields());
        }
    }
    // Takes the running use back; false when there is none.
    bool rewind() {
        if (frame == 0) return false;
        // Commit, undo, release temporaries and lower the depth, in the reverse order of the setup
        // in use. The depth drop pairs with the increment there.
        g->commit_frame(nullptr);
        g->undo_to_frame(frame);
        g->release_temporaries();
        --g->search_depth;
        // Cleared so a second call returns false and TearDown does not undo twice.
        frame = 0;
        return true;
    }
    // Direct test settings become the state that the use is undone to.
    void settle() {
        // Call this after writing game fields directly, so TearDown compares against a state that
        // includes those writes.
        g->commit_frame(nullptr);
        before = dump_state(*g);
        before_fields = own_fields();
    }

    // What each gambit keeps of a use: its step, and the budget, the chosen
    // cell, the moving piece and the steps each piece took.
    std::string own_fields() {
        std::ostringstream out;
        // A null piece prints as "-".
        auto piece_name = [](const piece* p) { return p == nullptr ? std::string("-") : p->display_name; };
        // Each moved piece is written as name=steps, in the iteration order of its map.
        auto steps = [&](const ptr_int_map& moved) {
            for (const auto& entry : moved) out << " " << piece_name(entry.first) << "=" << entry.second;
        };
        for (ability* a : abilities()) {
            out << a->desc << ": step " << a->state;
            // One line per ability. Only whisper, haste and haunt add their own fields after the
            // step.
            if (const gambit_whisper* whisper = dynamic_cast<const gambit_whisper*>(a)) {
                out << " budget " << whisper->budget;
            } else if (const gambit_haste* haste = dynamic_cast<const gambit_haste*>(a)) {
                out << " moving " << piece_name(haste->moving_piece) << " moved";
                steps(haste->cells_moved);
            } else if (const gambit_haunt* haunt = dynamic_cast<const gambit_haunt*>(a)) {
                out << " cell " << (haunt->target_cell == nullptr ? "-" : haunt->target_cell->name) << " moving "
                    << piece_name(haunt->moving_piece) << " moved";
                steps(haunt->cells_moved);
            }
            out << "\n";
        }
        return out.str();
    }

    // Sets the current phase index directly; no phase transition runs.
    void in_phase(int phase_id) { g->phases->current = g->phases->index_of_phase_id(phase_id); }
    // The Keeper's activated, then its triggered abilities, then the Herald's in the same order.
    // The name test expects exactly that order.
    std::vector<ability*> abilities() {
        std::vector<ability*> out;
        for (const char* name : {"Gambit Keeper", "Gambit Herald"}) {
            for (ability* a : f.find(name)->activated_abilities) out.push_back(a);
            for (ability* a : f.find(name)->triggered_abilities) out.push_back(a);
        }
        return out;
    }
    ability* named(const std::string& desc) {
        for (ability* a : abilities()) {
            if (a->desc == desc) return a;
        }
        ADD_FAILURE() << "no " << desc;
        return nullptr;
    }

    // One use by Silver, kept until the test ends; TearDown undoes it and
    // checks that everything is as before.
    gambit_use use(const std::string& desc, const std::vector<std::string>& script) {
        // The depth is raised before the frame is taken; rewind undoes in the reverse order.
        ++g->search_depth;
        frame = g->commit_frame(nullptr);
        ability* a = named(desc);
        action* start = a;
        // Activated gambits start through an activation action for Silver. Triggered ones are
        // reset and run as their own action.
        if (activated_ability* activated = dynamic_cast<activated_ability*>(a)) {
            action_activate_ability* activation = g->take_pooled<action_activate_ability>();
            activation->init(g->silver_player, g->silver_player, activated, 0, false, activation_payer());
            start = activation;
        } else {
            static_cast<triggered_ability*>(a)->reset(g, nullptr);
        }
        gambit_use run;
        run.run(g, start, script);
        return run;
    }

    // How the alternatives of the ability are labelled: its desc, or for a
    // triggered one the label of its queued resolution.
    std::string label(const std::string& desc) { return named(desc)->to_string(); }
    // Accepting gives Gold, the opponent, one victory point; Gold's count is victory_points[1].
    std::string accept(const std::string& desc) {
        return label(desc) + ": " + g->gold_player->name + " gains 1 victory point(s)";
    }
    std::string pass(const std::string& desc) {
        return "Pass on " + named(desc)->owner->display_name + "'s \"may\" ability '" + desc + "'";
    }
    std::string shown(const std::string& name, int nth = 0) { return f.find(name, nth)->display_name; }
    // Counts listeners on the award event; a missing entry or null list counts as 0. Tests use it
    // to check that no award listener is left behind.
    std::size_t award_listeners() {
        auto found = g->listeners.find(EVENT_ID_VICTORY_POINT_AWARDED);
        return found == g->listeners.end() || found->second == nullptr ? 0 : found->second->size();
    }
};

TEST_F(Gambits, TheFilesLoadEveryGambitUnderItsName) {
    std::vector<std::string> names;
    for (ability* a : abilities()) names.push_back(a->desc);
    EXPECT_EQ((std::vector<std::string>{"Battle Gambit", "Energy Gambit 2", "Whisper Gambit 3", "Haunt Gambit 2",
                                        "Haste Gambit 1", "Herald's Summons", "Haste Gambit 2", "Herald's Call"}),
              names);
}

TEST_F(Gambits, BattleGambitAcceptedGivesTheControllerBothActionPhasesFirst) {
    const std::size_t listeners = award_listeners();
    // Gold is set to go first and then settled, so the undo check expects Gold first again.
    g->action_first_player = g->gold_player;
    g->action_second_player = g->silver_player;
    settle();
    const gambit_use run = use("Battle Gambit", {accept("Battle Gambit")});
    ASSERT_EQ(1u, run.choices.size());
    EXPECT_EQ((std::vector<std::string>{accept("Battle Gambit"), pass("Battle Gambit")}), run.choices[0]);
    EXPECT_EQ(1, g->victory_points[1]);
    EXPECT_EQ(g->silver_player, g->action_first_player);
    EXPECT_EQ(g->gold_player, g->action_second_player);
    // The listener added while waiting for the award has been removed again.
    EXPECT_EQ(listeners, award_listeners());
}

TEST_F(Gambits, BattleGambitWorksInTheSecondSpawnPhaseAndPaysOffForAVetoedAward) {
    in_phase(PHASE_ID_SPAWN_P2);
    g->action_first_player = g->gold_player;
    settle();
    // The veto sets every award to 0; the gambit still hands Silver the first action phase.
    int_player_ability_hook veto = [](int* amount, game_state*, player*, ability*) {
        *amount = 0;
        return true;
    };
    g->victory_point_award_modifiers.layers[HOOK_LAYER_RESTRICT].push_back(&veto);
    use("Battle Gambit", {accept("Battle Gambit")});
    EXPECT_EQ(0, g->victory_points[1]);
    EXPECT_EQ(g->silver_player, g->action_first_player);
    // The hook is a local whose address sits in the layer, so it is popped before it goes out of
    // scope.
    g->victory_point_award_modifiers.layers[HOOK_LAYER_RESTRICT].pop_back();
}

TEST_F(Gambits, BattleGambitPassedOrOutsideASpawnPhaseChangesNothing) {
    g->action_first_player = g->gold_player;
    settle();
    const std::size_t listeners = award_listeners();
    use("Battle Gambit", {pass("Battle Gambit")});
    EXPECT_EQ(0, g->victory_points[1]);
    // Passing, or being outside a spawn phase, leaves Gold first and awards nothing.
    EXPECT_EQ(g->gold_player, g->action_first_player);
    EXPECT_EQ(listeners, award_listeners());
}

TEST_F(Gambits, BattleGambitOffersNothingInAnActionPhase) {
    in_phase(PHASE_ID_ACTION1_P1);
    settle();
    const gambit_use run = use("Battle Gambit", {});
    // No choice is offered at all, not even the accept-or-pass.
    EXPECT_TRUE(run.choices.empty());
    EXPECT_EQ(0, g->victory_points[1]);
}

TEST_F(Gambits, EnergyGambitAddsItsAmountToTheControllersPoolOnlyWhenAccepted) {
    const int pool = g->spawn_pools[0]->points;
    use("Energy Gambit 2", {pass("Energy Gambit 2")});
    EXPECT_EQ(pool, g->spawn_pools[0]->points);
    // The first use is undone by hand and checked; TearDown then undoes and checks the second.
    EXPECT_TRUE(rewind());
    EXPECT_EQ(before, dump_state(*g));
    EXPECT_EQ(before_fields, own_fields());
    use("Energy Gambit 2", {accept("Energy Gambit 2")});
    // The gambit's 2 goes to Silver's pool, spawn_pools[0], and Gold still gains its point.
    EXPECT_EQ(pool + 2, g->spawn_pools[0]->points);
    EXPECT_EQ(1, g->victory_points[1]);
}

TEST_F(Gambits, WhisperGambitBanishesEnemiesWithinItsBudget) {
    const std::string w = "Whisper Gambit 3";
    const std::string done = w + " : Finished banishing pieces";
    auto banish = [&](const std::string& name, int nth = 0) { return w + ": Banish piece " + shown(name, nth); };
    const gambit_use run = use(w, {accept(w), banish("Gambit Brute"), banish("Gambit Shade")});
    // One accept-or-pass plus three banish offers. The last offer is recorded even though the
    // script ends before answering it.
    ASSERT_EQ(4u, run.choices.size());
    EXPECT_EQ((std::vector<std::string>{banish("Gambit Brute"), banish("Gambit Giant"), banish("Gambit Pawn", 2),
                                        banish("Gambit Shade"), done}),
              run.choices[1]);
    // Budget 1 after the cost-2 piece; the variable cost raises it by 1.
    EXPECT_EQ((std::vector<std::string>{banish("Gambit Pawn", 2), banish("Gambit Shade"), done}), run.choices[2]);
    // With the Shade banished, only Gold's Pawn and the finish remain.
    EXPECT_EQ((std::vector<std::string>{banish("Gambit Pawn", 2), done}), run.choices[3]);
    // Banished enemies go to Gold's reserves.
    EXPECT_EQ(f.at("ZONE_GOLD_RESERVES"), f.find("Gambit Brute")->zone);
}

TEST_F(Gambits, WhisperGambitEndsAtOnceWhenTheBudgetIsSpent) {
    const std::string w = "Whisper Gambit 3";
    const gambit_use run = use(w, {accept(w), w + ": Banish piece " + shown("Gambit Giant")});
    // Banishing the Giant spends the whole budget, so no third offer follows and the Brute stays
    // at C4.
    EXPECT_EQ(2u, run.choices.size());
    EXPECT_EQ(f.at("ZONE_GOLD_RESERVES"), f.find("Gambit Giant")->zone);
    EXPECT_EQ(f.at("C4"), f.find("Gambit Brute")->zone);
}

TEST_F(Gambits, HasteGambitMovesEachOtherAllyStepByStepOnlyOnce) {
    const std::string h = "Haste Gambit 2";
    const std::string herald = "Gambit Herald";
    const std::string one = "Done this moving piece for " + h;
    const std::string all = "Done moving pieces for " + h;
    piece* pawn = f.find("Gambit Pawn");
    auto step = [&](piece* p, const std::string& cell) {
        return label(h) + ": Move " + p->display_name + " to [" + f.at(cell)->name + "]";
    };
    const gambit_use run = use(h, {accept(h), step(pawn, "A3"), step(pawn, "A4"), all});
    ASSERT_EQ(4u, run.choices.size());
    // Both the Keeper and the Pawn may start; the Herald itself never moves.
    for (const std::string& text : run.choices[1]) EXPECT_EQ(std::string::npos, text.find(shown(herald) + " to"));
    // The first offer lists both allies' moves and ends with the stop for all pieces.
    EXPECT_NE(run.choices[1].end(), std::find(run.choices[1].begin(), run.choices[1].end(), step(pawn, "A3")));
    EXPECT_EQ(all, run.choices[1].back());
    EXPECT_EQ(one, run.choices[2].back());
    // Once the Pawn has started, only its own steps and the stop for this piece are offered.
    for (const std::string& text : run.choices[2]) EXPECT_TRUE(text == one || text.find(pawn->display_name) != std::string::npos);
    // After its two steps the Pawn is not offered again.
    for (const std::string& text : run.choices[3]) EXPECT_EQ(std::string::npos, text.find(pawn->display_name));
    EXPECT_EQ(f.at("A4"), pawn->zone);
    // The haste use leaves the game's damage-between-steps flag set.
    EXPECT_TRUE(g->handle_damage_between_steps);
}

TEST_F(Gambits, HauntGambitMovesTheEnemiesOfTheChosenCell) {
    const std::string h = "Haunt Gambit 2";
    piece* brute = f.find("Gambit Brute");
    const std::string c4 = h + ": Choose [" + f.at("C4")->name + "]";
    const gambit_use run =
        use(h, {accept(h), c4, h + ": Move " + brute->display_name + " to [" + f.at("C5")->name + "]",
                "Done this moving piece for " + h, "Done moving pieces for " + h});
    ASSERT_EQ(5u, run.choices.size());
    // The cells offered are those holding Gold's pieces: C4, D4 and E5.
    EXPECT_EQ((std::vector<std::string>{c4, h + ": Choose [" + f.at("D4")->name + "]",
                                        h + ": Choose [" + f.at("E5")->name + "]"}),
              run.choices[1]);
    EXPECT_EQ("Done moving pieces for " + h, run.choices[2].back());
    // The Brute stopped after one step is not offered again.
    for (const std::string& text : run.choices[4]) EXPECT_EQ(std::string::npos, text.find(brute->display_name));
    EXPECT_EQ(f.at("C5"), brute->zone);
}

// Gives the first piece in the game's list; its offered moves must lead the offer in the order of
// the game's zones.
TEST_F(Gambits, SingleMoveGambitsOfferPiecesInGameOrderAndZonesInZoneOrder) {
    const std::string s = "Herald's Summons";
    const gambit_use run = use(s, {accept(s)});
    ASSERT_EQ(2u, run.choices.size());
    std::vector<std::string> expected_first;
    piece* first = g->all_pieces.front();
    for (zone* z : g->all_zones) {
        const std::string text = s + ": Move " + first->display_name + " to [" + z->name + "]";
        // Only zones actually offered are kept, so the expected prefix skips cells the piece may
        // not enter.
        if (std::find(run.choices[1].begin(), run.choices[1].end(), text) != run.choices[1].end())
            expected_first.push_back(text);
    }
    ASSERT_FALSE(expected_first.empty());
    EXPECT_EQ(expected_first,
              std::vector<std::string>(run.choices[1].begin(), run.choices[1].begin() + expected_first.size()));
    EXPECT_EQ(1, g->victory_points[1]);
}

// The destination conditions are asked with the gambit's piece as the
// reference and the candidate as the subject: the Herald's Call takes a pawn
// into the Herald's cell (b2) or next to it, from wherever the pawn stands.
TEST_F(Gambits, TheTriggeredSingleMoveMeasuresDestinationsFromItsOwnPiece) {
    const std::string s = "Herald's Call";
    const gambit_use run = use(s, {accept(s)});
    ASSERT_EQ(2u, run.choices.size());
    // Three pawns times the five cells (b2 and its neighbours) gives 15 choices, pawn by pawn.
    std::vector<std::string> expected;
    for (piece* pawn : {f.find("Gambit Pawn", 0), f.find("Gambit Pawn", 1), f.find("Gambit Pawn", 2)}) {
        // The order of the game's zone list.
        for (const char* cell : {"A2", "B1", "B2", "B3", "C2"})
            expected.push_back(label(s) + ": Move " + pawn->display_name + " to [" + f.at(cell)->name + "]");
    }
    EXPECT_EQ(expected, run.choices[1]);
    EXPECT_EQ(1, g->victory_points[1]);
}

TEST_F(Gambits, ASingleMoveWithNoAdmissiblePairSpendsThePointAndMovesNothing) {
    // The hook refuses every entry, so no piece and cell pair is admissible.
    can_enter_zone_hook shut = [](bool* allowed, game_state*, zone*, piece*, player*, bool, bool) {
        *allowed = false;
        return true;
    };
    g->can_enter_zone_checks.layers[HOOK_LAYER_RESTRICT].push_back(&shut);
    const std::size_t listeners = award_listeners();
    const std::string s = "Herald's Call";
    const gambit_use run = use(s, {accept(s)});
    // Only the accept-or-pass is offered; no move offer follows. The point is still spent and both
    // Pawns stay where they were.
    EXPECT_EQ(1u, run.choices.size());
    EXPECT_EQ(1, g->victory_points[1]);
    EXPECT_EQ(f.at("B3"), f.find("Gambit Pawn")->zone);
    EXPECT_EQ(f.at("C4"), f.find("Gambit Pawn", 2)->zone);
    EXPECT_EQ(listeners, award_listeners());
    // Popped before the local hook goes out of scope.
    g->can_enter_zone_checks.layers[HOOK_LAYER_RESTRICT].pop_back();
}

// A queued triggered ability is labelled as its resolution, and the effects
// it offers carry that label as their source's text, as every effect does;
// the gambits' own texts (the pass, the stop choices) name it by its desc.
TEST_F(Gambits, ATriggeredGambitsEffectsCarryItsResolutionLabel) {
    const std::string h = "Haste Gambit 2";
    const std::string resolution = "Resolve " + shown("Gambit Herald") + "'s ability 'Haste Gambit 2'";
    EXPECT_EQ(resolution, label(h));
    const gambit_use run = use(h, {accept(h), "Done moving pieces for " + h});
    ASSERT_EQ(2u, run.choices.size());
    EXPECT_EQ((std::vector<std::string>{resolution + ": " + g->gold_player->name + " gains 1 victory point(s)",
                                        "Pass on " + shown("Gambit Herald") + "'s \"may\" ability '" + h + "'"}),
              run.choices[0]);
    // The Keeper's move to C2 leads the move offer, labelled with the resolution.
    EXPECT_EQ(resolution + ": Move " + shown("Gambit Keeper") + " to [" + f.at("C2")->name + "]",
              run.choices[1].front());
}

// With amount 1 every step ends its piece's moving, so the next choice is
// again among the allies that have not moved, without a stop for one piece.
TEST_F(Gambits, HasteGambitOneTakesOneStepPerAllyAndFinishesWhenNoneIsLeft) {
    const std::string h = "Haste Gambit 1";
    piece* herald = f.find("Gambit Herald");
    piece* pawn = f.find("Gambit Pawn");
    auto step = [&](piece* p, const std::string& cell) {
        return label(h) + ": Move " + p->display_name + " to [" + f.at(cell)->name + "]";
    };
    const gambit_use run = use(h, {accept(h), step(pawn, "A3"), step(herald, "A2")});
    ASSERT_EQ(3u, run.choices.size());
    // In the Keeper's gambit the Herald is an ally and is offered, but the Keeper itself stays at
    // C3.
    EXPECT_EQ(step(herald, "C2"), run.choices[1].front());
    EXPECT_EQ("Done moving pieces for " + h, run.choices[1].back());
    // The cells next to b2 in the cell's adjacency order.
    EXPECT_EQ((std::vector<std::string>{step(herald, "C2"), step(herald, "B3"), step(herald, "B1"),
                                        step(herald, "A2"), "Done moving pieces for " + h}),
              run.choices[2]);
    EXPECT_EQ(f.at("A3"), pawn->zone);
    EXPECT_EQ(f.at("A2"), herald->zone);
    EXPECT_EQ(f.at("C3"), f.find("Gambit Keeper")->zone);
}

TEST_F(Gambits, AWhisperGambitPassedReportsItsResolutionWithoutTargets) {
    resolved.listen(*g, {EVENT_ID_ABILITY_RESOLVED});
    settle();
    const std::string w = "Whisper Gambit 3";
    use(w, {pass(w)});
    // A pass still raises exactly one resolution event, naming the gambit with an empty target
    // list.
    ASSERT_EQ(1u, resolved.heard.size());
    const auto* info = static_cast<const event_info_ability_resolved*>(resolved.heard[0].data);
    EXPECT_EQ(named(w), info->source);
    EXPECT_EQ(named(w)->type_id, info->ability_type_id);
    EXPECT_TRUE(info->targets.empty());
    EXPECT_EQ(0, g->victory_points[1]);
}

// Every gambit taken through its accepted path as a search step, undone
// exactly and, once warm, without allocating.
TEST_F(Gambits, ASearchStepThroughEachGambitIsUndoneExactlyAndAllocatesNothingOnceWarm) {
    // Depth pools are prepared and Silver is set to searching, so steps run as they would in a
    // computer player's search.
    g->init_depth_pools(2);
    g->silver_player->is_searching = true;
    const std::string start = dump_state(*g);
    const std::string start_fields = own_fields();
    // Mirrors use and rewind, but with no script, so each gambit takes its first offered choices,
    // and with run.note off.
    auto step = [&](ability* a) {
        ++g->search_depth;
        const int first = g->commit_frame(nullptr);
        action* begin = a;
        if (activated_ability* activated = dynamic_cast<activated_ability*>(a)) {
            action_activate_ability* activation = g->take_pooled<action_activate_ability>();
            activation->init(g->silver_player, g->silver_player, activated, 0, false, activation_payer());
            begin = activation;
        } else {
            static_cast<triggered_ability*>(a)->reset(g, nullptr);
        }
        gambit_use run;
        run.note = false;
        run.run(g, begin, {});
        g->commit_frame(nullptr);
        g->undo_to_frame(first);
        g->release_temporaries();
        --g->search_depth;
    };
    // Each gambit on its own must leave the state dump and its own fields exactly as they started.
    for (ability* a : abilities()) {
        step(a);
        EXPECT_EQ(start, dump_state(*g)) << a->desc;
        EXPECT_EQ(start_fields, own_fields()) << a->desc;
    }
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    // Thirty warm-up rounds fill the pools, so the counted rounds below should need no new memory.
    for (int i = 0; i < 30; ++i) {
        for (ability* a : abilities()) step(a);
    }
    // Built before counting starts, because each call to abilities builds a new vector.
    std::vector<ability*> all = abilities();
    start_counting_allocations();
    for (int i = 0; i < 10; ++i) {
        for (ability* a : all) step(a);
    }
    EXPECT_EQ(0, stop_counting_allocations());
    EXPECT_EQ(start, dump_state(*g));
    EXPECT_EQ(start_fields, own_fields());
}

// The piece listing shows every gambit and combat rider by its long label.
TEST(GambitListing, TheFixturePiecesListTheirGambitsAndRiders) {
    const program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    // Each label carries " - ", so it matches the listing's long form and not some other mention
    // of the name.
    for (const char* label : {"Battle Gambit - ", "Energy Gambit 2 - ", "Whisper Gambit 3 - ", "Haunt Gambit 2 - ",
                              "Haste Gambit 2 - ", "Herald's Summons - ", "Herald's Call - ", "Disarm 2 - ",
                              "Exile - ", "Ferocity - "}) {
        EXPECT_NE(std::string::npos, result.out.find(label)) << label;
    }
}

}  // namespace gambit_tests
