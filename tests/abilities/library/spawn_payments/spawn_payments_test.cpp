// The abilities that grant, demand or spend spawn points, read from their
// piece files and seated on the combat board: Ripe, paying spawn points or
// suffering a piece action, putting several pieces into play within a
// budget, and Shapechange. Each test ends by undoing everything it did and
// comparing the state dump.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/spawn_payments/pay_spawn_points_or_action.h"
#include "abilities/library/spawn_payments/put_multiple_into_play_triggered.h"
#include "abilities/library/spawn_payments/ripe.h"
#include "abilities/library/spawn_payments/shapechange.h"
#include "actions/action_spawn_piece.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_list.h"
#include "players/player.h"
#include "players/spawn_pool.h"
#include "support/ability_piece_board.h"
#include "support/program_run.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"
#include "support/undone_ability_board.h"

namespace spawn_payment_tests {

// Each entry is one offer text or one report line.
typedef std::vector<std::string> texts;

// turn_set_by_hand is set, so each test chooses the phase itself through settle or set_turn.
struct SpawnPaymentBoard : undone_ability_board {
    SpawnPaymentBoard() : undone_ability_board("spawn_payments") { turn_set_by_hand = true; }

    texts reports;
    // Appends one line per listened event, in order. Tests clear the list or compare it whole.
    event_listener report_listener = [this](int id, game_state*, const std::string& text, void* data) {
        reports.push_back(ability_report_line(id, text, data));
    };

    piece* add_creature(player* side, const std::string& name, const std::string& cell, int cost = 1) {
        return plain_creature(side, name, cell, 1, 2, cost);
    }
    // Listens for resolved abilities and event 603. The Ripe and Shapechange tests compare the
    // lines these produce.
    void listen() override {
        for (int id : {static_cast<int>(EVENT_ID_ABILITY_RESOLVED), 603}) g.add_event_listener(id, &report_listener);
    }
    // Raises the event and plays its resolutions by the script.
    std::vector<texts> raise(int event_id, std::vector<std::string> script = {}) {
        // Legal actions are built right after the event so that the first resolution's offers
        // exist before the script is played.
        event_entity::notify_event(event_id, &g, nullptr);
        g.build_legal_actions();
        return play(script);
    }
    // Silver's pool is index 0 and gold's is index 1.
    spawn_pool& pool(player& side) { return *g.spawn_pools[side.is_silver ? 0 : 1]; }
    zone* at(const std::string& name) { return g.get_zone_by_name("ZONE_" + name); }
};

struct Ripe : SpawnPaymentBoard {
    piece* gourd = seat("ripe_gourd.qpd", &t.silver, "ZONE_B2");
    // Ripe's first triggered ability, checked by type in the first test.
    triggered_ability* ripeness = gourd->triggered_abilities.at(0);
};

TEST_F(Ripe, LoadsWithItsNumberAndIsNotCopied) {
    ASSERT_NE(nullptr, dynamic_cast<ripe*>(ripeness));
    EXPECT_EQ("Ripe 3", ripeness->desc);
    EXPECT_NE(std::string::npos, ripeness->desc_long.find("gain +3 spawn points. Otherwise, gain +3"));
    // A null result shows that this ability is not copied onto another piece.
    EXPECT_EQ(nullptr, clone_ability(&g, ripeness, gourd));
}

// Sacrificed in its controller's own spawn phase the points arrive at once;
// in any other phase, the opponent's spawn phase included, they wait as
// bonus spawn points.
TEST_F(Ripe, TheGainDependsOnThePhaseOfTheSacrifice) {
    // Each case gives the first player, the phase, and whether the points reach the pool at once.
    struct phase_case {
        player* first;
        int phase_id;
        bool at_once;
    };
    // The gain is immediate only in silver's own spawn phase. That is P1 when silver goes first,
    // and P2 when gold goes first, as in the second case.
    const phase_case cases[] = {
        {&t.silver, PHASE_ID_SPAWN_P1, true},   {&t.gold, PHASE_ID_SPAWN_P2, true},
        {&t.gold, PHASE_ID_SPAWN_P1, false},    {&t.silver, PHASE_ID_SPAWN_P2, false},
        {&t.silver, PHASE_ID_ACTION1_P1, false}, {&t.silver, PHASE_ID_INITIATIVE, false},
        {&t.silver, PHASE_ID_CONQUEST, false},
    };
    settle();
    for (const phase_case& c : cases) {
        // Each case starts from this mark and is undone back to it, so the cases do not affect one
        // another.
        const int mark = g.commit_frame(nullptr);
        reports.clear();
        set_turn(*c.first, c.first == &t.silver ? t.gold : t.silver, c.phase_id);
        // Both counters are read before the sacrifice, so the expectations below are deltas of 3.
        const int points = pool(t.silver).points;
        const int bonus = g.bonus_spawn_points[0];
        g.sacrifice_piece(gourd, &t.silver, "Test");
        g.build_legal_actions();
        play({});
        if (c.at_once) {
            EXPECT_EQ(points + 3, pool(t.silver).points) << c.phase_id;
            EXPECT_EQ(bonus, g.bonus_spawn_points[0]);
            // An immediate gain reports one line naming the pool. A deferred gain reports nothing.
            EXPECT_EQ((texts{"603 Adding 3 spawn point(s) to pool " + pool(t.silver).name}), reports);
        } else {
            EXPECT_EQ(points, pool(t.silver).points) << c.phase_id;
            EXPECT_EQ(bonus + 3, g.bonus_spawn_points[0]) << c.phase_id;
            EXPECT_EQ(texts{}, reports);
        }
        // The case's changes are committed first so that undoing to the mark removes all of them.
        g.commit_frame(nullptr);
        g.undo_to_frame(mark);
    }
}

TEST_F(Ripe, AnotherPiecesSacrificeDoesNotTriggerItAndTwoGainsAddUp) {
    piece* other = add_creature(&t.silver, "Other", "ZONE_B2");
    piece* second = seat("ripe_gourd.qpd", &t.silver, "ZONE_C3");
    settle();
    g.sacrifice_piece(other, &t.silver, "Test");
    // Another piece's sacrifice leaves the triggered queue empty, even before legal actions are
    // built.
    EXPECT_TRUE(g.triggered_queue.empty());
    for (piece* p : {gourd, second}) {
        g.sacrifice_piece(p, &t.silver, "Test");
        g.build_legal_actions();
        play({});
    }
    // Both gourds' gains land as bonus points and add up: 3 + 3 = 6.
    EXPECT_EQ(6, g.bonus_spawn_points[0]);
}

// Two allies stand on the board and one rests in the reserves. Only the pieces on the board can be
// sacrificed.
struct PayOrSuffer : SpawnPaymentBoard {
    piece* keeper = seat("upkeep_warden.qpd", &t.silver, "ZONE_B2");
    piece* squire = add_creature(&t.silver, "Squire", "ZONE_B2");
    piece* page = add_creature(&t.silver, "Page", "ZONE_C3");
    piece* resting = add_creature(&t.silver, "Resting", "ZONE_SILVER_RESERVES");
    triggered_ability* upkeep = keeper->triggered_abilities.at(0);

