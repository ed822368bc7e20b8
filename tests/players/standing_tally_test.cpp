#include "players/standing_tally.h"

#include <gtest/gtest.h>

#include "foundation/eval_config.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/player.h"
#include "support/test_game.h"
#include "support/zeroed_eval_tables.h"

namespace {

// Three pieces on a board whose zones score for each side apart, so that a
// piece counted in the wrong tally, zone or side shows in the sums.
class StandingTally : public ::testing::Test {
protected:
    test_game t;
    zeroed_eval_tables scores;
    piece* runner = nullptr;
    piece* waiting = nullptr;
    piece* turncoat = nullptr;

    void SetUp() override {
        eval_tables[0][ZONE_C3] = 40;
        eval_tables[0][ZONE_B2] = -7;
        eval_tables[0][ZONE_D4] = 5;
        eval_tables[0][ZONE_SILVER_RESERVES] = -30;
        eval_tables[1][ZONE_C3] = 11;
        eval_tables[1][ZONE_D4] = 3;
        eval_tables[1][ZONE_GOLD_GRAVEYARD] = -60;
        runner = priced(&t.silver, "ZONE_C3", 3, 2);
        waiting = priced(&t.silver, "ZONE_SILVER_RESERVES", 2, 1);
        // A variable spawn cost: the product changes sign with the score.
        turncoat = priced(&t.gold, "ZONE_D4", -1, 4);
    }

    piece* priced(player* owner, const char* zone_name, int spawn, int valor) {
        piece* p = t.add_piece(owner, "Pawn", zone_name);
        p->spawn_cost = spawn;
        p->aspect_cost_valor = valor;
        p->aspect_cost_fear = 1;
        p->aspect_cost_passion = p->aspect_cost_madness = 0;
        return p;
    }
    zone* cell(const char* name) { return t.game.get_zone_by_name(name); }

    // The kept tallies agree with walks over the players' pieces: the sums,
    // and the pieces counted in every zone.
    void expect_kept(const char* when) {
        for (player* p : {&t.silver, &t.gold}) {
            const int i = t.game.standing.tally_of(p);
            ASSERT_GE(i, 0) << when;
            EXPECT_EQ(t.game.standing.sum(i), standing_tally::walk(*p)) << when << ", " << p->name;
            for (zone* z : t.game.all_zones) {
                EXPECT_EQ(t.game.standing.pieces_in(i, static_cast<unsigned>(z->mask)),
                          standing_tally::walk_count(*p, static_cast<unsigned>(z->mask)))
                    << when << ", " << p->name << " in " << z->name;
            }
        }
    }
};

TEST_F(StandingTally, KeepsNothingOutsideASearchAndCountsAfreshWhenOneStarts) {
    EXPECT_EQ(t.game.standing.tally_of(&t.silver), -1);
    // Placed with a plain write before the search: the start counts it.
    runner->zone = cell("ZONE_B2");
    {
        const standing_tally::keeper outer(t.game);
        {
            const standing_tally::keeper inner(t.game);
            expect_kept("nested start");
        }
        // The inner stop leaves the outer search's tallies kept.
        expect_kept("after the nested stop");
        EXPECT_EQ(t.game.standing.sum(t.game.standing.tally_of(&t.silver)),
                  -7LL * 3 - 3 + -30LL * 2 - 2);
    }
    EXPECT_EQ(t.game.standing.tally_of(&t.gold), -1);
}

TEST_F(StandingTally, FollowsMovesAndChangesOfControlAndTheirUndoExactly) {
    const standing_tally::keeper search(t.game);
    const long long silver_before = t.game.standing.sum(0);
    const long long gold_before = t.game.standing.sum(1);

    t.game.journal_piece_zone(runner, cell("ZONE_B2"));
    expect_kept("a move within the board");
    t.game.journal_piece_zone(waiting, cell("ZONE_C3"));
    expect_kept("a spawn");
    t.game.journal_piece_zone(runner, cell("ZONE_C3"));
    expect_kept("two pieces in one zone");
    t.game.change_controller(turncoat, &t.silver);
    expect_kept("a change of control");
    t.game.journal_piece_zone(turncoat, cell("ZONE_C3"));
    expect_kept("a move of the taken piece");
    t.game.journal_piece_zone(turncoat, nullptr);
    expect_kept("a piece in no zone");

    t.game.undo_open_changes();
    expect_kept("after undo");
    EXPECT_EQ(t.game.standing.sum(0), silver_before);
    EXPECT_EQ(t.game.standing.sum(1), gold_before);
    EXPECT_EQ(runner->zone, cell("ZONE_C3"));
    EXPECT_EQ(turncoat->controller, &t.gold);
}

TEST_F(StandingTally, MovesMadeBeforeTheSearchOrInAnEarlierOneAreTakenBackExactly) {
    // Made while no search keeps the tallies.
    t.game.journal_piece_zone(runner, cell("ZONE_D4"));
    const std::size_t before_searches = t.game.open_change_count();
    {
        // Made in one search that stops without taking them back.
        const standing_tally::keeper first(t.game);
        t.game.journal_piece_zone(waiting, cell("ZONE_B2"));
        t.game.change_controller(turncoat, &t.silver);
    }
    const standing_tally::keeper second(t.game);
    t.game.undo_open_changes_to(before_searches);
    expect_kept("the earlier search's changes taken back");
    t.game.undo_open_changes();
    expect_kept("the change from before any search taken back");
    EXPECT_EQ(runner->zone, cell("ZONE_C3"));
}

}  // namespace
