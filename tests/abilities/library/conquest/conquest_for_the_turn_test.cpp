// Colonize and Bloodtax, loaded from their test piece file: the cell that
// scores for the turn, and that is still no scoring cell for the rules that
// ask for one, the turn in which nobody scores for claiming, their end with
// the turn, and undo.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/scoring/fluctuate.h"
#include "conditions/controls_match_piece_in_each_scoring_cell.h"
#include "conditions/in_scoring_cell.h"
#include "conditions/piece_name_equals.h"
#include "conditions/zone_is_not_scoring_cell.h"
#include "conditions/zone_is_scoring_cell.h"
#include "console/console_screen.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "support/piece_action_board.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "turns/phase_conquest.h"

namespace conquest_for_the_turn {

struct turn_board : piece_action_board {
    piece* settler = nullptr;
    turn_board() {
        settler = seat_piece_file(b.t, ability_piece_path("conquest/settler.qpd"), &b.silver, "ZONE_B2");
        g.commit_frame(nullptr);
    }
    // The conquest the phase would score for the side now.
    int conquest(player& side) {
        phase_conquest scoring;
        return scoring.conquest_points(&g, &side);
    }
    // Makes the cell a scoring cell of the side by the rules, worth the
    // value.
    void rules_scoring(const std::string& cell_name, player& side, int value) {
        zone* cell = b.at(cell_name);
        const int s = side.is_silver ? 0 : 1;
        cell->scoring_cell[s] = true;
        cell->conquest_value[s] = value;
        g.scoring_cell_masks[s] |= cell->mask;
    }
    // A phase ends: Bloodtax triggers and resolves.
    void end_phase() {
        event_entity::notify_event(EVENT_ID_PHASE_EXIT, &g, nullptr);
        offered();
        play({});
    }
};

TEST(ConquestForTheTurn, ColonizeMakesItsCellScoreForItsControllerThisTurn) {
    turn_board board;
    activated_ability* colonize = board.settler->activated_abilities[0];
    EXPECT_EQ("Colonize 3", colonize->desc);
    zone* cell = board.b.at("B2");
    ASSERT_FALSE(board.g.counts_for_conquest(cell, &board.b.silver));
    const std::string ready = dump_state(board.g);
    const int frame = board.activate(colonize);
    board.play({});
    EXPECT_EQ(std::vector<std::string>{"10202"}, board.reports);
    EXPECT_TRUE(board.g.counts_for_conquest(cell, &board.b.silver));
    EXPECT_FALSE(board.g.counts_for_conquest(cell, &board.b.gold));
    EXPECT_EQ(3, run_cell_conquest_modifiers(board.g.cell_conquest_modifiers, &board.g, cell, &board.b.silver));
    const int before_end = board.g.frame_counter + 1;
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &board.g, nullptr);
    EXPECT_FALSE(board.g.counts_for_conquest(cell, &board.b.silver));
    board.g.commit_frame(nullptr);
    board.g.undo_to_frame(before_end);
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
}

TEST(ConquestForTheTurn, TheConquestPhaseScoresColonizeAndClaimBonusesThisTurnOnly) {
    turn_board board;
    zone* cell = board.b.at("B2");
    piece* hall = seat_piece_file(board.b.t, ability_piece_path("conquest/banner_hall.qpd"), &board.b.silver,
                                  "ZONE_B2");
    // Gold's D4 scores 2 for it by the rules; Silver has no scoring cell.
    board.rules_scoring("D4", board.b.gold, 2);
    board.g.commit_frame(nullptr);
    const int gold_rules = board.conquest(board.b.gold);
    EXPECT_EQ(2, gold_rules);
    EXPECT_EQ(0, board.conquest(board.b.silver));
    const int frame = board.activate(board.settler->activated_abilities[0]);
    board.play({});
    // The cell's 3, and 2 more for Settler's claim with the hall (which is
    // no ally of itself).
    EXPECT_EQ(3 + 2, board.conquest(board.b.silver));
    EXPECT_EQ(gold_rules, board.conquest(board.b.gold));
    const int hall_leaves = board.g.frame_counter + 1;
    board.g.move_piece(hall, hall->zone, board.g.silver_graveyard, false, "test");
    board.g.commit_frame(nullptr);
    EXPECT_EQ(3, board.conquest(board.b.silver));
    board.g.undo_to_frame(hall_leaves);
    // The next turn the cell no longer counts for Silver.
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &board.g, nullptr);
    board.g.commit_frame(nullptr);
    EXPECT_FALSE(board.g.counts_for_conquest(cell, &board.b.silver));
    EXPECT_EQ(0, board.conquest(board.b.silver));
    board.g.undo_to_frame(frame);

    // Colonize on a cell that scores 1 already: worth 3 this turn, its
    // rules value again afterwards.
    board.rules_scoring("B2", board.b.silver, 1);
    board.g.commit_frame(nullptr);
    const int silver_rules = board.conquest(board.b.silver);
    EXPECT_EQ(1 + 2, silver_rules);
    const std::string ready = dump_state(board.g);
    const int again = board.activate(board.settler->activated_abilities[0]);
    board.play({});
    EXPECT_EQ(3 + 2, board.conquest(board.b.silver));
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &board.g, nullptr);
    board.g.commit_frame(nullptr);
    EXPECT_TRUE(board.g.counts_for_conquest(cell, &board.b.silver));
    EXPECT_EQ(silver_rules, board.conquest(board.b.silver));
    board.g.undo_to_frame(again);
    EXPECT_EQ(ready, dump_state(board.g));
}

