/*
 * Tests award_victory_points, which runs the game's award modifier hooks on an amount, adds the
 * result to the awarded side's total with a floor of zero, fires an award event carrying the
 * player and, outside search, writes one info line. The fixture registers two listeners in SetUp
 * and commits the setup as a frame, so each award's records form frames of their own that can be
 * undone. Tests add hooks through the fixture's keeper into the same modifier list that award
 * passes on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_state.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_test_support.h"
#include "support/runner_game.h"
#include "journal/hooks/victory_point_award.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

struct victory_point_award : ::testing::Test {
    runner_game g;
    game_state* game = &g.game;
    hook_keeper hooks;
    std::vector<player*> notified;
    std::vector<std::string> lines;
    // Each award must fire this exactly once, with empty text and the awarded player as the data
    // pointer.
    event_listener on_award = [this](int, game_state*, const std::string& text, void* data) {
        EXPECT_TRUE(text.empty());
        notified.push_back(static_cast<player*>(data));
    };
    // Info lines come with null data; an award made during search must add nothing here.
    event_listener on_line = [this](int, game_state*, const std::string& text, void* data) {
        EXPECT_EQ(nullptr, data);
        lines.push_back(text);
    };

    void SetUp() override {
        game->add_event_listener(EVENT_ID_VICTORY_POINT_AWARDED, &on_award);
        game->add_event_listener(EVENT_ID_INFO, &on_line);
        game->commit_frame(nullptr);
    }
    void award(int amount, player* p, ability* source) {
        award_victory_points(game->victory_point_award_modifiers, game, amount, p, source);
    }
};

TEST_F(victory_point_award, TotalsAreClampedAtZeroAndAnnouncedInFourForms) {
    test_static_ability stakes(nullptr);
    stakes.desc = "Double Stakes";
    test_static_ability nameless(nullptr);
    nameless.desc = "";
    struct award_case {
        int start;
        int amount;
        bool silver;
        ability* source;
        int total;
        const char* line;
    };
    // Worked cases: 5 - 2 gives 3; 2 - 7 gives -5, which is held at 0 while the line still reports
    // a loss of 7. Zero is announced as a loss of 0. A source with an empty desc still leaves the
    // ": " prefix.
    const std::vector<award_case> cases = {
        {0, 2, true, nullptr, 2, "Awarding 2 victory point(s) to player Silver"},
        {1, 3, false, &stakes, 4, "Double Stakes: Awarding 3 victory point(s) to player Gold"},
        {0, -1, true, nullptr, 0, "Player Silver lost 1 victory point(s)."},
        {5, -2, false, &stakes, 3, "Double Stakes: Player Gold lost 2 victory point(s)."},
        {2, -7, true, nullptr, 0, "Player Silver lost 7 victory point(s)."},
        {2, 0, true, nullptr, 2, "Player Silver lost 0 victory point(s)."},
        {0, 1, true, &nameless, 1, ": Awarding 1 victory point(s) to player Silver"},
    };
    for (const award_case& c : cases) {
        player* p = c.silver ? &g.silver : &g.gold;
        // Index 0 is Silver's total and index 1 is Gold's, matching the player chosen above.
        int side = c.silver ? 0 : 1;
        game->victory_points[side] = c.start;
        // The snapshot taken before the award must equal the one taken after undo, so every change
        // the award makes must be journaled.
        std::string before = dump_state(*game);
        notified.clear();
        lines.clear();
        award(c.amount, p, c.source);
        EXPECT_EQ(c.total, game->victory_points[side]) << c.line;
        EXPECT_EQ(std::vector<player*>{p}, notified) << c.line;
        EXPECT_EQ(std::vector<std::string>{c.line}, lines);
        // The award's records are committed as a frame and then undone at once.
        game->undo_to_frame(game->commit_frame(nullptr));
        EXPECT_EQ(before, dump_state(*game)) << c.line;
    }
}

TEST_F(victory_point_award, AHookThatCancelsTheAwardStillRecordsNotifiesAndAnnouncesALossOfZero) {
    // This layer-2 hook turns any positive amount into 0. Gold starts at 3 and is awarded 2, so
    // the total stays 3, yet a record, the event and a "lost 0" line still follow.
    hooks.add(game->victory_point_award_modifiers, 2, [](int* amount, game_state*, player*, ability*) {
        if (*amount > 0) *amount = 0;
        return true;
    });
    game->victory_points[1] = 3;
    std::size_t records = game->changes.size();
    award(2, &g.gold, nullptr);
    EXPECT_EQ(3, game->victory_points[1]);
    EXPECT_EQ(records + 1, game->changes.size());
    EXPECT_EQ(std::vector<player*>{&g.gold}, notified);
    EXPECT_EQ(std::vector<std::string>{"Player Gold lost 0 victory point(s)."}, lines);
}

TEST_F(victory_point_award, LayerTwoHooksChainAndADuringSearchAwardIsSilent) {
    // Each hook sees the amount as the one before left it.
    hooks.add(game->victory_point_award_modifiers, 2, [](int* amount, auto&&...) {
        *amount += 1;
        return false;
    });
    // Hooks in one layer run in the order they were added: 1 + 1 = 2, then 2 × 3 = 6.
    hooks.add(game->victory_point_award_modifiers, 2, [](int* amount, auto&&...) {
        *amount *= 3;
        return false;
    });
    // While searching, the event still fires but the info line is skipped.
    g.set_searching(true);
    award(1, &g.silver, nullptr);
    EXPECT_EQ(6, game->victory_points[0]);
    EXPECT_EQ(std::vector<player*>{&g.silver}, notified);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
