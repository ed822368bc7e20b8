#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_assign_damage.h"
#include "actions/action_handle_damage_outside_of_combat.h"
#include "actions/action_undo_previous_action.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "support/combat_board.h"
#include "support/event_recorder.h"
#include "support/scripted_action.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"

namespace {

// Silver's Ash (in B2) has an ability that deals damage outside combat;
// Gold's Bone and Crow stand in C3.
struct OutsideCombatTest : combat_board {
    zone* b2 = g.get_zone_by_name("ZONE_B2");
    piece* ash = t.add_piece(&t.silver, "Ash", "ZONE_B2");
    piece* bone = t.add_piece(&t.gold, "Bone", "ZONE_C3");
    piece* crow = t.add_piece(&t.gold, "Crow", "ZONE_C3");
    test_activated_ability ability{ash, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                                   ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS};
    event_recorder info{g, {EVENT_ID_INFO}};

    OutsideCombatTest() {
        for (piece* p : {ash, bone, crow}) {
            p->is_creature = true;
            p->power = 2;
            p->defense = 5;
            p->life = 3;
        }
        ability.desc = "Scorch";
        start_play();
        // Silver acts in its own action phase as the turn's second player:
        // nobody may make a deathblow by default.
        set_turn(t.gold, t.silver, PHASE_ID_ACTION1_P2);
        t.silver.is_human = true;
        t.gold.is_human = true;
        g.commit_frame(nullptr);
    }

    void deal(piece* target, int amount) {
        action_assign_damage* a = g.take_pooled<action_assign_damage>();
        a->init(&t.silver, &ability, target, amount);
        g.execute_action(a);
    }

    // Any marked piece may make a deathblow here; the hook stays in the
    // game's deathblow checks until the test clears them.
    bool_piece_hook always = [](bool* answer, game_state*, piece*) {
        *answer = true;
        return true;
    };

    // Bone (C3) and Ash (B2) both take lethal damage and may be dealt a
    // deathblow, so each side will have a deathblow cell.
    void deal_lethal_damage_on_both_sides() {
        g.can_deathblow_checks.layers[HOOK_LAYER_REPLACE].push_back(&always);
        ash->life = 1;
        deal(bone, 3);
        deal(ash, 1);
    }

