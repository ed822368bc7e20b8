// The permission vetoes, loaded from their piece files into seeded games:
// what each one lets or keeps a piece from doing while its piece is on the
// board, the exact undo of its entering and leaving, a whole seeded game
// that replays identically, and a warm search step that allocates nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/framework/static_hook_ability.h"
#include "abilities/library/permissions/can_move_when_shifting_if_engaged.h"
#include "abilities/library/permissions/cant_be_destroyed.h"
#include "abilities/library/permissions/cant_be_target.h"
#include "abilities/library/permissions/cant_move.h"
#include "abilities/library/permissions/cant_use_ability.h"
#include "abilities/library/permissions/deathblow_any_action_phase.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"
#include "support/ability_piece_game.h"
#include "support/allocation_counter.h"
#include "support/event_recorder.h"
#include "support/program_run.h"
#include "support/random_chooser.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "turns/phase_sequence.h"

namespace permission_vetoes {

const char* const shift_choice = "Choose to shift for this action phase";

bool offers(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::vector<int> veto_condition_types(const condition_list& list) {
    std::vector<int> types;
    for (const condition* c : list) types.push_back(c->type_id);
    return types;
}

template <typename Veto>
Veto* veto_of(piece* p) {
    if (p == nullptr || p->static_abilities.size() != 1) return nullptr;
    return dynamic_cast<Veto*>(p->static_abilities[0]);
}

// The hook callables listed in the layer, by address.
template <typename Hook>
long listed(const hook_list<Hook>& list, int layer, const Hook* hook) {
    return std::count(list.layers[layer].begin(), list.layers[layer].end(), hook);
}

void set_phase(game_state& game, int phase_id) {
    game.phases->current = game.phases->index_of_phase_id(phase_id);
}

// Every veto reads its values into its own members, puts its bound hook in
// its own list and layer exactly while its piece is on the board, prints
// its piece file's texts, and is copied by the cloner when its type may be.
TEST(PermissionVetoes, EachLoadsAsItsClassAndListsItsHookWhileOnTheBoard) {
    ability_piece_game g("Stillness Warden % ZONE_A1\nBulwark Warden % ZONE_A2\nVeil Warden % ZONE_A3\n"
                         "Silence Warden % ZONE_A4\nSkirmish Warden % ZONE_B1\nReaper Warden\n",
                         "Veto Footman % ZONE_E5\n");
    ASSERT_TRUE(g.ready) << g.message << g.printed;
    game_state& game = *g.game;
    EXPECT_EQ(std::string::npos, g.printed.find("skipped")) << g.printed;

    auto* still = veto_of<cant_move>(g.find("Stillness Warden", "ZONE_A1"));
    auto* bulwark = veto_of<cant_be_destroyed>(g.find("Bulwark Warden", "ZONE_A2"));
    auto* veil = veto_of<cant_be_target>(g.find("Veil Warden", "ZONE_A3"));
    auto* silence = veto_of<cant_use_ability>(g.find("Silence Warden", "ZONE_A4"));
    auto* skirmish = veto_of<can_move_when_shifting_if_engaged>(g.find("Skirmish Warden", "ZONE_B1"));
    auto* reaper = veto_of<deathblow_any_action_phase>(g.find("Reaper Warden", "ZONE_SILVER_RESERVES"));
    ASSERT_TRUE(still && bulwark && veil && silence && skirmish && reaper);

    EXPECT_EQ("Stillness - No miniature can move.", still->get_long_desc());
    EXPECT_TRUE(still->piece_conditions.empty());
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_PIECE_IS_ALLY}), veto_condition_types(bulwark->piece_conditions));
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_PIECE_IS_ALLY}), veto_condition_types(veil->piece_conditions));
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_PIECE_IS_ENEMY}), veto_condition_types(veil->ability_piece_conditions));
    EXPECT_EQ((std::vector<int>{ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD}), silence->activation_types);
    EXPECT_EQ((std::vector<int>{CONDITION_TYPE_PIECE_IS_ENEMY}), veto_condition_types(silence->piece_conditions));
    EXPECT_EQ("Reaper", reaper->desc);
    for (static_ability* a : std::vector<static_ability*>{still, bulwark, veil, silence, skirmish, reaper}) {
        EXPECT_FALSE(a->persistent);
        EXPECT_FALSE(a->stackable);
    }

    // Listed in its own list and layer while on the board; Reaper waits in
    // the reserves.
    EXPECT_EQ(1, listed(game.can_move_checks, HOOK_LAYER_RESTRICT, &still->hook_callback));
    EXPECT_EQ(1, listed(game.can_be_destroyed_checks, HOOK_LAYER_RESTRICT, &bulwark->hook_callback));
    EXPECT_EQ(1, listed(game.can_be_targeted_checks, HOOK_LAYER_RESTRICT, &veil->hook_callback));
    EXPECT_EQ(1, listed(game.can_use_ability_checks, HOOK_LAYER_RESTRICT, &silence->hook_callback));
    EXPECT_EQ(1, listed(game.can_shift_checks, HOOK_LAYER_REPLACE, &skirmish->hook_callback));
    EXPECT_EQ(0, listed(game.can_deathblow_checks, HOOK_LAYER_REPLACE, &reaper->hook_callback));

    // The four copiable types copy with the same lists; the other two do
    // not copy.
    testing::internal::CaptureStdout();
    piece* other = g.find("Veto Footman", "ZONE_E5");
    auto* veil_copy = dynamic_cast<cant_be_target*>(clone_ability(&game, veil, other));
    auto* silence_copy = dynamic_cast<cant_use_ability*>(clone_ability(&game, silence, other));
    EXPECT_NE(nullptr, dynamic_cast<can_move_when_shifting_if_engaged*>(clone_ability(&game, skirmish, other)));
    EXPECT_NE(nullptr, dynamic_cast<deathblow_any_action_phase*>(clone_ability(&game, reaper, other)));
    EXPECT_EQ(nullptr, clone_ability(&game, still, other));
    EXPECT_EQ(nullptr, clone_ability(&game, bulwark, other));
    testing::internal::GetCapturedStdout();
    ASSERT_NE(nullptr, veil_copy);
    ASSERT_NE(nullptr, silence_copy);
    EXPECT_EQ(veil->ability_piece_conditions, veil_copy->ability_piece_conditions);
    EXPECT_EQ(silence->activation_types, silence_copy->activation_types);
    EXPECT_EQ(other, silence_copy->owner);
    EXPECT_TRUE(silence_copy->is_copy);
}

