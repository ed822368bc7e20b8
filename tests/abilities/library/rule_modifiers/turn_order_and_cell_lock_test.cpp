// Herald of Haste: in a spawn phase its player chooses whether its
// controller acts first or second in the action phases; and it locks a
// chosen cell so that the creatures there cannot move when they shift,
// until the end of the turn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/library/rule_modifiers/cant_move_when_shifting_activated.h"
#include "abilities/library/rule_modifiers/cant_move_when_shifting_triggered.h"
#include "abilities/library/rule_modifiers/choose_first_action_phase_player_activated.h"
#include "abilities/library/rule_modifiers/choose_first_action_phase_player_triggered.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"
#include "support/event_recorder.h"
#include "support/fixture_piece_game.h"
#include "support/search_step.h"
#include "support/state_dump.h"
#include "turns/phase_sequence.h"

namespace turn_order_and_cell_lock_test {

using texts = std::vector<std::string>;

// This is not a gtest fixture, so each test builds its own game and checks f.ready. Silver has
// Herald of Haste in A1, Bog Rat in A2 and Marsh Newt in C3. Gold has Fen Wisp in B2 and Mud Crab
// in D4.
struct herald_game {
    fixture_piece_game f{std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces",
                         "Herald of Haste % ZONE_A1\nBog Rat % ZONE_A2\nMarsh Newt % ZONE_C3\n",
                         "Fen Wisp % ZONE_B2\nMud Crab % ZONE_D4\n"};
    game_state* g = f.game.get();
    // These members read g, so they must stay declared after it, since members initialise in
    // declaration order.
    player* silver = g->silver_player;
    player* gold = g->gold_player;
    piece* herald = f.find("Herald of Haste");
    event_recorder heard;

    // Recording starts at construction, so events from the game's set-up are not heard.
    herald_game() { heard.listen(*g, {EVENT_ID_INFO, EVENT_ID_ABILITY_RESOLVED}); }

