/*
 * Tests how game_state builds its legal actions. A pending unique conflict is settled first by
 * offering sacrifices, and damage outside combat waits for its moment. The top resolution-stack
 * entry's groups come before the phase's own action, queued groups are gathered into one stack
 * entry, and the start of the game is offered alone until done. Each test sets up a started_game
 * fixture, sets flags or pushes stack entries, calls build_legal_actions and compares
 * legal_actions. Several also commit a frame and undo it, checking that the state dump comes back
 * unchanged. split_actions_by_player is checked for how it sorts actions between the acting and
 * other lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_handle_damage_outside_of_combat.h"
#include "actions/action_sacrifice_piece.h"
#include "actions/action_start_game.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/state_change.h"
#include "support/state_dump.h"
#include "support/test_game.h"

namespace {

// A started game in Silver's first action phase, whose phase offers one
// action of its own.
struct started_game : test_game {
    // The phase object offers this action. When a test sees it in legal_actions, nothing earlier
    // in the build order was offered.
    action phase_move;
    std::vector<action*> groups_made;

    // Marks the start as done so builds skip the start-game offer, and makes Silver first so
    // Silver acts in PHASE_ID_ACTION1_P1.
    started_game() {
        game.start_game_done = true;
        game.first_player = &silver;
        game.second_player = &gold;
        set_phase(PHASE_ID_ACTION1_P1);
        phase_move.player = &silver;
        phase_object.offered = {&phase_move};
        game.search_depth = 0;
    }

    // Adds a piece whose unique_name is "Hero" and whose shown name is tagged, so several such
    // pieces can conflict. zone_name decides whether it counts: the reserves and graveyard copies
    // in these tests make no conflict.
    piece* unique(player* owner, const std::string& tagged, const std::string& zone_name) {
        piece* p = add_piece(owner, "Hero", zone_name);
        p->set_name(tagged);
        p->is_unique = true;
        p->unique_name = "Hero";
        return p;
    }

    // Takes a group list from the game's pool and fills it with one action group per inner vector.
    // It pushes the list on resolution_stack through the journal, so undo can pop it again, and
    // returns it for later checks.
    action_group_list* push_entry(const std::vector<std::vector<action*>>& groups) {
        action_group_list* entry = game.take_group_list();
        for (const std::vector<action*>& group : groups) entry->push_back(game.make_action_group(group));
        game.journal_push_stack(&game.resolution_stack, entry);
        return entry;
    }

    // Renders legal_actions in order, so tests compare the texts a player would read.
    std::vector<std::string> offered_texts() {
        std::vector<std::string> texts;
        for (action* a : game.legal_actions) texts.push_back(a->to_string());
        return texts;
    }
};

// Silver and Gold each have two board copies and both flags are set. Only Silver's sacrifices are
// offered, and damage outside combat is left for a later build.
TEST(LegalActions, TheUniqueRuleComesFirstAndOffersSilversExtraCopies) {
    started_game t;
    piece* p = t.unique(&t.silver, "Hero (A)", "ZONE_C3");
    piece* q = t.unique(&t.silver, "Hero (B)", "ZONE_C4");
    t.unique(&t.silver, "Hero (C)", "ZONE_SILVER_RESERVES");  // off the board: no copy
    t.unique(&t.gold, "Hero (a)", "ZONE_A1");
    t.unique(&t.gold, "Hero (b)", "ZONE_A2");
    t.game.unique_conflict_pending = true;
    t.game.damage_outside_combat_pending = true;

    t.game.build_legal_actions();
    EXPECT_EQ((std::vector<std::string>{"Multiple uniques: Sacrifice piece Hero (B)",
                                        "Multiple uniques: Sacrifice piece Hero (A)"}),
              t.offered_texts());
    EXPECT_EQ(&t.silver, t.game.legal_actions[0]->player);
    // Copy A sits in C3 and B in C4, so the offers follow the copies' order: A offers to sacrifice
    // B, and B offers to sacrifice A.
    EXPECT_EQ(q, static_cast<action_sacrifice_piece*>(t.game.legal_actions[0])->piece);
    EXPECT_EQ(p, static_cast<action_sacrifice_piece*>(t.game.legal_actions[1])->piece);
    EXPECT_TRUE(t.game.damage_outside_combat_pending);  // the damage waits

    // A third copy on the board: each copy's first namesake is offered.
    t.unique(&t.silver, "Hero (D)", "ZONE_C5");
    t.game.build_legal_actions();
    // Copies A, B and D give three offers: A names B, while B and D both name A, the first other
    // copy.
    EXPECT_EQ((std::vector<std::string>{"Multiple uniques: Sacrifice piece Hero (B)",
                                        "Multiple uniques: Sacrifice piece Hero (A)",
                                        "Multiple uniques: Sacrifice piece Hero (A)"}),
              t.offered_texts());
}

// Only Gold has a conflict, so both offers are Gold's even though Silver is the acting player of
// the phase.
TEST(LegalActions, GoldsCopiesAreOfferedToGoldWhenSilverHasNone) {
    started_game t;
    t.unique(&t.gold, "Hero (a)", "ZONE_A1");
    t.unique(&t.gold, "Hero (b)", "ZONE_A2");
    t.game.unique_conflict_pending = true;
    t.game.build_legal_actions();
    ASSERT_EQ(2u, t.game.legal_actions.size());

    // The choice belongs to Gold although Silver acts: it goes to the other
    // list.
    std::vector<action*> acting, other;
    player* acting_player = nullptr;
    player* other_player = nullptr;
    t.game.split_actions_by_player(t.game.legal_actions, acting, acting_player, other, other_player);
    EXPECT_TRUE(acting.empty());
    EXPECT_EQ(t.game.legal_actions, other);
    EXPECT_EQ(&t.silver, acting_player);
    EXPECT_EQ(&t.gold, other_player);

    // Offered by another player, the text says so.
    action_sacrifice_piece* sacrifice = static_cast<action_sacrifice_piece*>(t.game.legal_actions[0]);
    // Silver now offers the sacrifice of Gold's piece (b).
    sacrifice->player = &t.silver;
    EXPECT_EQ("Multiple uniques: Choose to sacrifice piece Hero (b)", sacrifice->to_string());
}

// One copy on the board and one in the graveyard make no conflict. The build clears the flag and
// falls through to the phase's action.
TEST(LegalActions, AConflictThatHasGoneClearsItsFlag) {
    started_game t;
    t.unique(&t.silver, "Hero (A)", "ZONE_C3");
    t.unique(&t.silver, "Hero (B)", "ZONE_SILVER_GRAVEYARD");
    t.game.unique_conflict_pending = true;
    t.game.build_legal_actions();
    EXPECT_FALSE(t.game.unique_conflict_pending);
    EXPECT_EQ(std::vector<action*>{&t.phase_move}, t.game.legal_actions);
}

// Each row sets whether damage is handled between steps, how many entries sit on the stack and
// whether a group is queued. It then checks whether the handler alone is offered.
TEST(LegalActions, DamageOutsideCombatWaitsForItsMoment) {
    struct damage_case {
        bool between_steps;
        int stack_entries;
        bool queued;
        bool handler_offered;
    };
    // The handler is offered only in two cases: with no step gap and an empty stack, or between
    // steps with exactly one entry and nothing queued. In every other row the flag stays set, and
    // either the top entry's action or, with an empty stack, the phase action is offered.
    const damage_case cases[] = {
        {false, 0, false, true},
        {false, 1, false, false},  // the top entry comes first
        {true, 1, false, true},
        {true, 1, true, false},
        {true, 0, false, false},  // exactly one entry, not fewer: the phase speaks
        {true, 2, false, false},
    };
    for (const damage_case& c : cases) {
        started_game t;
        action pending;
        action triggered;
        // Each entry holds one group with pending, so that is the top entry's whole offer.
        for (int i = 0; i < c.stack_entries; ++i) t.push_entry({{&pending}});
        if (c.queued) t.game.queue_action_group(t.game.make_single_action_group(&triggered));
        t.game.handle_damage_between_steps = c.between_steps;
        t.game.damage_outside_combat_pending = true;

        t.game.build_legal_actions();
        std::string label = std::to_string(c.between_steps) + "/" + std::to_string(c.stack_entries);
        if (c.handler_offered) {
            ASSERT_EQ(1u, t.game.legal_actions.size()) << label;
            action* handler = t.game.legal_actions[0];
            EXPECT_EQ(31, handler->type_id) << label;
            EXPECT_EQ(1, handler->state) << label;
            EXPECT_EQ(&t.silver, handler->player) << label;  // the acting player
            EXPECT_EQ("Outside of combat: Marking as disrupted or destroyed", handler->to_string());
            EXPECT_FALSE(t.game.damage_outside_combat_pending) << label;
        } else {
            EXPECT_TRUE(t.game.damage_outside_combat_pending) << label;
            if (c.stack_entries > 0) {
                EXPECT_EQ(std::vector<action*>{&pending}, t.game.legal_actions) << label;
            } else {
                EXPECT_EQ(std::vector<action*>{&t.phase_move}, t.game.legal_actions) << label;
            }
        }
    }
}

// The top entry's groups are flattened, in order, into legal_actions without popping the entry.
// The entry below is not offered.
TEST(LegalActions, TheTopEntryOffersAllItsGroupsInPlace) {
    started_game t;
    action a1, a2, b1, c1, below;
    t.push_entry({{&below}});
    action_group_list* top = t.push_entry({{&a1, &a2}, {&b1}, {&c1}});
    t.game.build_legal_actions();
    EXPECT_EQ((std::vector<action*>{&a1, &a2, &b1, &c1}), t.game.legal_actions);
    EXPECT_EQ(top, t.game.resolution_stack.back());
    EXPECT_EQ(3u, top->size());

    // Once b1's group is spent, the two others remain; undo brings it back
    // to its place.
    t.game.commit_frame(nullptr);
    const std::string before = dump_state(t.game);
    // Removes the whole group holding b1, not just b1. An action found in no group leaves the
    // entry as it was.
    t.game.remove_group_containing(&b1, *top);
    t.game.remove_group_containing(&t.phase_move, *top);  // in no group: nothing
    t.game.build_legal_actions();
    EXPECT_EQ((std::vector<action*>{&a1, &a2, &c1}), t.game.legal_actions);
    // The second commit closes the removal and rebuild into a frame. Undoing it must restore b1's
    // group at its old index, as the equal dump shows.
    t.game.undo_to_frame(t.game.commit_frame(nullptr));
    EXPECT_EQ(before, dump_state(t.game));
}

// Both groups of the top entry are empty, so the build pops the entry and offers the one below.
// The pop goes through the journal, as the undo back to before shows.
TEST(LegalActions, AnEntryThatOffersNothingIsPoppedSoTheGameGoesOn) {
    started_game t;
    action below;
    t.push_entry({{&below}});
    t.push_entry({{}, {}});
    t.game.commit_frame(nullptr);
    const std::string before = dump_state(t.game);
    t.game.build_legal_actions();
    EXPECT_EQ(std::vector<action*>{&below}, t.game.legal_actions);
    EXPECT_EQ(1u, t.game.resolution_stack.size());
    t.game.undo_to_frame(t.game.commit_frame(nullptr));
    EXPECT_EQ(before, dump_state(t.game));
}

// One build moves the queued groups, in queue order, into a single new stack entry and offers
// nothing. The next build offers that entry's actions.
TEST(LegalActions, QueuedGroupsBecomeOneEntryOnTheStack) {
    started_game t;
    action first, second, third;
    t.game.queue_action_group(t.game.make_action_group({&first, &second}));
    t.game.queue_action_group(t.game.make_single_action_group(&third));
    t.game.commit_frame(nullptr);
    const std::string before = dump_state(t.game);

    t.game.build_legal_actions();
    EXPECT_TRUE(t.game.legal_actions.empty());  // nothing offered this time
    EXPECT_TRUE(t.game.triggered_queue.empty());
    ASSERT_EQ(1u, t.game.resolution_stack.size());
    EXPECT_EQ(2u, t.game.resolution_stack.back()->size());
    t.game.build_legal_actions();
    // first and second share a group while third has its own, and their order is kept across the
    // groups.
    EXPECT_EQ((std::vector<action*>{&first, &second, &third}), t.game.legal_actions);

    // Undo takes the entry back to the free lists and the groups back to the
    // queue.
    action_group_list* entry = t.game.resolution_stack.back();
    t.game.undo_to_frame(t.game.commit_frame(nullptr));
    EXPECT_EQ(before, dump_state(t.game));
    // The undone entry goes back onto the end of free_group_lists.
    EXPECT_EQ(entry, t.game.free_group_lists.back());
}

// Before start_game_done is set, the only offer is the start action, whatever the phase offers.
// The phase's build is not run, since builds stays 0.
TEST(LegalActions, TheStartOfTheGameIsOfferedAloneUntilItIsDone) {
    struct start_case {
        bool silver_human, gold_human;
        bool gold_starts;
    };
    const start_case cases[] = {
        {false, true, true}, {true, true, true}, {true, false, false}, {false, false, false}};
    for (const start_case& c : cases) {
        test_game t;
        t.silver.is_human = c.silver_human;
        t.gold.is_human = c.gold_human;
        action setup_step;
        t.phase_object.offered = {&setup_step};
        t.game.journal_set_int(&t.game.turn, 1);  // a change made by the setup
        t.game.build_legal_actions();
        ASSERT_EQ(1u, t.game.legal_actions.size());
        action* start = t.game.legal_actions[0];
        EXPECT_EQ(7, start->type_id);
        EXPECT_EQ("Start game", start->to_string());
        EXPECT_EQ(c.gold_starts ? &t.gold : &t.silver, start->player);
        // The setup's changes are closed into a frame of their own.
        EXPECT_TRUE(t.game.changes.empty());
        EXPECT_EQ(1u, t.game.frames.size());
        EXPECT_TRUE(t.game.undo_marks.empty());
        EXPECT_EQ(0, t.phase_object.builds);
    }

    // Once start_game_done is set, the phase's own action is offered. With no setup change made,
    // no frame is closed.
    test_game t;
    action setup_step;
    t.phase_object.offered = {&setup_step};
    t.game.start_game_done = true;
    t.game.build_legal_actions();
    EXPECT_EQ(std::vector<action*>{&setup_step}, t.game.legal_actions);
    EXPECT_TRUE(t.game.frames.empty());
}

// Actions whose player is the acting player are appended to acting. All the others, including one
// with no player, go to other, and both players are reported.
TEST(LegalActions, SplittingAppendsByTheActingPlayer) {
    started_game t;
    action mine, theirs, nobodys;
    mine.player = &t.silver;
    theirs.player = &t.gold;
    std::vector<action*> acting{&theirs}, other;
    player* acting_player = nullptr;
    player* other_player = nullptr;
    t.game.split_actions_by_player({&mine, &theirs, &nobodys}, acting, acting_player, other, other_player);
    EXPECT_EQ((std::vector<action*>{&theirs, &mine}), acting);  // appended, not emptied
    EXPECT_EQ((std::vector<action*>{&theirs, &nobodys}), other);
    EXPECT_EQ(&t.silver, acting_player);
    EXPECT_EQ(&t.gold, other_player);

    // In Gold's action phase the sides swap, and Silver's action goes to other.
    t.set_phase(PHASE_ID_ACTION1_P2);
    acting.clear();
    other.clear();
    t.game.split_actions_by_player({&mine, &theirs}, acting, acting_player, other, other_player);
    EXPECT_EQ(std::vector<action*>{&theirs}, acting);
    EXPECT_EQ(&t.gold, acting_player);
    EXPECT_EQ(&t.silver, other_player);
}

}  // namespace
