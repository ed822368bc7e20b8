// The exchanges of two pieces loaded from the Changeling's file: the pairs
// offered in name order, each once, to a human and to a computer
// controller, with pieces that may not move and full cells; the swap, the
// decline and their reports; the twin's draw; the triggered form.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/exchanges/changeling_board.h"
#include "abilities/library/exchanges/exchange_pieces_activated.h"
#include "foundation/dice.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_test_support.h"
#include "support/search_step.h"
#include "support/state_dump.h"

namespace {

const std::string exchange_resolved = std::to_string(EVENT_ID_ABILITY_RESOLVED);
const std::string exchange_category = std::to_string(ABILITY_TYPE_DISRUPT_PIECE);
const std::string swap_pass = "Pass on Changeling's \"may\" ability 'Swap'";

std::string swap_text(const std::string& a, const std::string& b) {
    return "Swap: Exchange piece " + a + " with " + b + " ";
}

std::vector<std::string> swap_texts(const std::vector<std::pair<std::string, std::string>>& pairs, bool pass) {
    std::vector<std::string> out;
    for (const auto& p : pairs) out.push_back(swap_text(p.first, p.second));
    if (pass) out.push_back(swap_pass);
    return out;
}

struct PieceExchange : changeling_board {
    exchange_pieces_activated* swap() { return ability_at<exchange_pieces_activated>(0); }
    exchange_pieces_activated* twin() { return ability_at<exchange_pieces_activated>(1); }
};

TEST_F(PieceExchange, AHumanIsOfferedEveryPairOnceInNameOrderAndTheSwapIsUndone) {
    const std::string before = dump_state(g);
    const int frame = activate(swap());
    EXPECT_EQ(swap_texts({{"Brute", "Changeling"},
                          {"Brute", "Knight"},
                          {"Brute", "Ogre"},
                          {"Brute", "Page"},
                          {"Changeling", "Knight"},
                          {"Changeling", "Ogre"},
                          {"Changeling", "Page"},
                          {"Knight", "Ogre"},
                          {"Knight", "Page"},
                          {"Ogre", "Page"}},
                         true),
              next_offer());
    take(swap_text("Brute", "Knight"));
    EXPECT_EQ("C3", where(brute));
    EXPECT_EQ("D4", where(knight));
    EXPECT_EQ((std::vector<std::string>{exchange_resolved + " " + exchange_category + " Brute,Knight"}), reports());
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));

    // Declining reports no target under the exchange_category.
    heard.clear();
    activate(swap());
    next_offer();
    take(swap_pass);
    EXPECT_EQ((std::vector<std::string>{exchange_resolved + " " + exchange_category}), reports());
}

TEST_F(PieceExchange, AComputerNeverSwapsTwoPiecesOfOneZone) {
    t.silver.is_human = false;
    activate(swap());
    EXPECT_EQ(swap_texts({{"Brute", "Changeling"},
                          {"Brute", "Knight"},
                          {"Brute", "Ogre"},
                          {"Brute", "Page"},
                          {"Changeling", "Page"},
                          {"Knight", "Page"},
                          {"Ogre", "Page"}},
                         true),
              next_offer());
}

TEST_F(PieceExchange, HeldPiecesAndPiecesThatMayNotMoveNarrowThePairs) {
    // The Knight is held by Gold: it swaps only with a piece on the board,
    // so never with the Page in reserves.
    {
        knight->controller = &t.gold;
        const int frame = activate(swap());
        const std::vector<std::string> offer = next_offer();
        EXPECT_EQ(offer.end(), std::find(offer.begin(), offer.end(), swap_text("Knight", "Page")));
        EXPECT_NE(offer.end(), std::find(offer.begin(), offer.end(), swap_text("Brute", "Knight")));
        EXPECT_NE(offer.end(), std::find(offer.begin(), offer.end(), swap_text("Brute", "Page")));
        knight->controller = &t.silver;
        g.undo_to_frame(frame);
    }
    // Knight may not move: no swap of the Knight between two cells, but a
    // swap with the Page in reserves asks nothing.
    {
        hook_keeper hooks;
        piece* held = knight;
        hooks.add(g.can_move_checks, HOOK_LAYER_RESTRICT, [held](bool* out, game_state*, player*, piece* p) {
            if (p != held) return false;
            *out = false;
            return true;
        });
        t.silver.is_human = false;
        activate(swap());
        EXPECT_EQ(swap_texts({{"Brute", "Changeling"},
                              {"Brute", "Ogre"},
                              {"Brute", "Page"},
                              {"Changeling", "Page"},
                              {"Knight", "Page"},
                              {"Ogre", "Page"}},
                             true),
                  next_offer());
        t.silver.is_human = true;
    }
}

