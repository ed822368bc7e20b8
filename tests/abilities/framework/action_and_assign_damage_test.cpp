/*
 * Tests for the action_and_assign_damage abilities in both their activated and triggered forms.
 * After the piece action, the ability saves its owner's cell in damage_zone and assigns the amount
 * to each enemy creature in that cell. The player picks which creature goes first, and the report
 * lists the damaged pieces in that order. The fixture puts Brute and Stalker in the Seer's cell C3
 * and makes them sturdy enough to survive. The tests then check four things: which creatures are
 * offered, the damage dealt, the source bits passed to the damage permission hook, and what undo
 * restores.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "abilities/framework/action_and_assign_damage_activated.h"
#include "abilities/framework/action_and_assign_damage_triggered.h"
#include "conditions/piece_in_play.h"
#include "conditions/piece_is_enemy.h"
#include "conditions/piece_name_equals.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_test_support.h"
#include "support/piece_action_board.h"
#include "support/state_dump.h"

namespace {

// The id the abilities report under.
const int blast_category = 10555;

// The board with Brute and Stalker moved into the Seer's cell, sturdy
// enough to take damage without being destroyed.
struct ActionAndAssignDamage : ::testing::Test, piece_action_board {
    piece_in_play in_play;
    piece_is_enemy enemy;
    piece_name_equals sentry_only{"Sentry"};

    // Moves and stat changes are committed as one frame, so tests capture state and undo from
    // after the setup.
    ActionAndAssignDamage() {
        b.move(b.brute, "C3");
        b.move(b.stalker, "C3");
        // Life and defense 9 keep two uses of 2 damage, 4 in all, from destroying anyone.
        for (piece* p : {b.brute, b.stalker, b.squire}) p->life = p->defense = 9;
        g.commit_frame(nullptr);
    }
    // Each call builds a new activated ability with the given piece conditions, action kind,
    // damage and activation type, at cost 0.
    std::unique_ptr<action_and_assign_damage_activated> make(condition_list offered, int kind, int damage,
                                                              int activation_type) {
        return std::unique_ptr<action_and_assign_damage_activated>(new action_and_assign_damage_activated(
            b.seer, offered, amount(damage), blast_category, kind, "Blast", "Blast them.", activation_type, 0));
    }
    // Squire and Bastion are included so that a test can show they take no damage.
    std::string damage_taken() {
        std::ostringstream out;
        out << "Brute " << g.get_damage(b.brute) << ", Stalker " << g.get_damage(b.stalker) << ", Squire "
            << g.get_damage(b.squire) << ", Bastion " << g.get_damage(b.bastion);
        return out.str();
    }
};

TEST_F(ActionAndAssignDamage, EachEnemyCreatureOfTheCellTakesTheDamageOnceInThePlayersOrder) {
    std::unique_ptr<action_and_assign_damage_activated> blast =
        make({&sentry_only}, ACTION_SACRIFICE, 2, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN);
    activate(blast.get());
    play({});
    // The enemy location and Silver's own pieces are never offered.
    EXPECT_EQ((std::vector<std::string>{"Blast: Assign 2 damage to Brute", "Blast: Assign 2 damage to Stalker"}),
              offered());
    EXPECT_EQ(b.at("C3"), blast->damage_zone);
    // State 2: the cell is saved and the ability is waiting for the player to pick the first
    // creature.
    EXPECT_EQ(2, blast->state);
    play({"Blast: Assign 2 damage to Stalker"});
    EXPECT_EQ("Brute 2, Stalker 2, Squire 0, Bastion 0", damage_taken());
    // Stalker was picked first, so it comes first; Brute, the last one left, is then damaged
    // without another offer.
    EXPECT_EQ(std::vector<std::string>{"10555 Stalker Brute"}, reports);
    // Nothing further is offered, since that last creature needed no choice.
    EXPECT_EQ(std::vector<std::string>{}, offered());
}

TEST_F(ActionAndAssignDamage, TheSavedCellTakesTheDamageEvenWhenTheOwnerLeftIt) {
    std::unique_ptr<action_and_assign_damage_activated> blast =
        make({}, ACTION_SACRIFICE, 1, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN);
    activate(blast.get());
    play({"Blast: Sacrifice piece Seer", "Blast: Assign 1 damage to Brute"});
    // The owner is in the graveyard, but damage still goes to C3, the cell saved when the action
    // was done.
    EXPECT_EQ(g.silver_graveyard, b.seer->zone);
    EXPECT_EQ("Brute 1, Stalker 1, Squire 0, Bastion 0", damage_taken());
    EXPECT_EQ(std::vector<std::string>{"10555 Brute Stalker"}, reports);
}

TEST_F(ActionAndAssignDamage, TheDamagePermissionSeesTheAbilitysSourceBits) {
    struct bits_case {
        const char* name;
        int activation_type;  // -1 for the triggered form
        int flags;
    };
    const std::vector<bits_case> cases = {
        {"spawn activation", ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, DAMAGE_TYPE_CREATURE},
        {"blade activation", ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT,
         DAMAGE_TYPE_CREATURE | DAMAGE_TYPE_BLADE},
        {"triggered", -1, DAMAGE_TYPE_CREATURE},
    };
    // The lambda reaches the board through this pointer to the fixture.
    ActionAndAssignDamage* self = this;
    std::vector<int> seen;
    hook_keeper hooks;
    // Brute may take no damage from the ability.
    hooks.add(g.can_assign_damage_checks, HOOK_LAYER_RESTRICT,
              [&seen, self](bool* out, game_state*, piece* p, int flags) {
                  seen.push_back(flags);
                  if (p != self->b.brute) return false;
                  *out = false;
                  return true;
              });
    for (const bits_case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        std::unique_ptr<action_and_assign_damage_activated> activated;
        std::unique_ptr<action_and_assign_damage_triggered> triggered;
        // The frame number is taken before the activation, so the undo at the end of the case
        // removes it.
        const int frame = g.frame_counter + 1;  // the frame the next action closes
        if (c.activation_type >= 0) {
            activated = make({&sentry_only}, ACTION_SACRIFICE, 1, c.activation_type);
            activate(activated.get());
        } else {
            // The triggered form fires on EVENT_ID_PHASE_ENTER; here its player is set, it is
            // attached to the Seer, and it is bound by hand.
            triggered.reset(new action_and_assign_damage_triggered(b.seer, {&sentry_only}, amount(1), blast_category,
                                                                   ACTION_SACRIFICE, "Blast", "",
                                                                   EVENT_ID_PHASE_ENTER, {}));
            triggered->player = &b.silver;
            b.seer->triggered_abilities.push_back(triggered.get());
            triggered->bind(&g, g.all_pieces);
            event_entity::notify_event(EVENT_ID_PHASE_ENTER, &g, nullptr);
            offered();  // the queued resolution goes onto the stack
        }
        play({});
        // Brute is refused by the hook, so only Stalker is damaged and reported.
        EXPECT_EQ(std::vector<std::string>{"10555 Stalker"}, reports);
        EXPECT_FALSE(seen.empty());
        // Every check in the case must see the same bits: a blade activation adds
        // DAMAGE_TYPE_BLADE, and the other two see DAMAGE_TYPE_CREATURE alone.
        for (int flags : seen) EXPECT_EQ(c.flags, flags);
        // Unbound before it goes.
        g.undo_to_frame(frame);
        // The triggered ability is freed at the end of this pass of the loop, so it is removed
        // from the Seer first.
        if (triggered) b.seer->triggered_abilities.pop_back();
        reports.clear();
    }
}

TEST_F(ActionAndAssignDamage, NothingHappensWhileTheOwnerIsOffTheBoard) {
    // With its owner in the reserves, the ability has no cell to work in.
    b.move(b.seer, "ZONE_SILVER_RESERVES");
    std::unique_ptr<action_and_assign_damage_activated> blast =
        make({&sentry_only}, ACTION_SACRIFICE, 1, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN);
    activate(blast.get());
    play({});
    EXPECT_EQ(b.at("C5"), b.sentry->zone);
    EXPECT_EQ(nullptr, blast->damage_zone);
    // The ability never leaves state 1: Sentry stays in C5 and no cell is saved.
    EXPECT_EQ(1, blast->state);
    EXPECT_TRUE(reports.empty());
}

TEST_F(ActionAndAssignDamage, APieceActionThatDidNotTakePlaceReportsAnEmptyList) {
    g.cells_by_eval_score[0].clear();
    g.cells_by_eval_score[1].clear();
    std::unique_ptr<action_and_assign_damage_activated> blast =
        make({&sentry_only}, ACTION_DISRUPT, 1, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN);
    activate(blast.get());
    play({});  // no cell to go to: destroyed instead
    EXPECT_EQ(g.gold_graveyard, b.sentry->zone);
    // The failed disruption ends the ability at state 3 and reports the category with an empty
    // list.
    EXPECT_EQ(3, blast->state);
    EXPECT_EQ("Brute 0, Stalker 0, Squire 0, Bastion 0", damage_taken());
    EXPECT_EQ(std::vector<std::string>{"10555"}, reports);
}

// A disruption reports to the ability once, when its destination is
// chosen: the ability resolves once, with the creatures it damaged.
TEST_F(ActionAndAssignDamage, ADisruptionToAChosenCellResolvesTheAbilityOnce) {
    // A1 and B1 are the cells Silver may send a disrupted piece to.
    g.cells_by_eval_score[1] = {b.at("A1"), b.at("B1")};
    std::unique_ptr<action_and_assign_damage_activated> blast =
        make({&sentry_only}, ACTION_DISRUPT, 1, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN);
    activate(blast.get());
    play({"Disrupt Sentry to [B1]"});
    EXPECT_EQ(b.at("B1"), b.sentry->zone);
    // Moving Sentry to B1 does not report yet; the report waits for the damage.
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(2, blast->state);
    play({"Blast: Assign 1 damage to Brute"});
    EXPECT_EQ("Brute 1, Stalker 1, Squire 0, Bastion 0", damage_taken());
    EXPECT_EQ(std::vector<std::string>{"10555 Brute Stalker"}, reports);
}

TEST_F(ActionAndAssignDamage, UndoingToTheActivationRestoresTheStepTheCellAndTheDamagedList) {
    std::unique_ptr<action_and_assign_damage_activated> blast =
        make({&sentry_only}, ACTION_SACRIFICE, 2, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN);
    // A use before leaves its damaged list and cell behind.
    activate(blast.get());
    // Stalker, the only creature left, takes its damage without a choice, so the list holds two
    // pieces.
    play({"Blast: Assign 2 damage to Brute"});
    ASSERT_EQ(2u, blast->damaged_pieces.size());
    g.commit_frame(nullptr);

    const std::vector<piece*> damaged = blast->damaged_pieces;
    // Sentry is put back on the board so it can be sacrificed a second time.
    b.move(b.sentry, "C5");  // back on the board, for a second use
    g.commit_frame(nullptr);
    const std::string ready = dump_state(g);
    const int frame = activate(blast.get());
    // A new activation empties the damaged list from the earlier use.
    EXPECT_TRUE(blast->damaged_pieces.empty());
    play({"Blast: Assign 2 damage to Stalker"});
    // Two uses of 2 damage each give 4.
    ASSERT_EQ("Brute 4, Stalker 4, Squire 0, Bastion 0", damage_taken());

    g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(g));
    // The undo restores the first use's list, its saved cell and its ending state.
    EXPECT_EQ(damaged, blast->damaged_pieces);
    EXPECT_EQ(b.at("C3"), blast->damage_zone);
    EXPECT_EQ(2, blast->state);  // where the earlier use ended
}

}  // namespace