    // The handler the game offers first.
    action_handle_damage_outside_of_combat* offered_handler() {
        g.build_legal_actions();
        return static_cast<action_handle_damage_outside_of_combat*>(g.legal_actions.front());
    }
};

TEST_F(OutsideCombatTest, LethalDamageIsHandledBeforeAnythingElseAndDestroysThePiece) {
    EXPECT_EQ("Scorch: Assign 3 damage to Bone", [&] {
        action_assign_damage a;
        a.init(&t.silver, &ability, bone, 3);
        return a.to_string();
    }());
    deal(bone, 3);
    EXPECT_EQ(3, g.get_damage(bone));
    EXPECT_TRUE(g.damage_outside_combat_pending);

    g.build_legal_actions();
    ASSERT_EQ(1u, g.legal_actions.size());
    action* handler = g.legal_actions.front();
    EXPECT_EQ(action_handle_damage_outside_of_combat::class_type_id, handler->type_id);
    EXPECT_EQ(&t.silver, handler->player);
    EXPECT_FALSE(g.damage_outside_combat_pending);
    EXPECT_EQ("Outside of combat: Marking as disrupted or destroyed", handler->to_string());

    g.execute_action(handler);
    // Only destruction is reached: marked at once, for the controller's
    // opponent, and no deathblow in Gold's own phase.
    EXPECT_EQ((std::vector<piece*>{bone}), g.marked_for_destruction[0]);
    EXPECT_EQ(3, handler->state);
    g.build_legal_actions();
    ASSERT_EQ(1u, g.legal_actions.size());
    EXPECT_EQ("Outside of combat: Handling disrupted and destroyed pieces", g.legal_actions.front()->to_string());
    g.execute_action(g.legal_actions.front());
    g.build_legal_actions();
    ASSERT_EQ(1u, g.legal_actions.size());
    EXPECT_EQ(&t.silver, g.legal_actions.front()->player);
    play({});
    EXPECT_TRUE(g.is_in_graveyard(bone));
    EXPECT_TRUE(g.marked_for_destruction[0].empty());
    EXPECT_TRUE(g.resolution_stack.empty());
}

TEST_F(OutsideCombatTest, PieceReachingBothThresholdsIsMarkedByItsControllersOpponent) {
    bone->defense = 2;
    deal(bone, 3);
    std::vector<std::vector<std::string>> seen = play({"Mark Bone for disruption"});
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ((std::vector<std::string>{"Mark Bone for disruption", "Mark Bone for destruction"}), seen[0]);
    EXPECT_EQ("Outside of combat: Marking as disrupted/destroyed", info.texts()[1]);
}

TEST_F(OutsideCombatTest, ActingPlayersDeathblowsComeFirst) {
    deal_lethal_damage_on_both_sides();
    action_handle_damage_outside_of_combat* handler = offered_handler();
    g.execute_action(handler);
    EXPECT_EQ((std::vector<zone*>{b2}), handler->deathblow_cells);
    EXPECT_EQ((std::vector<zone*>{c3}), handler->opponent_deathblow_cells);
    EXPECT_EQ(2, handler->state);

    action_group_list out;
    EXPECT_TRUE(handler->execute(&g, out));
    ASSERT_EQ(2u, out[0]->size());
    EXPECT_EQ("Deathblow in [B2]", (*out[0])[0]->to_string());
    EXPECT_EQ(static_cast<action*>(handler), (*out[0])[0]->parent);
    EXPECT_EQ("Continue on, done deathblows", (*out[0])[1]->to_string());
    EXPECT_EQ(&t.silver, (*out[0])[1]->player);

    // Silver starts its deathblow: its cell is used up, and Gold's come next.
    action_group_list none;
    (*out[0])[0]->execute(&g, none);
    EXPECT_TRUE(handler->deathblow_cells.empty());
    out.clear();
    EXPECT_TRUE(handler->execute(&g, out));
    EXPECT_EQ("Deathblow in [C3]", (*out[0])[0]->to_string());
    EXPECT_EQ(&t.gold, (*out[0])[1]->player);
    g.execute_action((*out[0])[1]);
    EXPECT_TRUE(handler->opponent_deathblow_cells.empty());
    out.clear();
    EXPECT_TRUE(handler->execute(&g, out));
    EXPECT_EQ(3, handler->state);
    g.can_deathblow_checks.layers[HOOK_LAYER_REPLACE].clear();
}

// The deathblow cells are filled, used up and emptied through the journal:
// each change is taken back to the lists and the game as they were.
TEST_F(OutsideCombatTest, DeathblowCellChangesUndoExactly) {
    deal_lethal_damage_on_both_sides();
    // Building the offers takes the pending flag down in the same frame as
    // the handling's first step.
    const std::string before_handling = dump_state(g);
    action_handle_damage_outside_of_combat* handler = offered_handler();
    const int handling_frame = g.execute_action(handler);
    const std::vector<zone*> silver_cells = handler->deathblow_cells;
    const std::vector<zone*> gold_cells = handler->opponent_deathblow_cells;
    ASSERT_EQ((std::vector<zone*>{b2}), silver_cells);
    ASSERT_EQ((std::vector<zone*>{c3}), gold_cells);
    const std::string with_cells = dump_state(g);

    // Silver's deathblow uses up its cell; undone, the cell is back.
    action_group_list out;
    action_group_list none;
    ASSERT_TRUE(handler->execute(&g, out));
    (*out[0])[0]->execute(&g, none);
    EXPECT_TRUE(handler->deathblow_cells.empty());
    g.undo_open_changes();
    EXPECT_EQ(silver_cells, handler->deathblow_cells);
    EXPECT_EQ(gold_cells, handler->opponent_deathblow_cells);
    EXPECT_EQ(with_cells, dump_state(g));

    // Gold passes on its deathblows: its cells are emptied; undone, they are back.
    out.clear();
    ASSERT_TRUE(handler->execute(&g, out));
    (*out[0])[0]->execute(&g, none);
    out.clear();
    ASSERT_TRUE(handler->execute(&g, out));
    ASSERT_EQ(&t.gold, (*out[0])[1]->player);
    g.perform_action((*out[0])[1]);
    EXPECT_TRUE(handler->opponent_deathblow_cells.empty());
    g.undo_open_changes();
    EXPECT_EQ(silver_cells, handler->deathblow_cells);
    EXPECT_EQ(gold_cells, handler->opponent_deathblow_cells);
    EXPECT_EQ(with_cells, dump_state(g));

    // The cells were added by the handling's own step.
    g.undo_to_frame(handling_frame);
    EXPECT_TRUE(handler->deathblow_cells.empty());
    EXPECT_TRUE(handler->opponent_deathblow_cells.empty());
    EXPECT_EQ(before_handling, dump_state(g));
    g.can_deathblow_checks.layers[HOOK_LAYER_REPLACE].clear();
}

TEST_F(OutsideCombatTest, ResolutionThatDealsNewDamageStartsAnotherRound) {
    // When Bone is destroyed, Crow takes 3 damage.
    event_listener splash = [this](int, game_state* game, const std::string&, void* data) {
        if (static_cast<event_info_piece_destroyed*>(data)->piece != bone) return;
        game->assign_damage(&t.silver, crow, 3, DAMAGE_TYPE_CREATURE, &ability);
    };
    g.add_event_listener(EVENT_ID_PIECE_DESTROYED, &splash);
    g.commit_frame(nullptr);
    deal(bone, 3);
    play({});
    EXPECT_TRUE(g.is_in_graveyard(bone));
    EXPECT_TRUE(g.is_in_graveyard(crow));
    EXPECT_TRUE(g.resolution_stack.empty());
}

// Damage dealt to a piece that has already left the board marks nothing:
// the handling ends at once instead of offering the piece's destruction
// again after every round (play gives up after 100 steps).
TEST_F(OutsideCombatTest, DamageOnAPieceOffTheBoardEndsTheHandling) {
    g.move_piece_to_graveyard(bone);
    g.commit_frame(nullptr);
    deal(bone, 3);
    EXPECT_EQ(3, g.get_damage(bone));
    EXPECT_FALSE(g.has_pending_damage_results());
    play({});
    EXPECT_TRUE(g.resolution_stack.empty());
    EXPECT_TRUE(g.marked_for_destruction[0].empty());
    EXPECT_TRUE(g.is_in_graveyard(bone));
}

TEST_F(OutsideCombatTest, DamageModifiedToNothingChangesNothing) {
    int_assigned_damage_hook prevent = [](int* amount, game_state*, piece*, int, int, void*) {
        *amount -= 5;
        return true;
    };
    g.assigned_damage_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&prevent);
    g.commit_frame(nullptr);
    const std::string before = dump_state(g);
    deal(bone, 3);
    EXPECT_EQ(before, dump_state(g));
    EXPECT_FALSE(g.damage_outside_combat_pending);
    g.assigned_damage_modifiers.layers[HOOK_LAYER_MODIFY].clear();
}