    // Exact offer texts that the tests compare and choose by.
    const std::string pay = "Upkeep Warden's 'Upkeep': Pay 3 spawn point(s)?";
    const std::string decline = "Upkeep Warden's 'Upkeep': Do not pay 3 spawn point(s)?";
};

TEST_F(PayOrSuffer, LoadsFromItsFile) {
    auto* toll = dynamic_cast<pay_spawn_points_or_action*>(upkeep);
    ASSERT_NE(nullptr, toll);
    EXPECT_EQ("Upkeep", toll->desc);
    EXPECT_EQ(ACTION_SACRIFICE, toll->action_type);
    // The file gives three piece conditions, and the action taken on decline is a sacrifice.
    EXPECT_EQ(3u, toll->piece_conditions.size());
    EXPECT_EQ(EVENT_ID_PHASE_ENTER, toll->trigger_event);
    EXPECT_EQ(nullptr, clone_ability(&g, upkeep, squire));
}

// The payment is offered beside the decline only in the payer's own spawn
// phase and with at least the amount of free points; encumbered points never
// count.
TEST_F(PayOrSuffer, ThePaymentIsOfferedOnlyInTheOwnSpawnPhaseWithEnoughFreePoints) {
    struct offer_case {
        int phase_id;
        int free_points;
        int encumbered;
        bool offered;
    };
    // Traced: P1 with 3 free points offers payment, but 2 free points does not. 2 free plus 5
    // encumbered still does not, so encumbered points are left out. P2 is gold's spawn phase here,
    // and an action phase never offers payment.
    const offer_case cases[] = {
        {PHASE_ID_SPAWN_P1, 3, 0, true},   {PHASE_ID_SPAWN_P1, 2, 0, false}, {PHASE_ID_SPAWN_P1, 2, 5, false},
        {PHASE_ID_SPAWN_P2, 5, 0, false},  {PHASE_ID_ACTION1_P1, 5, 0, false},
    };
    settle();
    for (const offer_case& c : cases) {
        const int mark = g.commit_frame(nullptr);
        set_turn(t.silver, t.gold, c.phase_id);
        // Adds the difference, which can be negative, so the pool ends at exactly free_points. For
        // example, from 5 to 2 adds -3.
        pool(t.silver).add_points(&g, c.free_points - pool(t.silver).points, false);
        if (c.encumbered > 0) pool(t.silver).add_encumbered_points(&g, c.encumbered, {}, false, false);
        const std::vector<texts> seen = raise(EVENT_ID_PHASE_ENTER);
        if (c.offered) {
            ASSERT_FALSE(seen.empty()) << c.phase_id;
            EXPECT_EQ((texts{pay, decline}), seen[0]);
        } else {
            // The decline alone is taken unasked: the ability's player then
            // chooses the ally to sacrifice.
            ASSERT_FALSE(seen.empty()) << c.phase_id << " " << c.free_points;
            // Resting, in the reserves, is not among the pieces offered for sacrifice.
            EXPECT_EQ((texts{"Upkeep: Sacrifice piece Squire", "Upkeep: Sacrifice piece Page"}), seen[0]);
        }
        g.commit_frame(nullptr);
        g.undo_to_frame(mark);
    }
}

TEST_F(PayOrSuffer, PayingDeductsTheAmountAndDecliningCostsAPiece) {
    settle(PHASE_ID_SPAWN_P1);
    // The pool is set to 4 and committed. The mark is taken after that, so both branches start
    // from 4 points.
    pool(t.silver).add_points(&g, 4 - pool(t.silver).points, false);
    g.commit_frame(nullptr);
    const int mark = g.commit_frame(nullptr);
    raise(EVENT_ID_PHASE_ENTER, {pay});
    // 4 - 3 leaves 1, and Squire stays in B2.
    EXPECT_EQ(1, pool(t.silver).points);
    EXPECT_EQ(at("B2"), squire->zone);
    g.commit_frame(nullptr);
    g.undo_to_frame(mark);
    // After the undo, declining leaves the 4 points untouched and sends Page to the graveyard.
    raise(EVENT_ID_PHASE_ENTER, {decline, "Upkeep: Sacrifice piece Page"});
    EXPECT_EQ(4, pool(t.silver).points);
    EXPECT_EQ(t.silver.graveyard, page->zone);
}

// Removal from the game is offered like the other piece actions.
TEST_F(PayOrSuffer, ARemovalFromTheGameIsOfferedOnTheMatchingPieces) {
    auto* toll = static_cast<pay_spawn_points_or_action*>(upkeep);
    // The action type is changed in place and put back right after the raise, before any assertion
    // can stop the test.
    toll->action_type = ACTION_REMOVE_FROM_GAME;
    settle();
    const std::vector<texts> seen = raise(EVENT_ID_PHASE_ENTER, {"Upkeep: Remove piece Page from the game"});
    toll->action_type = ACTION_SACRIFICE;
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ((texts{"Upkeep: Remove piece Squire from the game", "Upkeep: Remove piece Page from the game"}),
              seen[0]);
    EXPECT_EQ(t.silver.out_of_play, page->zone);
}

// With the warden moved to the reserves, phase entry offers nothing and Page stays in C3.
TEST_F(PayOrSuffer, OffTheBoardItOffersNothing) {
    g.move_piece(keeper, keeper->zone, t.silver.reserves, false, "Test");
    settle(PHASE_ID_SPAWN_P1);
    EXPECT_EQ(std::vector<texts>{}, raise(EVENT_ID_PHASE_ENTER));
    EXPECT_EQ(at("C3"), page->zone);
}

// Reserve costs are 1, 2, 4 and -1. Big never fits a budget of 3.
struct PutSeveral : SpawnPaymentBoard {
    piece* caller = seat("host_caller.qpd", &t.silver, "ZONE_B2");
    piece* cheap = add_creature(&t.silver, "Cheap", "ZONE_SILVER_RESERVES", 1);
    piece* mid = add_creature(&t.silver, "Mid", "ZONE_SILVER_RESERVES", 2);
    piece* big = add_creature(&t.silver, "Big", "ZONE_SILVER_RESERVES", 4);
    piece* odd = add_creature(&t.silver, "Odd", "ZONE_SILVER_RESERVES", -1);
    triggered_ability* host = caller->triggered_abilities.at(0);

