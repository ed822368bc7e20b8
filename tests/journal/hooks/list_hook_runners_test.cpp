#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actions/action_regular_attack.h"
#include "conditions/condition.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_test_support.h"
#include "journal/hooks/list_hook_runners.h"
#include "support/runner_game.h"
#include "support/scoring_cells.h"
#include "support/test_abilities.h"

namespace {

struct list_runners : ::testing::Test {
    runner_game g;
    game_state* game = &g.game;
    hook_keeper hooks;

    std::vector<std::string> names(const piece_list& pieces) {
        std::vector<std::string> out;
        for (piece* p : pieces) out.push_back(p->display_name);
        return out;
    }
    std::vector<std::string> names(const zone_list& zones) {
        std::vector<std::string> out;
        for (zone* z : zones) out.push_back(z->name);
        return out;
    }
};

TEST_F(list_runners, AbilitiesInForceAreGrantedInLayerOneAndLostInLayerThree) {
    piece* p = g.creature(&g.silver, "Mage", "C3");
    test_static_ability own(p), granted(p);
    p->static_abilities.push_back(&own);
    test_activated_ability first(p, 0, 0), second(p, 0, 1);
    p->activated_abilities = {&first, &second};

    // The caller's list is refilled, whatever it held.
    std::vector<activated_ability*> activated{&second};
    run_activated_abilities_modifiers(game->activated_abilities_modifiers, game, p, activated);
    EXPECT_EQ((std::vector<activated_ability*>{&first, &second}), activated);

    std::vector<static_ability*> statics;
    hooks.add(game->static_abilities_modifiers, 1, [&granted](std::vector<static_ability*>& list, auto&&...) {
        list.push_back(&granted);
        return false;
    });
    run_static_abilities_modifiers(game->static_abilities_modifiers, game, p, statics);
    EXPECT_EQ((std::vector<static_ability*>{&own, &granted}), statics);
    // A loss in layer 3 comes after every grant, whatever the registration
    // order.
    hooks.add(game->static_abilities_modifiers, 3, [](std::vector<static_ability*>& list, auto&&...) {
        list.clear();
        return true;
    });
    hooks.add(game->static_abilities_modifiers, 1, [&granted](std::vector<static_ability*>& list, auto&&...) {
        list.push_back(&granted);
        return false;
    });
    run_static_abilities_modifiers(game->static_abilities_modifiers, game, p, statics);
    EXPECT_TRUE(statics.empty());

    std::vector<triggered_ability*> triggered{nullptr};
    run_triggered_abilities_modifiers(game->triggered_abilities_modifiers, game, p, triggered);
    EXPECT_TRUE(triggered.empty());
}

TEST_F(list_runners, AspectsAndLineagesComeFromThePieceUnlessLayerZeroSuppliesThem) {
    piece* p = g.creature(&g.silver, "Knight", "C3");
    p->aspects = {ASPECT_VALOR};
    p->lineages = {LINEAGE_KESSEL};

    // The caller's old values are replaced when no layer-0 hook answers ...
    std::vector<int> aspects{ASPECT_FEAR, ASPECT_MADNESS};
    run_aspect_modifiers(game->aspect_modifiers, game, p, aspects);
    EXPECT_EQ((std::vector<int>{ASPECT_VALOR}), aspects);
    // ... and kept when one does, for layer 1 to add to.
    hooks.add(game->aspect_modifiers, 0, [](std::vector<int>&, auto&&...) { return true; });
    hooks.add(game->aspect_modifiers, 1, [](std::vector<int>& list, auto&&...) {
        list.push_back(ASPECT_PASSION);
        return false;
    });
    aspects = {ASPECT_FEAR};
    run_aspect_modifiers(game->aspect_modifiers, game, p, aspects);
    EXPECT_EQ((std::vector<int>{ASPECT_FEAR, ASPECT_PASSION}), aspects);

    // The lineages likewise replace what the caller's list held.
    std::vector<int> lineages{LINEAGE_ORVITH};
    run_lineage_modifiers(game->lineage_modifiers, game, p, lineages);
    EXPECT_EQ((std::vector<int>{LINEAGE_KESSEL}), lineages);
    // An empty answer in layer 0 leaves the piece without lineages.
    hooks.add(game->lineage_modifiers, 0, [](std::vector<int>& list, auto&&...) {
        list.clear();
        return true;
    });
    run_lineage_modifiers(game->lineage_modifiers, game, p, lineages);
    EXPECT_TRUE(lineages.empty());
}

TEST_F(list_runners, SpawnZonesAreAppendedReachableRowCellsThenThePortal) {
    game->first_player = &g.silver;
    game->second_player = &g.gold;
    g.set_phase(PHASE_ID_SPAWN_P1);
    g.creature(&g.silver, "Scout", "B2");  // reaches B5 through its column
    game->spawn_zones[0] = {g.cell("B5"), g.cell("C5")};
    piece* recruit = g.creature(&g.silver, "Recruit", "SILVER_RESERVES");

    // The acting player's zones of this turn; called twice, the caller's
    // list holds them twice.
    zone_list zones;
    run_spawn_zones_modifiers(game->spawn_zones_modifiers, game, &g.silver, recruit, zones);
    run_spawn_zones_modifiers(game->spawn_zones_modifiers, game, &g.silver, recruit, zones);
    EXPECT_EQ((std::vector<std::string>{"B5", "A5", "B5", "A5"}), names(zones));

    // The other side's open row cells, worked out now: a cell with its own
    // creature is closed, its own location leaves it open and reachable.
    g.creature(&g.gold, "Guard", "A1");
    g.location(&g.gold, "Tower", "C1");
    g.creature(&g.gold, "Guard", "D3");
    piece* gold_recruit = g.creature(&g.gold, "Recruit", "GOLD_RESERVES");
    zones.clear();
    run_spawn_zones_modifiers(game->spawn_zones_modifiers, game, &g.gold, gold_recruit, zones);
    EXPECT_EQ((std::vector<std::string>{"C1", "D1", "E1"}), names(zones));

    // A layer-0 answer replaces the default; layer 3 still runs.
    hooks.add(game->spawn_zones_modifiers, 0, [](zone_list&, auto&&...) { return true; });
    hooks.add(game->spawn_zones_modifiers, 3, [this](zone_list& list, auto&&...) {
        list.push_back(g.cell("C3"));
        return false;
    });
    zones.clear();
    run_spawn_zones_modifiers(game->spawn_zones_modifiers, game, &g.gold, gold_recruit, zones);
    EXPECT_EQ((std::vector<std::string>{"C3"}), names(zones));
}

TEST_F(list_runners, SpawnCellsHoldACreatureOfTheControllerAndSkipItsPortalOrNonScoringCells) {
    g.creature(&g.silver, "Soldier", "A5");  // silver's portal
    g.creature(&g.silver, "Soldier", "B4");
    g.location(&g.silver, "Tower", "C4");  // a location does not open a cell
    g.creature(&g.gold, "Guard", "D4");
    g.creature(&g.silver, "Soldier", "C3");
    piece* spawned = g.creature(&g.silver, "Recruit", "SILVER_RESERVES");
    clear_scoring_cells(*game);
    set_rules_scoring_cell(*game, g.cell("C3"), 0);
    set_rules_scoring_cell(*game, g.cell("A5"), 0);
    zone_list found;
    auto cells = [&]() {
        run_spawn_cells_modifiers(game->spawn_cells_modifiers, game, &g.silver, spawned, found);
        return names(found);
    };

    // A person choosing outside a search sees every such cell, in the
    // board's order.
    g.silver.is_human = true;
    EXPECT_EQ((std::vector<std::string>{"C3", "B4", "A5"}), cells());
    // A computer player, and anyone during a search, leaves its portal out.
    g.set_searching(true);
    EXPECT_EQ((std::vector<std::string>{"C3", "B4"}), cells());
    g.set_searching(false);
    g.silver.is_human = false;
    EXPECT_EQ((std::vector<std::string>{"C3", "B4"}), cells());

    // A piece whose own ability tests for a scoring cell keeps only the
    // player's scoring cells, the portal included.
    condition in_scoring_cell("In scoring cell");
    in_scoring_cell.type_id = CONDITION_TYPE_IN_SCORING_CELL;
    test_triggered_ability wants_scoring(spawned, EVENT_ID_PIECE_DESTROYED);
    wants_scoring.conditions.push_back(&in_scoring_cell);
    spawned->triggered_abilities.push_back(&wants_scoring);
    EXPECT_EQ((std::vector<std::string>{"C3", "A5"}), cells());
}

TEST_F(list_runners, DisruptionCellsAreEmptyEnterableCellsInTheOpponentsOrderThenTheChoosersPortal) {
    piece* gold_creature = g.creature(&g.gold, "Guard", "C3");
    piece* silver_creature = g.creature(&g.silver, "Raider", "C3");
    piece* gold_tower = g.location(&g.gold, "Tower", "GOLD_RESERVES");
    g.creature(&g.gold, "Blocker", "B2");   // occupied cells are never destinations
    g.creature(&g.silver, "Blocker", "D2");
    // Gold's evaluation order, as a silver chooser sees it (silver's portal
    // A5 is not in it).
    game->cells_by_eval_score[1] = {g.cell("E5"), g.cell("B2"), g.cell("D1"), g.cell("D2"), g.cell("C4")};

    zone_list cells{g.cell("A1")};  // the caller's list is emptied first
    run_disrupt_cells_modifiers(game->disrupt_cells_modifiers, game, &g.silver, gold_creature, cells);
    EXPECT_EQ((std::vector<std::string>{"E5", "D1", "C4"}), names(cells));
    // A piece the chooser controls, or a location, may go to the chooser's
    // portal, after every other candidate.
    run_disrupt_cells_modifiers(game->disrupt_cells_modifiers, game, &g.silver, silver_creature, cells);
    EXPECT_EQ((std::vector<std::string>{"E5", "D1", "C4", "A5"}), names(cells));
    run_disrupt_cells_modifiers(game->disrupt_cells_modifiers, game, &g.silver, gold_tower, cells);
    EXPECT_EQ((std::vector<std::string>{"E5", "D1", "C4", "A5"}), names(cells));

    // Cells the piece may not enter are left out.
    hooks.add(game->can_enter_zone_checks, 2, [this](bool* out, game_state*, zone* z, auto&&...) {
        *out = z != g.cell("D1") && z != g.cell("A5");
        return true;
    });
    run_disrupt_cells_modifiers(game->disrupt_cells_modifiers, game, &g.silver, silver_creature, cells);
    EXPECT_EQ((std::vector<std::string>{"E5", "C4"}), names(cells));
    // Layer 2 narrows what the default gave.
    hooks.add(game->disrupt_cells_modifiers, 2, [](zone_list& list, auto&&...) {
        list.pop_back();
        return false;
    });
    run_disrupt_cells_modifiers(game->disrupt_cells_modifiers, game, &g.silver, silver_creature, cells);
    EXPECT_EQ((std::vector<std::string>{"E5"}), names(cells));
}

TEST_F(list_runners, CombatCandidatesFollowTheAttackAndHoldCreaturesWhereRequired) {
    piece* raider = g.creature(&g.silver, "Raider", "C3");
    piece* fallen = g.creature(&g.silver, "Fallen", "SILVER_GRAVEYARD");
    piece* banner = g.location(&g.silver, "Banner", "C3");
    piece* scout = g.creature(&g.silver, "Scout", "C3");
    piece* guard = g.creature(&g.gold, "Guard", "C3");
    g.location(&g.gold, "Keep", "C3");
    piece* wall = g.creature(&g.gold, "Wall", "C3");
    action_regular_attack attack;
    attack.attacking_player = &g.silver;
    attack.cell = g.cell("C3");
    attack.attackers = {scout, fallen, raider};
    piece_list found;
    auto blade_assignees = [&]() {
        run_blade_assignees_modifiers(game->blade_assignees_modifiers, game, &attack, found);
        return found;
    };
    auto shield_assignees = [&]() {
        run_shield_assignees_modifiers(game->shield_assignees_modifiers, game, &attack, found);
        return found;
    };
    auto damage_targets = [&](player* pl) {
        run_damage_targets_modifiers(game->damage_targets_modifiers, game, g.cell("C3"), pl, found);
        return found;
    };

    // Attackers still on the board, in the attack's order, then the attacking
    // side's locations in the cell.
    EXPECT_EQ((piece_list{scout, raider, banner}), blade_assignees());
    EXPECT_EQ((piece_list{guard, wall}), shield_assignees());
    EXPECT_EQ((piece_list{guard, wall}), damage_targets(&g.gold));
    EXPECT_EQ((piece_list{raider, scout}), damage_targets(&g.silver));

    // A layer-0 answer supplies the list; later layers still change it.
    hooks.add(game->shield_assignees_modifiers, 0, [wall](piece_list& list, auto&&...) {
        list.push_back(wall);
        return true;
    });
    hooks.add(game->shield_assignees_modifiers, 3, [guard](piece_list& list, auto&&...) {
        list.push_back(guard);
        return false;
    });
    EXPECT_EQ((piece_list{wall, guard}), shield_assignees());
}

}  // namespace