TEST_F(OutsideCombatTest, HandlingUndoesExactly) {
    bone->defense = 2;
    deal(bone, 3);
    const std::string before = dump_state(g);
    play({"Mark Bone for destruction"});
    EXPECT_NE(before, dump_state(g));
    g.undo_to_frame(first_frame);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(OutsideCombatTest, TextsOfTheStates) {
    action_handle_damage_outside_of_combat handler;
    handler.init(&t.silver);
    const std::vector<std::string> expected{"Invalid state",
                                            "Outside of combat: Marking as disrupted or destroyed",
                                            "Outside of combat: Doing deathblows",
                                            "Outside of combat: Handling disrupted and destroyed pieces",
                                            "Invalid state"};
    for (int s = 0; s <= 4; ++s) {
        handler.state = s;
        EXPECT_EQ(expected[s], handler.to_string());
    }
    action_group_list out;
    EXPECT_FALSE(handler.execute(&g, out));
}

// Silver, a person, acts in its own action phase, which offers two moves;
// Silver's Scorch has just dealt Gold's Bone in C3 3 damage against a life
// of 1, outside combat, so the handler of that damage is due.
struct UndoAfterDamageHandler : OutsideCombatTest {
    scripted_action wait{"Wait", &t.silver};
    scripted_action watch{"Watch", &t.silver};

    // Silver's script: takes back its first choice, and every step of the
    // handling it then meets, until the handler is offered again; takes the
    // handler and ends the game at the next choice. The offers it was made,
    // in order.
    enum { playing, undoing, handled, stopped } stage = playing;
    std::vector<std::vector<std::string>> offers;

    UndoAfterDamageHandler() {
        bone->life = 1;
        t.phase_object.offered = {&wait, &watch};
        deal(bone, 3);
        g.choosers.callbacks[0] = &UndoAfterDamageHandler::choose;
        g.choosers.contexts[0] = this;
        g.choosers.callbacks[1] = &UndoAfterDamageHandler::choose;
        g.choosers.contexts[1] = this;
    }

    static action* choose(game_state* game, std::vector<action*>& actions, counterpart_lists*, void* context) {
        return static_cast<UndoAfterDamageHandler*>(context)->pick(*game, actions);
    }

    action* pick(game_state& game, std::vector<action*>& actions) {
        offers.emplace_back();
        action* undo = nullptr;
        action* handler = nullptr;
        for (action* a : actions) {
            offers.back().push_back(a->to_string());
            if (a->type_id == action_undo_previous_action::class_type_id) undo = a;
            if (a->type_id == action_handle_damage_outside_of_combat::class_type_id && a->state == 1) handler = a;
        }
        if (stage == playing && undo != nullptr) {
            stage = undoing;
            return undo;
        }
        if (stage == undoing && handler != nullptr) {
            stage = handled;
            return handler;
        }
        // The handling's later steps, each alone beside the undo.
        if (stage == undoing && actions.size() == 2 && undo != nullptr) return undo;
        if (stage == handled) stage = stopped;
        game.draw = true;
        return nullptr;
    }
};

TEST_F(UndoAfterDamageHandler, TakingBackTheHandlersStepLeavesTheDamageToBeHandledAgain) {
    const std::string handler_text = "Outside of combat: Marking as disrupted or destroyed";
    g.run_game();

    ASSERT_GE(offers.size(), 3u);
    // The handler and its steps were taken unasked; Silver first chose in
    // its phase, with Bone gone.
    EXPECT_EQ((std::vector<std::string>{"Wait", "Watch", "Undo previous action"}), offers.front());
    // Taken back step by step, the handling is offered again from its start.
    EXPECT_EQ(stopped, stage) << "the handler was not offered again";
    EXPECT_EQ((std::vector<std::string>{handler_text, "Undo previous action"}), offers[offers.size() - 2]);
    // Handled once more, Bone is destroyed.
    EXPECT_EQ((std::vector<std::string>{"Wait", "Watch", "Undo previous action"}), offers.back());
    EXPECT_TRUE(g.is_in_graveyard(bone));
    EXPECT_FALSE(g.damage_outside_combat_pending);
}

}  // namespace