// The program's full piece listing shows every veto and immunity with its
// long label.
TEST(PermissionVetoes, TheListingPrintsEachVetoAndImmunityWithItsLongLabel) {
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    for (const char* expected :
         {"\nStillness Warden\n2\n1 1|2\nStillness - No miniature can move.\n",
          "\nBulwark Warden\n2\n1 1|2\nBulwark - Allied miniatures cannot be destroyed.\n",
          "\nVeil Warden\n2\n1 1|2\nVeil - Allied miniatures cannot be targeted by enemy abilities.\n",
          "\nSilence Warden\n2\n1 1|2\nSilence - Enemy miniatures cannot use shield abilities.\n",
          "\nSkirmish Warden\n2\n1 1|2\nSkirmish - This miniature may shift while engaged.\n",
          "\nReaper Warden\n2\n1 1|2\nReaper - This miniature may make a deathblow in any action phase.\n",
          "\nSteadfast Warden\n2\n1 1|2\nSteadfast - Allied miniatures in this cell cannot be disrupted.\n",
          "\nStone Warden\n2\n1 1|2\nStone - This miniature cannot be disrupted.\n",
          "\nRallying Standard\n2\n1 1|2\nRally - When a combat starts, allied creatures cannot be disrupted until it "
          "ends.\n"})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected;
}

// While Stillness Warden stands on the board nobody is offered a shift,
// nor may any piece move; when it leaves, the shift comes back, and taking
// its exit back vetoes it again, leaving the game exactly as it was.
TEST(PermissionVetoes, AnUnconditionalMoveVetoStopsEveryShiftOnlyWhileItsPieceIsOnTheBoard) {
    ability_piece_game g("Stillness Warden % ZONE_A1\nVeto Footman % ZONE_B2\n",
                         "Veto Footman % ZONE_D4\nVeto Footman % ZONE_E4\n");
    ASSERT_TRUE(g.ready) << g.message;
    game_state& game = *g.game;
    piece* warden = g.find("Stillness Warden", "ZONE_A1");
    piece* gold_footman = g.find("Veto Footman", "ZONE_D4");

    g.advance_to(PHASE_ID_ACTION1_P1);
    EXPECT_FALSE(offers(g.build(), shift_choice));
    g.take_last();
    for (piece* p : game.all_pieces) {
        EXPECT_FALSE(run_can_move_checks(game.can_move_checks, &game, p->controller, p)) << p->display_name;
    }
    g.advance_to(PHASE_ID_ACTION1_P2);
    EXPECT_FALSE(offers(g.build(), shift_choice));
    g.take_last();

    // The warden leaves the board in a frame of its own.
    g.advance_to(PHASE_ID_ACTION1_P2);
    game.commit_frame(nullptr);
    const std::string before = dump_state(game);
    const int first = game.frame_counter + 1;
    game.move_piece(warden, warden->zone, game.silver_graveyard, false, nullptr);
    game.commit_frame(nullptr);
    EXPECT_TRUE(run_can_move_checks(game.can_move_checks, &game, gold_footman->controller, gold_footman));
    EXPECT_TRUE(offers(g.build(), shift_choice));
    game.release_step_temporaries();
    --game.search_depth;

    game.undo_to_frame(first);
    EXPECT_EQ(before, dump_state(game));
    EXPECT_FALSE(run_can_move_checks(game.can_move_checks, &game, gold_footman->controller, gold_footman));
    EXPECT_FALSE(offers(g.build(), shift_choice));
    game.release_step_temporaries();
    --game.search_depth;
}