    static std::string muster(const std::string& name) {
        return "Resolve Host Caller's ability 'Muster': Move " + name + " to [B2]";
    }
};

TEST_F(PutSeveral, LoadsFromItsFile) {
    auto* placing = dynamic_cast<put_multiple_into_play_triggered*>(host);
    ASSERT_NE(nullptr, placing);
    EXPECT_EQ("Muster", placing->desc);
    // As a "may" ability, every offer list ends with a pass.
    EXPECT_TRUE(placing->is_may_ability);
    EXPECT_EQ(2u, placing->piece_conditions.size());
    EXPECT_EQ(1u, placing->dest_zone_conditions.size());
    EXPECT_EQ(nullptr, clone_ability(&g, host, cheap));
}

// Within a budget of 3 the pieces are placed one at a time, the offers
// rebuilt after each; a piece is placed once, and a negative printed cost
// deducts nothing.
TEST_F(PutSeveral, PiecesArePlacedWithinTheBudgetUntilNothingFits) {
    // Traced from a budget of 3: choosing Mid (2) leaves 1. Odd (-1) deducts nothing, leaving 1.
    // Cheap (1) then leaves 0 with only Big left, so resolution stops after three choices.
    settle();
    const std::vector<texts> seen =
        raise(EVENT_ID_COMBAT_STARTED, {muster("Mid"), muster("Odd"), muster("Cheap")});
    ASSERT_EQ(3u, seen.size());
    EXPECT_EQ((texts{muster("Cheap"), muster("Mid"), muster("Odd"),
                     "Pass on Host Caller's \"may\" ability 'Muster'"}),
              seen[0]);
    EXPECT_EQ((texts{muster("Cheap"), muster("Odd"), "Pass on Host Caller's \"may\" ability 'Muster'"}),
              seen[1]);
    EXPECT_EQ((texts{muster("Cheap"), "Pass on Host Caller's \"may\" ability 'Muster'"}), seen[2]);
    for (piece* p : {cheap, mid, odd}) EXPECT_EQ(at("B2"), p->zone) << p->name;
    EXPECT_EQ(t.silver.reserves, big->zone);
}

// The piece qualifies by its cost after the spawn-cost rules, and the
// placement deducts its printed cost.
TEST_F(PutSeveral, QualifiesByTotalCostAndDeductsThePrintedCost) {
    // Raises the spawn cost of Cheap and Mid by 1 through the modify layer.
    int_piece_zone_hook dearer = [this](int* cost, game_state*, piece* p, zone*) {
        if (p == cheap || p == mid) *cost += 1;
        return false;
    };
    settle();
    // The hook is popped right after the raise, so only this resolution sees the higher costs.
    g.spawn_cost_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&dearer);
    const std::vector<texts> seen = raise(EVENT_ID_COMBAT_STARTED, {muster("Cheap")});
    g.spawn_cost_modifiers.layers[HOOK_LAYER_MODIFY].pop_back();
    ASSERT_EQ(2u, seen.size());
    // With the hook, Cheap costs 2, Mid 3 and Odd 0. All three fit the budget of 3, and Big does
    // not.
    EXPECT_EQ((texts{muster("Cheap"), muster("Mid"), muster("Odd"),
                     "Pass on Host Caller's \"may\" ability 'Muster'"}),
              seen[0]);
    // 3 - 1 printed leaves 2: Mid now costs 3 and no longer fits.
    EXPECT_EQ((texts{muster("Odd"), "Pass on Host Caller's \"may\" ability 'Muster'"}), seen[1]);
}

