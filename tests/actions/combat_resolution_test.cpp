/*
 * Drives a regular attack's combat in C3 between Silver's Raider and Gold's Bone, with typed dice
 * rolls fed from a queue. The attack steps through states: it marks damaged pieces for disruption
 * or destruction, then offers deathblows to each side, then resolves the marks. Each execute call
 * either hands back an action group to offer or moves on to the next state. Some tests play whole
 * combats by choosing offered texts. Others set the state and mark lists directly to check a
 * single step, or check that undoing to the attack's frame restores the dumped state. A search
 * test checks that a warmed-up combat allocates nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_continue_on.h"
#include "actions/action_deathblow.h"
#include "actions/action_destroy.h"
#include "actions/action_disrupt.h"
#include "actions/action_regular_attack.h"
#include "actions/action_strike.h"
#include "foundation/dice.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "support/allocation_counter.h"
#include "support/combat_board.h"
#include "support/event_recorder.h"
#include "support/search_step.h"
#include "support/state_dump.h"

namespace {

// Silver, the turn's first player, strikes in C3 in its first action phase
// with Raider (power 3) against Gold's Bone. Both sides are people who
// type the faces of their rolls; the tests drive the game by the texts of
// the offered actions.
struct CombatResolutionTest : combat_board {
    // Both pieces stand in C3, the cell the strike is made in.
    piece* raider = t.add_piece(&t.silver, "Raider", "ZONE_C3");
    piece* bone = t.add_piece(&t.gold, "Bone", "ZONE_C3");
    event_recorder info{g, {EVENT_ID_INFO}};
    // Roll strings are served first in, first out; once the queue is empty the typing callback
    // returns "M" for every further request.
    std::vector<std::string> rolls{"111", "111"};
    action_regular_attack* attack = nullptr;

    // Stats are set before start_play and the turn. Then the typed dice are installed, the strike
    // is created and a frame is committed, so each test starts from the same undo point.
    CombatResolutionTest() {
        for (piece* p : {raider, bone}) {
            p->is_creature = true;
            p->power = 3;
            p->defense = 2;
            p->life = 3;
        }
        start_play();
        set_turn(t.silver, t.gold, PHASE_ID_ACTION1_P1);
        t.silver.is_human = true;
        t.gold.is_human = true;
        type_dice([this] {
            // Reads the front roll, then erases it, so the first request gets "111", the second
            // "111", and later ones "M".
            std::string next = rolls.empty() ? std::string("M") : rolls.front();
            if (!rolls.empty()) rolls.erase(rolls.begin());
            return next;
        });
        attack = silver_strike(raider);
        g.commit_frame(nullptr);
    }

    // Linear search for an exact match among the recorded info texts; where the line appears in
    // the list is not checked.
    bool heard(const std::string& text) const {
        for (const std::string& line : info.texts())
            if (line == text) return true;
        return false;
    }
};

TEST_F(CombatResolutionTest, FullStrikeWithDeathblowRunsToTheEndOfCombat) {
    // play chooses the listed texts in order and returns the option lists offered at each of those
    // choices.
    g.execute_action(attack);
    std::vector<std::vector<std::string>> seen = play({
        "Mark Bone for destruction",
        "Deathblow in [C3]",
        "Mark Raider for destruction",
    });
    // The striker chose to destroy Bone; Gold, the turn's second player,
    // was offered its deathblow beside the choice to make none.
    ASSERT_GE(seen.size(), 3u);
    // Bone can be marked either way, and disruption is listed first.
    EXPECT_EQ((std::vector<std::string>{"Mark Bone for disruption", "Mark Bone for destruction"}), seen[0]);
    EXPECT_EQ((std::vector<std::string>{"Deathblow in [C3]", "Continue on, done deathblows"}), seen[1]);

    EXPECT_TRUE(heard("[C3]: Marking as disrupted/destroyed"));
    EXPECT_TRUE(heard("[C3]: Doing deathblows"));
    EXPECT_TRUE(heard("[C3]: Deathblow attack starting, number of attack dice 3"));
    EXPECT_EQ("Combat has ended", info.texts().back());
    EXPECT_EQ(nullptr, g.current_battle);
    EXPECT_TRUE(g.resolution_stack.empty());
    // Both pieces are gone, and nothing is left marked.
    EXPECT_TRUE(c3->pieces.empty());
    EXPECT_TRUE(g.marked_for_disruption.empty());
    EXPECT_TRUE(g.marked_for_destruction[0].empty());
    EXPECT_TRUE(g.marked_for_destruction[1].empty());
    // Only Bone made a deathblow, and the attack's resolution pass counter ends at 2.
    EXPECT_EQ((std::vector<piece*>{bone}), attack->deathblow_pieces);
    EXPECT_EQ(2, attack->resolution_pass);
}

TEST_F(CombatResolutionTest, DefenderThatCanOnlyBeDisruptedIsMarkedAtOnceAndDisruptedByTheStriker) {
    // With life 5 and 2 damage, Bone can only be disrupted, so marking needs no choice and execute
    // marks it at once.
    bone->life = 5;
    // Setting the state and the damage directly jumps the attack to its marking step without
    // rolling dice.
    attack->state = action_attack::STATE_MARK_DISRUPTED_DESTROYED;
    g.assign_damage(&t.silver, bone, 2, DAMAGE_TYPE_REGULAR_ATTACK, attack);
    action_group_list out;
    EXPECT_TRUE(attack->execute(&g, out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ((std::vector<piece*>{bone}), g.marked_for_disruption);
    // No deathblow: straight to the resolution.
    EXPECT_EQ(action_attack::STATE_RESOLVE_DISRUPTED_DESTROYED, attack->state);
    // The second execute offers one group holding a single disrupt for Bone, owned by the striker
    // Silver, with the attack as its parent.
    EXPECT_TRUE(attack->execute(&g, out));
    ASSERT_EQ(1u, out.size());
    ASSERT_EQ(1u, out[0]->size());
    action_disrupt* disrupt = dynamic_cast<action_disrupt*>(out[0]->front());
    ASSERT_NE(nullptr, disrupt);
    EXPECT_EQ(bone, disrupt->piece);
    EXPECT_EQ(&t.silver, disrupt->player);
    EXPECT_EQ(static_cast<action*>(attack), disrupt->parent);
}

TEST_F(CombatResolutionTest, AttackingPlayersDeathblowsComeFirstAndContinueOnEmptiesTheList) {
    zone* b3 = g.get_zone_by_name("ZONE_B3");
    // Silver's deathblow cell B3 and Gold's C3 are set by hand; the attacker's list is offered
    // first.
    attack->state = action_attack::STATE_DEATHBLOWS;
    attack->attacker_deathblow_cells = {b3};
    attack->defender_deathblow_cells = {c3};
    action_group_list out;
    EXPECT_TRUE(attack->execute(&g, out));
    ASSERT_EQ(1u, out.size());
    ASSERT_EQ(2u, out[0]->size());
    EXPECT_EQ("Deathblow in [B3]", (*out[0])[0]->to_string());
    EXPECT_EQ(&t.silver, (*out[0])[0]->player);
    // Each offer group pairs a deathblow with a continue-on for the same player, parented to the
    // attack.
    action* done = (*out[0])[1];
    EXPECT_EQ(action_continue_on::class_type_id, done->type_id);
    EXPECT_EQ(&t.silver, done->player);
    EXPECT_EQ(static_cast<action*>(attack), done->parent);

    // Silver makes no deathblow: its list empties, and Gold's turn comes.
    g.execute_action(done);
    EXPECT_TRUE(attack->attacker_deathblow_cells.empty());
    EXPECT_EQ((std::vector<zone*>{c3}), attack->defender_deathblow_cells);
    out.clear();
    EXPECT_TRUE(attack->execute(&g, out));
    EXPECT_EQ("Deathblow in [C3]", (*out[0])[0]->to_string());
    EXPECT_EQ(&t.gold, (*out[0])[1]->player);
    // Each execute in the deathblow state announces the deathblows again, hence two identical
    // lines.
    EXPECT_EQ((std::vector<std::string>{"[C3]: Doing deathblows", "[C3]: Doing deathblows"}), info.texts());
}

TEST_F(CombatResolutionTest, ActingPlayerResolvesTheOtherPlayersPiecesFirst) {
    piece* crow = t.add_piece(&t.silver, "Crow", "ZONE_C3");
    piece* wisp = t.add_piece(&t.gold, "Wisp", "ZONE_C3");
    // Crow is Silver's piece; Bone and Wisp are Gold's.
    g.marked_for_disruption = {crow, bone};
    g.marked_for_destruction[0] = {wisp};
    attack->state = action_attack::STATE_RESOLVE_DISRUPTED_DESTROYED;
    std::vector<action*> choices;
    // Silver, the acting player, is offered Gold's marked pieces first: Bone's disruption, then
    // Wisp's destruction. Crow is left out.
    attack->make_resolution_choices(&g, choices);
    ASSERT_EQ(2u, choices.size());
    EXPECT_EQ(action_disrupt::class_type_id, choices[0]->type_id);
    EXPECT_EQ(bone, static_cast<action_disrupt*>(choices[0])->piece);
    EXPECT_EQ(action_destroy::class_type_id, choices[1]->type_id);
    EXPECT_EQ(wisp, static_cast<action_destroy*>(choices[1])->piece);
    for (action* a : choices) EXPECT_EQ(&t.silver, a->player);

    // With Gold's pieces resolved, Gold resolves Silver's.
    g.marked_for_disruption = {crow};
    g.marked_for_destruction[0].clear();
    attack->make_resolution_choices(&g, choices);
    ASSERT_EQ(1u, choices.size());
    EXPECT_EQ(crow, static_cast<action_disrupt*>(choices[0])->piece);
    EXPECT_EQ(&t.gold, choices[0]->player);
    // Crow is still marked, so the attack reports marked pieces.
    EXPECT_TRUE(attack->has_marked_pieces(&g));
}

TEST_F(CombatResolutionTest, AttackThatMarksNothingEndsAfterOnePass) {
    // One damage against life 3 marks nothing.
    g.assign_damage(&t.silver, bone, 1, DAMAGE_TYPE_REGULAR_ATTACK, attack);
    attack->state = action_attack::STATE_MARK_DISRUPTED_DESTROYED;
    action_group_list out;
    EXPECT_TRUE(attack->execute(&g, out));
    EXPECT_EQ(action_attack::STATE_RESOLVE_DISRUPTED_DESTROYED, attack->state);
    // The resolution step has nothing to offer, so it returns false, queues nothing and ends the
    // combat.
    EXPECT_FALSE(attack->execute(&g, out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(nullptr, g.current_battle);
    EXPECT_EQ((std::vector<std::string>{"Assigned 1 damage to Bone [total 1]", "Combat has ended"}), info.texts());
}

TEST_F(CombatResolutionTest, WholeCombatUndoesExactly) {
    // The dump is taken before the attack runs; after undoing to the attack's frame it must match
    // exactly, including the move to B3, damage and marks.
    const std::string before = dump_state(g);
    const int frame = g.execute_action(attack);
    play({"Mark Bone for destruction", "Deathblow in [C3]", "Mark Raider for disruption",
          "Disrupt Raider to [B3]"});
    EXPECT_EQ(nullptr, g.current_battle);
    EXPECT_EQ(g.get_zone_by_name("ZONE_B3"), raider->zone);
    EXPECT_EQ(0, g.get_damage(raider));
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
    EXPECT_EQ(attack, g.current_battle);
}

}  // namespace

namespace {

// A search plays whole combats and takes them back: once warm, a strike
// carried through its dice, damage, marks, deathblows, disruptions and
// destructions allocates nothing. Every die shows 3, so each path repeats;
// the three paths take the first or the last alternative of each choice.
TEST(CombatInASearch, AWarmStrikeThroughItsWholeCombatAllocatesNothing) {
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    test_game t;
    game_state& g = t.game;
    zone* c3 = g.get_zone_by_name("ZONE_C3");
    // Two creatures a side, each with power 1, so several pieces can be hit and marked in one
    // strike.
    std::vector<piece*> fighters = {t.add_piece(&t.silver, "Raider", "ZONE_C3"),
                                    t.add_piece(&t.silver, "Scout", "ZONE_C3"),
                                    t.add_piece(&t.gold, "Bone", "ZONE_C3"),
                                    t.add_piece(&t.gold, "Crow", "ZONE_C3")};
    for (piece* p : fighters) {
        p->is_creature = true;
        p->power = 1;
        p->defense = 2;
        p->life = 3;
    }
    // Every attack die shows 3.
    struct faces_scope {
        std::vector<std::string> saved = attack_die_faces;
        faces_scope() { attack_die_faces = {"3"}; }
        ~faces_scope() { attack_die_faces = saved; }
    } threes;
    // The game is set up by hand: start flag, player order and phase, then search mode and spare
    // room for action groups.
    g.start_game_done = true;
    g.first_player = &t.silver;
    g.second_player = &t.gold;
    t.set_phase(PHASE_ID_ACTION1_P1);
    begin_searching(g, t.silver);
    give_action_groups_room(g);

    // Bit i of a path set: the i-th real choice takes the last alternative
    // rather than the first.
    const unsigned first_always = 0, last_always = ~0u, deathblow_made = ~8u;
    int steps = 0;
    // Each run raises the search depth and plays a pooled strike until the resolution stack
    // empties or 100 steps pass. It then undoes to the strike's frame and releases temporaries, so
    // every run starts from the same state.
    auto combat = [&](unsigned path) {
        ++g.search_depth;
        action_strike* strike = g.take_pooled<action_strike>();
        strike->init(&t.silver, &t.silver, c3);
        const int first = g.execute_action(strike);
        int choice = 0;
        for (int guard = 0; guard < 100 && !g.resolution_stack.empty(); ++guard) {
            g.build_legal_actions();
            if (g.legal_actions.empty()) break;
            // choice only advances when there is more than one legal action, so forced moves use
            // no path bit.
            bool take_last = g.legal_actions.size() > 1 && ((path >> choice++) & 1u) != 0;
            g.execute_action(take_last ? g.legal_actions.back() : g.legal_actions.front());
            ++steps;
        }
        // Read before the undo: the combat has ended only if no battle is current and the stack is
        // empty.
        const bool ended = g.current_battle == nullptr && g.resolution_stack.empty();
        g.undo_to_frame(first);
        g.release_temporaries();
        --g.search_depth;
        return ended;
    };
    const std::string before = dump_state(g);
    // The journal's frames trade their record lists, so it takes some
    // rounds before every list has room for the frames it serves.
    for (int round = 0; round < 30; ++round) {
        for (unsigned path : {first_always, last_always, deathblow_made}) ASSERT_TRUE(combat(path));
    }
    // The warm-up must leave the dump unchanged and must have taken more than 40 steps in total,
    // so the combats really ran.
    EXPECT_EQ(before, dump_state(g));
    EXPECT_GT(steps, 40);

    start_counting_allocations();
    for (int round = 0; round < 10; ++round) {
        // The measured rounds repeat the warm paths; their results are not asserted, only the
        // allocation count.
        for (unsigned path : {first_always, last_always, deathblow_made}) combat(path);
    }
    EXPECT_EQ(0, stop_counting_allocations());
}

}  // namespace