std::string yes_no(bool answer) { return answer ? "yes" : "no"; }

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
    return text;
}

// Settler's claim on B2 makes the cell count for Silver's conquest this turn,
// and for nothing else: every rule that asks whether a cell is a scoring
// cell still sees only the cells of the rules, Silver's C3 here. Each
// question gets the same answer before the claim and while it is in force.
TEST(ConquestForTheTurn, AClaimedCellScoresConquestButIsNoScoringCellForTheRulesThatAskForOne) {
    turn_board board;
    condition_board& b = board.b;
    game_state& g = board.g;
    b.silver.is_human = false;
    board.rules_scoring("C3", b.silver, 2);
    piece* idol = seat_piece_file(b.t, ability_piece_path("scoring/fluctuating_idol.qpd"), &b.silver, "ZONE_B2");
    piece* bearer =
        seat_piece_file(b.t, ability_piece_path("spawning/banner_bearer.qpd"), &b.silver, "ZONE_SILVER_RESERVES");
    // The Recruit, in Silver's reserves, has an ability that asks whether it
    // stands in a scoring cell, which limits where it may be spawned.
    in_scoring_cell in_scoring;
    test_triggered_ability asks_for_scoring(b.recruit, EVENT_ID_PIECE_DESTROYED);
    asks_for_scoring.conditions.push_back(&in_scoring);
    b.recruit->triggered_abilities.push_back(&asks_for_scoring);
    piece_name_equals seer_only("Seer");
    controls_match_piece_in_each_scoring_cell seer_everywhere({&seer_only});
    zone_is_scoring_cell scoring_zone(-1);
    zone_is_not_scoring_cell not_scoring_zone;
    g.commit_frame(nullptr);

    struct question {
        const char* name;
        std::function<std::string()> ask;
        std::string answer;
    };
    const std::vector<question> questions = {
        {"B2 is a scoring cell of Silver's", [&] { return yes_no(g.is_scoring_cell(b.at("B2"), &b.silver)); }, "no"},
        {"the Idol in B2 stands in a scoring cell",
         [&] { return yes_no(in_scoring.test_situation(&g, idol->activated_abilities[0])); }, "no"},
        {"the Seer in C3 stands in a scoring cell",
         [&] { return yes_no(in_scoring.test_situation(&g, &b.seer_ability)); }, "yes"},
        {"Silver's scoring cells", [&] { return joined(b.passing_zones(scoring_zone, nullptr, nullptr, nullptr, &b.silver)); },
         "C3"},
        {"B2 is not a scoring cell",
         [&] { return yes_no(not_scoring_zone.test_zone(&g, nullptr, nullptr, nullptr, &b.silver, b.at("B2"))); },
         "yes"},
        {"the Seer holds each scoring cell",
         [&] { return yes_no(seer_everywhere.test_situation(&g, &b.seer_ability)); }, "yes"},
        {"cells the Recruit may be spawned into",
         [&] {
             zone_list cells;
             run_spawn_cells_modifiers(g.spawn_cells_modifiers, &g, &b.silver, b.recruit, cells);
             std::vector<std::string> names;
             for (const zone* cell : cells) names.push_back(cell->name);
             return joined(names);
         },
         "C3"},
        {"Fluctuate has a cell to roll for",
         [&] { return yes_no(static_cast<fluctuate*>(idol->activated_abilities[0])->has_valid_target(&g)); }, "no"},
        // Other creatures in two scoring cells would take one off its 3.
        {"the Banner Bearer's spawn cost", [&] { return std::to_string(g.get_total_spawn_cost(bearer)); }, "3"},
    };
    auto ask_all = [&](const char* when) {
        for (const question& q : questions) EXPECT_EQ(q.answer, q.ask()) << q.name << ", " << when;
    };

    ask_all("before the claim");
    EXPECT_EQ(2, board.conquest(b.silver));
    board.activate(board.settler->activated_abilities[0]);
    board.play({});
    // The claim is in force: B2 counts for Silver's conquest, on the screen
    // too.
    ASSERT_TRUE(g.counts_for_conquest(b.at("B2"), &b.silver));
    EXPECT_EQ(2 + 3, board.conquest(b.silver));
    EXPECT_EQ(2 + 3, ui_panel_conquest_value(&g, &b.silver));
    ask_all("with the claim in force");
    b.recruit->triggered_abilities.pop_back();
}

TEST(ConquestForTheTurn, AfterBloodtaxNobodyScoresForClaimingUntilTheTurnEnds) {
    turn_board board;
    EXPECT_EQ("Bloodtax", board.settler->triggered_abilities.at(0)->desc);
    board.rules_scoring("B2", board.b.silver, 2);
    board.rules_scoring("D4", board.b.gold, 2);
    board.g.bonus_conquest[1] = 1;
    board.g.commit_frame(nullptr);
    const int silver = board.conquest(board.b.silver);
    const int gold = board.conquest(board.b.gold);
    ASSERT_GT(silver, 0);
    ASSERT_GT(gold, 1);
    const std::string ready = dump_state(board.g);
    const int frame = board.g.frame_counter + 1;
    board.end_phase();
    // No claims count; bonus conquest still does.
    EXPECT_EQ(0, board.conquest(board.b.silver));
    EXPECT_EQ(1, board.conquest(board.b.gold));
    EXPECT_TRUE(board.reports.empty());
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &board.g, nullptr);
    board.g.commit_frame(nullptr);
    EXPECT_EQ(silver, board.conquest(board.b.silver));
    EXPECT_EQ(gold, board.conquest(board.b.gold));
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
}

}  // namespace conquest_for_the_turn
