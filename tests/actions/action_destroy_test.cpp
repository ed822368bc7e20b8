/*
 * Tests how action_destroy handles a piece under each kind of destruction replacement. With none,
 * the piece goes to its graveyard, the destroyed event fires, both marks are cleared and one undo
 * restores the whole dumped state. Replacements are hooks in destruction_replacements. The destroy
 * action first calls them with query set, to list each ability, and then calls the chosen one
 * without it. A single replacement applies at once, while several become choices for the piece's
 * controller. Declined types are kept in applied_types and are not offered again, and undoing a
 * tried choice lets a different one apply.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_choose_identifier.h"
#include "actions/action_destroy.h"
#include "actions/piece_action_target.h"
#include "foundation/enumerations.h"
#include "game/zone.h"
#include "journal/hooks/hook_list.h"
#include "actions/piece_action_fixture.h"
#include "support/test_abilities.h"

namespace {

// Places a replacement of the destruction of the ability's owner: it names
// the ability when asked and banishes the piece when applied, noting the
// ability's desc in applied; with declines it answers the query but then
// does nothing.
void add_replacement(piece_action_game& t, test_activated_ability& ab, std::vector<std::string>& applied,
                     bool declines = false) {
    // The hook runs in two modes: with query true it only reports the ability through found, so
    // the destroy action can list it as a candidate; with query false it acts. Returning false
    // tells the caller this hook did nothing.
    t.hooks.add(t.game->destruction_replacements, HOOK_LAYER_REPLACE,
                [&ab, &applied, declines](game_state* gs, bool query, piece* p, player*, action_destroy*,
                                          ability** found) {
                    // Only the owner's destruction is replaced, so a replacement on the raider is
                    // never listed when the warden is destroyed, as the case loop below checks.
                    if (p != ab.owner) return false;
                    if (query) {
                        *found = &ab;
                        return true;
                    }
                    // A declining hook has already answered the query, so it is still offered, but
                    // applying it leaves the piece where it is and the destroy action carries on.
                    if (declines) return false;
                    applied.push_back(ab.desc);
                    // After this the tests find the warden in gold_reserves rather than on its
                    // cell or in a graveyard.
                    gs->banish_piece(p, ab.desc);
                    return true;
                });
}

// Each test gets a fresh piece_action_game, so hooks and abilities added in one test never reach
// another.
struct ActionDestroyTest : ::testing::Test, piece_action_game {
    // Abilities that stand for destruction replacements; each type id is
    // its own.
    test_activated_ability regenerate{warden, ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD, 0};
    // Phase out shares the warden with Regenerate, so two replacements concern one piece; Ward
    // sits on the raider and serves as an unrelated ability.
    test_activated_ability phase_out{warden, ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD, 0};
    test_activated_ability ward{raider, ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD, 0};
    // Which replacements were applied, in order.
    std::vector<std::string> applied;

    ActionDestroyTest() {
        // Type ids must differ: the destroy action offers one replacement per type and records
        // tried types by id, for example 19101 after Regenerate declines.
        regenerate.type_id = 19101;
        regenerate.desc = "Regenerate";
        phase_out.type_id = 19102;
        phase_out.desc = "Phase out";
        ward.type_id = 19103;
        ward.desc = "Ward";
    }

    void add_replacement(test_activated_ability& ab, bool declines = false) {
        ::add_replacement(*this, ab, applied, declines);
    }

    // Silver is passed twice, which is why the event text reads "destroyed by Silver".
    action_destroy* destroy_action(piece* p) {
        action_destroy* destroy = game->take_pooled<action_destroy>();
        destroy->init(&g.silver, p, &g.silver);
        return destroy;
    }
};

TEST_F(ActionDestroyTest, WithoutReplacementThePieceIsDestroyedUnmarkedAndUndoRestoresAll) {
    // The marks are set and committed before the dump, so the undo check also covers their
    // clearing.
    game->mark_for_destruction(warden, &g.silver);
    game->mark_for_disruption(warden);
    game->commit_frame(nullptr);
    const std::string before = dump_state(*game);
    action_destroy* destroy = destroy_action(warden);

    int frame = game->execute_action(destroy);

    // The warden is Gold's piece, so it lands in Gold's graveyard.
    EXPECT_EQ(game->gold_graveyard, warden->zone);
    EXPECT_TRUE(destroy->destroyed);
    EXPECT_EQ(std::vector<std::string>{"Warden (B) destroyed by Silver"}, heard_of(EVENT_ID_PIECE_DESTROYED));
    EXPECT_FALSE(game->is_marked_for_destruction(warden));
    EXPECT_FALSE(game->is_marked_for_disruption(warden));
    EXPECT_TRUE(game->resolution_stack.empty());

    game->undo_to_frame(frame);
    EXPECT_FALSE(destroy->destroyed);
    EXPECT_EQ(before, dump_state(*game));  // the piece, the marks and no listener left behind
}

TEST_F(ActionDestroyTest, ASingleReplacementIsAppliedWithoutAChoice) {
    add_replacement(regenerate);
    action_destroy* destroy = destroy_action(warden);

    game->execute_action(destroy);

    EXPECT_EQ(std::vector<std::string>{"Regenerate"}, applied);
    EXPECT_EQ(game->gold_reserves, warden->zone);
    EXPECT_FALSE(destroy->destroyed);
    EXPECT_TRUE(heard_of(EVENT_ID_PIECE_DESTROYED).empty());
    EXPECT_TRUE(game->resolution_stack.empty());
    // A destroy action whose piece was replaced, not destroyed, reports false but still names the
    // warden as its context piece.
    EXPECT_FALSE(get_piece_action_target(game, destroy, &ward));
    EXPECT_EQ(warden, ward.context_piece);
}

TEST_F(ActionDestroyTest, TheControllerChoosesAmongReplacementsAndTheChosenOneApplies) {
    add_replacement(regenerate);
    add_replacement(phase_out);
    action_destroy* destroy = destroy_action(warden);

    game->execute_action(destroy);

    ASSERT_EQ((std::vector<std::string>{"Select destroy replacement effect: Choose Regenerate",
                                        "Select destroy replacement effect: Choose Phase out"}),
              offered());
    action* second = offered_action(1);
    EXPECT_EQ(&g.gold, second->player);  // the warden's controller chooses
    EXPECT_EQ(destroy, second->parent);
    // Until the choice is executed, the warden stays on its cell.
    EXPECT_EQ(game->get_zone_by_name("ZONE_C3"), warden->zone);

    game->execute_action(second);
    EXPECT_EQ(std::vector<std::string>{"Phase out"}, applied);
    // State 2 marks that a replacement was applied, so the next execution only ends the action
    // without destroying.
    EXPECT_EQ(2, destroy->state);
    // The destroy action is pending again and now only ends.
    ASSERT_EQ(std::vector<std::string>{"Destroy Warden (B)"}, offered());
    game->execute_action(destroy);
    EXPECT_TRUE(game->resolution_stack.empty());
    EXPECT_EQ(std::vector<std::string>{"Phase out"}, applied);
    EXPECT_FALSE(destroy->destroyed);
}

TEST(ActionDestroy, OnlyReplacementsForThisPieceAndOnePerAbilityTypeAreOffered) {
    struct replacement_case {
        const char* name;
        bool other_for_the_raider;  // else the second also concerns the warden
        int other_type;
    };
    // In the first case the second replacement belongs to the raider; in the second it is on the
    // warden with the same type 19101. Either way only Regenerate is listed.
    for (const replacement_case& c : {replacement_case{"another piece's replacement", true, 19103},
                                      replacement_case{"two of one ability type", false, 19101}}) {
        SCOPED_TRACE(c.name);
        piece_action_game t;
        test_activated_ability regenerate(t.warden, ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD, 0);
        test_activated_ability other(c.other_for_the_raider ? t.raider : t.warden,
                                     ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD, 0);
        regenerate.type_id = 19101;
        regenerate.desc = "Regenerate";
        other.type_id = c.other_type;
        other.desc = "Other";
        std::vector<std::string> applied;
        add_replacement(t, regenerate, applied);
        add_replacement(t, other, applied);
        action_destroy* destroy = t.game->take_pooled<action_destroy>();
        destroy->init(&t.g.silver, t.warden, &t.g.silver);

        t.game->execute_action(destroy);
        ASSERT_EQ(std::vector<std::string>{"Select destroy replacement effect: Choose Regenerate"}, t.offered());
        // Only the chosen hook is applied, so a same-type duplicate on the warden never runs.
        t.game->execute_action(t.offered_action(0));
        // Only the chosen hook ran: the warden is banished once, the raider
        // stays.
        EXPECT_EQ(std::vector<std::string>{"Regenerate"}, applied);
        EXPECT_EQ(t.game->gold_reserves, t.warden->zone);
        EXPECT_EQ(t.game->get_zone_by_name("ZONE_C3"), t.raider->zone);
    }
}

TEST_F(ActionDestroyTest, DecliningReplacementsAreNotOfferedAgainAndThePieceIsFinallyDestroyed) {
    add_replacement(regenerate, true);
    add_replacement(phase_out, true);
    action_destroy* destroy = destroy_action(warden);

    game->execute_action(destroy);
    ASSERT_EQ(2u, offered().size());
    game->execute_action(offered_action(0));  // Regenerate declines
    // After a decline the action is back at state 1, and the declined type is recorded so it drops
    // out of the next offer.
    EXPECT_EQ(1, destroy->state);
    EXPECT_EQ(std::vector<int>{19101}, destroy->applied_types);

    game->execute_action(destroy);
    ASSERT_EQ(std::vector<std::string>{"Select destroy replacement effect: Choose Phase out"}, offered());
    game->execute_action(offered_action(0));  // Phase out declines too
    // With every type tried and declined, the third execution destroys the piece by the rules.
    game->execute_action(destroy);            // nothing left to offer: destroyed by the rules

    EXPECT_TRUE(game->resolution_stack.empty());
    EXPECT_TRUE(destroy->destroyed);
    EXPECT_EQ(game->gold_graveyard, warden->zone);
    EXPECT_TRUE(applied.empty());
}

TEST_F(ActionDestroyTest, AChoiceTakenBackAndMadeAgainAppliesTheNewlyChosenReplacement) {
    add_replacement(regenerate, true);
    add_replacement(phase_out);
    action_destroy* destroy = destroy_action(warden);
    game->execute_action(destroy);
    action* regenerate_choice = offered_action(0);
    action* phase_out_choice = offered_action(1);

    // A search tries the first replacement and plays the destruction on,
    // which offers a new, shorter list, then takes it all back.
    int tried = game->execute_action(regenerate_choice);
    game->execute_action(destroy);
    ASSERT_EQ(std::vector<std::string>{"Select destroy replacement effect: Choose Phase out"}, offered());
    game->undo_to_frame(tried);

    game->execute_action(phase_out_choice);
    EXPECT_EQ(std::vector<std::string>{"Phase out"}, applied);
    EXPECT_EQ(std::vector<int>{19102}, destroy->applied_types);
    EXPECT_EQ(game->gold_reserves, warden->zone);
}

// A piece already in a graveyard is not destroyed again: only its mark goes, and no event fires.
TEST_F(ActionDestroyTest, APieceOffTheBoardIsOnlyUnmarked) {
    piece* fallen = g.creature(&g.gold, "Fallen", "GOLD_GRAVEYARD");
    game->mark_for_destruction(fallen, &g.silver);
    game->commit_frame(nullptr);
    action_destroy* destroy = destroy_action(fallen);

    game->execute_action(destroy);

    EXPECT_FALSE(game->is_marked_for_destruction(fallen));
    EXPECT_FALSE(destroy->destroyed);
    EXPECT_TRUE(heard_of(EVENT_ID_PIECE_DESTROYED).empty());
    EXPECT_EQ(game->gold_graveyard, fallen->zone);
}

}  // namespace
