/*
 * Tests the spawn-phase handler `g.spawning` of a `runner_game`. It covers which cells a side may
 * spawn into, when a side's spawn phase is skipped, what entering and leaving the phase does to
 * spawn points and spawn zones, and which actions the build step offers. Tests place pieces with
 * `creature`, `location` and `add_piece`, set the phase, then drive `handle` through
 * `PHASE_STEP_ENTER`, `PHASE_STEP_BUILD_ACTIONS` and `PHASE_STEP_EXIT`. Entering records the open
 * cells the build later reads, so enter comes before build. Each build makes a fresh action group,
 * which the tests compare by its texts, in order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "actions/action.h"
#include "abilities/framework/activate_cip_ability.h"
#include "abilities/library/grants/lose_abilities.h"
#include "calculations/ability_x_payment.h"
#include "conditions/piece_is_ability_owner.h"
#include "conditions/trigger_piece_entered_play.h"
#include "actions/action_activate_x_cost_ability.h"
#include "journal/hooks/hook_registration.h"
#include "support/action_texts.h"
#include "support/test_abilities.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "game/action_group.h"
#include "support/runner_game.h"
#include "players/spawn_pool.h"
#include "support/allocation_counter.h"
#include "turns/phase_spawn.h"
#include "foundation/count_limits.h"
#include "foundation/rules_config.h"
#include "support/saved_rules.h"

namespace {

// Turns zones into their names, keeping their order, so an expected list of cells compares as
// plain strings.
std::vector<std::string> names(const std::vector<zone*>& zones) {
    std::vector<std::string> out;
    for (zone* z : zones) out.push_back(z->name);
    return out;
}

// Both sides have their spawn pools, and Silver is the turn's first player
// after initiative rolls of 4 and 2.
void silver_first_after_rolls_4_2(runner_game& g) {
    game_state* game = &g.game;
    g.silver.spawn_pool = game->spawn_pools[0];
    g.gold.spawn_pool = game->spawn_pools[1];
    game->first_player = &g.silver;
    game->second_player = &g.gold;
    game->initiative_rolls[0] = 4;
    game->initiative_rolls[1] = 2;
}

TEST(PhaseSpawn, SpawnRowsLeaveOutTheirPortalAndOpenCellsHoldNoOwnCreature) {
    runner_game g;
    EXPECT_EQ((std::vector<std::string>{"B5", "C5", "D5", "E5"}), names(g.spawning.spawn_cells[0]));
    EXPECT_EQ((std::vector<std::string>{"A1", "B1", "C1", "D1"}), names(g.spawning.spawn_cells[1]));
    // C5 closes because an own creature stands there. D5 stays open under Silver's own location,
    // and E5 stays open under Gold's creature.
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
    // Notifications carry the skipped player as data. Info lines carry this event's id cast into
    // the data pointer, so only lines written for a skipped spawn phase are recorded.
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
    // With rolls of 3 and 2 the first spawn phase is played, and nothing is heard.
    EXPECT_FALSE(g.spawning.should_skip(game, PHASE_ID_SPAWN_P1));
    EXPECT_TRUE(heard.empty());

    // A roll of 1 makes the first spawn phase skip. Gold is first player here, so the notification
    // names Gold and an info line is written.
    game->initiative_rolls[0] = 1;
    EXPECT_TRUE(g.spawning.should_skip(game, PHASE_ID_SPAWN_P1));
    // During a search the skip of the second phase still notifies ("skip Silver"), but no info
    // line follows, as the expected list shows.
    g.set_searching(true);
    EXPECT_TRUE(g.spawning.should_skip(game, PHASE_ID_SPAWN_P2));
    // An action phase is not skipped by this handler and adds nothing to what was heard.
    EXPECT_FALSE(g.spawning.should_skip(game, PHASE_ID_ACTION1_P1));
    EXPECT_EQ((std::vector<std::string>{"skip Gold", "Gold skips their spawn phase", "skip Silver"}), heard);
}

}  // namespace

namespace {

TEST(PhaseSpawn, TheSecondPlayersPhaseGrantsItsPointsRecordsItsOpenCellsAndClearsThePoolOnExit) {
    runner_game g;
    game_state* game = &g.game;
    silver_first_after_rolls_4_2(g);
    // A bonus point for Gold, and Gold's Guard standing on B1, which should drop B1 from Gold's
    // open cells.
    game->bonus_spawn_points[1] = 1;
    g.creature(&g.gold, "Guard", "B1");
    g.set_phase(PHASE_ID_SPAWN_P2);

    // Entering the second spawn phase leaves Gold with 7 points and Silver with none, and uses up
    // the bonus (it drops to 0). Gold's open cells are recorded in `spawn_zones[1]`, without B1.
    g.spawning.handle(game, PHASE_STEP_ENTER);
    EXPECT_EQ(7, game->get_spawn_points(&g.gold));
    EXPECT_EQ(0, game->get_spawn_points(&g.silver));
    EXPECT_EQ(0, game->bonus_spawn_points[1]);
    EXPECT_EQ((std::vector<std::string>{"A1", "C1", "D1"}), names(game->spawn_zones[1]));

    // Gold has nothing to spawn, so only the end of the phase is offered, and it is Gold's.
    action_group* group = g.spawning.handle(game, PHASE_STEP_BUILD_ACTIONS);
    ASSERT_EQ(1u, group->size());
    EXPECT_EQ(&g.gold, group->back()->player);
    EXPECT_EQ("Proceed to next phase", group->back()->to_string());

    // Exit empties Gold's pool. `undo_open_changes` then rolls back what entering did, giving back
    // the bonus and emptying the recorded cells.
    g.spawning.handle(game, PHASE_STEP_EXIT);
    EXPECT_EQ(0, game->get_spawn_points(&g.gold));
    game->undo_open_changes();
    EXPECT_EQ(1, game->bonus_spawn_points[1]);
    EXPECT_TRUE(game->spawn_zones[1].empty());
}

}  // namespace

namespace {

// Silver acts in the first spawn phase of a turn whose rolls were 4 and 2.
struct SpawnPhaseBuild : ::testing::Test {
    // `game` points into `g`, so it is valid for the fixture's whole life.
    runner_game g;
    game_state* game = &g.game;

    void SetUp() override {
        silver_first_after_rolls_4_2(g);
        g.set_phase(PHASE_ID_SPAWN_P1);
    }

    // Adds a piece to Silver's reserves under a shown name. Offers come out in the order of these
    // shown names: Ash (A) before Bone (B), though Bone was added first.
    piece* reserve(const std::string& name, const std::string& shown) {
        piece* p = g.add_piece(&g.silver, name, "ZONE_SILVER_RESERVES");
        p->set_name(shown);
        return p;
    }
    // Each call builds the group afresh, so changes made between calls show in the next offer.
    std::vector<std::string> offered() { return texts(g.spawning.handle(game, PHASE_STEP_BUILD_ACTIONS)); }
};

TEST_F(SpawnPhaseBuild, CreaturesEnterThePortalAndTheOpenSpawnCellsOfColumnsTheSideHolds) {
    reserve("Bone", "Bone (B)");
    reserve("Ash", "Ash (A)");
    // Silver holds no piece on the board yet, so each creature is offered only the portal A5.
    g.spawning.handle(game, PHASE_STEP_ENTER);
    EXPECT_EQ((std::vector<std::string>{"Spawn Ash (A) in [A5]", "Spawn Bone (B) in [A5]", "Proceed to next phase"}),
              offered());

    // A piece of Silver's in column C opens C5; one in D5 itself opens D5.
    g.location(&g.silver, "Tower", "C2")->set_name("Tower (C)");
    g.location(&g.silver, "Well", "D5")->set_name("Well (D)");
    // For each piece the cells opened by held columns come before the portal, in column order.
    EXPECT_EQ((std::vector<std::string>{"Spawn Ash (A) in [C5]", "Spawn Ash (A) in [D5]", "Spawn Ash (A) in [A5]",
                                        "Spawn Bone (B) in [C5]", "Spawn Bone (B) in [D5]", "Spawn Bone (B) in [A5]",
                                        "Proceed to next phase"}),
              offered());
    // Every built action, the end of the phase included, belongs to Silver.
    for (action* a : *g.spawning.handle(game, PHASE_STEP_BUILD_ACTIONS)) EXPECT_EQ(&g.silver, a->player);
}

TEST_F(SpawnPhaseBuild, IdenticalPiecesAreOfferedOnceToAComputerOrASearchAndUniqueTwinsNotAtAll) {
    reserve("Ash", "Ash (B)");
    reserve("Ash", "Ash (A)");
    piece* queen = reserve("Queen", "Queen (C)");
    queen->is_unique = true;
    queen->unique_name = "Queen";
    g.spawning.handle(game, PHASE_STEP_ENTER);

    const struct {
        bool human;
        bool searching;
        bool queen_on_board;
        std::vector<std::string> expected;
    } cases[] = {
        {false, false, false, {"Spawn Ash (A) in [A5]", "Spawn Queen (C) in [A5]", "Proceed to next phase"}},
        {true, true, false, {"Spawn Ash (A) in [A5]", "Spawn Queen (C) in [A5]", "Proceed to next phase"}},
        {true, false, false,
         {"Spawn Ash (A) in [A5]", "Spawn Ash (B) in [A5]", "Spawn Queen (C) in [A5]", "Proceed to next phase"}},
        {true, false, true, {"Spawn Ash (A) in [A5]", "Spawn Ash (B) in [A5]", "Proceed to next phase"}},
    };
    // The twin Queen is placed once and stays on the board. Only the last case, the one that
    // expects it, runs after it is placed.
    piece* twin = nullptr;
    for (const auto& c : cases) {
        g.silver.is_human = c.human;
        g.set_searching(c.searching);
        if (c.queen_on_board && twin == nullptr) {
            twin = g.creature(&g.silver, "Queen", "A3");
            twin->set_name("Queen (D)");
            twin->is_unique = true;
            twin->unique_name = "Queen";
        }
        // The streamed flags name the failing case.
        EXPECT_EQ(c.expected, offered()) << c.human << c.searching << c.queen_on_board;
    }
}

TEST_F(SpawnPhaseBuild, SpawnAbilitiesAreOfferedOncePerTurnAndAVariableCostAtEveryAffordableX) {
    piece* bone = g.creature(&g.silver, "Bone", "B2");
    bone->set_name("Bone (B)");
    // Call has a fixed cost of 2. Surge is variable with a fixed part of 1, so X costs X + 1 in
    // all.
    test_activated_ability call(bone, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2);
    call.desc = "Call";
    test_activated_ability surge(bone, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE, 1);
    surge.desc = "Surge";
    bone->activated_abilities = {&call, &surge};
    // With 3 points: Call (2) fits, Surge fits at X=1 (2) and X=2 (3), and X=3 would need 4.
    game->spawn_pools[0]->add_points(game, 3, false);

    EXPECT_EQ((std::vector<std::string>{"Activate Bone (B)'s ability: Call",
                                        "Activate Bone (B)'s variable ability: Surge [1/X=1]",
                                        "Activate Bone (B)'s variable ability: Surge [1/X=2]", "Proceed to next phase"}),
              offered());
    action_group* group = g.spawning.handle(game, PHASE_STEP_BUILD_ACTIONS);
    // Entry 2 is Surge at X=2: a fixed 1 plus 2 for X, paid by Silver.
    const auto* x2 = static_cast<const action_activate_x_cost_ability*>((*group)[2]);
    EXPECT_EQ(1, x2->fixed_amount);
    EXPECT_EQ(2, x2->x_amount);
    EXPECT_EQ(&g.silver, x2->payer);

    // A used ability is not offered again this turn.
    game->activate_ability(&call, true);
    // Only the two Surge offers and the end of the phase remain.
    EXPECT_EQ(3u, offered().size());

    // X runs as far as its cost can be paid, which a rule that lowers the
    // cost takes past the points the side holds: at X - 2, to 5 with 3.
    int_activated_int_hook cheaper = [](int* value, game_state*, activated_ability*, int x) {
        *value = x - 2;
        return true;
    };
    register_hook(game, game->activation_cost_modifiers, HOOK_LAYER_REPLACE, &cheaper);
    EXPECT_EQ((std::vector<std::string>{"Activate Bone (B)'s variable ability: Surge [1/X=1]",
                                        "Activate Bone (B)'s variable ability: Surge [1/X=2]",
                                        "Activate Bone (B)'s variable ability: Surge [1/X=3]",
                                        "Activate Bone (B)'s variable ability: Surge [1/X=4]",
                                        "Activate Bone (B)'s variable ability: Surge [1/X=5]", "Proceed to next phase"}),
              offered());
    // Unregistered so the cheaper cost does not reach later builds through this game.
    unregister_hook(game, game->activation_cost_modifiers, HOOK_LAYER_REPLACE, &cheaper);
}

// Paying X sets off the comes-into-play ability of a piece whose printed
// spawn cost is X. Wisp's cost is variable (printed -1): no X is below 0,
// so Wisp gives no X to pay, to a computer or to a search, and with Wisp
// alone to set off the ability is not offered at all.
TEST_F(SpawnPhaseBuild, APieceOfVariableCostGivesNoXToPayForItsComesIntoPlayAbility) {
    piece* bone = g.creature(&g.silver, "Bone", "B2");
    bone->set_name("Bone (B)");
    piece* wisp = g.creature(&g.silver, "Wisp", "C2");
    // A printed cost of -1 marks a variable cost, which gives no X of 0 or more.
    wisp->spawn_cost = -1;
    piece* sprout = g.creature(&g.silver, "Sprout", "D2");
    sprout->spawn_cost = 2;
    piece_is_ability_owner is_owner;
    // Sets off when the piece entering play is the owner of the ability holding this trigger. Both
    // arrivals share it.
    trigger_piece_entered_play enters{false, {&is_owner}};
    test_triggered_ability wisp_arrival(wisp, EVENT_ID_PIECE_ENTERED_PLAY, {&enters});
    test_triggered_ability sprout_arrival(sprout, EVENT_ID_PIECE_ENTERED_PLAY, {&enters});
    wisp->triggered_abilities = {&wisp_arrival};
    ability_x_payment paid_x{0};
    // A variable spawn ability that pays X to set off the comes-into-play abilities of pieces
    // whose spawn cost is X. `paid_x` holds that X and starts at 0.
    activate_cip_ability recall(bone, {}, &paid_x, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE, 0, "Recall", "");
    bone->activated_abilities = {&recall};
    game->spawn_pools[0]->add_points(game, 3, false);

    const struct {
        bool human;
        bool searching;
        bool sprout_arrives;
        std::vector<std::string> expected;
    } cases[] = {
        {false, false, true, {"Activate Bone (B)'s variable ability: Recall [X=2]", "Proceed to next phase"}},
        {true, true, true, {"Activate Bone (B)'s variable ability: Recall [X=2]", "Proceed to next phase"}},
        {false, false, false, {"Proceed to next phase"}},
        {true, true, false, {"Proceed to next phase"}},
    };
    for (const auto& c : cases) {
        g.silver.is_human = c.human;
        g.set_searching(c.searching);
        // Cleared and refilled each case, so a case without Sprout's arrival leaves only Wisp's,
        // which offers nothing.
        sprout->triggered_abilities.clear();
        if (c.sprout_arrives) sprout->triggered_abilities.push_back(&sprout_arrival);
        EXPECT_EQ(c.expected, offered()) << c.human << c.searching << c.sprout_arrives;
    }
    g.set_searching(false);
}

// In a search the build reads a piece's list without asking the hooks that
// cannot change its spawn abilities: a loss of other activation types
// leaves the offer as it was, a loss of spawn abilities empties it, and its
// end gives the ability back.
TEST_F(SpawnPhaseBuild, OnlyALossOfSpawnAbilitiesTakesThemOutOfTheOffer) {
    piece* bone = g.creature(&g.silver, "Bone", "B2");
    bone->set_name("Bone (B)");
    test_activated_ability call(bone, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2);
    call.desc = "Call";
    test_activated_ability strike(bone, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, 1);
    strike.desc = "Strike";
    // Strike comes first, so a search that reads the list must pass a non-spawn ability to reach
    // Call.
    bone->activated_abilities = {&strike, &call};
    game->spawn_pools[0]->add_points(game, 3, false);
    g.set_searching(true);
    const std::vector<std::string> with_call{"Activate Bone (B)'s ability: Call", "Proceed to next phase"};
    EXPECT_EQ(with_call, offered());

    lose_abilities dull(bone, {ABILITY_STYLE_ACTIVATED}, {ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT}, {}, "Dull", "");
    dull.bind(game, game->all_pieces);
    dull.apply(game);
    // Losing blade-combat abilities leaves Call in the offer.
    EXPECT_EQ(with_call, offered());

    lose_abilities hush(bone, {ABILITY_STYLE_ACTIVATED}, {ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN}, {}, "Hush", "");
    hush.bind(game, game->all_pieces);
    hush.apply(game);
    EXPECT_EQ(std::vector<std::string>{"Proceed to next phase"}, offered());

    // Undoing the loss gives Call back. Dull is undone too, so Bone ends with both abilities.
    hush.unapply(game);
    EXPECT_EQ(with_call, offered());
    dull.unapply(game);
}

// Points by the billion: X is offered up to the spawn and aspect costs of
// all the game's pieces together, never below what a turn's two initiative
// rolls can grant and never past most_offered_choices, whether the cost
// grows with X or not, and for a person's menu as for a computer.
TEST_F(SpawnPhaseBuild, PointsByTheBillionOfferXOnlyUpToWhatCanMakeADifference) {
    saved_rules rules;
    // Two rolls of a six-sided die grant at most 12, the floor that the cheap-piece case expects.
    num_sides_initiative_die = 6;
    piece* bone = g.creature(&g.silver, "Bone", "B2");  // spawn cost 1
    bone->set_name("Bone (B)");
    test_activated_ability surge(bone, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE, 1);
    surge.desc = "Surge";
    bone->activated_abilities = {&surge};
    piece* dear = reserve("Dear", "Dear (D)");
    // With INT_MAX points the payment never limits X; only the ceiling does.
    game->spawn_pools[0]->add_points(game, INT_MAX, false);
    int_activated_int_hook flat = [](int* value, game_state*, activated_ability*, int) {
        *value = 1;
        return true;
    };

    const struct {
        const char* name;
        int dear_cost;
        int dear_aspects;  // each of the four
        bool flat_cost;
        bool human;
        int highest_x;
    } cases[] = {
        {"cheap pieces: what two rolls of the die can grant", 0, 0, false, false, 12},
        {"the spawn costs together", 40, 0, false, false, 41},
        {"aspect costs count too", 40, 5, false, false, 61},
        {"a cost that does not grow with X", 40, 5, true, false, 61},
        {"a person's menu", 40, 5, false, true, 61},
        {"dear pieces: the ceiling", 999, 999, false, false, most_offered_choices},
        {"dear pieces and a flat cost", 999, 999, true, true, most_offered_choices},
    };
    for (const auto& c : cases) {
        dear->spawn_cost = c.dear_cost;
        dear->aspect_cost_valor = dear->aspect_cost_fear = dear->aspect_cost_madness = dear->aspect_cost_passion =
            c.dear_aspects;
        g.silver.is_human = c.human;
        if (c.flat_cost) register_hook(game, game->activation_cost_modifiers, HOOK_LAYER_REPLACE, &flat);
        std::vector<int> xs;
        for (action* a : *g.spawning.handle(game, PHASE_STEP_BUILD_ACTIONS)) {
            if (const auto* x_cost = dynamic_cast<const action_activate_x_cost_ability*>(a)) {
                xs.push_back(x_cost->x);
                // Surge pays a fixed 1 plus X, so X=3 pays 1 + 3 = 4. The flat hook replaces the
                // whole cost with 1.
                EXPECT_EQ(x_cost->fixed_amount + x_cost->x_amount, c.flat_cost ? 1 : x_cost->x + 1) << c.name;
            }
        }
        // The offers must be X = 1 up to the highest, each once and in order.
        ASSERT_EQ(static_cast<std::size_t>(c.highest_x), xs.size()) << c.name;
        for (int i = 0; i < c.highest_x; ++i) EXPECT_EQ(i + 1, xs[static_cast<std::size_t>(i)]) << c.name;
        if (c.flat_cost) unregister_hook(game, game->activation_cost_modifiers, HOOK_LAYER_REPLACE, &flat);
    }
}

// A search builds the spawns at every node: once warm, a build that looks
// for the cells a location may enter allocates nothing.
TEST_F(SpawnPhaseBuild, AWarmBuildOfferingALocationAllocatesNothing) {
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    g.creature(&g.silver, "Bone", "B2");
    piece* tower = reserve("Tower", "Tower (T)");
    // Made a location, Tower is offered B2, the cell of Silver's Bone, and not the portal.
    tower->is_creature = false;
    tower->is_location = true;
    g.spawning.handle(game, PHASE_STEP_ENTER);
    // Depth pools and a search depth of 1 let the build take its temporaries from the pools rather
    // than the heap.
    game->init_depth_pools(2);
    game->search_depth = 1;
    g.set_searching(true);
    EXPECT_EQ((std::vector<std::string>{"Spawn Tower (T) in [B2]", "Proceed to next phase"}), offered());

    auto build = [&]() {
        // Releasing the temporaries after each build hands the same pooled memory to the next one.
        g.spawning.handle(game, PHASE_STEP_BUILD_ACTIONS);
        game->release_temporaries();
    };
    // Warm-up builds fill the pools before counting starts, so only steady-state builds are
    // measured.
    for (int i = 0; i < 4; ++i) build();
    start_counting_allocations();
    for (int i = 0; i < 20; ++i) build();
    EXPECT_EQ(0, stop_counting_allocations());
}

// The aspects Silver shows in its graveyard take their part off the aspect
// costs of every piece offered; the opponent's show nothing for Silver. The
// shown aspects are asked once per build, however many pieces and cells.
TEST_F(SpawnPhaseBuild, ShownAspectsDiscountTheAspectCostsOfEveryOfferAndAreCountedOncePerBuild) {
    g.spawning.handle(game, PHASE_STEP_ENTER);
    const int points = game->get_spawn_points(&g.silver);
    // Cinder costs `points - 1`, which needs at least 2 points to stay above 0.
    ASSERT_GT(points, 1);
    piece* ash = reserve("Ash", "Ash (A)");
    ash->spawn_cost = points;
    ash->aspect_cost_valor = 1;
    piece* bone = reserve("Bone", "Bone (B)");
    bone->spawn_cost = points;
    piece* cinder = reserve("Cinder", "Cinder (C)");
    cinder->spawn_cost = points - 1;
    cinder->aspect_cost_fear = 2;
    piece* shade = g.add_piece(&g.silver, "Shade", "ZONE_SILVER_GRAVEYARD");
    // Gold's shown aspects should not lower Silver's costs.
    piece* raider = g.creature(&g.gold, "Raider", "C3");
    raider->aspects = {ASPECT_VALOR, ASPECT_FEAR};

    int shade_asked = 0;
    // Counts only the times Shade's aspects are asked for. Returning false leaves the aspects as
    // they are.
    int_list_piece_hook count_asks = [&shade_asked, shade](std::vector<int>&, game_state*, piece* asked) {
        if (asked == shade) ++shade_asked;
        return false;
    };
    register_hook(game, game->aspect_modifiers, HOOK_LAYER_MODIFY, &count_asks);

    const struct {
        std::vector<int> shown;
        std::vector<std::string> expected;
    } cases[] = {
        {{}, {"Spawn Bone (B) in [A5]", "Proceed to next phase"}},
        {{ASPECT_VALOR}, {"Spawn Ash (A) in [A5]", "Spawn Bone (B) in [A5]", "Proceed to next phase"}},
        {{ASPECT_FEAR, ASPECT_VALOR},
         {"Spawn Ash (A) in [A5]", "Spawn Bone (B) in [A5]", "Spawn Cinder (C) in [A5]", "Proceed to next phase"}},
    };
    for (const auto& c : cases) {
        shade->aspects = c.shown;
        shade_asked = 0;
        EXPECT_EQ(c.expected, offered()) << c.shown.size();
        // Asked once per build, though three pieces are priced.
        EXPECT_EQ(1, shade_asked) << c.shown.size();
    }

    // A build whose pieces have no aspect costs asks for no aspects.
    ash->aspect_cost_valor = 0;
    cinder->aspect_cost_fear = 0;
    shade_asked = 0;
    // All three pieces and the end of the phase are offered.
    EXPECT_EQ(4u, offered().size());
    EXPECT_EQ(0, shade_asked);
    // Undoes what entering the phase changed in this game.
    game->undo_open_changes();
}

TEST_F(SpawnPhaseBuild, WithNothingToSpawnOnlyTheEndOfThePhaseIsOffered) {
    // Silver has no reserves and no abilities, so the build holds only the end of the phase.
    g.spawning.handle(game, PHASE_STEP_ENTER);
    EXPECT_EQ((std::vector<std::string>{"Proceed to next phase"}), offered());
}

}  // namespace
