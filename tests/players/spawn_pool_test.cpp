/*
 * Tests a player's spawn pool, which holds free points and an ordered list of encumbered batches,
 * each carrying restrictions that decide whether it may pay for a given piece or ability. The
 * fixture wires both players into a game, so the silver pool is the one under test and the gold
 * pool is also at hand. Most tests build batches and free points, commit a journal frame, act on
 * the pool, then count the journal records made or undo the frame to check that every batch and
 * point total comes back exactly. Later tests drive cost calculation through aspect discounts and
 * hook lists, and through the shown-aspect count that is reused during a search.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "conditions/spawn_point_condition.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_listener.h"
#include "players/encumbered_spawn_points.h"
#include "players/player.h"
#include "players/spawn_pool.h"

namespace {

// A restriction that answers both tests with a fixed verdict and counts
// how often it was asked.
class fixed_restriction : public spawn_point_condition {
public:
    // The verdict is fixed at construction and used for pieces and abilities alike.
    explicit fixed_restriction(bool accepts_) : accepts(accepts_) {}
    bool test_spawn_piece(game_state*, piece*) override {
        // Both tests bump the same counter, so a caller sees one total of questions asked,
        // whichever kind they were.
        ++asked;
        return accepts;
    }
    bool test_spawn_ability(game_state*, ability*) override {
        ++asked;
        return accepts;
    }
    bool accepts;
    // The counter is never reset by the class itself; tests zero it before the calls they want to
    // count.
    int asked = 0;
};

// Both players, each with its pool, and pieces placed directly as a
// starting position.
class SpawnPoolTest : public ::testing::Test {
protected:
    // Players are made opponents of each other and given the game's pools, index 0 for silver and
    // 1 for gold, before the tests use them; the pool pointer starts on silver's.
    SpawnPoolTest() : game(true), silver("Silver"), gold("Gold"), accept(true), refuse(false) {
        silver.is_silver = true;
        silver.opponent = &gold;
        gold.opponent = &silver;
        silver.spawn_pool = game.spawn_pools[0];
        gold.spawn_pool = game.spawn_pools[1];
        game.silver_player = &silver;
        game.gold_player = &gold;
        pool = game.spawn_pools[0];
    }

    piece* add_piece(player* owner, const std::string& zone_name) {
        // The name takes the count before the push, so pieces are named piece 0, piece 1 and so
        // on; the fixture's vector owns them for the test's length.
        pieces.emplace_back(new piece("piece " + std::to_string(pieces.size())));
        piece* p = pieces.back().get();
        p->owner = owner;
        p->controller = owner;
        p->zone = game.get_zone_by_name(zone_name);
        // The piece is pushed onto its zone's list and its owner's list and nowhere else, so code
        // that walks other lists will not see it.
        p->zone->pieces.push_back(p);
        owner->pieces.push_back(p);
        return p;
    }

    // A batch of the amount whose one condition accepts or refuses.
    void add_batch(int amount, bool usable, bool one_shot = false) {
        // The batch has exactly one condition, the fixture's accepting or refusing object;
        // batches() relies on that object's identity to print the R.
        std::vector<spawn_point_condition*> restriction{usable ? &accept : &refuse};
        // The final false asks for no announcement, as the announcement test shows with true.
        pool->add_encumbered_points(&game, amount, restriction, one_shot, false);
    }

    // The amounts of the batches, in list order; a refusing batch is
    // written with an R before its amount.
    std::string batches() const {
        std::string text;
        for (const encumbered_spawn_points* batch : pool->encumbered) {
            if (!text.empty())
                text += " ";
            // Only the first condition is checked, and only against the fixture's refuse object,
            // so a batch with another refusing condition still prints without an R.
            if (!batch->restriction.empty() && batch->restriction[0] == &refuse)
                text += "R";
            text += std::to_string(batch->amount);
            // A one-shot batch gets a trailing !, so "1 R2 1! 5" reads as usable 1, refused 2,
            // one-shot 1 and usable 5.
            if (batch->one_shot)
                text += "!";
        }
        return text;
    }

    game_state game;
    player silver;
    player gold;
    fixed_restriction accept;
    fixed_restriction refuse;
    // Reads through this pointer follow whichever pool it was last set to; the payment test points
    // it at a fresh game's pool.
    spawn_pool* pool;
    std::vector<std::unique_ptr<piece>> pieces;
};

TEST_F(SpawnPoolTest, ConstructedEmptyWithItsName) {
    EXPECT_EQ("silver_spawn_pool", game.spawn_pools[0]->name);
    EXPECT_EQ("gold_spawn_pool", game.spawn_pools[1]->name);
    EXPECT_EQ(0, pool->points);
    EXPECT_TRUE(pool->encumbered.empty());
    EXPECT_TRUE(pool->is_empty());
}

struct batch_spec {
    int amount;
    bool usable;
    bool one_shot;
};

struct payment_case {
    const char* what;
    std::vector<batch_spec> before;
    int free_points;
    int payment;
    std::string batches_after;
    int free_after;
    // Counted after a commit made just before the payment, so setup records are excluded.
    size_t records;  // journal records made by the payment
};

TEST_F(SpawnPoolTest, PaymentDrawsOnUsableBatchesInOrderThenOnFreePoints) {
    // In the first case the batch of 3 is used up and removed, and the batch of 4 gives 2 and
    // keeps 2, making two records. In the last case with batches short, the batches of 2 and 1!
    // are consumed and the remaining 3 come from the 10 free points, leaving 7, which makes three
    // records.
    const std::vector<payment_case> cases = {
        {"3 and 4 paying 5: first removed, second keeps 2 and its place",
         {{3, true, false}, {4, true, false}, {1, false, false}}, 0, 5, "2 R1", 0, 2},
        {"one-shot batch of 5 charged 2 is dropped, the rest forfeited", {{5, true, true}}, 0, 2, "", 0, 1},
        {"refused batch skipped, later ones used, untouched once covered",
         {{2, false, false}, {3, true, false}, {4, true, false}}, 0, 3, "R2 4", 0, 1},
        {"usable batch of 0 removed when reached with something to pay", {{0, true, false}, {5, true, false}}, 0,
         2, "3", 0, 2},
        {"no usable batch: free points go negative", {{5, false, false}}, 2, 6, "R5", -4, 1},
        {"batches short: the rest from the free points", {{2, true, false}, {1, true, true}}, 10, 6, "", 7, 3},
        {"payment of 0 changes nothing", {{3, true, false}}, 4, 0, "3", 4, 0},
        {"negative payment changes nothing", {{3, true, false}}, 4, -2, "3", 4, 0},
    };
    for (const payment_case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own game, so batches and records from earlier cases cannot leak in.
        game_state fresh(true);
        // Repointed so that batches() and the checks below read this game's silver pool.
        pool = fresh.spawn_pools[0];
        for (const batch_spec& b : c.before) {
            std::vector<spawn_point_condition*> restriction{b.usable ? &accept : &refuse};
            pool->add_encumbered_points(&fresh, b.amount, restriction, b.one_shot, false);
        }
        pool->add_points(&fresh, c.free_points, false);
        // Committing here empties the open changes, so fresh.changes counts only the payment's
        // records.
        fresh.commit_frame(nullptr);

        pool->pay_cost(&fresh, nullptr, c.payment);
        EXPECT_EQ(c.batches_after, batches());
        EXPECT_EQ(c.free_after, pool->points);
        EXPECT_EQ(c.records, fresh.changes.size());
    }
}

TEST_F(SpawnPoolTest, WalkReturnsWhatIsLeftAndStopsAskingOnceCovered) {
    add_batch(2, false);
    add_batch(3, true);
    add_batch(4, true);
    // Counters are reset after the batches are added, so only the walk's questions are counted.
    refuse.asked = 0;
    accept.asked = 0;
    // The walk asks the refused 2 once and the usable 3 once; the 3 covers the payment and the
    // batch is removed, so the result is 0.
    EXPECT_EQ(0, pool->spend_encumbered_points(&game, 3, nullptr, nullptr));
    EXPECT_EQ(1, refuse.asked);
    EXPECT_EQ(1, accept.asked);  // the batch of 4 is never looked at
    // Of the 6, the only usable batch left gives 4 and the remaining 2 are returned unpaid,
    // leaving just the refused batch.
    EXPECT_EQ(2, pool->spend_encumbered_points(&game, 6, nullptr, nullptr));
    EXPECT_EQ("R2", batches());
}

TEST_F(SpawnPoolTest, PieceGivenDecidesUsabilityByThePieceTest) {
    // A batch for pieces only: refuses every ability, accepts every piece.
    class pieces_only : public spawn_point_condition {
    public:
        bool test_spawn_piece(game_state*, piece*) override { return true; }
        bool test_spawn_ability(game_state*, ability*) override { return false; }
    } only_pieces;
    piece* spawned = add_piece(&silver, "ZONE_SILVER_RESERVES");
    pool->add_encumbered_points(&game, 3, {&only_pieces}, false, false);
    // Without a piece the ability test decides; it refuses, so all 2 are returned unpaid and the
    // batch is untouched.
    EXPECT_EQ(2, pool->spend_encumbered_points(&game, 2, nullptr, nullptr));
    // With a piece the piece test accepts; 2 of the 3 are drawn, leaving 1.
    EXPECT_EQ(0, pool->spend_encumbered_points(&game, 2, spawned, nullptr));
    EXPECT_EQ(1, pool->encumbered[0]->amount);
    // The only batch refuses abilities and there are no free points, so asking for 0 succeeds and
    // asking for 1 fails.
    EXPECT_TRUE(pool->usable_points(&game, nullptr, 0));
    EXPECT_FALSE(pool->usable_points(&game, nullptr, 1));
}

TEST_F(SpawnPoolTest, UndoingAPaymentRestoresEveryBatchInItsPlace) {
    add_batch(3, true);
    add_batch(2, false);
    add_batch(1, true, true);
    add_batch(5, true);
    pool->add_points(&game, 4, false);
    game.commit_frame(nullptr);
    // Pointers are kept, not amounts, so the check after undo proves the same batch objects return
    // in the same order.
    const std::vector<encumbered_spawn_points*> before = pool->encumbered;
    const std::string amounts = batches();

    pool->pay_cost(&game, nullptr, 12);  // 3 + 1 + 5 from batches, 3 free
    EXPECT_EQ("R2", batches());
    EXPECT_EQ(1, pool->points);
    // The open changes are committed as a frame and undone at once, taking back the whole payment.
    game.undo_to_frame(game.commit_frame(nullptr));

    EXPECT_EQ(before, pool->encumbered);
    EXPECT_EQ(amounts, batches());
    EXPECT_EQ(4, pool->points);

    // A partial draw is undone too.
    pool->pay_cost(&game, nullptr, 2);
    // A payment of 2 is covered by the first batch alone, which drops from 3 to 1 in place.
    EXPECT_EQ("1 R2 1! 5", batches());
    game.undo_to_frame(game.commit_frame(nullptr));
    EXPECT_EQ(amounts, batches());
}

TEST_F(SpawnPoolTest, ClearForfeitsEverythingAndUndoesExactly) {
    pool->add_points(&game, 5, false);
    game.commit_frame(nullptr);
    pool->clear(&game);
    // The existing comment holds for the empty case; with two batches and 5 free points below,
    // clearing makes two records, not one per batch.
    EXPECT_EQ(1u, game.changes.size());  // no batches: only the free points
    EXPECT_EQ(0, pool->points);
    game.undo_to_frame(game.commit_frame(nullptr));
    EXPECT_EQ(5, pool->points);

    add_batch(2, true);
    add_batch(3, false);
    game.commit_frame(nullptr);
    const std::vector<encumbered_spawn_points*> before = pool->encumbered;
    pool->clear(&game);
    EXPECT_EQ(2u, game.changes.size());
    EXPECT_TRUE(pool->is_empty());
    game.undo_to_frame(game.commit_frame(nullptr));
    // The batches come back as the same objects, and the free points undone earlier are restored
    // with them.
    EXPECT_EQ(before, pool->encumbered);
    EXPECT_EQ(5, pool->points);
}

TEST_F(SpawnPoolTest, PointChangesAreJournaledWhateverTheirSign) {
    pool->add_points(&game, -3, false);
    EXPECT_EQ(-3, pool->points);
    // A negative deduction raises the points: -3 minus -2 gives -1.
    pool->deduct_points(&game, -2);
    EXPECT_EQ(-1, pool->points);
    // A negative spend neither changes the points nor makes a record, which is why only two
    // changes are counted.
    pool->spend_points(&game, -5);
    EXPECT_EQ(-1, pool->points);
    EXPECT_EQ(2u, game.changes.size());
    game.undo_to_frame(game.commit_frame(nullptr));
    EXPECT_EQ(0, pool->points);

    add_batch(4, false);
    pool->add_points(&game, 1, false);
    // The total counts the refused batch too: 4 from the batch plus 1 free point.
    EXPECT_EQ(5, pool->total_points());
    EXPECT_FALSE(pool->is_empty());
    game.undo_to_frame(game.commit_frame(nullptr));
    // Undoing the commit removes the batch added since the last undo as well as the point.
    EXPECT_TRUE(pool->encumbered.empty());
}

TEST_F(SpawnPoolTest, AdditionsAreAnnouncedOnlyWhenAskedAndNobodySearches) {
    std::vector<std::string> lines;
    // Every event reaching this listener must carry id 603 and no data; its text is collected for
    // the checks below.
    event_listener listener = [&lines](int id, game_state*, const std::string& text, void* data) {
        EXPECT_EQ(603, id);
        EXPECT_EQ(nullptr, data);
        lines.push_back(text);
    };
    game.add_event_listener(603, &listener);

    pool->add_points(&game, 3, true);
    pool->add_points(&game, 2, false);
    game.spawn_pools[1]->add_encumbered_points(&game, 4, {&accept}, false, true);
    // While gold searches, silver's additions are silent too, even when they ask to be announced,
    // so any search silences the pool.
    gold.is_searching = true;
    pool->add_points(&game, 7, true);
    pool->add_encumbered_points(&game, 1, {}, true, true);
    gold.is_searching = false;

    // The silent additions still happen: 3 + 2 + 7 = 12 free points, and one batch on silver's
    // pool.
    EXPECT_EQ(12, pool->points);
    EXPECT_EQ(1u, pool->encumbered.size());
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("Adding 3 spawn point(s) to pool silver_spawn_pool", lines[0]);
    EXPECT_EQ("Adding 4 encumbered spawn point(s) to pool gold_spawn_pool", lines[1]);
}

TEST_F(SpawnPoolTest, AspectsShownInGraveyardOrOnBoardDiscountAspectCosts) {
    piece* spawned = add_piece(&silver, "ZONE_SILVER_RESERVES");
    // The printed aspect cost is valor 2 plus fear 1, which is 3 with nothing shown.
    spawned->spawn_cost = 1;
    spawned->aspect_cost_valor = 2;
    spawned->aspect_cost_fear = 1;
    zone* cell = game.get_zone_by_name("ZONE_C3");

    struct placement_case {
        const char* what;
        std::vector<std::string> zones;
        int aspect_cost;
    };
    const std::vector<placement_case> cases = {
        {"no other pieces", {}, 3},
        {"three valor pieces in graveyard and on the board", {"ZONE_SILVER_GRAVEYARD", "ZONE_A1", "ZONE_E5"}, 1},
        {"the same pieces in reserves and out of play", {"ZONE_SILVER_RESERVES", "ZONE_SILVER_OUT_OF_PLAY"}, 3},
    };
    for (const placement_case& c : cases) {
        SCOPED_TRACE(c.what);
        for (piece* p : silver.pieces) {
            // Earlier cases' pieces are moved out of play through their zone field, so cases do
            // not add up; they stay in the zone lists they were pushed to.
            if (p != spawned)
                p->zone = game.get_zone_by_name("ZONE_SILVER_OUT_OF_PLAY");
        }
        for (size_t i = 0; i < c.zones.size(); ++i) {
            piece* shower = add_piece(&silver, c.zones[i]);
            shower->aspects = {ASPECT_VALOR};
        }
        // Starting at -1 shows that both outputs are written, not merely left alone.
        int spawn_cost = -1, aspect_cost = -1;
        pool->aspect_cost_after_discounts(&game, spawned, cell, &silver, spawn_cost, aspect_cost);
        EXPECT_EQ(1, spawn_cost);
        EXPECT_EQ(c.aspect_cost, aspect_cost);
        // The pool's scratch list is left empty after each call.
        EXPECT_TRUE(pool->aspect_scratch.empty());
    }

    // The opponent's aspects give nothing.
    piece* enemy = add_piece(&gold, "ZONE_B2");
    enemy->aspects = {ASPECT_FEAR};
    int spawn_cost = 0, aspect_cost = 0;
    // After the loop silver shows no valor, so the full 2 + 1 is owed; gold's fear piece takes
    // nothing off.
    pool->aspect_cost_after_discounts(&game, spawned, cell, &silver, spawn_cost, aspect_cost);
    EXPECT_EQ(3, aspect_cost);
}

TEST_F(SpawnPoolTest, AspectsAndSpawnCostFollowTheirHookLists) {
    piece* spawned = add_piece(&silver, "ZONE_SILVER_RESERVES");
    spawned->spawn_cost = 2;
    spawned->aspect_cost_madness = 1;
    piece* shower = add_piece(&silver, "ZONE_D4");
    zone* cell = game.get_zone_by_name("ZONE_C3");

    // The hook adds madness to the shower's aspects. Since the shower is on the board, this
    // removes the spawned piece's madness cost of 1, leaving an aspect cost of 0.
    int_list_piece_hook grant_madness = [shower](std::vector<int>& aspects, game_state*, piece* p) {
        if (p == shower)
            aspects.push_back(ASPECT_MADNESS);
        return true;
    };
    int_piece_zone_hook dearer = [](int* cost, game_state*, piece*, zone*) {
        *cost += 2;
        return true;
    };
    game.aspect_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&grant_madness);
    game.spawn_cost_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&dearer);

    int spawn_cost = 0, aspect_cost = 0;
    pool->aspect_cost_after_discounts(&game, spawned, cell, &silver, spawn_cost, aspect_cost);
    EXPECT_EQ(4, spawn_cost);
    EXPECT_EQ(0, aspect_cost);
    // The hooks are locals whose addresses the game holds, so they are removed before they go out
    // of scope.
    game.aspect_modifiers.layers[HOOK_LAYER_MODIFY].clear();
    game.spawn_cost_modifiers.layers[HOOK_LAYER_MODIFY].clear();
}

TEST_F(SpawnPoolTest, AffordingAndPayingAPieceUseOnlyBatchesThatAcceptIt) {
    piece* spawned = add_piece(&silver, "ZONE_SILVER_RESERVES");
    spawned->spawn_cost = 3;
    spawned->aspect_cost_passion = 1;  // total 4
    zone* cell = game.get_zone_by_name("ZONE_C3");

    pool->add_points(&game, 1, false);
    add_batch(5, false);
    // The batches can only use 1 free point, since the refused 5 does not count; with the
    // accepting 2 added the total is 3, still short of 4. The accepting 1 then makes it 4.
    EXPECT_FALSE(game.can_pay_spawn_cost(spawned, cell, &silver));
    add_batch(2, true);
    EXPECT_FALSE(game.can_pay_spawn_cost(spawned, cell, &silver));
    add_batch(1, true);
    EXPECT_TRUE(game.can_pay_spawn_cost(spawned, cell, &silver));
    // The spawn-point total counts every batch, refused or not: 1 + 5 + 2 + 1 = 9.
    EXPECT_EQ(9, game.get_spawn_points(&silver));

    game.pay_spawn_cost(spawned, cell, &silver);
    // The usable batches of 2 and 1 are drawn first and then the 1 free point, leaving only the
    // refused batch.
    EXPECT_EQ("R5", batches());
    EXPECT_EQ(0, pool->points);
}

// During a search the shown aspects counted for a state are given again while
// the journal names that state, and counted afresh once it does not.
TEST_F(SpawnPoolTest, ShownAspectCountIsReusedOnlyWhileTheJournaledStateHolds) {
    piece* spawned = add_piece(&silver, "ZONE_SILVER_RESERVES");
    spawned->aspect_cost_valor = 3;
    piece* shower = add_piece(&silver, "ZONE_A1");
    shower->aspects = {ASPECT_VALOR};
    piece* waiting = add_piece(&silver, "ZONE_SILVER_RESERVES");
    waiting->aspects = {ASPECT_VALOR};
    zone* cell = game.get_zone_by_name("ZONE_C3");
    zone* board = game.get_zone_by_name("ZONE_A2");
    // Each call of the hook below counts a fresh count of shown aspects, so an unchanged counter
    // means a reused count.
    int asked = 0;
    int_list_piece_hook counting = [&asked](std::vector<int>&, game_state*, piece*) {
        ++asked;
        return false;
    };
    game.aspect_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&counting);
    // A frame names the starting state.
    game.commit_frame(nullptr);
    // Reuse only happens while the player searches; it is switched off again at the end.
    silver.is_searching = true;
    auto aspect_cost = [&]() {
        int spawn_cost = 0, cost = 0;
        pool->aspect_cost_after_discounts(&game, spawned, cell, &silver, spawn_cost, cost);
        return cost;
    };

    // Each step: the cost the count gives, and whether the rules were asked.
    struct step {
        const char* what;
        std::function<void()> change;
        int aspect_cost;
        bool counted;
    };
    int mark = 0;
    // Valor 3 minus one shown valor gives 2, and minus two gives 1. The count is reused in the
    // unchanged state and again when a move is made and undone without counting in between. It is
    // counted afresh after a committed move, after undoing to a mark and after an uncommitted
    // move; undoing that open move brings back the earlier count without asking the rules.
    const std::vector<step> steps = {
        {"first count", [] {}, 2, true},
        {"same state", [] {}, 2, false},
        {"a second valor on the board, journaled",
         [&] {
             game.journal_set_zone(&waiting->zone, board);
             mark = game.commit_frame(nullptr);
         },
         1, true},
        {"the move undone: the count kept is the moved state's", [&] { game.undo_to_frame(mark); }, 2, true},
        {"moved and undone again: the stamp and its count come back",
         [&] {
             game.journal_set_zone(&waiting->zone, board);
             game.undo_to_frame(game.commit_frame(nullptr));
         },
         2, false},
        {"moved by an open record: counted afresh", [&] { game.journal_set_zone(&waiting->zone, board); }, 1,
         true},
        {"the open record undone", [&] { game.undo_open_changes(); }, 2, false},
    };
    for (const step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        const int asked_before = asked;
        EXPECT_EQ(s.aspect_cost, aspect_cost());
        EXPECT_EQ(s.counted, asked > asked_before);
    }

    silver.is_searching = false;
    // The counting hook is a local referenced by the game, so it is taken off before it is
    // destroyed.
    game.aspect_modifiers.layers[HOOK_LAYER_MODIFY].clear();
}

// Without spawn-cost rules the printed-cost answer is the zone-by-zone one,
// and it counts the shown aspects only where they decide.
TEST_F(SpawnPoolTest, PrintedCostAnswerAgreesAndCountsOnlyWhenAspectsDecide) {
    piece* spawned = add_piece(&silver, "ZONE_SILVER_RESERVES");
    piece* shower = add_piece(&silver, "ZONE_A1");
    shower->aspects = {ASPECT_FEAR};
    zone* cell = game.get_zone_by_name("ZONE_C3");
    struct afford_case {
        const char* what;
        int spawn_cost;
        int fear;
        int valor;
        int points;
        bool affordable;
        bool counted;
    };
    const std::vector<afford_case> cases = {
        {"spawn cost alone too dear", 5, 1, 0, 4, false, false},
        {"no aspect cost", 3, 0, -2, 3, true, false},
        {"negative spawn cost counts as 0", -4, 0, 0, 0, true, false},
        {"aspect costs covered undiscounted", 2, 1, 1, 4, true, false},
        {"the shown fear makes it affordable", 2, 1, 1, 3, true, true},
        {"the shown fear is not enough", 2, 2, 1, 3, false, true},
    };
    for (const afford_case& c : cases) {
        SCOPED_TRACE(c.what);
        spawned->spawn_cost = c.spawn_cost;
        spawned->aspect_cost_fear = c.fear;
        spawned->aspect_cost_valor = c.valor;
        // Points are set directly, without a journal record, as each case only reads them.
        pool->points = c.points;
        shown_aspect_counts shown;
        EXPECT_EQ(c.affordable, pool->can_afford_printed_cost(&game, spawned, &silver, shown));
        EXPECT_EQ(c.counted, shown.counted);
        // The zone-by-zone answer must agree with the printed-cost one in every case.
        EXPECT_EQ(c.affordable, pool->can_afford(&game, spawned, cell, &silver));
    }
}

} // namespace
