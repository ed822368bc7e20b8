// Search steps through every use of the spawn-point and conquest abilities:
// the gains, the rewards for a destroyed piece, the spawn bans, Beacon, the
// claim bonus, Colonize and Bloodtax. Each step is undone exactly (the state
// dump before and after) and, once warm, allocates nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "actions/action_activate_ability.h"
#include "actions/action_activate_x_cost_ability.h"
#include "actions/action_destroy.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "players/player.h"
#include "players/spawn_pool.h"
#include "support/allocation_counter.h"
#include "support/piece_action_board.h"
#include "support/scoring_cells.h"
#include "support/search_step.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"
#include "turns/phase_conquest.h"

namespace spawn_point_search_step {

using step_start = std::function<int(game_state&)>;

struct step_board : piece_action_board {
    std::vector<std::pair<std::string, step_start>> uses;
    phase_conquest scoring;
    // Silver's conquest as the phase would score it inside the last asking
    // step.
    int silver_conquest = -1;

    piece* seat(const std::string& file, const std::string& zone_name = "ZONE_B2") {
        return seat_piece_file(b.t, ability_piece_path(file), &b.silver, zone_name);
    }
    step_start activation(activated_ability* used) {
        return [this, used](game_state& game) {
            action_activate_ability* a = game.take_pooled<action_activate_ability>();
            a->init(&b.silver, &b.silver, used, 0, false, activation_payer());
            return game.execute_action(a);
        };
    }
    // The use, played out, then the piece destroyed by Silver: the rewards
    // and the marker's bonus follow in the step.
    step_start then_destroy(step_start use, piece* destroyed) {
        return [this, use, destroyed](game_state& game) {
            const int first = use(game);
            for (int guard = 0; guard < 20; ++guard) {
                if (game.resolution_stack.empty() && game.triggered_queue.empty()) break;
                game.build_legal_actions();
                if (!game.legal_actions.empty()) game.execute_action(game.legal_actions.front());
            }
            action_destroy* d = game.take_pooled<action_destroy>();
            d->init(&b.silver, destroyed, &b.silver);
            game.execute_action(d);
            return first;
        };
    }

    step_board() {
        b.silver.spawn_pool = g.spawn_pools[0];
        b.gold.spawn_pool = g.spawn_pools[1];
        b.recruit->spawn_cost = 3;
        g.spawn_pools[0]->points = 1;
        piece* well = seat("spawn_points/wellspring.qpd");
        piece* fund = seat("spawn_points/brute_fund.qpd");
        piece* light = seat("spawn_points/lighthouse.qpd", "ZONE_C1");
        piece* prey = seat("spawn_points/marked_prey.qpd");
        piece* bounty = seat("spawn_points/bounty_board.qpd");
        piece* supressor = seat("spawn_points/supressor.qpd");
        seat("spawn_points/tithe_stone.qpd");
        seat("spawn_points/blood_urn.qpd");
        seat("spawn_points/war_trophy.qpd");
        seat("spawn_points/conquest_gate.qpd");
        piece* settler = seat("conquest/settler.qpd");
        piece* horn = seat("conquest/war_horn.qpd");
        seat("conquest/banner_hall.qpd");
        // Silver's B2 scores, so that the claim bonuses count.
        set_rules_scoring_cell(g, b.at("B2"), 0);

        uses.emplace_back("gain X", [this, well](game_state& game) {
            action_activate_x_cost_ability* a = game.take_pooled<action_activate_x_cost_ability>();
            a->init(&b.silver, well->activated_abilities[0], 0, 2, 0, 0, nullptr);
            return game.execute_action(a);
        });
        uses.emplace_back("bonus gain", activation(well->activated_abilities[1]));
        uses.emplace_back("encumbered gain", activation(well->activated_abilities[2]));
        uses.emplace_back("one-shot gain", activation(fund->activated_abilities[0]));
        uses.emplace_back("phase end", [](game_state& game) {
            const int first = game.commit_frame(nullptr);
            event_entity::notify_event(EVENT_ID_PHASE_EXIT, &game, nullptr);
            return first;
        });
        uses.emplace_back("beacon", activation(light->activated_abilities[0]));
        uses.emplace_back("marker", then_destroy(activation(prey->activated_abilities[0]), b.brute));
        uses.emplace_back("bounty", then_destroy(activation(bounty->activated_abilities[0]), b.stalker));
        uses.emplace_back("name ban", activation(supressor->activated_abilities[0]));
        uses.emplace_back("threshold", activation(supressor->activated_abilities[1]));
        uses.emplace_back("retuned", then_destroy(activation(supressor->activated_abilities[2]), b.sentry));
        uses.emplace_back("colonize", activation(settler->activated_abilities[0]));
        uses.emplace_back("horn", activation(horn->activated_abilities[0]));

        // The test's own listeners would record every step (a search hears
        // the spawn-point announcements and the passes too, without their
        // texts); what they keep is the test's, not the step's, so they stop
        // listening.
        g.remove_event_listener(EVENT_ID_ABILITY_RESOLVED, &report_listener);
        g.remove_event_listener(603, &texts.listener);
        g.remove_event_listener(EVENT_ID_PASS_ON_MAY, &texts.listener);
        b.silver.is_searching = true;
        g.commit_frame(nullptr);
    }

    void round() {
        for (auto& use : uses) {
            for (bool last : {false, true}) {
                // By reference: a copy of the start would allocate.
                search_step(g, std::cref(use.second), last);
            }
        }
    }
    // One step whose rules are asked before it is undone.
    void asking_step() {
        ++g.search_depth;
        const int first = uses[4].second(g);  // the phase end: Bloodtax and the gains
        for (int guard = 0; guard < 20; ++guard) {
            if (g.resolution_stack.empty() && g.triggered_queue.empty()) break;
            g.build_legal_actions();
            if (!g.legal_actions.empty()) g.execute_action(g.legal_actions.front());
        }
        silver_conquest = scoring.conquest_points(&g, &b.silver);
        g.commit_frame(nullptr);
        g.undo_to_frame(first);
        g.release_temporaries();
        --g.search_depth;
    }
};

TEST(SpawnPointSearchStep, EveryUseIsUndoneExactly) {
    step_board board;
    for (auto& use : board.uses) {
        for (bool last : {false, true}) {
            SCOPED_TRACE(use.first + (last ? ", last choices" : ", first choices"));
            const std::string before = dump_state(board.g);
            const int played = search_step(board.g, std::cref(use.second), last);
            // The uses that end in a destruction play out within their start.
            if (use.first != "marker" && use.first != "bounty" && use.first != "retuned") {
                EXPECT_GT(played, 0);
            }
            EXPECT_EQ(before, dump_state(board.g));
        }
    }
    // Inside a step, Bloodtax stops the claims; outside, the hall's and the
    // cell's count.
    EXPECT_GT(board.scoring.conquest_points(&board.g, &board.b.silver), 0);
    board.asking_step();
    EXPECT_EQ(0, board.silver_conquest);
}

TEST(SpawnPointSearchStep, AWarmStepThroughEveryUseAllocatesNothing) {
    step_board board;
    const std::string before = dump_state(board.g);
    board.round();
    board.asking_step();
    EXPECT_EQ(before, dump_state(board.g));
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    for (int i = 0; i < 30; ++i) {
        board.round();
        board.asking_step();
    }
    start_counting_allocations();
    for (int i = 0; i < 10; ++i) {
        board.round();
        board.asking_step();
    }
    EXPECT_EQ(0, stop_counting_allocations());
    EXPECT_EQ(before, dump_state(board.g));
}

}  // namespace spawn_point_search_step
