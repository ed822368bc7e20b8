/*
 * Tests Bestow, an activated ability that has the player choose a piece and gives that piece its
 * own copy of a model static ability (Might) until an expiry event. bestow_board adds a Squire in
 * reserves and a Wraith in a graveyard, registers the granted test class, and loads the model
 * Might for the Keeper. It then builds, lists and loads Bestow before start(). Loading makes one
 * copy per piece in piece_copies, indexed by piece index. The tests check stored arguments, the
 * offered choices, the player each copy acts for, copies ending apart, undo, persistent copies, an
 * empty choice and a piece whose copy could not be built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/gain_static_ability_activated.h"
#include "conditions/piece_in_play.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_ability_resolved.h"
#include "journal/hooks/hook_list.h"
#include "support/granted_test_abilities.h"
#include "support/granting_board.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

// A piece condition that refuses every piece.
class refuse_all : public condition {
public:
    refuse_all() : condition("refuse all") {}
    // Every piece fails this condition, so Bestow has nothing to offer in the no-target test.
    bool test_piece(game_state*, ability*, piece*) override { return false; }
};

// Besides the Keeper (A) and the Raider (B), Silver's Squire waits in
// reserves and Gold's Wraith lies in Gold's graveyard. The Keeper's Bestow
// gives a chosen piece its copy of Might (+1 power) until the end of the
// phase.
struct bestow_board : granting_board {
    // These default member initializers run before the constructor body, so both pieces are in
    // all_pieces by the time Bestow is loaded and its copies are made.
    piece* squire = g.add_piece(&g.silver, "Squire", "ZONE_SILVER_RESERVES");
    piece* wraith = g.add_piece(&g.gold, "Wraith", "ZONE_GOLD_GRAVEYARD");
    // Constructed from the constructor's flags before the body runs, so the class is registered
    // when load_granted_test_ability is called. A non-empty refused_owner names a piece whose copy
    // the class refuses to build.
    scoped_granted_test_class registered;
    // Loaded for the Keeper; its piece's load store keeps it.
    test_static_ability* might = nullptr;
    std::unique_ptr<gain_static_ability_activated> bestow;

    explicit bestow_board(const condition_list& conditions = condition_list(), bool persistent = false,
                          bool self_applying = false, const std::string& refused_owner = "")
        : registered(self_applying, persistent, refused_owner) {
        // The Squire and the Wraith start at power 1, so a grant shows as 1 to 2.
        squire->set_name("Squire (C)");
        squire->power = 1;
        wraith->set_name("Wraith (D)");
        wraith->power = 1;
        might = static_cast<test_static_ability*>(load_granted_test_ability(keeper));
        bestow.reset(new gain_static_ability_activated(keeper, might, EVENT_ID_PHASE_EXIT, conditions,
                                                       ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                                                       ACTIVATED_ABILITY_ACTIVATION_COST_1_SPAWN_POINT, "Bestow",
                                                       "Give a piece Might until the end of the phase."));
        keeper->activated_abilities = {bestow.get()};
        load(bestow.get());
        start();
    }

    // Looks up the copy by the piece's index. It is null where the class refused to build one.
    static_ability* copy(piece* p) { return bestow->piece_copies[p->index]; }
    // Matches the legal action text, e.g. "Bestow: Choose Raider (B)".
    std::string choice(piece* p) { return "Bestow: Choose " + p->display_name; }
    // Bestow on the piece: activation, resolution and choice.
    void give(piece* p) {
        // Activation pushes Bestow, and the choice resolves it. ASSERT_TRUE works here because the
        // function returns void, and a failure names the piece.
        activate(bestow.get());
        ASSERT_TRUE(choose(choice(p))) << p->display_name;
    }
    // One hook per bound copy that is in force. Non-persistent copies add one only while granted.
    std::size_t power_hooks() { return game->power_modifiers.layers[HOOK_LAYER_MODIFY].size(); }
};

// Each piece's copy is a distinct object owned by that piece, marked is_copy, parented to Bestow
// and bound with a power_hook. The model keeps no hook. With non-persistent copies nothing is in
// force before a grant.
TEST(GainStaticAbilityActivated, BindingMakesOneCopyPerPieceAndLeavesTheModelAlone) {
    piece_in_play in_play;
    bestow_board b({&in_play});
    EXPECT_EQ(ABILITY_TYPE_GAIN_STATIC_ABILITY_ACTIVATED, b.bestow->type_id);
    EXPECT_EQ(b.might, b.bestow->granted_ability);
    EXPECT_EQ(b.bestow.get(), b.might->parent_ability);
    EXPECT_EQ(EVENT_ID_PHASE_EXIT, b.bestow->expire_id);
    EXPECT_EQ(condition_list{&in_play}, b.bestow->piece_conditions);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, b.bestow->activation_type);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_COST_1_SPAWN_POINT, b.bestow->activation_cost);
    EXPECT_EQ("Bestow", b.bestow->desc);
    EXPECT_EQ("Give a piece Might until the end of the phase.", b.bestow->desc_long);

    // One slot per piece in the game.
    ASSERT_EQ(b.game->all_pieces.size(), b.bestow->piece_copies.size());
    for (piece* p : b.game->all_pieces) {
        SCOPED_TRACE(p->display_name);
        auto* copy = dynamic_cast<test_static_ability*>(b.copy(p));
        ASSERT_NE(nullptr, copy);
        EXPECT_NE(static_cast<static_ability*>(b.might), copy);
        EXPECT_EQ(p, copy->owner);
        EXPECT_TRUE(copy->is_copy);
        EXPECT_EQ(b.bestow.get(), copy->parent_ability);
        EXPECT_EQ("Might", copy->desc);
        EXPECT_TRUE(static_cast<bool>(copy->power_hook));  // bound
    }
    EXPECT_FALSE(static_cast<bool>(b.might->power_hook));  // the model is never bound
    EXPECT_EQ(0u, b.power_hooks());
}

// With no piece conditions, all four pieces are offered in all_pieces order, including the Gold
// Raider, the Squire in reserves and the Wraith in the graveyard. With piece_in_play, only the
// Keeper and the Raider are offered.
TEST(GainStaticAbilityActivated, EveryMatchingPieceOfBothSidesIsOfferedInTheGamesOrder) {
    bestow_board all;
    all.activate(all.bestow.get());
    EXPECT_EQ((std::vector<std::string>{all.choice(all.keeper), all.choice(all.raider), all.choice(all.squire),
                                        all.choice(all.wraith)}),
              all.legal());

    piece_in_play in_play;
    bestow_board on_board({&in_play});
    on_board.activate(on_board.bestow.get());
    EXPECT_EQ((std::vector<std::string>{on_board.choice(on_board.keeper), on_board.choice(on_board.raider)}),
              on_board.legal());
    // Activating without choosing files no report yet.
    EXPECT_TRUE(on_board.reports.empty());
}

// Giving Might to Gold's Raider raises it from 1 to 2 and leaves the Keeper at 2. The copy acts
// for Gold, and the single report names the Raider as a targeted choice.
TEST(GainStaticAbilityActivated, AnOpposingPiecesCopyActsForThatPiecesController) {
    bestow_board b;
    b.give(b.raider);
    static_ability* copy = b.copy(b.raider);
    EXPECT_EQ(&b.g.gold, copy->player);
    EXPECT_EQ(2, b.power(b.raider));
    EXPECT_EQ(2, b.power(b.keeper));
    EXPECT_EQ(std::vector<static_ability*>{copy}, b.statics(b.raider));
    EXPECT_TRUE(b.statics(b.keeper).empty());
    ASSERT_EQ(1u, b.reports.size());
    const granting_board::report* report = &b.reports[0];
    EXPECT_EQ(ABILITY_TYPE_GAIN_STATIC_ABILITY_ACTIVATED, report->ability_type_id);
    EXPECT_EQ(std::vector<piece*>{b.raider}, report->targets);
    EXPECT_FALSE(report->untargeted);

    // A new controller takes the copy over while the grant lasts.
    b.game->change_controller(b.raider, &b.g.silver);
    // Reading the Raider's statics after the change is what the check on the copy's player
    // follows.
    b.statics(b.raider);
    EXPECT_EQ(&b.g.silver, copy->player);
}

// Each grant uses its own copy and its own hook, so one can lapse while the other holds. The
// Keeper's lapsed hook still waits for PHASE_EXIT, when both hooks go.
TEST(GainStaticAbilityActivated, TwoGrantsUseTwoCopiesThatEndApart) {
    bestow_board b;
    b.give(b.keeper);
    b.give(b.raider);
    EXPECT_EQ(3, b.power(b.keeper));
    EXPECT_EQ(2, b.power(b.raider));
    EXPECT_EQ(2u, b.power_hooks());

    // The Keeper comes back into play: its grant is over, the Raider's not.
    b.move(b.keeper, "ZONE_SILVER_GRAVEYARD");
    b.move(b.keeper, "ZONE_C3");
    EXPECT_EQ(2, b.power(b.keeper));
    EXPECT_EQ(2, b.power(b.raider));

    // A grant made after the end of the phase outlasts the ones before it
    // by a phase.
    b.notify(EVENT_ID_PHASE_EXIT);
    EXPECT_EQ(0u, b.power_hooks());
    // Given after the first PHASE_EXIT, the Squire's grant lasts until the next one, while the
    // Raider is already back at 1.
    b.give(b.squire);
    EXPECT_EQ(1, b.power(b.raider));
    EXPECT_EQ(2, b.power(b.squire));
    b.notify(EVENT_ID_PHASE_EXIT);
    EXPECT_EQ(1, b.power(b.squire));
    EXPECT_EQ(0u, b.power_hooks());
}

TEST(GainStaticAbilityActivated, UndoingTheChoiceTakesTheGrantBack) {
    bestow_board b;
    // The copy is pointed at Silver and committed before the start frame, so the grant's switch to
    // Gold and undo's return to Silver can both be seen.
    b.copy(b.raider)->player = &b.g.silver;
    b.game->commit_frame(nullptr);
    const int start = b.game->frame_counter;
    const std::string before = dump_state(*b.game);
    b.give(b.raider);
    EXPECT_EQ(&b.g.gold, b.copy(b.raider)->player);
    EXPECT_EQ(1u, b.power_hooks());

    b.undo_after(start);
    EXPECT_EQ(before, dump_state(*b.game));
    EXPECT_EQ(&b.g.silver, b.copy(b.raider)->player);
    EXPECT_EQ(0u, b.power_hooks());
    // Undo also empties the PHASE_EXIT expiry list and the static-ability modify layer that the
    // grant filled.
    EXPECT_TRUE(b.game->expiring_effects.at(EVENT_ID_PHASE_EXIT)->empty());
    EXPECT_TRUE(b.game->static_abilities_modifiers.layers[HOOK_LAYER_MODIFY].empty());
}

// Persistent copies are hooked at loading, one per piece, and a self-applying copy is bound
// exactly once. A grant raises only the chosen Raider, and the expiry returns it to 1 while every
// hook stays.
TEST(GainStaticAbilityActivated, PersistentCopiesAreEachHookedOnceAndActOnlyOnAPieceWithAGrant) {
    for (bool self_applying : {false, true}) {
        SCOPED_TRACE(self_applying ? "applies itself when bound" : "applied by the granting ability");
        bestow_board b(condition_list(), true, self_applying);
        EXPECT_EQ(b.game->all_pieces.size(), b.power_hooks());
        if (self_applying) {
            for (piece* p : b.game->all_pieces) {
                EXPECT_EQ(1, static_cast<self_applying_static_ability*>(b.copy(p))->binds) << p->display_name;
            }
        }
        EXPECT_EQ(1, b.power(b.raider));
        b.give(b.raider);
        EXPECT_EQ(2, b.power(b.raider));
        EXPECT_EQ(2, b.power(b.keeper));
        EXPECT_EQ(b.game->all_pieces.size(), b.power_hooks());
        b.notify(EVENT_ID_PHASE_EXIT);
        EXPECT_EQ(1, b.power(b.raider));
        EXPECT_EQ(b.game->all_pieces.size(), b.power_hooks());
    }
}

// When refuse_all leaves no candidate, activation resolves at once. Nothing stays on the
// resolution stack, and one report with no target is still filed.
TEST(GainStaticAbilityActivated, WithNoPieceToOfferTheResolutionIsReportedWithNoTarget) {
    refuse_all none;
    bestow_board b({&none});
    b.activate(b.bestow.get());
    EXPECT_TRUE(b.game->resolution_stack.empty());
    ASSERT_EQ(1u, b.reports.size());
    const granting_board::report* report = &b.reports[0];
    EXPECT_TRUE(report->targets.empty());
    EXPECT_FALSE(report->untargeted);
    EXPECT_EQ(0u, b.power_hooks());
}

TEST(GainStaticAbilityActivated, APieceWhoseCopyCouldNotBeMadeIsNotOffered) {
    // The class refuses to build a copy for the Raider.
    testing::internal::CaptureStdout();
    // The printed notice is captured and must match exactly, one line.
    bestow_board b(condition_list(), false, false, "Raider");
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ("No ability matches up to ID 10002 for Might\n", printed);
    EXPECT_EQ(nullptr, b.copy(b.raider));
    b.activate(b.bestow.get());
    // The Raider, with no copy, is left out of the choices while the order of the rest is kept.
    EXPECT_EQ((std::vector<std::string>{b.choice(b.keeper), b.choice(b.squire), b.choice(b.wraith)}), b.legal());
}

}  // namespace
