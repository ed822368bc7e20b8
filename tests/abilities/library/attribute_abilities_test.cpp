// The abilities that change power, defense and life, loaded from their test
// piece files: the values they give together, the registrations that follow
// the owner in and out of play, the effect of the activated form until its
// event, the expiry events the loader refuses, undo and a warm search step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/catalogue/ability_types.h"
#include "foundation/enumerations.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/library/attributes/attribute_modify.h"
#include "abilities/library/attributes/attribute_modify_activated.h"
#include "abilities/framework/static_ability.h"
#include "actions/action_activate_ability.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/value_hook_runners.h"
#include "support/allocation_counter.h"
#include "support/piece_action_board.h"
#include "support/search_step.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace attribute_abilities {

// The condition board with Brute (Gold, D4) at 2 power, defense and life,
// and three Grubs of Gold, one of them in reserves.
struct attribute_board : piece_action_board {
    // Sets Brute's printed power, defense and life to 2 and places three Grubs, two on board
    // squares and one in Gold's reserves, so the counting case has three matches. The commit puts
    // this setup in its own frame, so the frame numbers the tests take later all come after it.
    attribute_board() {
        b.brute->power = b.brute->defense = b.brute->life = 2;
        b.t.add_piece(&b.gold, "Grub", "ZONE_B2");
        b.t.add_piece(&b.gold, "Grub", "ZONE_GOLD_RESERVES");
        b.t.add_piece(&b.gold, "Grub", "ZONE_A1");
        g.commit_frame(nullptr);
    }
    // Loads a piece file from the attributes folder for Silver in C3. When printed is given, it
    // receives the loader's output, where skipped elements are reported. The commit makes the
    // piece's registrations part of the state that later dumps and undos compare against.
    piece* seat(const std::string& file, std::string* printed = nullptr) {
        piece* p = seat_piece_file(b.t, ability_piece_path("attributes/" + file), &b.silver, "ZONE_C3", printed);
        g.commit_frame(nullptr);
        return p;
    }
    // Runs each of the three modifier chains on Brute and joins the results as power/defense/life,
    // so a board with no seated files gives "2/2/2", the form the case table uses.
    std::string brute_values() {
        return std::to_string(run_power_modifiers(g.power_modifiers, &g, b.brute)) + "/" +
               std::to_string(run_defense_modifiers(g.defense_modifiers, &g, b.brute)) + "/" +
               std::to_string(run_life_modifiers(g.life_modifiers, &g, b.brute));
    }
};

// Each case gets a fresh board, so registrations from one case's files cannot reach the next case.
TEST(AttributeAbilities, ModifiersCombineByLayerAndRespectTheMinimums) {
    struct attribute_case {
        const char* name;
        std::vector<std::string> files;
        // The values Brute is expected to show, in the "power/defense/life" form that brute_values
        // builds.
        const char* power_defense_life;
    };
    const std::vector<attribute_case> cases = {
        {"printed values", {}, "2/2/2"},
        // Replaced by 5, then +1; the spawn-cost entry changes nothing.
        {"replace then add", {"whetstone.qpd", "giant_maker.qpd"}, "6/2/2"},
        {"negative total", {"withering_idol.qpd"}, "0/1/1"},
        {"attribute named twice", {"twin_banner.qpd"}, "4/2/2"},
        // Two Grubs on the board and one in reserves, times 2.
        {"count of matching pieces", {"grub_mother.qpd"}, "8/2/2"},
    };
    for (const attribute_case& c : cases) {
        SCOPED_TRACE(c.name);
        attribute_board board;
        // Files are seated in the order listed, each one committing its own frame.
        for (const std::string& file : c.files) board.seat(file);
        // Example for the counting case: the printed 2 plus three Grubs at 2 each gives 2 + 6 = 8.
        // In the negative case the expected 0/1/1 shows power stopping at 0 and defense and life
        // at 1, the minimums the test name refers to.
        EXPECT_EQ(c.power_defense_life, board.brute_values());
        // Pieces the conditions do not name keep their own values.
        EXPECT_EQ(0, run_power_modifiers(board.g.power_modifiers, &board.g, board.b.stalker));
    }
}

