// Static abilities that change values the rules compute: the faces and the
// number of attack dice, whether a piece can claim, initiative values and
// the spawn-point cost of abilities. The pieces come from their piece
// files, in a set-up game, and enter play through the journal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "actions/action_regular_attack.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "support/fixture_piece_game.h"
#include "support/state_dump.h"

namespace rule_value_modifiers {

// The piece files this fixture reads are in the ability_pieces folder under OSKELMOOR_TEST_DATA.
const std::string rule_pieces = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces";

// Each test gets a fresh game. Silver holds every modifier piece in reserves, with Spawn Caster
// placed in A2 and a Rule Grub in B2. Gold has a Rule Grub in D4 and one more in reserves.
struct RuleValueModifiers : ::testing::Test {
    fixture_piece_game f{rule_pieces,
                         "Die Shaper\nDie Turner\nDie Raiser\nDice Lord\nClaim Breaker\nQuick Mind\nTax One\nTax Two\n"
                         "Tax Cut\nSpawn Caster % ZONE_A2\nRule Grub % ZONE_B2\n",
                         "Rule Grub % ZONE_D4\nRule Grub\n"};
    game_state* g = f.game.get();
    // One attack object is re-initialised by each attack_by call, so a pointer it returned
    // describes only the latest call.
    action_regular_attack attack;

    void SetUp() override {
        ASSERT_TRUE(f.ready) << f.message;
        // Closes the set-up into a frame of its own, so the frames the tests open hold only their
        // own changes.
        g->commit_frame(nullptr);
    }

