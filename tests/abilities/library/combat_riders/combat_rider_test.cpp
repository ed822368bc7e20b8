// Disarm, exile and ferocity, loaded from their piece file into a set-up
// game: which local enemies each offers, the effect the chosen one gets
// until the combat ends, and the exact undo of a use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "actions/action_strike.h"
#include "effects/effect.h"
#include "effects/effect_destroy_if_target_disrupted.h"
#include "effects/effect_disrupt_to_occupied_cells.h"
#include "effects/effect_piece_cant_attack.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"
#include "support/event_recorder.h"
#include "support/fixture_piece_game.h"
#include "support/state_dump.h"

namespace combat_rider_tests {

const std::string rider_pieces = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces";

// Fixture: the Rider Captain and a pawn on the first side against Gambit Brute, Giant and Shade on
// the other, all in C3, so every Gambit creature is a local enemy of the captain.
struct CombatRiders : ::testing::Test {
    fixture_piece_game f{rider_pieces, "Rider Captain % ZONE_C3\nGambit Pawn % ZONE_C3\n",
                         "Gambit Brute % ZONE_C3\nGambit Giant % ZONE_C3\nGambit Shade % ZONE_C3\n"};
    game_state* g = f.game.get();
    triggered_ability* disarm = nullptr;
    activated_ability* exile = nullptr;
    activated_ability* ferocity = nullptr;
    // Counts the ability resolutions a test makes; one use of an ability that takes effect adds
    // one entry.
    event_recorder resolved{*g, {EVENT_ID_ABILITY_RESOLVED}};
    // State dump taken before the test body runs; TearDown demands an identical dump after
    // undoing.
    std::string before;
    // Journal frame that TearDown undoes back to.
    int frame = 0;

    void SetUp() override {
        ASSERT_TRUE(f.ready) << f.message;
        piece* captain = f.find("Rider Captain");
        // Both the indices and the counts follow the piece file's order: triggered ability 0 is
        // Disarm, activated 0 is Exile, activated 1 is Ferocity.
        ASSERT_EQ(1u, captain->triggered_abilities.size());
        ASSERT_EQ(2u, captain->activated_abilities.size());
        disarm = captain->triggered_abilities[0];
        exile = captain->activated_abilities[0];
        ferocity = captain->activated_abilities[1];
        for (ability* a : {static_cast<ability*>(disarm), static_cast<ability*>(exile),
                           static_cast<ability*>(ferocity)})
            a->player = g->silver_player;
        // The first commit makes the player assignments part of the baseline before it is dumped;
        // the second commit, made at the raised search depth, marks where the test's own changes
        // begin.
        g->commit_frame(nullptr);
        before = dump_state(*g);
        ++g->search_depth;
        frame = g->commit_frame(nullptr);
    }
    // Commits what the test left pending, undoes to the marked frame, frees temporaries and
    // restores the depth, so any change a use failed to undo shows as a dump mismatch.
    void TearDown() override {
        g->commit_frame(nullptr);
        g->undo_to_frame(frame);
        g->release_temporaries();
        --g->search_depth;
        EXPECT_EQ(before, dump_state(*g));
    }

