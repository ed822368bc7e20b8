/*
 * Tests for action_and_no_damage_assign, which, once its piece action has taken place, files a ban
 * on damage to pieces matching one condition list in zones matching another. Each ban is kept in
 * g.expiring_effects under EVENT_ID_COMBAT_ENDED and is lifted when a combat ends. The tests probe
 * the ban through the can-assign-damage permission checks, count the bans filed, and check that a
 * failed piece action files none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/action_and_no_damage_assign.h"
#include "conditions/piece_in_play.h"
#include "conditions/piece_is_ally.h"
#include "conditions/piece_is_enemy.h"
#include "conditions/zone_is_local_to_reference.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "support/piece_action_board.h"
#include "support/state_dump.h"

namespace {

struct ActionAndNoDamageAssign : ::testing::Test, piece_action_board {
    piece_in_play in_play;
    piece_is_enemy enemy;
    piece_is_ally ally;
    // A zone condition that matches the Seer's own cell.
    zone_is_local_to_reference seer_cell;
    // Silver's pieces in the Seer's cell are spared.
    action_and_no_damage_assign shelter{b.seer, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0, ACTION_SACRIFICE,
                                        {&enemy, &in_play}, {&ally}, {&seer_cell}, "Shelter", "Shelter them."};

    bool may_damage(piece* p) {
        // Asks the permission checks about a regular attack, the kind of damage the ban is tested
        // against.
        return run_can_assign_damage_checks(g.can_assign_damage_checks, &g, p, DAMAGE_TYPE_REGULAR_ATTACK);
    }
    // Counts the effects waiting for the end of a combat; it is 0 when that event has no entry.
    std::size_t bans_until_combat_ends() {
        auto found = g.expiring_effects.find(EVENT_ID_COMBAT_ENDED);
        return found == g.expiring_effects.end() ? 0 : found->second->size();
    }
};

TEST_F(ActionAndNoDamageAssign, TheBanCoversMatchingPiecesInMatchingZonesUntilTheCombatEnds) {
    const std::string before = dump_state(g);
    const int frame = activate(&shelter);
    // No pass: the ability cannot be declined.
    play({});
    EXPECT_EQ((std::vector<std::string>{"Shelter: Choose to sacrifice piece Sentry",
                                        "Shelter: Choose to sacrifice piece Brute",
                                        "Shelter: Choose to sacrifice piece Stalker"}),
              offered());
    play({"Shelter: Choose to sacrifice piece Stalker"});
    EXPECT_EQ(std::vector<std::string>{"10022 Stalker"}, reports);

    // Used outside a combat: the ban waits for the end of the next one.
    EXPECT_EQ(1u, bans_until_combat_ends());
    // Squire is Silver's and stands in the Seer's cell, so both condition lists match and the ban
    // applies.
    EXPECT_FALSE(may_damage(b.squire));  // an ally in the Seer's cell
    EXPECT_TRUE(may_damage(b.scout));  // an ally elsewhere
    EXPECT_TRUE(may_damage(b.brute));  // an enemy

    // A second use files a ban of its own beside the first.
    activate(&shelter);
    play({"Shelter: Choose to sacrifice piece Brute"});
    // A second use adds a second ban rather than replacing the first, so the count is 2.
    EXPECT_EQ(2u, bans_until_combat_ends());

    // Ending the combat lifts both bans at once.
    event_entity::raise_event(EVENT_ID_COMBAT_ENDED, &g, "", nullptr);
    EXPECT_TRUE(may_damage(b.squire));
    EXPECT_EQ(0u, bans_until_combat_ends());

    g.undo_to_frame(frame);
    // The undo reaches back past the uses and the combat's end, and the context is cleared again.
    EXPECT_EQ(before, dump_state(g));
    EXPECT_EQ(nullptr, shelter.context_piece);
}

TEST_F(ActionAndNoDamageAssign, NoBanWhenThePieceActionDidNotTakePlace) {
    g.cells_by_eval_score[0].clear();
    g.cells_by_eval_score[1].clear();
    action_and_no_damage_assign scatter(b.seer, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0, ACTION_DISRUPT,
                                        {&enemy, &in_play}, {&ally}, {&seer_cell}, "Scatter", "");
    activate(&scatter);
    play({"Disrupt Brute"});  // no cell to go to: destroyed instead
    EXPECT_EQ(g.gold_graveyard, b.brute->zone);
    // The failed disruption still reports Brute, but it files no ban.
    EXPECT_EQ(0u, bans_until_combat_ends());
    EXPECT_TRUE(may_damage(b.squire));
    EXPECT_EQ(std::vector<std::string>{"10022 Brute"}, reports);
}

}  // namespace