TEST(AttributeAbilities, LeavingPlayRemovesEveryRegistrationAndUndoPutsThemBack) {
    attribute_board board;
    piece* banner = board.seat("twin_banner.qpd");
    // The banner carries one static ability, yet it registers two entries in the modify layer
    // because it names the attribute twice.
    ASSERT_EQ(1u, banner->static_abilities.size());
    EXPECT_EQ(2u, board.g.power_modifiers.layers[HOOK_LAYER_MODIFY].size());
    const std::string in_play = dump_state(board.g);

    // frame_counter + 1 is the frame the move will be committed in. Undoing to it returns the
    // state to what it was before that frame, which the test checks against the in-play dump.
    const int frame = board.g.frame_counter + 1;
    board.g.move_piece(banner, banner->zone, board.g.silver_graveyard, false, "test");
    // The move must be committed before the hook list is checked, and so there is a frame for the
    // undo to roll back.
    board.g.commit_frame(nullptr);
    EXPECT_TRUE(board.g.power_modifiers.layers[HOOK_LAYER_MODIFY].empty());
    EXPECT_EQ("2/2/2", board.brute_values());

    // The undo must restore both registrations: the dump must match exactly, and the value must
    // return to 4.
    board.g.undo_to_frame(frame);
    EXPECT_EQ(in_play, dump_state(board.g));
    EXPECT_EQ("4/2/2", board.brute_values());
}

TEST(AttributeAbilities, TheActivatedFormLastsUntilItsEventEvenOffTheBoard) {
    attribute_board board;
    std::string printed;
    // printed collects the loader's output so the refusal lines can be searched in it. Only one
    // activated ability survives loading.
    piece* drum = board.seat("war_drum.qpd", &printed);
    // The two elements whose event ends no effect are skipped.
    EXPECT_NE(std::string::npos,
              printed.find("activated_abilities/activated_ability[2]: expire_id EVENT_ID_PHASE_ENTER is not an "
                           "expiry event, ability skipped\n"))
        << printed;
    EXPECT_NE(std::string::npos,
              printed.find("activated_abilities/activated_ability[3]: expire_id 0 is not an expiry event, ability "
                           "skipped\n"))
        << printed;
    ASSERT_EQ(1u, drum->activated_abilities.size());

    const std::string ready = dump_state(board.g);
    // activate's result is kept as the frame to undo to. play({}) goes on with no choices made.
    const int frame = board.activate(drum->activated_abilities[0]);
    board.play({});
    // The effect raises power and life by 2 each, from 2/2/2 to 4/2/4, and leaves defense alone.
    EXPECT_EQ("4/2/4", board.brute_values());
    // The only report is the one collected by the board's listener for the resolved ability.
    EXPECT_EQ(std::vector<std::string>{"10039"}, board.reports);

    // The owner's leaving does not end it; the end of the phase does.
    board.g.move_piece(drum, drum->zone, board.g.silver_graveyard, false, "test");
    EXPECT_EQ("4/2/4", board.brute_values());
    // notify_event is called with no commit, and the values fall back to 2/2/2 straight away. The
    // commit on the next line then puts both the move and the expiry in one frame, so the undo
    // below removes them together.
    event_entity::notify_event(EVENT_ID_PHASE_EXIT, &board.g, nullptr);
    EXPECT_EQ("2/2/2", board.brute_values());
    board.g.commit_frame(nullptr);

    // Rolling back to the activation frame must bring back the dump taken before activating,
    // including the drum's place on the board.
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
}