    std::vector<std::string> offers(ability* a) {
        // Cleared first so the result holds only the alternatives of this resolve, not those left
        // by an earlier call.
        a->pending_actions.clear();
        if (activated_ability* activated = dynamic_cast<activated_ability*>(a))
            activated->resolve(g);
        else
            static_cast<triggered_ability*>(a)->resolve(g);
        std::vector<std::string> out;
        for (const action* alternative : a->pending_actions) out.push_back(alternative->to_string());
        return out;
    }
    // Resolves the ability and completes the choice of the named piece.
    void choose(ability* a, const std::string& name) {
        offers(a);
        for (action* alternative : a->pending_actions) {
            // The first alternative whose text contains the piece's display name is executed, so
            // with two similar names the earlier offer wins.
            if (alternative->to_string().find(f.find(name)->display_name) != std::string::npos) {
                g->execute_action(alternative);
                return;
            }
        }
        // A non-fatal failure: the test goes on, and later checks report what the missing choice
        // left undone.
        ADD_FAILURE() << name << " not offered";
    }
    // at() throws if nothing has been filed until combat end, so call this only after a use that
    // creates an effect.
    std::vector<effect*> until_combat_end() { return *g->expiring_effects.at(EVENT_ID_COMBAT_ENDED); }
    // Expected offer text; for Disarm and Gambit Brute it is "Disarm 2: Choose " followed by the
    // Brute's display name.
    std::string choice(ability* a, const std::string& name) {
        return a->desc + ": Choose " + f.find(name)->display_name;
    }
};

TEST_F(CombatRiders, TheFileLoadsEachRiderUnderItsName) {
    EXPECT_EQ("Disarm 2", disarm->desc);
    EXPECT_EQ("Exile", exile->desc);
    EXPECT_EQ("Ferocity", ferocity->desc);
}

TEST_F(CombatRiders, DisarmTriggersOnlyOnAnOpponentsStrikeInItsCell) {
    action_strike strike;
    bool resolve = true;
    struct {
        player* striker;
        const char* cell;
        bool triggers;
    } cases[] = {{g->gold_player, "C3", true}, {g->silver_player, "C3", false}, {g->gold_player, "C4", false}};
    for (const auto& c : cases) {
        strike.attacking_player = c.striker;
        strike.cell = f.at(c.cell);
        EXPECT_EQ(c.triggers, disarm->should_trigger(g, &strike, &resolve)) << c.cell;
    }
}

TEST_F(CombatRiders, DisarmOffersCheapLocalEnemiesAndBarsTheChosenOneUntilTheCombatEnds) {
    // Gambit Giant is left out, so Disarm offers only some of the local enemies.
    EXPECT_EQ((std::vector<std::string>{choice(disarm, "Gambit Brute"), choice(disarm, "Gambit Shade")}),
              offers(disarm));
    choose(disarm, "Gambit Brute");
    const piece_list brute{f.find("Gambit Brute")};
    EXPECT_FALSE(run_legal_attackers_checks(g->legal_attackers_checks, g, brute, ATTACK_TYPE_REGULAR));
    EXPECT_TRUE(run_legal_attackers_checks(g->legal_attackers_checks, g, piece_list{f.find("Gambit Giant")},
                                           ATTACK_TYPE_REGULAR));
    ASSERT_EQ(1u, until_combat_end().size());
    EXPECT_EQ(int(effect_piece_cant_attack::class_type_id), until_combat_end()[0]->type_id);
    // Fires the combat-end expiry directly; the bar must then be gone from the Brute.
    g->on_expiry_event(EVENT_ID_COMBAT_ENDED, g, "", nullptr);
    EXPECT_TRUE(run_legal_attackers_checks(g->legal_attackers_checks, g, brute, ATTACK_TYPE_REGULAR));
}

TEST_F(CombatRiders, ExileAndFerocityOfferEveryLocalEnemyCreature) {
    const std::vector<std::string> enemies{"Gambit Brute", "Gambit Giant", "Gambit Shade"};
    for (ability* a : {static_cast<ability*>(exile), static_cast<ability*>(ferocity)}) {
        std::vector<std::string> expected;
        for (const std::string& name : enemies) expected.push_back(choice(a, name));
        EXPECT_EQ(expected, offers(a)) << a->desc;
    }
}

TEST_F(CombatRiders, ExileLetsTheOwnersControllerDisruptTheChosenEnemyIntoOccupiedCells) {
    choose(exile, "Gambit Giant");
    ASSERT_EQ(1u, until_combat_end().size());
    ASSERT_EQ(int(effect_disrupt_to_occupied_cells::class_type_id), until_combat_end()[0]->type_id);
    const auto* widened = static_cast<effect_disrupt_to_occupied_cells*>(until_combat_end()[0]);
    EXPECT_EQ(g->silver_player, widened->attacker);
    EXPECT_EQ(f.find("Gambit Giant"), widened->target);
    // Both widening flags stay false for Exile.
    EXPECT_FALSE(widened->allow_own_cell);
    EXPECT_FALSE(widened->occupied_only);
    // Exactly one resolution is recorded for one use.
    EXPECT_EQ(1u, resolved.heard.size());
}

TEST_F(CombatRiders, ASecondFerocityOnOneEnemyInOneCombatCreatesNothing) {
    choose(ferocity, "Gambit Shade");
    // The repeat on the same Shade files no second effect and no second resolution; a different
    // enemy then adds its own effect.
    choose(ferocity, "Gambit Shade");
    ASSERT_EQ(1u, until_combat_end().size());
    EXPECT_EQ(int(effect_destroy_if_target_disrupted::class_type_id), until_combat_end()[0]->type_id);
    EXPECT_TRUE(static_cast<effect_destroy_if_target_disrupted*>(until_combat_end()[0])->mark_only);
    EXPECT_EQ(1u, resolved.heard.size());
    choose(ferocity, "Gambit Brute");
    EXPECT_EQ(2u, until_combat_end().size());
}

}  // namespace combat_rider_tests
