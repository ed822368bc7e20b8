/*
 * Checks effects that replace a destruction or act later: a may-move of the target to its owner's
 * opponent's graveyard, a removal from the game instead of destruction, and removal or sacrifice
 * when an event comes. Each helper sets a test ability's creation callback, has the engine execute
 * that ability, and returns the pooled effect the callback built and filed to expire at a chosen
 * event. Replacements are watched through the count of hooks in the replace layer of the
 * destruction replacements. Most tests dump the state, act, commit a frame and undo to a saved
 * frame, expecting the dump to match again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actions/action_destroy.h"
#include "actions/piece_action_fixture.h"
#include "effects/effect_move_to_opponents_zone_if_target_destroyed.h"
#include "effects/effect_remove_from_game_if_target_destroyed.h"
#include "effects/effect_remove_piece_from_game_on_trigger.h"
#include "effects/effect_sacrifice_piece_on_trigger.h"
#include "game/zone.h"
#include "journal/hooks/hook_registration.h"
#include "support/test_abilities.h"

namespace {

// Silver's Orc (a) stands in D4 beside the Raider (A) and Warden (B) of C3.
// Gold's Warden carries Inter (if the Orc would be destroyed, Gold may move
// it to Gold's graveyard and take it instead) and Banish (the Orc leaves
// the game instead of being destroyed); Silver's Raider carries Unearth
// (the Orc leaves the game at the end of the turn) and Berzerk (the Orc is
// sacrificed at the end of the combat).
struct ReplacementTest : ::testing::Test, piece_action_game {
    // The one piece every replacement and delayed effect here targets; it is Silver's, so Gold's
    // destruction of it is an enemy's.
    piece* orc = g.creature(&g.silver, "Orc", "D4");
    test_effect_creator_ability inter{warden, "Inter"};
    test_effect_creator_ability banish{warden, "Banish"};
    test_effect_creator_ability unearth{raider, "Unearth"};
    test_effect_creator_ability berzerk{raider, "Berzerk"};

    ReplacementTest() {
        // The expected texts below name it "Orc (a)", so they depend on this rename.
        orc->set_name("Orc (a)");
        inter.player = banish.player = &g.gold;
        unearth.player = berzerk.player = &g.silver;
        // Committing here gives each test a clean starting frame to undo to.
        game->commit_frame(nullptr);
    }

    effect_move_to_opponents_zone_if_target_destroyed* inter_on(piece* target, bool is_may) {
        effect_move_to_opponents_zone_if_target_destroyed* made = nullptr;
        inter.creation = [&](game_state* gs, test_effect_creator_ability* by) {
            made = gs->take_pooled<effect_move_to_opponents_zone_if_target_destroyed>();
            // For Silver's Orc the opponent's graveyard is Gold's, as the expected text "Gold
            // Graveyard" shows; the zone passed is wherever the target stands at creation.
            made->init(by->player, by, gs, target, target->zone, target->owner->opponent->graveyard, is_may);
            gs->add_effect_until(EVENT_ID_COMBAT_ENDED, made);
        };
        // The callback captures the locals by reference, so it must run inside this call while
        // made and target still exist.
        game->execute_action(&inter);
        return made;
    }
    effect_remove_from_game_if_target_destroyed* banish_on(piece* target) {
        effect_remove_from_game_if_target_destroyed* made = nullptr;
        banish.creation = [&](game_state* gs, test_effect_creator_ability* by) {
            made = gs->take_pooled<effect_remove_from_game_if_target_destroyed>();
            made->init(by->player, by, gs, target);
            made->apply(gs);
            gs->add_effect_until(EVENT_ID_COMBAT_ENDED, made);
        };
        game->execute_action(&banish);
        return made;
    }
    // expire_id is the event the effect acts on and names in its text, while filed_under is the
    // event that removes it; the last test passes them apart to show only the text follows
    // expire_id.
    template <typename X>
    X* delayed(test_effect_creator_ability& by, piece* target, int expire_id, int filed_under) {
        X* made = nullptr;
        by.creation = [&](game_state* gs, test_effect_creator_ability* a) {
            made = gs->take_pooled<X>();
            made->init(a->player, a, target, expire_id);
            made->apply(gs);
            gs->add_effect_until(filed_under, made);
        };
        game->execute_action(&by);
        return made;
    }

    int destroy(piece* p) {
        action_destroy* d = game->take_pooled<action_destroy>();
        // Gold is both the acting player and the destroyer, whichever piece is destroyed.
        d->init(&g.gold, p, &g.gold);
        return game->execute_action(d);
    }
    // Runs every pending group of one action, as the engine takes them
    // unasked; stops at a real choice or when nothing is pending.
    void run_singles() {
        // The cap of 20 ends the loop even if a lone action kept being offered again.
        for (int i = 0; i < 20 && offered().size() == 1; ++i) game->execute_action(offered_action(0));
    }
    void notify(int event_id) {
        event_entity::notify_event(event_id, game, nullptr);
        // Triggers raised by the event wait in the queue until pushed as groups, so the resolution
        // stack shows them only after this.
        if (!game->triggered_queue.empty()) game->push_queued_groups();
    }
    std::size_t replacements() const { return game->destruction_replacements.layers[HOOK_LAYER_REPLACE].size(); }
};

TEST_F(ReplacementTest, AQueryNamesTheAbilityAndRecordsNothing) {
    const int start = game->commit_frame(nullptr);
    effect_move_to_opponents_zone_if_target_destroyed* inter_effect = inter_on(orc, true);
    effect_remove_from_game_if_target_destroyed* banish_effect = banish_on(orc);
    EXPECT_EQ("Resolve Inter: If Orc is destroyed you may move it to Gold Graveyard instead", inter_effect->to_string());
    EXPECT_EQ("Banish: Remove from the game if target destroyed : Banish", banish_effect->to_string());
    EXPECT_EQ(2u, replacements());
    const std::string before = dump_state(*game);
    for (destruction_replacement_hook* hook : {&inter_effect->hook_function, &banish_effect->hook_function}) {
        ability* answer = nullptr;
        // With the query flag set the hook answers true and names its own ability, and the state
        // check below shows it records no change.
        EXPECT_TRUE((*hook)(game, true, orc, &g.gold, nullptr, &answer));
        EXPECT_TRUE(answer == &inter || answer == &banish);
        // Another piece: no answer, nothing written.
        ability* untouched = nullptr;
        EXPECT_FALSE((*hook)(game, true, raider, &g.gold, nullptr, &untouched));
        // A piece other than the target gets false and leaves the answer pointer untouched, query
        // or not.
        EXPECT_FALSE((*hook)(game, false, raider, &g.gold, nullptr, &untouched));
        EXPECT_EQ(nullptr, untouched);
    }
    EXPECT_TRUE(game->changes.empty());
    EXPECT_EQ(before, dump_state(*game));
    // Not optional: the text says so.
    game->undo_to_frame(start);
    EXPECT_EQ("Resolve Inter: If Orc is destroyed move it to Gold Graveyard instead",
              inter_on(orc, false)->to_string());
}

TEST_F(ReplacementTest, TheMoveInsteadIsOfferedWithAPassAndTakenPutsThePieceThereUnderTheEffectsPlayer) {
    effect_move_to_opponents_zone_if_target_destroyed* e = inter_on(orc, true);
    const std::string armed = dump_state(*game);
    const int destruction = destroy(orc);
    // The destruction is held back: only the effect's resolve is offered and the Orc still stands
    // in D4.
    ASSERT_EQ(std::vector<std::string>{e->to_string()}, offered());
    EXPECT_EQ(g.cell("D4"), orc->zone);
    EXPECT_EQ(e->to_string(), offered().front());
    game->execute_action(offered_action(0));
    // Once resolved, the hook is gone, so a later destruction would not be replaced again.
    EXPECT_EQ(0u, replacements());
    EXPECT_EQ((std::vector<std::string>{e->to_string() + ": Move Orc (a) to [Gold Graveyard]",
                                        "Pass on Warden (B)'s \"may\" ability 'Inter'"}),
              offered());
    game->execute_action(offered_action(0));
    run_singles();
    EXPECT_TRUE(game->resolution_stack.empty());
    EXPECT_EQ(game->gold_graveyard, orc->zone);
    EXPECT_EQ(&g.gold, orc->controller);
    // The move replaced the destruction, so no piece-destroyed event was raised.
    EXPECT_TRUE(heard_of(EVENT_ID_PIECE_DESTROYED).empty());

    game->commit_frame(nullptr);
    game->undo_to_frame(destruction);
    EXPECT_EQ(armed, dump_state(*game));
}

TEST_F(ReplacementTest, APassLetsTheDestructionRunAsUsual) {
    inter_on(orc, true);
    destroy(orc);
    game->execute_action(offered_action(0));
    // Index 1 is the pass, after the single move offer.
    game->execute_action(offered_action(1));  // the pass
    run_singles();
    EXPECT_TRUE(game->resolution_stack.empty());
    // With the pass, the Orc goes to its owner's graveyard under Silver's control and one
    // destruction is heard.
    EXPECT_EQ(game->silver_graveyard, orc->zone);
    EXPECT_EQ(&g.silver, orc->controller);
    EXPECT_EQ(1u, heard_of(EVENT_ID_PIECE_DESTROYED).size());
}

// Zones off the board admit every piece unless a replacing rule answers for
// them; this one shuts Gold's graveyard.
TEST_F(ReplacementTest, ARefusedDestinationLeavesThePieceUndestroyedAndAReturnedPieceIsNotProtected) {
    hooks.add(game->can_enter_zone_checks, HOOK_LAYER_REPLACE, [](bool* out, game_state* gs, zone* z, auto&&...) {
        *out = z != gs->gold_graveyard;
        return true;
    });
    inter_on(orc, false);
    destroy(orc);
    run_singles();
    EXPECT_TRUE(game->resolution_stack.empty());
    // With the non-optional move refused, the Orc stays in D4 and is not destroyed either, while
    // the hook is still removed.
    EXPECT_EQ(g.cell("D4"), orc->zone);
    EXPECT_EQ(0u, replacements());

    // Made again, then the Orc leaves play and returns: an ordinary
    // destruction; the end of the combat removes the hook.
    inter_on(orc, false);
    game->move_piece(orc, orc->zone, game->silver_reserves, false, nullptr);
    // Leaving play and returning makes the Orc another piece, so the hook stays registered but
    // does not apply to it.
    game->move_piece(orc, orc->zone, g.cell("D4"), false, nullptr);
    destroy(orc);
    EXPECT_EQ(game->silver_graveyard, orc->zone);
    EXPECT_EQ(1u, replacements());
    notify(EVENT_ID_COMBAT_ENDED);
    EXPECT_EQ(0u, replacements());
}

TEST_F(ReplacementTest, TheRemoveInsteadEffectRemovesThePieceAtEveryDestructionWhileRegistered) {
    effect_remove_from_game_if_target_destroyed* e = banish_on(orc);
    const std::string armed = dump_state(*game);
    const int first = destroy(orc);
    EXPECT_EQ(game->silver_out_of_play, orc->zone);
    EXPECT_EQ(1u, heard_of(3005).size());
    const std::vector<std::string> info = heard_of(EVENT_ID_INFO);
    EXPECT_NE(info.end(), std::find(info.begin(), info.end(), "[3005] Orc (a) removed from the game"));
    EXPECT_TRUE(heard_of(EVENT_ID_PIECE_DESTROYED).empty());
    // Back in play: removed again.
    game->move_piece(orc, orc->zone, g.cell("D4"), false, nullptr);
    destroy(orc);
    EXPECT_EQ(game->silver_out_of_play, orc->zone);
    EXPECT_EQ(2u, heard_of(3005).size());
    // The end of the combat removes the hook; after that a destruction sends the Orc to its
    // graveyard as usual.
    notify(EVENT_ID_COMBAT_ENDED);
    EXPECT_EQ(0u, replacements());
    game->move_piece(orc, orc->zone, g.cell("D4"), false, nullptr);
    destroy(orc);
    EXPECT_EQ(game->silver_graveyard, orc->zone);

    game->commit_frame(nullptr);
    game->undo_to_frame(first);
    EXPECT_EQ(armed, dump_state(*game));
    // Undoing to the first destruction brings the hook back, one registration.
    EXPECT_EQ(1u, replacements());
    (void)e;
}

TEST_F(ReplacementTest, DelayedRemovalQueuesOneMoveToTheOwnersOutOfPlayZoneAtItsEvent) {
    piece* imp = g.add_piece(&g.gold, "Imp (b)", "ZONE_GOLD_GRAVEYARD");
    // Gold owns the Imp; the queued move below targets Gold Out of Play, so the owner decides the
    // zone.
    imp->controller = &g.silver;  // the owner's zone counts, not the controller's
    auto* e = delayed<effect_remove_piece_from_game_on_trigger>(unearth, orc, EVENT_ID_TURN_ENDED, EVENT_ID_TURN_ENDED);
    EXPECT_EQ("Unearth: Remove Orc (a) from the game at the end of this turn", e->to_string());
    auto* gone = delayed<effect_remove_piece_from_game_on_trigger>(unearth, imp, EVENT_ID_TURN_ENDED,
                                                                    EVENT_ID_TURN_ENDED);
    EXPECT_TRUE(game->resolution_stack.empty());
    const std::string armed = dump_state(*game);
    const int frame = game->commit_frame(nullptr);

    notify(EVENT_ID_TURN_ENDED);
    // One group of one move each, in the order of filing.
    std::vector<std::string> queued;
    // The turn's end queues each delayed effect as its own group of one move, in the order the
    // effects were filed.
    for (const action_group* group : *game->resolution_stack.back()) {
        EXPECT_EQ(1u, group->size());
        queued.push_back(group->front()->to_string());
    }
    EXPECT_EQ((std::vector<std::string>{"Unearth: Move Orc (a) to [Silver Out of Play]",
                                        "Unearth: Move Imp (b) to [Gold Out of Play]"}),
              queued);
    run_singles();
    // One call per queued group: each group is a single action, run as the engine would.
    run_singles();
    EXPECT_EQ(game->silver_out_of_play, orc->zone);
    EXPECT_EQ(game->gold_out_of_play, imp->zone);
    // Both effects acted and were removed from the turn-end list.
    EXPECT_TRUE(game->expiring_effects.at(EVENT_ID_TURN_ENDED)->empty());

    game->commit_frame(nullptr);
    game->undo_to_frame(frame);
    EXPECT_EQ(armed, dump_state(*game));
    (void)gone;
}

TEST_F(ReplacementTest, DelayedSacrificeHappensOnlyForAPieceOnTheBoard) {
    auto* e = delayed<effect_sacrifice_piece_on_trigger>(berzerk, orc, EVENT_ID_COMBAT_ENDED, EVENT_ID_COMBAT_ENDED);
    EXPECT_EQ("Berzerk: Sacrifice Orc (a) at the end of this combat", e->to_string());
    const int frame = game->commit_frame(nullptr);
    // The acting player is the ability's at the end, not the creator's.
    berzerk.player = &g.gold;
    notify(EVENT_ID_COMBAT_ENDED);
    ASSERT_EQ(1u, offered().size());
    EXPECT_EQ(&g.gold, offered_action(0)->player);
    run_singles();
    EXPECT_EQ(game->silver_graveyard, orc->zone);
    EXPECT_EQ(1u, heard_of(EVENT_ID_PIECE_SACRIFICED).size());

    game->undo_to_frame(frame);
    // Back at the armed frame with the Orc in the reserves, the combat's end queues nothing and
    // the Orc stays there.
    game->move_piece(orc, orc->zone, game->silver_reserves, false, nullptr);
    notify(EVENT_ID_COMBAT_ENDED);
    EXPECT_TRUE(game->resolution_stack.empty());
    EXPECT_EQ(game->silver_reserves, orc->zone);

    // Any other event id only changes the text.
    game->undo_open_changes();
    // An event id with no text of its own gives the fallback wording; it is filed under phase exit
    // only so it expires somewhere.
    auto* odd = delayed<effect_sacrifice_piece_on_trigger>(berzerk, orc, 1500, EVENT_ID_PHASE_EXIT);
    EXPECT_EQ("Berzerk: Sacrifice Orc (a) at UNKNOWN EVENT ID", odd->to_string());
    auto* removal = delayed<effect_remove_piece_from_game_on_trigger>(unearth, orc, EVENT_ID_PHASE_EXIT,
                                                                       EVENT_ID_PHASE_EXIT);
    EXPECT_EQ("Unearth: Remove Orc (a) from the game at the end of this phase", removal->to_string());
}

}  // namespace