// Choosing Cheap and then passing gives two offer lists. Mid stays in the reserves.
TEST_F(PutSeveral, ThePassEndsTheResolutionAndKeepsEarlierPlacements) {
    settle();
    const std::vector<texts> seen = raise(EVENT_ID_COMBAT_STARTED,
                                          {muster("Cheap"), "Pass on Host Caller's \"may\" ability 'Muster'"});
    EXPECT_EQ(2u, seen.size());
    EXPECT_EQ(at("B2"), cheap->zone);
    EXPECT_EQ(t.silver.reserves, mid->zone);
}

struct Shapechange : SpawnPaymentBoard {
    piece* shifter = seat("shapeshifter.qpd", &t.silver, "ZONE_B2");
    piece* ally = add_creature(&t.silver, "Ally", "ZONE_C4");
    piece* newcomer = add_creature(&t.silver, "Newcomer", "ZONE_SILVER_RESERVES");
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_C3");
    triggered_ability* shape = shifter->triggered_abilities.at(0);

    // Spawns p for its own controller into the cell, then plays the script through the triggered
    // resolution.
    std::vector<texts> spawn(piece* p, zone* cell, std::vector<std::string> script) {
        action_spawn_piece* spawning = g.take_pooled<action_spawn_piece>();
        spawning->init(p->controller, p->controller, p, cell, false);
        g.execute_action(spawning);
        g.build_legal_actions();
        return play(script);
    }
};

