// The situation conditions that count the pieces passing a piece filter:
// over both warbands, by controller, in the scoring cells, on the board,
// and among the pieces each side destroyed this turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "actions/action_destroy.h"
#include "conditions/control_fewer_match_pieces.h"
#include "conditions/control_match_pieces.h"
#include "conditions/control_more_match_pieces.h"
#include "conditions/controls_match_piece_in_each_scoring_cell.h"
#include "conditions/destroyed_more_match_pieces_this_turn.h"
#include "conditions/match_piece_in_play.h"
#include "conditions/match_pieces.h"
#include "conditions/piece_in_reserves.h"
#include "conditions/piece_is_ally.h"
#include "conditions/piece_is_enemy.h"
#include "conditions/piece_is_local.h"
#include "conditions/piece_is_local_or_adjacent.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "support/condition_board.h"
#include "support/scoring_cells.h"

namespace {

// A piece filter that accepts the pieces it lists and notes every piece it
// is asked about.
class accepts : public condition {
public:
    // The pieces this filter passes; any piece not listed fails.
    std::vector<piece*> wanted;
    // Every candidate in the order it was asked, repeats kept, so a test can check which pieces a
    // condition visited and where its walk stopped.
    std::vector<piece*> asked;

    explicit accepts(std::vector<piece*> pieces) : condition("accepts"), wanted(std::move(pieces)) {}
    // The game and the ability are ignored, so the answer for a piece is the same with a null
    // ability.
    bool test_piece(game_state*, ability*, piece* candidate) override {
        asked.push_back(candidate);
        return std::find(wanted.begin(), wanted.end(), candidate) != wanted.end();
    }
};

// Picks are resolved against each case's own freshly built board, since the piece pointers differ
// from one board to the next.
typedef std::function<std::vector<piece*>(condition_board&)> piece_pick;

// Keeps the members in the order given; an empty list picks no piece at all.
piece_pick pick(std::vector<piece * condition_board::*> members) {
    return [members](condition_board& b) {
        std::vector<piece*> picked;
        for (piece* condition_board::*m : members) picked.push_back(b.*m);
        return picked;
    };
}

// Callers compare the picked size with all_pieces to recognise this pick and pass an empty filter
// list instead of the filter.
piece_pick every_piece() {
    return [](condition_board& b) { return b.game.all_pieces; };
}

// The board has fifteen pieces, eight of Silver's and seven of Gold's, in
// every kind of zone.
TEST(MatchCountConditions, MatchPiecesCountsBothWarbandsWhereverTheyStand) {
    struct count_case {
        const char* name;
        piece_pick matching;  // every piece: an empty filter
        // With exact the count must equal this number; otherwise it must be at least this number.
        int num_to_match;
        bool exact;
        bool expected;
    };
    // For example, "three off the board, exactly three" passes Recruit, Ghoul and Banished, which
    // stand off the board, giving a count of 3 == 3; "none, at least -1" passes because 0 >= -1.
    const count_case cases[] = {
        {"all fifteen, exactly", every_piece(), 15, true, true},
        {"all fifteen, at least fifteen", every_piece(), 15, false, true},
        {"all fifteen, at least sixteen", every_piece(), 16, false, false},
        {"all fifteen, exactly fourteen", every_piece(), 14, true, false},
        {"none, exactly none", pick({}), 0, true, true},
        {"one off the board, exactly none", pick({&condition_board::exile}), 0, true, false},
        {"three off the board, exactly three",
         pick({&condition_board::recruit, &condition_board::ghoul, &condition_board::banished}), 3, true, true},
        {"none, at least -1", pick({}), -1, false, true},
    };
    for (const count_case& c : cases) {
        SCOPED_TRACE(c.name);
        condition_board b;
        std::vector<piece*> matching = c.matching(b);
        accepts filter(matching);
        condition_list filters;
        // When every piece matches, the list is left empty, so the "all fifteen" cases show that
        // an empty filter list counts all fifteen pieces.
        if (matching.size() != b.game.all_pieces.size()) filters.push_back(&filter);
        match_pieces count(c.num_to_match, c.exact, filters);
        EXPECT_EQ(c.expected, count.test_situation(&b.game, &b.seer_ability));
        // The ability is only handed on: the filter decides without one.
        EXPECT_EQ(c.expected, count.test_situation(&b.game, nullptr));
    }
}

// Counts seen from Seer's ability, for Silver; a case may give Seer to Gold.
TEST(MatchCountConditions, ControlCountsCompareTheSidesOfTheAbilitysPieceNow) {
    struct control_case {
        const char* name;
        piece_pick matching;
        bool seer_to_gold;
        bool fewer;
        bool more;
        bool control_one;       // control_match_pieces, at least one
        bool control_exactly2;  // control_match_pieces, exactly two
    };
    // control_match_pieces passes only when the other side holds no matching piece: in "two
    // against one" Silver has Seer and Squire, Gold has Brute, so more holds but neither control
    // check does; in "two of ours alone" both checks pass.
    const control_case cases[] = {
        {"two against one", pick({&condition_board::seer, &condition_board::squire, &condition_board::brute}), false,
         false, true, false, false},
        {"three against one, wherever they stand",
         pick({&condition_board::recruit, &condition_board::fallen, &condition_board::exile, &condition_board::lurker}),
         false, false, true, false, false},
        {"one against one", pick({&condition_board::scout, &condition_board::brute}), false, false, false, false,
         false},
        {"nobody's", pick({}), false, false, false, false, false},
        {"one against two", pick({&condition_board::scout, &condition_board::brute, &condition_board::ghoul}), false,
         true, false, false, false},
        {"two of ours alone", pick({&condition_board::scout, &condition_board::beacon}), false, false, true, true,
         true},
        {"one of ours alone", pick({&condition_board::scout}), false, false, true, true, false},
        {"two of ours alone, the piece now Gold's", pick({&condition_board::scout, &condition_board::beacon}), true,
         true, false, false, false},
        {"one against two, the piece now Gold's",
         pick({&condition_board::scout, &condition_board::brute, &condition_board::ghoul}), true, false, true, false,
         false},
    };
    for (const control_case& c : cases) {
        SCOPED_TRACE(c.name);
        condition_board b;
        // Handing Seer to Gold swaps which side counts as the ability's own: in "one against two"
        // Gold's two (Brute, Ghoul) now beat Scout, so more holds.
        if (c.seer_to_gold) b.seer->controller = &b.gold;
        accepts filter(c.matching(b));
        control_fewer_match_pieces fewer({&filter});
        control_more_match_pieces more({&filter});
        control_match_pieces control_one(1, false, {&filter});
        control_match_pieces control_exactly2(2, true, {&filter});
        ability* source = &b.seer_ability;
        EXPECT_EQ(c.fewer, fewer.test_situation(&b.game, source));
        EXPECT_EQ(c.more, more.test_situation(&b.game, source));
        EXPECT_EQ(c.control_one, control_one.test_situation(&b.game, source));
        EXPECT_EQ(c.control_exactly2, control_exactly2.test_situation(&b.game, source));
    }
}

TEST(MatchCountConditions, ControlMatchPiecesWithNoneAskedForAndNoAbility) {
    condition_board b;
    accepts nothing({});
    accepts brute({b.brute});
    // Exactly zero with a filter passing nothing: both sides hold none, so it passes.
    control_match_pieces none(0, true, {&nothing});
    // Silver holds no Brute, but Gold holds one, which fails the check even though the count is
    // zero.
    control_match_pieces none_but_gold_has_one(0, true, {&brute});
    EXPECT_TRUE(none.test_situation(&b.game, &b.seer_ability));
    EXPECT_FALSE(none_but_gold_has_one.test_situation(&b.game, &b.seer_ability));
    // Without an ability there is no side to count for.
    EXPECT_FALSE(none.test_situation(&b.game, nullptr));
    control_fewer_match_pieces fewer({&brute});
    control_more_match_pieces more({&nothing});
    // Silver has 0 matching pieces against Gold's 1.
    EXPECT_TRUE(fewer.test_situation(&b.game, &b.seer_ability));
    EXPECT_FALSE(fewer.test_situation(&b.game, nullptr));
    EXPECT_FALSE(more.test_situation(&b.game, nullptr));
}

// Scoring cells are set per case; Seer stands in C3, Gold's Sentry and
// Silver's Raider in C5, Scout in C4; B2 is empty.
TEST(MatchCountConditions, EachScoringCellOfTheSideMustHoldAMatchingPiece) {
    struct cell_case {
        const char* name;
        std::vector<std::string> silver_cells;
        std::vector<std::string> gold_cells;
        piece_pick matching;  // every piece: an empty filter
        bool seer_to_gold;
        bool expected;
    };
    // With no Silver scoring cell the check passes vacuously, even though Gold's C3 is set; C5
    // counts as held through Gold's Sentry, so a matching piece of either side will do; an empty
    // B2 fails even when every piece matches.
    const cell_case cases[] = {
        {"no scoring cell at all", {}, {"C3"}, pick({}), false, true},
        {"each held, one by the opponent's piece",
         {"C3", "C5"},
         {},
         pick({&condition_board::seer, &condition_board::sentry}),
         false,
         true},
        {"one not held", {"C3", "C5"}, {}, pick({&condition_board::seer}), false, false},
        {"an empty scoring cell, empty filter", {"C3", "B2"}, {}, every_piece(), false, false},
        {"the other side's scoring cells do not count", {"C4"}, {"C3"}, pick({&condition_board::seer}), false, false},
        {"the piece now Gold's asks for Gold's cells", {"C4"}, {"C3"}, pick({&condition_board::seer}), true, true},
    };
    for (const cell_case& c : cases) {
        SCOPED_TRACE(c.name);
        condition_board b;
        // Cleared first so that only the cells listed in the case are scoring cells.
        clear_scoring_cells(b.game);
        // Index 0 is Silver's, 1 Gold's.
        for (const std::string& cell : c.silver_cells) set_rules_scoring_cell(b.game, b.at(cell), 0);
        for (const std::string& cell : c.gold_cells) set_rules_scoring_cell(b.game, b.at(cell), 1);
        if (c.seer_to_gold) b.seer->controller = &b.gold;
        std::vector<piece*> matching = c.matching(b);
        accepts filter(matching);
        condition_list filters;
        if (matching.size() != b.game.all_pieces.size()) filters.push_back(&filter);
        controls_match_piece_in_each_scoring_cell each(filters);
        EXPECT_EQ(c.expected, each.test_situation(&b.game, &b.seer_ability));
        // Without an ability no side's cells are chosen, so even the vacuous case fails.
        EXPECT_FALSE(each.test_situation(&b.game, nullptr));
    }
}

TEST(MatchCountConditions, MatchPieceInPlayTestsOnlyThePiecesOnTheBoard) {
    condition_board b;
    // These six are the pieces off the board; a filter passing only them must find no match.
    accepts off_board({b.recruit, b.fallen, b.exile, b.lurker, b.ghoul, b.banished});
    match_piece_in_play off({&off_board});
    EXPECT_FALSE(off.test_situation(&b.game, &b.seer_ability));
    // Zone ids at or below ZONE_GOLD_GRAVEYARD are off the board, so every asked piece stands on
    // it.
    for (piece* asked : off_board.asked) EXPECT_GT(asked->zone->id, ZONE_GOLD_GRAVEYARD) << asked->name;
    // 15 pieces minus the 6 off the board; with no match the walk asks each of the nine once.
    EXPECT_EQ(9u, off_board.asked.size());

    // A filter that would accept reserves finds nothing there either.
    piece_in_reserves reserves;
    // piece_in_reserves would pass any piece in reserves, but those pieces are never asked.
    EXPECT_FALSE(match_piece_in_play({&reserves}).test_situation(&b.game, &b.seer_ability));

    // The walk ends at the first piece on the board that matches.
    accepts brute_or_recruit({b.brute, b.recruit});
    match_piece_in_play found({&brute_or_recruit});
    EXPECT_TRUE(found.test_situation(&b.game, nullptr));
    // Brute was the last piece asked, so the walk stopped at it; Recruit was not reached, since it
    // is off the board.
    EXPECT_EQ(b.brute, brute_or_recruit.asked.back());
    // An empty filter list passes any piece on the board.
    EXPECT_TRUE(match_piece_in_play(condition_list()).test_situation(&b.game, nullptr));
}

// Filters that hold a nearness test are answered from the zones near the
// ability's piece; the answers must be those of asking every piece.
TEST(MatchCountConditions, NearnessFiltersAnswerAsIfEveryPieceWereAsked) {
    piece_is_enemy enemy;
    piece_is_ally ally;
    piece_is_local local;
    piece_is_local_or_adjacent near;
    // The list includes zones off the board, where Seer is neither local nor adjacent to any board
    // zone.
    const char* const seer_zones[] = {"C3", "C4", "D5", "A1", "E4", "ZONE_SILVER_RESERVES", "ZONE_GOLD_GRAVEYARD"};
    const condition_list near_filters[] = {{&enemy, &near}, {&ally, &near}, {&near}};
    const condition_list local_filters[] = {{&local}, {&ally, &local}, {&enemy, &local}};
    for (const char* seer_zone : seer_zones) {
        for (const bool searching : {false, true}) {
            SCOPED_TRACE(std::string(seer_zone) + (searching ? ", searching" : ""));
            condition_board b;
            b.move(b.seer, seer_zone);
            // Gold's Lurker is brought onto the board in B2 so that an enemy piece can be near
            // some of Seer's zones.
            b.move(b.lurker, "B2");
            b.silver.is_searching = searching;
            ability* source = &b.seer_ability;
            for (const condition_list& filter : near_filters) {
                bool any = false;
                for (piece* p : b.game.all_pieces) {
                    // The expected answer skips the pieces off the board, as match_piece_in_play
                    // does.
                    if (p->zone->id <= ZONE_GOLD_GRAVEYARD) continue;
                    // Brute force: each board piece is asked through the full filter list, which
                    // the conditions under test must agree with.
                    any = any || piece_conditions_met(filter, &b.game, source, p);
                }
                EXPECT_EQ(any, match_piece_in_play(filter).test_situation(&b.game, source));
            }
            for (const condition_list& filter : local_filters) {
                int own = 0, other = 0;
                for (piece* p : b.game.all_pieces) {
                    if (!piece_conditions_met(filter, &b.game, source, p)) continue;
                    (p->controller == &b.silver ? own : other) += 1;
                }
                for (int n = 0; n <= 3; ++n) {
                    control_match_pieces at_least(n, false, filter), exactly(n, true, filter);
                    // At least n holds only when Gold has no local match and Silver has n or more;
                    // n = 0 checks the case where no piece matches.
                    EXPECT_EQ(other == 0 && own >= n, at_least.test_situation(&b.game, source));
                    EXPECT_EQ(other == 0 && own == n, exactly.test_situation(&b.game, source));
                }
            }
        }
    }
}

// Destructions go through the journal; the game state's own listener keeps
// the lists of the pieces each side destroyed this turn.
struct destroyed_board : condition_board {
    test_activated_ability* brute_ability = ability_of(brute);