TEST(AttributeAbilities, CopiesKeepTheValuesAndCountingIsNotCopied) {
    attribute_board board;
    piece* giant = board.seat("giant_maker.qpd");
    piece* drum = board.seat("war_drum.qpd");
    piece* mother = board.seat("grub_mother.qpd");
    // Standard output is captured and thrown away around the clones, so anything printed while
    // cloning stays out of the test output.
    testing::internal::CaptureStdout();
    auto* modify = dynamic_cast<attribute_modify*>(clone_ability(&board.g, giant->static_abilities[0], board.b.seer));
    auto* timed = dynamic_cast<attribute_modify_activated*>(
        clone_ability(&board.g, drum->activated_abilities[0], board.b.seer));
    // Grub Mother's counting ability gives no copy, while the two value-setting forms both copy.
    EXPECT_EQ(nullptr, clone_ability(&board.g, mother->static_abilities[0], board.b.seer));
    testing::internal::GetCapturedStdout();
    ASSERT_NE(nullptr, modify);
    ASSERT_NE(nullptr, timed);
    // The copy keeps Giant Maker's settings: it replaces, it stacks, its category is unchanged and
    // it names power only.
    EXPECT_TRUE(modify->replacement);
    EXPECT_TRUE(modify->stackable);
    EXPECT_EQ(ABILITY_TYPE_MIGHT, modify->ability_category_type);
    EXPECT_EQ(std::vector<int>{PIECE_ATTRIBUTE_POWER}, modify->attribute_types);
    EXPECT_EQ(EVENT_ID_PHASE_EXIT, timed->expire_id);
    EXPECT_EQ((std::vector<int>{PIECE_ATTRIBUTE_POWER, PIECE_ATTRIBUTE_LIFE}), timed->attribute_types);
    // The timed copy belongs to Seer, the piece it was cloned for, not to the drum.
    EXPECT_EQ(board.b.seer, timed->owner);
}

// With all three pieces seated, Brute's power comes from Giant Maker's replacement of 5, plus 6
// from three Grubs at 2 each, plus the drum's 2, which makes the 13 checked below.
TEST(AttributeAbilities, AWarmSearchStepThroughTheActivatedFormAllocatesNothing) {
    attribute_board board;
    piece* drum = board.seat("war_drum.qpd");
    board.seat("grub_mother.qpd");
    board.seat("giant_maker.qpd");
    activated_ability* drumbeat = drum->activated_abilities[0];
    board.b.silver.is_searching = true;
    // The board's own report list would grow with every step.
    board.g.remove_event_listener(EVENT_ID_ABILITY_RESOLVED, &board.report_listener);
    // Commits the listener removal so it belongs to the baseline dump that each step must return
    // to.
    board.g.commit_frame(nullptr);
    const std::string before = dump_state(board.g);
    std::string seen;
    bool look = true;
    // One step activates the drum from a pooled action, runs the first legal action, and then ends
    // the effect by notifying a phase exit. It returns the frame of the activation to search_step.
    // Values are read only on the first, unwarmed pass.
    auto start = [&](game_state& game) {
        action_activate_ability* activation = game.take_pooled<action_activate_ability>();
        activation->init(&board.b.silver, &board.b.silver, drumbeat, 0, false, activation_payer());
        const int first = game.execute_action(activation);
        game.build_legal_actions();
        game.execute_action(game.legal_actions.front());
        if (look) seen = board.brute_values();
        event_entity::notify_event(EVENT_ID_PHASE_EXIT, &game, nullptr);
        return first;
    };
    search_step(board.g, start, false);
    EXPECT_EQ("13/2/4", seen);
    // After the step the game must be back to the baseline dump exactly.
    EXPECT_EQ(before, dump_state(board.g));
    look = false;
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    // Thirty uncounted steps let pools and containers reach their working size. After that, twenty
    // counted steps must allocate nothing, and the state must still match the baseline.
    for (int i = 0; i < 30; ++i) search_step(board.g, start, false);
    start_counting_allocations();
    for (int i = 0; i < 20; ++i) search_step(board.g, start, false);
    EXPECT_EQ(0, stop_counting_allocations());
    EXPECT_EQ(before, dump_state(board.g));
}

}  // namespace attribute_abilities