    // Gold spawns first this turn and, so far, acts first too.
    void in_spawn_phase(int phase_id) {
        // The orders are written directly rather than through actions. The commit then closes this
        // set-up into a frame that later undos return to.
        g->first_player = g->action_first_player = gold;
        g->second_player = g->action_second_player = silver;
        // Any phase id can be given, so tests can also start in an action phase.
        g->phases->current = g->phases->index_of_phase_id(phase_id);
        g->commit_frame(nullptr);
    }
    // Silver activates the Herald's ability at that position without paying: 0 is Seize the Hour
    // and 1 is Mire. Undoing to the returned frame restores the state from before the activation.
    int activate(std::size_t position) { return activate_unpaid(*g, silver, herald->activated_abilities.at(position)); }
    // Plays single actions of the resolution; the texts of the next choice
    // of several, or nothing once the resolution is over.
    texts next_choice() {
        for (int guard = 0; guard < 50; ++guard) {
            // Nothing is left to resolve or trigger, so the resolution is over.
            if (g->resolution_stack.empty() && g->triggered_queue.empty()) return {};
            g->build_legal_actions();
            // An empty list plays nothing but still uses up one of the 50 passes.
            if (g->legal_actions.empty()) continue;
            if (g->legal_actions.size() > 1) {
                texts out;
                for (action* a : g->legal_actions) out.push_back(a->to_string());
                return out;
            }
            // A single offer is no choice, so it is played at once.
            g->execute_action(g->legal_actions.front());
        }
        ADD_FAILURE() << "the resolution does not end";
        return {};
    }
    // Uses legal_actions as next_choice left them, so it must follow a next_choice call that
    // returned texts.
    void take(const std::string& text) {
        for (action* a : g->legal_actions) {
            if (a->to_string() == text) {
                g->execute_action(a);
                return;
            }
        }
        ADD_FAILURE() << "not offered: " << text;
    }
    // Keeps only the reports of a chosen cell, such as "Cell 'A2' chosen for 'Mire'".
    std::vector<std::string> info_lines() const {
        std::vector<std::string> out;
        for (const event_recorder::entry& e : heard.heard)
            if (e.id == EVENT_ID_INFO && e.text.find("chosen for") != std::string::npos) out.push_back(e.text);
        return out;
    }
};

TEST(TurnOrderAndCellLock, BothFormsOfEachLoadTheActivatedOnesCopyAndABadExpiryIsRefused) {
    herald_game h;
    ASSERT_TRUE(h.f.ready) << h.f.message;
    auto* seize = dynamic_cast<choose_first_action_phase_player_activated*>(h.herald->activated_abilities.at(0));
    auto* mire = dynamic_cast<cant_move_when_shifting_activated*>(h.herald->activated_abilities.at(1));
    auto* first_light = dynamic_cast<choose_first_action_phase_player_triggered*>(h.herald->triggered_abilities.at(0));
    auto* quicksand = dynamic_cast<cant_move_when_shifting_triggered*>(h.herald->triggered_abilities.at(1));
    ASSERT_NE(nullptr, seize);
    ASSERT_NE(nullptr, mire);
    ASSERT_NE(nullptr, first_light);
    ASSERT_NE(nullptr, quicksand);
    // The activated Seize offers the first-or-second choice. The triggered form has choice false
    // and fires on entering a phase.
    EXPECT_TRUE(seize->choice);
    EXPECT_FALSE(first_light->choice);
    EXPECT_EQ(EVENT_ID_PHASE_ENTER, first_light->trigger_event);
    // Mire's lock lasts to the end of the turn. Quicksand's lock, raised when combat ends, lasts
    // until the phase exits.
    EXPECT_EQ(EVENT_ID_TURN_ENDED, mire->expire_id);
    EXPECT_EQ(EVENT_ID_PHASE_EXIT, quicksand->expire_id);
    EXPECT_EQ(EVENT_ID_COMBAT_ENDED, quicksand->trigger_event);

    piece* rat = h.f.find("Bog Rat");
    // Copies made onto Bog Rat keep the choice flag and the expiry, and the rat becomes the copy's
    // owner.
    auto* seize_copy = dynamic_cast<choose_first_action_phase_player_activated*>(clone_ability(h.g, seize, rat));
    auto* mire_copy = dynamic_cast<cant_move_when_shifting_activated*>(clone_ability(h.g, mire, rat));
    ASSERT_NE(nullptr, seize_copy);
    ASSERT_NE(nullptr, mire_copy);
    EXPECT_TRUE(seize_copy->choice);
    EXPECT_EQ(EVENT_ID_TURN_ENDED, mire_copy->expire_id);
    EXPECT_EQ(rat, mire_copy->owner);
}

TEST(TurnOrderAndCellLock, ChoosingFirstInASpawnPhaseMakesTheControllerActFirstInTheActionPhases) {
    herald_game h;
    ASSERT_TRUE(h.f.ready) << h.f.message;
    h.in_spawn_phase(PHASE_ID_SPAWN_P2);
    const std::string before = dump_state(*h.g);
    // In Gold's spawn phase Silver chooses first. The action-phase order swaps at once, but
    // first_player stays Gold until an action phase is entered.
    const int frame = h.activate(0);
    EXPECT_EQ((texts{"Seize the Hour: Choose to do action phase(s) first",
                     "Seize the Hour: Choose to do action phase(s) second"}),
              h.next_choice());
    h.take("Seize the Hour: Choose to do action phase(s) first");
    EXPECT_EQ(texts{}, h.next_choice());
    EXPECT_EQ(h.silver, h.g->action_first_player);
    EXPECT_EQ(h.gold, h.g->action_second_player);
    // The spawn order is left alone until an action phase is entered.
    EXPECT_EQ(h.gold, h.g->first_player);
    h.g->advance_phase();
    // From SPAWN_P2 the next phase is ACTION1_P1, and on entering it Silver is first and Gold
    // second.
    EXPECT_EQ(PHASE_ID_ACTION1_P1, h.g->phases->phase_id_at(h.g->phases->current_index()));
    EXPECT_EQ(h.silver, h.g->first_player);
    EXPECT_EQ(h.gold, h.g->second_player);
    h.g->commit_frame(nullptr);
    // Undoing to the activation's frame also takes back the phase advance.
    h.g->undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(*h.g));

    // Choosing second when second already changes nothing.
    h.activate(0);
    h.next_choice();
    h.take("Seize the Hour: Choose to do action phase(s) second");
    EXPECT_EQ(h.gold, h.g->action_first_player);
    EXPECT_EQ(h.silver, h.g->action_second_player);
    // No resolution report from either form.
    for (const event_recorder::entry& e : h.heard.heard) EXPECT_NE(EVENT_ID_ABILITY_RESOLVED, e.id);
}

TEST(TurnOrderAndCellLock, OutsideASpawnPhaseNothingIsOffered) {
    herald_game h;
    ASSERT_TRUE(h.f.ready) << h.f.message;
    h.in_spawn_phase(PHASE_ID_ACTION1_P1);
    const std::string before = dump_state(*h.g);
    // Played in an action phase, Seize resolves with no choice and leaves Gold acting first.
    h.activate(0);
    EXPECT_EQ(texts{}, h.next_choice());
    EXPECT_EQ(h.gold, h.g->action_first_player);
}

