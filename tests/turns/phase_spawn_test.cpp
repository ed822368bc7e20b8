#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actions/action.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "game/action_group.h"
#include "journal/hooks/runner_game.h"
#include "turns/phase_spawn.h"

namespace {

std::vector<std::string> names(const std::vector<zone*>& zones) {
    std::vector<std::string> out;
    for (zone* z : zones) out.push_back(z->name);
    return out;
}

TEST(PhaseSpawn, SpawnRowsLeaveOutTheirPortalAndOpenCellsHoldNoOwnCreature) {
    runner_game g;
    EXPECT_EQ((std::vector<std::string>{"B5", "C5", "D5", "E5"}), names(g.spawning.spawn_cells[0]));
    EXPECT_EQ((std::vector<std::string>{"A1", "B1", "C1", "D1"}), names(g.spawning.spawn_cells[1]));
    g.creature(&g.silver, "Soldier", "C5");
    g.location(&g.silver, "Tower", "D5");
    g.creature(&g.gold, "Raider", "E5");
    EXPECT_EQ((std::vector<std::string>{"B5", "D5", "E5"}), names(g.spawning.open_spawn_cells(&g.silver)));
}

TEST(PhaseSpawn, ASideDeniedItsSpawnPhaseSkipsItWithANotificationAndALine) {
    runner_game g;
    game_state* game = &g.game;
    game->first_player = &g.gold;
    game->second_player = &g.silver;
    std::vector<std::string> heard;
    event_listener listener = [&heard](int id, game_state*, const std::string& text, void* data) {
        if (id == EVENT_ID_DOESNT_GET_SPAWN_PHASE)
            heard.push_back("skip " + static_cast<player*>(data)->name);
        else if (reinterpret_cast<std::intptr_t>(data) == EVENT_ID_DOESNT_GET_SPAWN_PHASE)
            heard.push_back(text);
    };
    game->add_event_listener(EVENT_ID_DOESNT_GET_SPAWN_PHASE, &listener);
    game->add_event_listener(EVENT_ID_INFO, &listener);

    game->initiative_rolls[0] = 3;
    game->initiative_rolls[1] = 2;
    EXPECT_FALSE(g.spawning.should_skip(game, PHASE_ID_SPAWN_P1));
    EXPECT_TRUE(heard.empty());

    game->initiative_rolls[0] = 1;
    EXPECT_TRUE(g.spawning.should_skip(game, PHASE_ID_SPAWN_P1));
    g.set_searching(true);
    EXPECT_TRUE(g.spawning.should_skip(game, PHASE_ID_SPAWN_P2));
    EXPECT_FALSE(g.spawning.should_skip(game, PHASE_ID_ACTION1_P1));
    EXPECT_EQ((std::vector<std::string>{"skip Gold", "Gold skips their spawn phase", "skip Silver"}), heard);
}

}  // namespace

namespace {

TEST(PhaseSpawn, TheSecondPlayersPhaseGrantsItsPointsRecordsItsOpenCellsAndClearsThePoolOnExit) {
    runner_game g;
    game_state* game = &g.game;
    g.silver.spawn_pool = game->spawn_pools[0];
    g.gold.spawn_pool = game->spawn_pools[1];
    game->first_player = &g.silver;
    game->second_player = &g.gold;
    game->initiative_rolls[0] = 4;
    game->initiative_rolls[1] = 2;
    game->bonus_spawn_points[1] = 1;
    g.creature(&g.gold, "Guard", "B1");
    g.set_phase(PHASE_ID_SPAWN_P2);

    g.spawning.handle(game, PHASE_STEP_ENTER);
    EXPECT_EQ(7, game->get_spawn_points(&g.gold));
    EXPECT_EQ(0, game->get_spawn_points(&g.silver));
    EXPECT_EQ(0, game->bonus_spawn_points[1]);
    EXPECT_EQ((std::vector<std::string>{"A1", "C1", "D1"}), names(game->spawn_zones[1]));

    action_group* group = g.spawning.handle(game, PHASE_STEP_BUILD_ACTIONS);
    ASSERT_EQ(1u, group->size());
    EXPECT_EQ(&g.gold, group->back()->player);
    EXPECT_EQ("Proceed to next phase", group->back()->to_string());

    g.spawning.handle(game, PHASE_STEP_EXIT);
    EXPECT_EQ(0, game->get_spawn_points(&g.gold));
    game->undo_open_changes();
    EXPECT_EQ(1, game->bonus_spawn_points[1]);
    EXPECT_TRUE(game->spawn_zones[1].empty());
}

}  // namespace