TEST_F(PieceExchange, OnePlayersPiecesSwapPastAFullCellTwoPlayersDoNot) {
    const int saved_limit = stacking_limit_creatures;
    stacking_limit_creatures = 1;
    t.silver.is_human = false;
    activate(swap());
    // A swap between the players needs room for the arriving piece (so
    // none into C3, where each holds one creature or more); one within a
    // player waives the limit.
    EXPECT_EQ(swap_texts({{"Brute", "Ogre"}, {"Brute", "Page"}, {"Changeling", "Page"}, {"Knight", "Page"}}, true),
              next_offer());
    stacking_limit_creatures = saved_limit;
}

TEST_F(PieceExchange, ATwinExchangeSpendsOneDrawAndIsUsableOnlyOnFiveHundred) {
    t.silver.is_human = false;
    for (int i = 0; i < 20; ++i) {
        boost::rand48 expected = g.rng;
        const bool usable = random_int(expected, 1000) == 500;
        EXPECT_EQ(usable, twin()->has_valid_target(&g));
        EXPECT_TRUE(expected == g.rng);
    }
    // Without a piece for one list, nothing is drawn.
    for (piece* p : {brute, ogre}) p->controller = &t.silver;
    const boost::rand48 unchanged = g.rng;
    EXPECT_FALSE(twin()->has_valid_target(&g));
    EXPECT_TRUE(unchanged == g.rng);
    for (piece* p : {brute, ogre}) p->controller = &t.gold;
    // The plain exchange draws nothing and is usable.
    EXPECT_TRUE(swap()->has_valid_target(&g));
    EXPECT_TRUE(unchanged == g.rng);
}

TEST_F(PieceExchange, TheTriggeredFormOffersItsPairsWhenItsEventComes) {
    triggered_ability* trade = owner->triggered_abilities.at(0);
    trade->player = &t.silver;
    trade->bind(&g, g.all_pieces);
    g.commit_frame(nullptr);
    const std::string before = dump_state(g);
    const int frame = g.frame_counter + 1;
    event_entity::notify_event(EVENT_ID_NEW_TURN, &g, nullptr);
    g.commit_frame(nullptr);
    const std::string label = "Trade Places";
    EXPECT_EQ((std::vector<std::string>{label + ": Exchange piece Changeling with Brute ",
                                        label + ": Exchange piece Changeling with Ogre ",
                                        "Pass on Changeling's \"may\" ability 'Trade Places'"}),
              next_offer());
    take(label + ": Exchange piece Changeling with Brute ");
    EXPECT_EQ("D4", where(owner));
    EXPECT_EQ((std::vector<std::string>{exchange_resolved + " " + exchange_category + " Changeling,Brute"}), reports());
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(PieceExchange, SearchesThroughTheExchangesAreUndoneAndAllocateNothingOnceWarm) {
    // The search reports to no recorder.
    g.remove_event_listener(EVENT_ID_ABILITY_RESOLVED, &hearing);
    g.search_depth = 1;
    t.silver.is_searching = true;
    g.commit_frame(nullptr);
    // Each use is played through to its swap.
    for (int at = 0; at < 3; ++at) {
        EXPECT_GT(search_step(g, [this, at](game_state&) { return activate(activated_at(at)); }, false), 0) << at;
    }
    expect_ability_searches_undone_and_allocation_free();
}

}  // namespace