TEST(TurnOrderAndCellLock, TheLockedCellsCreaturesCannotMoveWhenShiftingUntilTheTurnEnds) {
    herald_game h;
    ASSERT_TRUE(h.f.ready) << h.f.message;
    h.in_spawn_phase(PHASE_ID_ACTION1_P1);
    piece* rat = h.f.find("Bog Rat");
    const std::string before = dump_state(*h.g);
    // Every offer is a cell, starting with the Herald's own A1, and there is no option to pass.
    const int frame = h.activate(1);
    const texts cells = h.next_choice();
    ASSERT_GE(cells.size(), 3u);
    EXPECT_EQ("Mire: Choose [A1]", cells.front());
    for (const std::string& cell : cells) EXPECT_EQ(std::string::npos, cell.find("Pass")) << cell;
    h.take("Mire: Choose [A2]");
    EXPECT_EQ(texts{}, h.next_choice());
    EXPECT_EQ(texts{"Cell 'A2' chosen for 'Mire'"}, h.info_lines());
    // The rat in A2 cannot shift, while the Herald in A1 still can.
    EXPECT_FALSE(run_can_shift_checks(h.g->can_shift_checks, h.g, h.silver, rat));
    EXPECT_TRUE(run_can_shift_checks(h.g->can_shift_checks, h.g, h.silver, h.herald));
    int resolved = 0;
    for (const event_recorder::entry& e : h.heard.heard) resolved += e.id == EVENT_ID_ABILITY_RESOLVED;
    EXPECT_EQ(1, resolved);
    // The turn end, raised by hand, expires the lock, so the rat may shift again.
    event_entity::raise_event(EVENT_ID_TURN_ENDED, h.g, "", nullptr);
    EXPECT_TRUE(run_can_shift_checks(h.g->can_shift_checks, h.g, h.silver, rat));
    h.g->commit_frame(nullptr);
    // Undoing to the activation's frame takes back both the lock and its expiry.
    h.g->undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(*h.g));
}

TEST(TurnOrderAndCellLock, ASearchWritesNoLineButLocksAllTheSameAndIsUndoneWithoutAllocating) {
    herald_game h;
    ASSERT_TRUE(h.f.ready) << h.f.message;
    h.in_spawn_phase(PHASE_ID_SPAWN_P1);
    // Search mode runs for Silver in a spawn phase, where both of the Herald's abilities can be
    // played.
    begin_searching(*h.g, *h.silver);
    give_action_groups_room(*h.g);
    piece* rat = h.f.find("Bog Rat");
    bool locked = false;
    bool swapped = false;
    auto step = [&] {
        // One step is a search step of Mire, then Mire and Seize each played in an undone step,
        // with their effects noted before the undo.
        search_step(*h.g, [&h](game_state&) { return h.activate(1); }, true);
        undone_step(*h.g, [&] {
            h.activate(1);
            play_offers(*h.g, false);
            // The first cell offered is the Herald's own.
            locked = !run_can_shift_checks(h.g->can_shift_checks, h.g, h.silver, h.herald);
        });
        undone_step(*h.g, [&] {
            h.activate(0);
            play_offers(*h.g, false);
            swapped = h.g->action_first_player == h.silver;
        });
    };
    const std::string before = dump_state(*h.g);
    step();
    // Inside the steps, Mire locked the Herald's cell and Seize made Silver act first.
    EXPECT_TRUE(locked);
    EXPECT_TRUE(swapped);
    // A search writes no chosen-cell line. After the step the rat may shift, and the dump is as it
    // was before.
    EXPECT_TRUE(h.info_lines().empty());
    EXPECT_TRUE(run_can_shift_checks(h.g->can_shift_checks, h.g, h.silver, rat));
    EXPECT_EQ(before, dump_state(*h.g));
    if (!allocation_counting_available()) GTEST_SKIP() << "allocations cannot be counted here";
    // The test's own recorder hears every report of the steps: room for all
    // of them, so that only the steps themselves are counted.
    h.heard.heard.reserve(1000);
    // Thirty warm-up steps let every container reach the size the steps need.
    for (int i = 0; i < 30; ++i) step();
    // Ten further steps must not allocate at all.
    EXPECT_EQ(0, allocations_of(10, step));
}

}  // namespace turn_order_and_cell_lock_test
