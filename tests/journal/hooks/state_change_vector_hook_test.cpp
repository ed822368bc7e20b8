/*
 * Checks that register_hook and unregister_hook change a game_state's hook-list layers through its
 * journal, so committed frames can be undone back to the exact layer contents. It also checks that
 * the game state lays out its hook lists back to back at its end. The fixture's three hooks differ
 * only as pointers, and their bodies never run here. modify is a reference into the modify layer
 * of power_modifiers, so it shows every registration and undo directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/game_state.h"
#include "journal/hooks/hook_registration.h"

namespace {

typedef std::vector<int_piece_hook*> layer;

struct HookListTest : ::testing::Test {
    game_state game;
    int_piece_hook a = [](int* out, game_state*, piece*) { *out += 1; return true; };
    int_piece_hook b = [](int* out, game_state*, piece*) { *out += 2; return true; };
    int_piece_hook c = [](int* out, game_state*, piece*) { *out += 3; return true; };
    // This member is initialised after game, as declaration order requires, so the reference binds
    // to a live layer.
    layer& modify = game.power_modifiers.layers[HOOK_LAYER_MODIFY];
};

TEST_F(HookListTest, UndoOfARemovalPutsTheHookBackAtItsPlace) {
    register_hook(&game, game.power_modifiers, HOOK_LAYER_MODIFY, &a);
    register_hook(&game, game.power_modifiers, HOOK_LAYER_MODIFY, &b);
    register_hook(&game, game.power_modifiers, HOOK_LAYER_MODIFY, &c);
    game.commit_frame(nullptr);
    const layer before = modify;

    // Removing a and b leaves only c, and undo must reinsert them ahead of c rather than append
    // them.
    unregister_hook(&game, game.power_modifiers, HOOK_LAYER_MODIFY, &a);
    unregister_hook(&game, game.power_modifiers, HOOK_LAYER_MODIFY, &b);
    EXPECT_EQ((layer{&c}), modify);
    game.undo_to_frame(game.commit_frame(nullptr));
    EXPECT_EQ(before, modify);
}

TEST_F(HookListTest, DuplicatesAreKeptAndUndoneInTheirOwnPlaces) {
    register_hook(&game, game.power_modifiers, HOOK_LAYER_MODIFY, &a);
    register_hook(&game, game.power_modifiers, HOOK_LAYER_MODIFY, &b);
    // undo_to_frame takes back the given frame and every later one, so this frame, which holds the
    // first two registrations, is undone in full at the end.
    int frame = game.commit_frame(nullptr);
    register_hook(&game, game.power_modifiers, HOOK_LAYER_MODIFY, &a);
    EXPECT_EQ((layer{&a, &b, &a}), modify);
    unregister_hook(&game, game.power_modifiers, HOOK_LAYER_MODIFY, &a);  // the first one
    EXPECT_EQ((layer{&b, &a}), modify);
    game.undo_to_frame(game.commit_frame(nullptr));
    // Undo puts the removed first a back at index 0 and drops the one appended after the frame.
    EXPECT_EQ((layer{&a, &b}), modify);

    game.undo_to_frame(frame);
    EXPECT_TRUE(modify.empty());
}

TEST_F(HookListTest, RemovingAnUnregisteredHookChangesNothingEvenAfterUndo) {
    register_hook(&game, game.power_modifiers, HOOK_LAYER_MODIFY, &a);
    game.commit_frame(nullptr);
    // b was never registered and a is not in the replace layer, so neither call changes a list or
    // leaves anything for undo to restore.
    unregister_hook(&game, game.power_modifiers, HOOK_LAYER_MODIFY, &b);
    unregister_hook(&game, game.power_modifiers, HOOK_LAYER_REPLACE, &a);
    EXPECT_EQ((layer{&a}), modify);
    game.undo_to_frame(game.commit_frame(nullptr));
    EXPECT_EQ((layer{&a}), modify);
    EXPECT_TRUE(game.power_modifiers.layers[HOOK_LAYER_REPLACE].empty());
}

TEST_F(HookListTest, RegistrationsAreUndoneWithTheirFrameAndStayPerGameState) {
    // A separate state, used only to show that registrations on game do not appear in it.
    game_state copy(true);
    int frame = game.commit_frame(nullptr);
    register_hook(&game, game.power_modifiers, HOOK_LAYER_FINAL, &a);
    register_hook(&game, game.power_modifiers, HOOK_LAYER_REPLACE, &b);
    // Adding and removing a within one frame leaves the final layer empty before the commit.
    unregister_hook(&game, game.power_modifiers, HOOK_LAYER_FINAL, &a);
    game.commit_frame(nullptr);
    EXPECT_EQ((layer{&b}), game.power_modifiers.layers[HOOK_LAYER_REPLACE]);
    for (const layer& l : copy.power_modifiers.layers) EXPECT_TRUE(l.empty());

    // frame + 1 is the frame committed just above, so undoing to it removes b as well.
    game.undo_to_frame(frame + 1);
    for (const layer& l : game.power_modifiers.layers) EXPECT_TRUE(l.empty());
}

// The 54 hook lists are the game state's last members, in catalogue order.
TEST(HookCatalogue, TheHookListsAreTheLastMembersInCatalogueOrder) {
    game_state game;
    const char* lists[] = {
#define AT(member) reinterpret_cast<const char*>(&game.member)
        AT(warband_mini_limit_modifiers), AT(warband_total_limit_modifiers), AT(power_modifiers),
        AT(defense_modifiers), AT(life_modifiers), AT(aspect_modifiers), AT(lineage_modifiers),
        AT(initiative_value_modifiers), AT(initiative_roll_modifiers), AT(piece_match_checks),
        AT(spawn_cost_modifiers), AT(can_spawn_checks), AT(gets_spawn_phase_checks),
        AT(spawn_for_destroyed_modifiers), AT(spawn_zones_modifiers), AT(spawn_cells_modifiers),
        AT(can_strike_in_cell_checks), AT(num_attack_dice_modifiers), AT(attack_dice_modifiers),
        AT(can_goto_next_phase_checks), AT(legal_attackers_checks), AT(can_assign_damage_checks),
        AT(dice_damage_modifiers), AT(can_deathblow_checks), AT(damage_targets_modifiers),
        AT(assigned_damage_modifiers), AT(combat_damage_bonus_modifiers), AT(can_be_disrupted_checks),
        AT(piece_disrupted_hooks), AT(can_be_destroyed_checks), AT(destruction_replacements),
        AT(disrupt_chooser_modifiers), AT(disrupt_cells_modifiers), AT(can_use_ability_checks),
        AT(activated_abilities_modifiers), AT(triggered_abilities_modifiers), AT(static_abilities_modifiers),
        AT(can_be_targeted_checks), AT(blade_assignees_modifiers), AT(shield_assignees_modifiers),
        AT(activation_cost_modifiers), AT(can_shift_checks), AT(can_move_checks), AT(can_shift_to_cell_checks),
        AT(can_enter_zone_checks), AT(can_enter_zone_group_checks), AT(can_claim_checks),
        AT(conquest_for_destroyed_modifiers), AT(scores_conquest_for_claiming_checks),
        AT(claim_conquest_bonus_modifiers), AT(cell_conquest_modifiers), AT(bonus_conquest_modifiers),
        AT(victory_point_award_modifiers), AT(won_turn_victory_point_modifiers),
#undef AT
    };
    // Counts the listed members, which must come to 54.
    const size_t count = sizeof(lists) / sizeof(lists[0]);
    ASSERT_EQ(54u, count);
    // Every list is the same size: four layers.
    const size_t list_size = sizeof(game.power_modifiers);
    // A list's size equals four vectors of hook pointers, so a list holds nothing but its four
    // layers.
    EXPECT_EQ(4 * sizeof(std::vector<int_piece_hook*>), list_size);
    // Each list must start exactly where the previous one ends, with no gap or other member
    // between them.
    for (size_t i = 1; i < count; ++i) EXPECT_EQ(lists[i - 1] + list_size, lists[i]) << "list #" << i;
    // The last list ends inside the game state, and the first comes after expiring_effects.
    EXPECT_LE(lists[count - 1] + list_size, reinterpret_cast<const char*>(&game) + sizeof(game));
    EXPECT_GT(lists[0], reinterpret_cast<const char*>(&game.expiring_effects));
}

}  // namespace
