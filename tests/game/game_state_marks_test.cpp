/*
 * Tests how game_state::mark_damaged_pieces turns recorded damage into disruption marks,
 * destruction marks, or a pair of choice actions. A marking_game fixture places counting
 * permission hooks on the replace layer of the can-be-disrupted and can-be-destroyed check lists,
 * so each test can refuse either mark and count how often it was asked. Each test sets damage
 * through damaged(), calls mark_damaged_pieces with the fixture's handled list, and then inspects
 * the marks, that list and the returned actions. Later tests run the mark actions, undo through
 * journal frames, and list marked pieces by controller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_mark_for_destruction.h"
#include "actions/action_mark_for_disruption.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "support/state_dump.h"
#include "support/test_game.h"

namespace {

// A hook on a permission list that answers `allowed` for every piece and
// counts how often it was asked.
struct permission_hook {
    // The answer written for every piece; a case flips it to refuse that kind of mark.
    bool allowed = true;
    // Starts at zero in each fresh fixture, so it equals the number of queries made by one
    // mark_damaged_pieces call.
    int asked = 0;
    // The lambda captures this, so a copy of permission_hook would still update the original's
    // fields; the fixture registers the member's own address for that reason.
    bool_piece_hook hook = [this](bool* answer, game_state*, piece*) {
        ++asked;
        *answer = allowed;
        return true;
    };
};

// A test_game with one permission hook for each check list, plus the handled list that
// mark_damaged_pieces and the mark actions fill.
struct marking_game : test_game {
    permission_hook disruptable;
    permission_hook destroyable;
    // Pieces already settled by marking; the tests compare it after each call and expect a piece
    // in it to be skipped later.
    std::vector<piece*> handled;

    // The check lists hold pointers into this object, so a marking_game must stay in place for as
    // long as its game runs the checks.
    marking_game() {
        game.can_be_disrupted_checks.layers[HOOK_LAYER_REPLACE].push_back(&disruptable.hook);
        game.can_be_destroyed_checks.layers[HOOK_LAYER_REPLACE].push_back(&destroyable.hook);
    }

    // Adds a piece with the given thresholds and writes its damage straight into the damage map,
    // so no combat is needed to reach a case.
    piece* damaged(player* owner, const std::string& name, const std::string& cell, int defense, int life,
                   int amount) {
        piece* p = add_piece(owner, name, cell);
        p->defense = defense;
        p->life = life;
        game.damage[p] = amount;
        return p;
    }
};

// Each row sets defense, life and damage, allows or refuses each check, and gives the expected
// outcome and query counts.
TEST(CombatDamageMarks, EachPieceIsMarkedOrOfferedAsItsThresholdsAndChecksAllow) {
    enum outcome { NOTHING, DISRUPTED, DESTROYED, CHOICE };
    struct mark_case {
        const char* name;
        int defense, life, amount;
        bool may_disrupt, may_destroy;
        outcome expected;
        int disrupt_checks, destroy_checks;  // how often each check is asked
    };
    // Rows show that a check is asked only when its threshold is reached. For example, 2/3/3
    // reaches both (3 ≥ 2 and 3 ≥ 3), which gives a choice, while 5/4/4 reaches only life and
    // never asks the disruption check.
    const mark_case cases[] = {
        {"below both", 3, 4, 2, true, true, NOTHING, 0, 0},
        {"defense reached, below life", 2, 4, 2, true, true, DISRUPTED, 1, 0},
        {"life reached, below defense", 5, 4, 4, true, true, DESTROYED, 0, 1},
        {"both reached", 2, 3, 3, true, true, CHOICE, 1, 1},
        {"both reached, destruction refused", 2, 3, 5, true, false, DISRUPTED, 1, 1},
        {"both reached, disruption refused", 2, 3, 3, false, true, DESTROYED, 1, 1},
        {"both reached, both refused", 2, 3, 3, false, false, NOTHING, 1, 1},
        {"defense reached but refused, below life", 1, 4, 1, false, true, NOTHING, 1, 0},
    };
    for (const mark_case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each row keeps hook counts, marks and the handled list from carrying
        // over.
        marking_game t;
        t.disruptable.allowed = c.may_disrupt;
        t.destroyable.allowed = c.may_destroy;
        // The piece belongs to Silver, so any choice or destruction credit is expected to go to
        // Gold.
        piece* p = t.damaged(&t.silver, "Guard", "ZONE_C3", c.defense, c.life, c.amount);

        std::vector<action*> choices;
        t.game.mark_damaged_pieces(&t.handled, choices);

        EXPECT_EQ(c.disrupt_checks, t.disruptable.asked);
        EXPECT_EQ(c.destroy_checks, t.destroyable.asked);
        EXPECT_EQ(c.expected == DISRUPTED, t.game.is_marked_for_disruption(p));
        EXPECT_EQ(c.expected == DESTROYED, t.game.is_marked_for_destruction(p));
        // Gold sits at index 1 of marked_for_destruction, so a Silver piece is expected there.
        if (c.expected == DESTROYED) {
            // Credited to the opponent of the piece's controller.
            EXPECT_EQ(std::vector<piece*>{p}, t.game.marked_for_destruction[1]);
        }
        // Only a mark made directly adds the piece to handled; a choice leaves it out until one of
        // the actions runs.
        const bool settled = c.expected == DISRUPTED || c.expected == DESTROYED;
        EXPECT_EQ(settled ? std::vector<piece*>{p} : std::vector<piece*>{}, t.handled);
        if (c.expected != CHOICE) {
            EXPECT_TRUE(choices.empty());
            continue;
        }
        // The disruption action comes first and the destruction action second.
        ASSERT_EQ(2u, choices.size());
        action_mark_for_disruption* disrupt = dynamic_cast<action_mark_for_disruption*>(choices[0]);
        action_mark_for_destruction* destroy = dynamic_cast<action_mark_for_destruction*>(choices[1]);
        ASSERT_NE(nullptr, disrupt);
        ASSERT_NE(nullptr, destroy);
        EXPECT_EQ(&t.gold, disrupt->player);
        EXPECT_EQ(&t.gold, destroy->player);
        EXPECT_EQ(&t.gold, destroy->destroying_player);
        EXPECT_EQ(p, disrupt->piece);
        // The destruction action keeps the handled list so that running it can add the piece
        // there.
        EXPECT_EQ(&t.handled, destroy->marked_pieces);
        EXPECT_EQ("Mark Guard for disruption", disrupt->to_string());
        EXPECT_EQ("Mark Guard for destruction", destroy->to_string());
    }
}

// A modify-layer hook takes 2 from the defense of 4, so 2 damage reaches the effective defense of
// 2 while staying below the life of 9.
TEST(CombatDamageMarks, ThresholdsAreTheCurrentDefenseAndLife) {
    marking_game t;
    int_piece_hook weaker = [](int* value, game_state*, piece*) {
        *value -= 2;
        return true;
    };
    t.game.defense_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&weaker);
    piece* p = t.damaged(&t.gold, "Raider", "ZONE_B2", 4, 9, 2);
    std::vector<action*> choices;
    t.game.mark_damaged_pieces(&t.handled, choices);
    EXPECT_TRUE(choices.empty());
    EXPECT_TRUE(t.game.is_marked_for_disruption(p));
}

// Both pieces reach both thresholds (damage 3 and 2 against defense 1 and life 2), so the first
// call offers two actions for each.
TEST(CombatDamageMarks, ChoicesSettleOnePieceAtATimeAndUndoExactly) {
    marking_game t;
    piece* guard = t.damaged(&t.silver, "Guard", "ZONE_C3", 1, 2, 3);
    piece* raider = t.damaged(&t.gold, "Raider", "ZONE_C4", 1, 2, 2);
    const std::string before = dump_state(t.game);

    std::vector<action*> first;
    t.game.mark_damaged_pieces(&t.handled, first);
    ASSERT_EQ(4u, first.size());
    // Damage-map order: the guard was added first.
    EXPECT_EQ(guard, static_cast<action_mark_for_disruption*>(first[0])->piece);
    EXPECT_EQ(guard, static_cast<action_mark_for_destruction*>(first[1])->piece);
    EXPECT_EQ(raider, static_cast<action_mark_for_disruption*>(first[2])->piece);
    // The raider is Gold's, so its choice belongs to Silver.
    EXPECT_EQ(&t.silver, first[2]->player);

    action_group_list out;
    // Running the guard's destruction action marks it for Gold, adds it to handled, and returns
    // false with no follow-up groups.
    EXPECT_FALSE(first[1]->execute(&t.game, out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(std::vector<piece*>{guard}, t.game.marked_for_destruction[1]);
    EXPECT_EQ(std::vector<piece*>{guard}, t.handled);

    // The settled guard is skipped even though its damage has grown.
    t.game.damage[guard] = 9;
    std::vector<action*> second;
    t.game.mark_damaged_pieces(&t.handled, second);
    ASSERT_EQ(2u, second.size());
    EXPECT_EQ(raider, static_cast<action_mark_for_disruption*>(second[0])->piece);
    EXPECT_FALSE(second[0]->execute(&t.game, out));
    EXPECT_EQ(std::vector<piece*>{raider}, t.game.marked_for_disruption);
    // The output vector held two actions and comes back empty, so the call replaces its contents
    // rather than appending.
    t.game.mark_damaged_pieces(&t.handled, second);
    EXPECT_TRUE(second.empty());
    // Puts back the damage written directly above so the state can match the snapshot.
    t.game.damage[guard] = 3;

    // Undoing to a freshly committed frame rolls back every mark and handled entry made since the
    // snapshot.
    t.game.undo_to_frame(t.game.commit_frame(nullptr));
    EXPECT_EQ(before, dump_state(t.game));
    EXPECT_TRUE(t.handled.empty());
}

// Both pieces are already marked, with destruction credited to Silver at index 0. The mark actions
// must add no second mark or second credit, yet still add the piece to handled each time.
TEST(CombatDamageMarks, AMarkActionForAnAlreadyMarkedPieceStillJoinsTheHandledList) {
    marking_game t;
    piece* p = t.add_piece(&t.silver, "Guard", "ZONE_C3");
    t.game.marked_for_disruption = {p};
    t.game.marked_for_destruction[0] = {p};
    action_mark_for_disruption disrupt;
    action_mark_for_destruction destroy;
    disrupt.init(&t.gold, p, &t.handled);
    destroy.init(&t.gold, p, &t.gold, &t.handled);
    action_group_list out;
    disrupt.execute(&t.game, out);
    destroy.execute(&t.game, out);
    EXPECT_EQ(std::vector<piece*>{p}, t.game.marked_for_disruption);
    EXPECT_EQ(std::vector<piece*>{p}, t.game.marked_for_destruction[0]);
    EXPECT_TRUE(t.game.marked_for_destruction[1].empty());
    EXPECT_EQ((std::vector<piece*>{p, p}), t.handled);

    // Without a handled list the piece is only marked.
    destroy.init(&t.gold, p, &t.gold, nullptr);
    const size_t before = t.handled.size();
    destroy.execute(&t.game, out);
    EXPECT_EQ(before, t.handled.size());
}

// With nullptr, every marked piece is listed in mark order, destruction lists running index 0 then
// 1. With a player, only the pieces that player controls are listed.
TEST(CombatDamageMarks, MarkedPiecesAreListedByController) {
    marking_game t;
    piece* guard = t.add_piece(&t.silver, "Guard", "ZONE_C3");
    piece* archer = t.add_piece(&t.silver, "Archer", "ZONE_D3");
    piece* raider = t.add_piece(&t.gold, "Raider", "ZONE_C4");
    t.game.marked_for_disruption = {raider, guard};
    // Gold is credited with the archer, Silver with the raider; the list of
    // Silver's pieces goes by who controls them, whoever is credited.
    t.game.marked_for_destruction[0] = {raider};
    t.game.marked_for_destruction[1] = {archer};

    EXPECT_EQ((std::vector<piece*>{raider, guard}), t.game.get_pieces_marked_for_disruption(nullptr));
    EXPECT_EQ(std::vector<piece*>{guard}, t.game.get_pieces_marked_for_disruption(&t.silver));
    EXPECT_EQ((std::vector<piece*>{raider, archer}), t.game.get_pieces_marked_for_destruction(nullptr));
    EXPECT_EQ(std::vector<piece*>{archer}, t.game.get_pieces_marked_for_destruction(&t.silver));
    EXPECT_EQ(std::vector<piece*>{raider}, t.game.get_pieces_marked_for_destruction(&t.gold));
}

}  // namespace