    // An attack of the kind in C3 by the attackers, with three dice.
    action_regular_attack* attack_by(const std::vector<piece*>& attackers, int attack_type) {
        // Both player arguments come from the front attacker's controller, so the attacker list
        // must not be empty.
        attack.init(attackers.front()->controller, attackers.front()->controller, f.at("C3"), f.at("C3"), 3,
                    attackers, {});
        attack.attack_type = attack_type;
        return &attack;
    }
    std::string read_faces(const std::string& rolled, action_regular_attack* a) {
        // Works on a copy, so the caller's rolled string stays as passed. For example, "1B1M"
        // reads as "3B3M" while Die Shaper is in C3 and attacking.
        std::string faces = rolled;
        return run_attack_dice_modifiers(g->attack_dice_modifiers, g, faces, a);
    }
    int spawn_cost(int x) {
        // This is Spawn Caster's first activated ability. With no modifier in play, an X of 0
        // costs 2.
        activated_ability* sharpen = f.find("Spawn Caster")->activated_abilities.at(0);
        return run_activation_cost_modifiers(g->activation_cost_modifiers, g, sharpen, x);
    }
    // Runs the test's changes in a frame of their own and takes them back,
    // checking that the game is as it was.
    template <typename Body>
    void undone(Body body) {
        const std::string before = dump_state(*g);
        // The body's changes go into the frame after start. The second commit closes that frame,
        // and undoing to start + 1 takes it back, registered hooks included; the dump comparison
        // confirms this.
        const int start = g->commit_frame(nullptr);
        body();
        g->commit_frame(nullptr);
        g->undo_to_frame(start + 1);
        EXPECT_EQ(before, dump_state(*g));
    }
};

TEST_F(RuleValueModifiers, AttackDiceFacesChangeOnlyWhenTheOwnerAttacksInRegistrationOrder) {
    piece* shaper = f.find("Die Shaper");
    piece* grub = f.find("Rule Grub");
    undone([&] {
        f.move(shaper, "C3");
        EXPECT_EQ("3B3M", read_faces("1B1M", attack_by({grub, shaper}, ATTACK_TYPE_REGULAR)));
        EXPECT_EQ("1B1M", read_faces("1B1M", attack_by({grub}, ATTACK_TYPE_REGULAR)));
    });
    // Back out of play, the Shaper's hook is gone, so even listing it as an attacker leaves the
    // faces as rolled.
    EXPECT_EQ("1B1M", read_faces("1B1M", attack_by({grub, shaper}, ATTACK_TYPE_REGULAR)));

    // The same two pieces, entered in either order, read "1" differently, because their hooks run
    // in the order they were registered.
    struct order {
        const char* first;
        const char* second;
        const char* read;
    } orders[] = {{"Die Turner", "Die Raiser", "3"}, {"Die Raiser", "Die Turner", "2"}};
    for (const order& o : orders) {
        SCOPED_TRACE(o.first);
        undone([&] {
            f.move(f.find(o.first), "C3");
            f.move(f.find(o.second), "C3");
            EXPECT_EQ(o.read, read_faces("1", attack_by({f.find(o.first), f.find(o.second)}, ATTACK_TYPE_REGULAR)));
        });
    }
}

TEST_F(RuleValueModifiers, ExtraDiceGoOnlyToAttacksOfTheListedTypes) {
    piece* grub = f.find("Rule Grub");
    undone([&] {
        // Dice Lord raises a regular attack from 3 dice to 5 but leaves a deathblow at 3.
        f.move(f.find("Dice Lord"), "A3");
        EXPECT_EQ(5, run_num_attack_dice_modifiers(g->num_attack_dice_modifiers, g,
                                                   attack_by({grub}, ATTACK_TYPE_REGULAR)));
        EXPECT_EQ(3, run_num_attack_dice_modifiers(g->num_attack_dice_modifiers, g,
                                                   attack_by({grub}, ATTACK_TYPE_DEATHBLOW)));
    });
    EXPECT_EQ(3, run_num_attack_dice_modifiers(g->num_attack_dice_modifiers, g,
                                               attack_by({grub}, ATTACK_TYPE_REGULAR)));
}

TEST_F(RuleValueModifiers, ClaimsOfMatchingPiecesFollowTheAbilityInsteadOfTheDefault) {
    piece* silver_grub = f.find("Rule Grub");
    // Index 1 is the second Rule Grub found, which is Gold's; index 0 is Silver's.
    piece* gold_grub = f.find("Rule Grub", 1);
    EXPECT_TRUE(run_can_claim_checks(g->can_claim_checks, g, gold_grub));
    undone([&] {
        f.move(f.find("Claim Breaker"), "A3");
        EXPECT_FALSE(run_can_claim_checks(g->can_claim_checks, g, gold_grub));
        EXPECT_TRUE(run_can_claim_checks(g->can_claim_checks, g, silver_grub));
    });
}

TEST_F(RuleValueModifiers, InitiativeValuesOfTheControllerCountMoreOnceRolled) {
    g->initiative_rolls[0] = 4;
    g->initiative_rolls[1] = 4;
    undone([&] {
        // Quick Mind adds 1 to its controller's rolled 4, making 5. Gold's 4 is unchanged, and -1,
        // meaning no roll yet, stays -1.
        f.move(f.find("Quick Mind"), "A3");
        EXPECT_EQ(5, run_initiative_value_modifiers(g->initiative_value_modifiers, g, g->silver_player));
        EXPECT_EQ(4, run_initiative_value_modifiers(g->initiative_value_modifiers, g, g->gold_player));
        g->initiative_rolls[0] = -1;
        EXPECT_EQ(-1, run_initiative_value_modifiers(g->initiative_value_modifiers, g, g->silver_player));
        // Put back by hand before the body ends, so the state matches the dump taken before it.
        g->initiative_rolls[0] = 4;
    });
    EXPECT_EQ(4, run_initiative_value_modifiers(g->initiative_value_modifiers, g, g->silver_player));
}

// Tax One adds 1 to the base cost of 2, and X adds on top (an X of 2 gives 5). Tax Cut brings the
// cost to 0. With both taxes in play only the later one counts, giving 4 or 3, not their sum.
TEST_F(RuleValueModifiers, SpawnCostsAreTheUsualCostPlusTheLastRegisteredAmount) {
    struct row {
        std::vector<const char*> in_play;
        int x;
        int cost;
    } rows[] = {
        {{}, 0, 2},
        {{"Tax One"}, 0, 3},
        {{"Tax One"}, 2, 5},
        {{"Tax Cut"}, 0, 0},
        {{"Tax One", "Tax Two"}, 0, 4},
        {{"Tax Two", "Tax One"}, 0, 3},
    };
    for (const row& r : rows) {
        // Only the first piece names the trace, so the two Tax One rows share a label.
        SCOPED_TRACE(r.in_play.empty() ? "none" : r.in_play.front());
        undone([&] {
            for (const char* name : r.in_play) f.move(f.find(name), "A3");
            EXPECT_EQ(r.cost, spawn_cost(r.x));
        });
    }
}

TEST_F(RuleValueModifiers, UndoingTheRemovalOfAnEarlierHookKeepsTheLaterOneDeciding) {
    f.move(f.find("Tax One"), "A3");
    f.move(f.find("Tax Two"), "A4");
    ASSERT_EQ(4, spawn_cost(0));
    undone([&] {
        // Tax Two entered later, so it still decides the cost, which stays 4 with Tax One gone.
        f.move(f.find("Tax One"), "ZONE_SILVER_GRAVEYARD");
        EXPECT_EQ(4, spawn_cost(0));
    });
    // Undoing the removal brings Tax One's hook back, yet Tax Two must remain the last one
    // registered, so the cost stays 4.
    EXPECT_EQ(4, spawn_cost(0));
}

}  // namespace rule_value_modifiers
