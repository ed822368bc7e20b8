/*
 * Checks a static ability's life cycle against the game's power hooks and journal. The fixture
 * seats one Silver piece with printed power 2 in ZONE_C3, gives it a test static ability bound to
 * every piece, and reads power by running the modify-layer hooks over the printed value. Enabling
 * adds one hook that raises power to 3, and disabling takes it out. Undoing frames restores each
 * dumped state, a persistent ability ignores enable and disable, an ability taken away by a hook
 * goes quiet without records of its own, and execute resolves nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/hook_registration.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

namespace {

struct static_fixture {
    test_game t;
    game_state& g = t.game;
    // Members are initialized in declaration order, so t, g and owner exist before might is built
    // from owner.
    piece* owner = t.add_piece(&t.silver, "Ashwarden", "ZONE_C3");
    test_static_ability might{owner};

    static_fixture() {
        owner->power = 2;
        owner->static_abilities.push_back(&might);
        might.player = &t.silver;
        might.bind(&g, g.all_pieces);
    }
    size_t hooks() const { return g.power_modifiers.layers[HOOK_LAYER_MODIFY].size(); }
    // The printed power with the modifying hooks' answers.
    int power() {
        int value = owner->power;
        // Each hook rewrites value in place, in layer order: with printed power 2 and only this
        // ability's hook registered, the answer is 3.
        for (int_piece_hook* hook : g.power_modifiers.layers[HOOK_LAYER_MODIFY]) (*hook)(&value, &g, owner);
        return value;
    }
};

TEST(StaticAbility, EnteringAndLeavingPlayPutsTheHookInAndOut) {
    static_fixture f;
    game_state& g = f.g;
    const std::string before = dump_state(g);
    // Committing first closes the setup changes, so the frames after start hold only the entry and
    // the departure.
    g.commit_frame(nullptr);
    int start = g.frame_counter;

    f.might.enable(&g, g.silver_reserves, f.owner->zone, true);
    int entered = g.commit_frame(nullptr);
    EXPECT_EQ(1u, f.hooks());
    EXPECT_EQ(3, f.power());
    const std::string in_play = dump_state(g);

    f.might.disable(&g, f.owner->zone);
    g.commit_frame(nullptr);
    EXPECT_EQ(0u, f.hooks());
    EXPECT_EQ(2, f.power());

    // Undoing the departure puts the hook back; undoing the entry takes it
    // out again.
    g.undo_to_frame(entered + 1);
    EXPECT_EQ(in_play, dump_state(g));
    EXPECT_EQ(3, f.power());
    g.undo_to_frame(start + 1);
    EXPECT_EQ(before, dump_state(g));
    EXPECT_EQ(2, f.power());
}

TEST(StaticAbility, APersistentAbilityIgnoresPlay) {
    static_fixture f;
    game_state& g = f.g;
    f.might.persistent = true;
    f.might.apply(&g);  // as a persistent ability does in bind
    f.owner->zone = g.silver_reserves;
    EXPECT_EQ(3, f.power());

    size_t records = g.changes.size();
    f.might.enable(&g, g.silver_reserves, g.get_zone_by_name("ZONE_C3"), false);
    f.might.disable(&g, g.get_zone_by_name("ZONE_C3"));
    // While the ability is persistent, neither call adds a journal record, and its hook stays
    // registered.
    EXPECT_EQ(records, g.changes.size());
    EXPECT_EQ(1u, f.hooks());
}

TEST(StaticAbility, ARemovedAbilityFallsSilentWithoutRecordsOfItsOwn) {
    static_fixture f;
    game_state& g = f.g;
    f.might.enable(&g, g.silver_reserves, f.owner->zone, true);
    EXPECT_TRUE(f.might.is_active(&g));

    static_list_piece_hook lose = [&](std::vector<static_ability*>& list, game_state*, piece* p) {
        if (p != f.owner) return false;
        list.clear();
        return true;
    };
    // The final-layer hook empties the owner's list of static abilities, so is_active turns false;
    // the power hook stays registered but no longer raises power.
    register_hook(&g, g.static_abilities_modifiers, HOOK_LAYER_FINAL, &lose);
    size_t records = g.changes.size();
    EXPECT_FALSE(f.might.is_active(&g));
    EXPECT_EQ(2, f.power());
    EXPECT_EQ(1u, f.hooks());

    unregister_hook(&g, g.static_abilities_modifiers, HOOK_LAYER_FINAL, &lose);
    EXPECT_EQ(records + 1, g.changes.size());  // the removal's own record only
    EXPECT_EQ(3, f.power());
}

TEST(StaticAbility, HasNothingToResolve) {
    static_fixture f;
    action_group_list out;
    EXPECT_FALSE(f.might.execute(&f.g, out));
    EXPECT_TRUE(out.empty());
}

}  // namespace