// Silence Warden refuses its enemies' shield abilities, and nothing else:
// not their blade or spawn abilities, not their static or triggered ones,
// not its own side's shields, and not itself.
TEST(PermissionVetoes, AShieldVetoRefusesOnlyTheShieldActivationsOfTheSelectedPieces) {
    ability_piece_game g("Silence Warden % ZONE_A1\nVeto Footman % ZONE_B2\n", "Veto Footman % ZONE_D4\n");
    ASSERT_TRUE(g.ready) << g.message;
    game_state& game = *g.game;
    piece* warden = g.find("Silence Warden", "ZONE_A1");
    piece* ally = g.find("Veto Footman", "ZONE_B2");
    piece* enemy = g.find("Veto Footman", "ZONE_D4");
    auto* silence = veto_of<cant_use_ability>(warden);
    ASSERT_NE(nullptr, silence);

    struct kit {
        test_activated_ability shield, blade, spawn;
        test_static_ability passive;
        test_triggered_ability reactive;
        explicit kit(piece* p)
            : shield(p, ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD, ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE),
              blade(p, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT, ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE),
              spawn(p, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS),
              passive(p),
              reactive(p, EVENT_ID_PHASE_ENTER) {}
    };
    kit enemy_kit(enemy), ally_kit(ally);
    auto may_use = [&game](piece* p, ability* a) {
        return run_can_use_ability_checks(game.can_use_ability_checks, &game, p, a);
    };
    EXPECT_FALSE(may_use(enemy, &enemy_kit.shield));
    EXPECT_TRUE(may_use(enemy, &enemy_kit.blade));
    EXPECT_TRUE(may_use(enemy, &enemy_kit.spawn));
    EXPECT_TRUE(may_use(enemy, &enemy_kit.passive));
    EXPECT_TRUE(may_use(enemy, &enemy_kit.reactive));
    EXPECT_TRUE(may_use(ally, &ally_kit.shield));
    EXPECT_TRUE(may_use(warden, silence));

    // Its own situation conditions do not limit it.
    fixed_situation never(false);
    silence->conditions.push_back(&never);
    EXPECT_FALSE(may_use(enemy, &enemy_kit.shield));
    silence->conditions.clear();

    // Off the board it says nothing.
    game.move_piece(warden, warden->zone, game.silver_graveyard, false, nullptr);
    EXPECT_TRUE(may_use(enemy, &enemy_kit.shield));
}