    destroyed_board() { game.commit_frame(nullptr); }

    // The value returned by execute_action is later passed to undo_to_frame. by is passed both as
    // the acting player and as the destroyer.
    int destroy(piece* p, player& by) {
        action_destroy* destroy = game.take_pooled<action_destroy>();
        destroy->init(&by, p, &by);
        return game.execute_action(destroy);
    }
    // The answers for Seer's ability (Silver) and Brute's (Gold).
    std::vector<bool> answers(condition& c) {
        // Seer's ability counts for Silver, Brute's for Gold, in that order.
        return {c.test_situation(&game, &seer_ability), c.test_situation(&game, brute_ability)};
    }
};

TEST(MatchCountConditions, DestroyedMoreComparesTheSidesDestructionsOfThisTurn) {
    destroyed_board b;
    // An empty filter list counts every destroyed piece.
    destroyed_more_match_pieces_this_turn any(condition_list{});
    // Gold's seven pieces; the other eight are Silver's.
    accepts gold_pieces({b.bastion, b.sentry, b.brute, b.stalker, b.lurker, b.ghoul, b.banished});
    destroyed_more_match_pieces_this_turn gold_ones({&gold_pieces});
    typedef std::vector<bool> answers;
    EXPECT_EQ(answers({false, false}), b.answers(any));

    const int first = b.destroy(b.stalker, b.silver);
    // Silver 1, Gold 0: only Silver's side has destroyed more.
    EXPECT_EQ(answers({true, false}), b.answers(any));
    b.destroy(b.scout, b.gold);
    EXPECT_EQ(answers({false, false}), b.answers(any));
    // Silver destroyed Gold's Stalker, but Gold destroyed Silver's Scout, which this filter fails:
    // 1 against 0.
    EXPECT_EQ(answers({true, false}), b.answers(gold_ones));
    const int third = b.destroy(b.squire, b.gold);
    // Silver 1, Gold 2 after Squire.
    EXPECT_EQ(answers({false, true}), b.answers(any));
    // The side follows the current controller of the ability's piece.
    b.seer->controller = &b.gold;
    // Both abilities now count for Gold, which has destroyed 2 against 1.
    EXPECT_EQ(answers({true, true}), b.answers(any));
    b.seer->controller = &b.silver;
    EXPECT_FALSE(any.test_situation(&b.game, nullptr));

    // A piece destroyed again in the same turn is listed, and counts, again.
    b.game.move_piece(b.stalker, b.stalker->zone, b.at("E3"), false, nullptr);
    b.game.commit_frame(nullptr);
    b.destroy(b.stalker, b.silver);
    EXPECT_EQ(2, std::count(b.game.destroyed_this_turn[0].begin(), b.game.destroyed_this_turn[0].end(), b.stalker));
    // Silver's list now holds Stalker twice: 2 against 2.
    EXPECT_EQ(answers({false, false}), b.answers(any));

    // Undoing destructions takes their entries back.
    b.game.undo_to_frame(third);
    EXPECT_EQ(answers({false, false}), b.answers(any));
    EXPECT_EQ(answers({true, false}), b.answers(gold_ones));
    // This also takes back the first destruction, so both lists are empty again.
    b.game.undo_to_frame(first);
    EXPECT_EQ(answers({false, false}), b.answers(any));
    EXPECT_TRUE(b.game.destroyed_this_turn[0].empty());
}

TEST(MatchCountConditions, DestroyedMoreForgetsTheTurnWhenANewOneBegins) {
    destroyed_board b;
    destroyed_more_match_pieces_this_turn any(condition_list{});
    b.destroy(b.stalker, b.silver);
    EXPECT_TRUE(any.test_situation(&b.game, &b.seer_ability));
    // The new turn is committed as a frame so that undo can return past it.
    b.game.start_turn();
    const int new_turn = b.game.commit_frame(nullptr);
    EXPECT_FALSE(any.test_situation(&b.game, &b.seer_ability));
    b.game.undo_to_frame(new_turn);
    // Undoing the turn's start brings back the old turn's list.
    EXPECT_TRUE(any.test_situation(&b.game, &b.seer_ability));
}

}  // namespace
