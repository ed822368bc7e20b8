#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

#include "conditions/condition.h"
#include "calculations/discrete_value.h"
#include "conditions/piece_current_zone_match_conds.h"
#include "conditions/piece_in_play.h"
#include "conditions/piece_is_ally.h"
#include "conditions/piece_is_enemy.h"
#include "conditions/piece_spawn_cost_ge_than.h"
#include "conditions/piece_spawn_cost_le_than.h"
#include "game/piece.h"
#include "support/condition_board.h"

namespace {

// A condition that answers every test with a fixed answer, counts how often
// it was asked and, as a trigger test, may clear the resolve flag.
class scripted_condition : public condition {
public:
    bool answer;
    bool clears_resolve = false;
    int asked = 0;

    explicit scripted_condition(bool answer_) : condition("scripted") { answer = answer_; }
    bool test_situation(game_state*, ability*) override { return note(); }
    bool test_piece(game_state*, ability*, piece*) override { return note(); }
    bool test_zone(game_state*, ability*, piece*, piece*, player*, zone*) override { return note(); }
    bool test_trigger(game_state*, ability*, void*, bool* resolve) override {
        if (clears_resolve) *resolve = false;
        return note();
    }

private:
    bool note() {
        ++asked;
        return answer;
    }
};

static_assert(!std::is_copy_constructible<condition>::value, "conditions are never copied");
static_assert(!std::is_copy_assignable<condition>::value, "conditions are never copied");

TEST(Condition, TheBaseAnswersFalseToEveryTestAndKeepsItsTexts) {
    condition_board b;
    condition base("a test");
    bool resolve = true;
    EXPECT_EQ(-1, base.type_id);
    EXPECT_EQ("a test", base.get_description());
    EXPECT_EQ("", base.get_tag());
    EXPECT_FALSE(base.test_situation(&b.game, &b.seer_ability));
    EXPECT_FALSE(base.test_piece(&b.game, &b.seer_ability, b.seer));
    EXPECT_FALSE(base.test_zone(&b.game, &b.seer_ability, b.seer, b.seer, &b.silver, b.at("C3")));
    EXPECT_FALSE(base.test_trigger(&b.game, &b.seer_ability, nullptr, &resolve));
    EXPECT_FALSE(base.test_player(&b.game, &b.seer_ability, b.seer, &b.silver));
    EXPECT_TRUE(resolve);
}

// Each way of combining a list, with lists of fixed answers: which answer
// the list gives and how many conditions are asked.
TEST(Condition, HoldersCombineTheirListsEachInItsOwnWay) {
    struct combine_case {
        const char* name;
        std::vector<bool> answers;
        bool situation, activation, trigger, piece_filter;
        int situation_asked, activation_asked, trigger_asked;
    };
    const combine_case cases[] = {
        {"empty", {}, true, false, true, true, 0, 0, 0},
        {"one true", {true}, true, true, true, true, 1, 1, 1},
        {"one false", {false}, false, false, false, false, 1, 1, 1},
        {"false then true", {false, true}, false, true, false, false, 1, 2, 2},
        {"true then false", {true, false, true}, false, true, false, false, 2, 1, 3},
    };
    for (const combine_case& c : cases) {
        SCOPED_TRACE(c.name);
        condition_board b;
        std::vector<std::unique_ptr<scripted_condition>> owned;
        condition_list list;
        for (bool answer : c.answers) {
            owned.emplace_back(new scripted_condition(answer));
            list.push_back(owned.back().get());
        }
        auto asked = [&owned]() {
            int total = 0;
            for (auto& o : owned) total += o->asked;
            for (auto& o : owned) o->asked = 0;
            return total;
        };
        game_state* g = &b.game;
        EXPECT_EQ(c.situation, situation_conditions_met(list, g, &b.seer_ability));
        EXPECT_EQ(c.situation_asked, asked());
        EXPECT_EQ(c.activation, activation_conditions_met(list, g, &b.seer_ability));
        EXPECT_EQ(c.activation_asked, asked());
        bool resolve = true;
        EXPECT_EQ(c.trigger, trigger_conditions_met(list, g, &b.seer_ability, nullptr, &resolve));
        EXPECT_EQ(c.trigger_asked, asked());
        EXPECT_EQ(c.piece_filter, piece_conditions_met(list, g, &b.seer_ability, b.brute));
        asked();
        EXPECT_EQ(c.piece_filter,
                  zone_conditions_met(list, g, &b.seer_ability, b.seer, b.seer, &b.silver, b.at("C3")));
    }
}

TEST(Condition, TheAbilitiesCombineTheirListsThroughTheHelpers) {
    condition_board b;
    scripted_condition yes(true), no(false);
    b.seer_ability.conditions = {};
    EXPECT_TRUE(b.seer_ability.conditions_met(&b.game));
    b.seer_ability.conditions = {&yes, &no};
    EXPECT_FALSE(b.seer_ability.conditions_met(&b.game));

    // An activated ability whose activation list is empty can never be used.
    test_activated_ability* blade = b.ability_of(b.seer);
    blade->activation_type = ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT;
    EXPECT_TRUE(blade->can_use(&b.game));
    blade->activation_conditions.clear();
    EXPECT_FALSE(blade->can_use(&b.game));
    blade->activation_conditions = {&no, &yes};
    EXPECT_TRUE(blade->can_use(&b.game));
}

// A trigger list is asked in full even after a false answer; a condition
// that clears the resolve flag says the triggering is not to resolve.
TEST(Condition, ATriggerListIsAskedInFullAndMayClearTheResolveFlag) {
    condition_board b;
    scripted_condition first(false), second(true);
    second.clears_resolve = true;
    test_triggered_ability triggered(b.seer, 0, condition_list{&first, &second});
    bool resolve = true;
    EXPECT_FALSE(triggered.should_trigger(&b.game, nullptr, &resolve));
    EXPECT_EQ(1, first.asked);
    EXPECT_EQ(1, second.asked);
    EXPECT_FALSE(resolve);
}

// An empty piece filter accepts every piece of both warbands, wherever it
// stands, and a scan visits them in the game's stable order.
TEST(Condition, AnEmptyPieceFilterAcceptsEveryPieceOfBothWarbands) {
    condition_board b;
    condition_list empty;
    std::vector<std::string> accepted;
    for (piece* p : b.game.all_pieces) {
        if (piece_conditions_met(empty, &b.game, &b.seer_ability, p)) accepted.push_back(p->name);
    }
    EXPECT_EQ(15u, accepted.size());
    EXPECT_EQ(b.all_names(), accepted);
    EXPECT_EQ("Seer", accepted.front());
    EXPECT_EQ("Banished", accepted.back());
}

// A filter holding the in-play test passes over candidates that its side
// and fixed cost tests refuse; the answer must be that of asking every piece.
TEST(Condition, SomePieceMeetsAnswersAsIfEveryPieceWereAsked) {
    condition_board b;
    const std::pair<piece*, int> costs[] = {{b.squire, 3}, {b.scout, 0}, {b.raider, 2}, {b.sentry, 2},
                                            {b.brute, 4},  {b.stalker, 1}, {b.recruit, 0}, {b.lurker, 5}};
    for (const auto& c : costs) c.first->spawn_cost = c.second;
    piece_in_play in_play;
    piece_is_ally ally;
    piece_is_enemy enemy;
    discrete_value zero(0), one(1), two(2);
    piece_spawn_cost_le_than le0(&zero), le1(&one), le2(&two);
    piece_spawn_cost_ge_than ge2(2), ge3(3), ge5(5);
    const condition_list filters[] = {
        {&ally, &in_play, &le1}, {&in_play, &ally, &le0}, {&in_play, &enemy, &ge3}, {&enemy, &in_play, &ge5},
        {&in_play, &enemy, &le0}, {&in_play, &ally, &ge2, &le2}, {&in_play, &ge2, &le1}, {&in_play, &ally, &enemy},
    };
    for (ability* source : {static_cast<ability*>(&b.seer_ability), static_cast<ability*>(nullptr)}) {
        for (const condition_list& filter : filters) {
            bool any = false;
            for (piece* p : b.game.all_pieces) any = any || piece_conditions_met(filter, &b.game, source, p);
            EXPECT_EQ(any, some_piece_meets(filter, &b.game, source)) << types_of(filter).size();
        }
    }
}

// Holders never delete the conditions in their lists.
TEST(Condition, DestroyingAHolderLeavesItsNestedConditionsAlive) {
    condition_board b;
    scripted_condition nested(true);
    {
        piece_current_zone_match_conds holder(condition_list{&nested});
        EXPECT_TRUE(holder.test_piece(&b.game, nullptr, b.seer));
    }
    EXPECT_TRUE(nested.test_zone(&b.game, nullptr, b.seer, b.seer, &b.silver, b.at("C3")));
    EXPECT_EQ(2, nested.asked);
}

}  // namespace