// The other four vetoes, each asked through its list's runner: Bulwark
// keeps its allies, Veil keeps its allies from enemy abilities only (and
// says nothing without a targeting ability), Skirmish lets its engaged
// piece shift, and Reaper deathblows in each action phase only.
TEST(PermissionVetoes, DestructionTargetingShiftingAndDeathblowsFollowTheirVetoes) {
    ability_piece_game g("Bulwark Warden % ZONE_A1\nVeil Warden % ZONE_A2\nSkirmish Warden % ZONE_C3\n"
                         "Reaper Warden % ZONE_A3\nVeto Footman % ZONE_C3\n",
                         "Veto Footman % ZONE_C3\nVeto Footman % ZONE_E5\n");
    ASSERT_TRUE(g.ready) << g.message;
    game_state& game = *g.game;
    piece* skirmisher = g.find("Skirmish Warden", "ZONE_C3");
    piece* reaper = g.find("Reaper Warden", "ZONE_A3");
    piece* ally = g.find("Veto Footman", "ZONE_C3");
    piece* enemy = nullptr;
    for (piece* p : g.at("ZONE_C3")->pieces)
        if (p->owner == game.gold_player) enemy = p;
    ASSERT_NE(nullptr, enemy);

    EXPECT_FALSE(run_can_be_destroyed_checks(game.can_be_destroyed_checks, &game, ally));
    EXPECT_FALSE(run_can_be_destroyed_checks(game.can_be_destroyed_checks, &game, reaper));
    EXPECT_TRUE(run_can_be_destroyed_checks(game.can_be_destroyed_checks, &game, enemy));

    test_activated_ability enemy_choice(enemy, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                                        ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS);
    test_activated_ability ally_choice(ally, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                                       ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS);
    auto may_target = [&game](piece* p, ability* by) {
        return run_can_be_targeted_checks(game.can_be_targeted_checks, &game, p, by);
    };
    EXPECT_FALSE(may_target(ally, &enemy_choice));
    EXPECT_TRUE(may_target(ally, &ally_choice));
    EXPECT_TRUE(may_target(enemy, &enemy_choice));
    EXPECT_TRUE(may_target(ally, nullptr));

    auto may_shift = [&game](piece* p) { return run_can_shift_checks(game.can_shift_checks, &game, p->controller, p); };
    EXPECT_TRUE(may_shift(skirmisher));
    EXPECT_FALSE(may_shift(ally));
    EXPECT_FALSE(may_shift(enemy));

    game.first_player = game.silver_player;
    game.second_player = game.gold_player;
    for (int phase = PHASE_ID_INITIATIVE; phase <= PHASE_ID_CONQUEST; ++phase) {
        set_phase(game, phase);
        const bool action_phase = phase >= PHASE_ID_ACTION1_P1 && phase <= PHASE_ID_ACTION2_P2;
        EXPECT_EQ(action_phase, run_can_deathblow_checks(game.can_deathblow_checks, &game, reaper)) << phase;
        // Silver plays first: the default rule gives its other pieces none.
        EXPECT_FALSE(run_can_deathblow_checks(game.can_deathblow_checks, &game, ally)) << phase;
    }
}

// Skirmish Warden, engaged in C3, is offered a shift in its player's action
// phase, which its engaged ally alone would not be.
TEST(PermissionVetoes, AnEngagedSkirmisherIsOfferedItsShift) {
    for (bool with_skirmisher : {false, true}) {
        const std::string silver = std::string(with_skirmisher ? "Skirmish Warden % ZONE_C3\n" : "") +
                                   "Veto Footman % ZONE_C3\n";
        ability_piece_game g(silver, "Veto Footman % ZONE_C3\n");
        ASSERT_TRUE(g.ready) << g.message;
        const int silver_phase =
            g.game->action_first_player == g.game->silver_player ? PHASE_ID_ACTION1_P1 : PHASE_ID_ACTION1_P2;
        g.advance_to(PHASE_ID_ACTION1_P1);
        if (silver_phase == PHASE_ID_ACTION1_P2) {
            g.build();
            g.take_last();
            g.advance_to(PHASE_ID_ACTION1_P2);
        }
        EXPECT_EQ(with_skirmisher, offers(g.build(), shift_choice));
        g.take_last();
    }
}

// Every veto's piece entering and leaving play, undone: the hook layers,
// listener lists and every journaled field come back exactly.
TEST(PermissionVetoes, EnteringAndLeavingPlayUndoExactly) {
    ability_piece_game g("Stillness Warden\nBulwark Warden\nVeil Warden\nSilence Warden\nSkirmish Warden\n"
                         "Reaper Warden\n",
                         "Veto Footman % ZONE_E5\n");
    ASSERT_TRUE(g.ready) << g.message;
    game_state& game = *g.game;
    game.commit_frame(nullptr);
    std::vector<piece*> wardens;
    for (piece* p : game.all_pieces)
        if (p->zone == game.silver_reserves) wardens.push_back(p);
    ASSERT_EQ(6u, wardens.size());
    const std::string before = dump_state(game);
    const int first = game.frame_counter + 1;
    const char* cells[] = {"ZONE_A1", "ZONE_A2", "ZONE_A3", "ZONE_A4", "ZONE_B1", "ZONE_B2"};
    for (std::size_t i = 0; i < wardens.size(); ++i) {
        game.move_piece(wardens[i], wardens[i]->zone, g.at(cells[i]), true, nullptr);
        auto* veto = wardens[i]->static_abilities[0];
        EXPECT_NE(before, dump_state(game)) << veto->desc;
    }
    const std::string all_in = dump_state(game);
    for (piece* p : wardens) game.move_piece(p, p->zone, game.silver_graveyard, false, nullptr);
    game.commit_frame(nullptr);
    EXPECT_NE(all_in, dump_state(game));
    game.undo_to_frame(first);
    EXPECT_EQ(before, dump_state(game));
}