TEST_F(Shapechange, LoadsFromItsFile) {
    auto* changer = dynamic_cast<shapechange*>(shape);
    ASSERT_NE(nullptr, changer);
    EXPECT_EQ("Shapechange", changer->desc);
    EXPECT_EQ(EVENT_ID_PIECE_SPAWNING, changer->trigger_event);
    // The file gives four conditions for the piece that may be sacrificed.
    EXPECT_EQ(4u, changer->sacrifice_piece_conditions.size());
    EXPECT_EQ(nullptr, clone_ability(&g, shape, ally));
}

TEST_F(Shapechange, TheSpawningPieceTakesTheSacrificedPiecesZone) {
    settle(PHASE_ID_SPAWN_P1);
    // Newcomer spawns toward B3. Sacrificing Ally makes it arrive in Ally's cell, C4.
    const std::vector<texts> seen = spawn(newcomer, at("B3"), {"Shapechange: Sacrifice piece Ally"});
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ((texts{"Shapechange: Sacrifice piece Ally", "Pass on Shapeshifter's \"may\" ability 'Shapechange'"}),
              seen[0]);
    EXPECT_EQ(t.silver.graveyard, ally->zone);
    EXPECT_EQ(at("C4"), newcomer->zone);
    EXPECT_EQ((texts{"1004 11826 Ally"}), reports);
}

TEST_F(Shapechange, PassingKeepsTheChosenCell) {
    settle(PHASE_ID_SPAWN_P1);
    // Passing leaves Ally in C4 and Newcomer in its chosen cell.
    spawn(newcomer, at("B3"), {"Pass on Shapeshifter's \"may\" ability 'Shapechange'"});
    EXPECT_EQ(at("C4"), ally->zone);
    EXPECT_EQ(at("B3"), newcomer->zone);
    EXPECT_EQ((texts{"1004 11826"}), reports);
}

// An enemy spawn, a spawn into a portal cell, and a shifter out of play do
// not trigger it; with nothing to sacrifice it offers nothing.
TEST_F(Shapechange, OnlyAMatchingSpawnIntoAMatchingCellTriggersIt) {
    piece* enemy = add_creature(&t.gold, "Enemy", "ZONE_GOLD_RESERVES");
    settle(PHASE_ID_SPAWN_P1);
    // A gold spawn offers nothing to silver's shifter.
    EXPECT_EQ(std::vector<texts>{}, spawn(enemy, at("D3"), {}));
    zone* portal = nullptr;
    // Keeps the last cell whose first portal flag is set. The spawn there still happens without a
    // trigger.
    for (zone* cell : g.cells)
        if (cell->portal[0]) portal = cell;
    ASSERT_NE(nullptr, portal);
    EXPECT_EQ(std::vector<texts>{}, spawn(newcomer, portal, {}));
    EXPECT_EQ(portal, newcomer->zone);
    g.move_piece(newcomer, newcomer->zone, t.silver.reserves, false, "Test");
    // With the shifter in the reserves, an allied spawn into B4 no longer triggers it.
    g.move_piece(shifter, shifter->zone, t.silver.reserves, false, "Test");
    EXPECT_EQ(std::vector<texts>{}, spawn(newcomer, at("B4"), {}));
    EXPECT_EQ(at("B4"), newcomer->zone);
}

TEST(SpawnPaymentListing, ThePieceListingPrintsTheirTexts) {
    // Runs the program's piece listing on the test data. It must exit with 0 and print each
    // ability's opening text.
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    for (const char* expected : {"Ripe 3 - ", "Upkeep - When a phase starts", "Muster - When a combat starts",
                                 "Shapechange - When an allied piece spawns"})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected;
}

}  // namespace spawn_payment_tests