// A whole seeded game of the vetoes, with random choices on both sides,
// plays the same way twice.
std::vector<std::string> play_vetoes(int seed) {
    ability_piece_game g("Stillness Warden\nSkirmish Warden % ZONE_C3\nReaper Warden % ZONE_B2\n"
                         "Veto Footman % ZONE_C3\nSilence Warden\n",
                         "Bulwark Warden % ZONE_D4\nVeil Warden\nVeto Footman % ZONE_C3\nVeto Footman\n", seed);
    if (!g.ready) return {g.message};
    random_chooser silver(seed + 1), gold(seed + 2);
    silver.avoid_undo = gold.avoid_undo = true;
    silver.install(g.game.get(), g.game->silver_player);
    gold.install(g.game.get(), g.game->gold_player);
    event_recorder events(*g.game, {EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_PHASE_ENTER, EVENT_ID_GAME_OVER});
    g.game->run_game();
    std::vector<std::string> lines = events.texts();
    lines.push_back(dump_state_by_value(*g.game));
    return lines;
}

TEST(PermissionVetoes, ASeededGameWithTheVetoesReplaysIdentically) {
    const std::vector<std::string> first = play_vetoes(11);
    ASSERT_GT(first.size(), 50u);
    EXPECT_NE(std::string::npos, first[first.size() - 2].find("The game has ended"));
    EXPECT_EQ(first, play_vetoes(11));
}

// A search step that asks every veto's list about every piece, then takes
// a warden off the board and back, and undoes it all: once warm it
// allocates nothing and leaves the game as it was.
struct veto_step_game {
    ability_piece_game g{"Stillness Warden % ZONE_A1\nBulwark Warden % ZONE_A2\nVeil Warden % ZONE_A3\n"
                         "Silence Warden % ZONE_A4\nSkirmish Warden % ZONE_C3\nReaper Warden % ZONE_B2\n",
                         "Veto Footman % ZONE_C3\nVeto Footman % ZONE_E5\n"};
    game_state& game = *g.game;
    test_activated_ability* shield = nullptr;
    std::unique_ptr<test_activated_ability> kept;
    int answers = 0;

    veto_step_game() {
        kept.reset(new test_activated_ability(g.find("Veto Footman", "ZONE_E5"),
                                              ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD,
                                              ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE));
        shield = kept.get();
        game.init_depth_pools(4);
        game.search_depth = 1;
        game.silver_player->is_searching = true;
        game.commit_frame(nullptr);
    }

    void ask_all() {
        for (piece* p : game.all_pieces) {
            answers += run_can_move_checks(game.can_move_checks, &game, p->controller, p);
            answers += run_can_shift_checks(game.can_shift_checks, &game, p->controller, p);
            answers += run_can_be_destroyed_checks(game.can_be_destroyed_checks, &game, p);
            answers += run_can_be_targeted_checks(game.can_be_targeted_checks, &game, p, shield);
            answers += run_can_use_ability_checks(game.can_use_ability_checks, &game, p, shield);
            answers += run_can_deathblow_checks(game.can_deathblow_checks, &game, p);
        }
    }

    void step() {
        ++game.search_depth;
        const int first = game.commit_frame(nullptr);
        ask_all();
        piece* warden = g.at("ZONE_A1")->pieces.front();
        game.move_piece(warden, warden->zone, game.silver_graveyard, false, nullptr);
        ask_all();
        game.move_piece(warden, warden->zone, g.at("ZONE_A1"), true, nullptr);
        ask_all();
        game.commit_frame(nullptr);
        game.undo_to_frame(first);
        game.release_temporaries();
        --game.search_depth;
    }
};

TEST(PermissionVetoes, AWarmSearchStepThroughTheVetoesAllocatesNothingAndUndoesExactly) {
    veto_step_game s;
    ASSERT_TRUE(s.g.ready) << s.g.message;
    const std::string before = dump_state(s.game);
    s.step();
    EXPECT_EQ(before, dump_state(s.game));
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    for (int i = 0; i < 30; ++i) s.step();
    start_counting_allocations();
    for (int i = 0; i < 20; ++i) s.step();
    EXPECT_EQ(0, stop_counting_allocations());
    EXPECT_EQ(before, dump_state(s.game));
}

}  // namespace permission_vetoes
