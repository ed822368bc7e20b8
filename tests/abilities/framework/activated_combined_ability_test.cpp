/*
 * Tests for activated_combined_ability, which wraps a list of part abilities and resolves them as
 * one. The construction test checks that null parts are dropped, that each remaining part gets the
 * combined ability as its parent, and that each is marked unused. The CombinedUseTest fixture
 * takes a state dump before each use, activates through a pooled action and plays choices from a
 * script; undo_all then rolls back to the activation's frame and demands the exact same dump. The
 * tests cover parts run in a fixed order, parts chosen by the player, a part that keeps its turn
 * over several steps, the empty list, the valid-target check across parts, and allocation-free
 * repeated use during a search.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_combined_ability.h"
#include "actions/action_activate_ability.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "support/allocation_counter.h"
#include "support/combat_board.h"
#include "support/resolution_log.h"
#include "support/search_step.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

namespace {

typedef std::vector<std::string> texts;

const int combined_spawn = ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN;

// A one-step part that notes its name in a shared log when it resolves and
// answers a set value when asked for a valid target.
class recording_part : public test_activated_ability {
public:
    // Shared by every part in a test and not owned, so the resolution order of all parts lands in
    // one list.
    std::vector<std::string>* log;
    bool target;
    // Counts has_valid_target calls, so a test can prove the combined ability asked every part
    // even after one said no.
    int target_questions;

    recording_part(piece* owner, const std::string& name, std::vector<std::string>* log_)
        : test_activated_ability(owner, combined_spawn, 0), log(log_), target(true), target_questions(0) {
        // The name becomes the part's desc, which is what the log records and what the any-order
        // choice texts show.
        desc = name;
    }
    bool resolve(game_state* game) override {
        // Logs before delegating, so the entry is written even when the base resolution reports
        // further steps.
        log->push_back(desc);
        return test_activated_ability::resolve(game);
    }
    bool has_valid_target(game_state*) override {
        ++target_questions;
        return target;
    }
};

TEST(ActivatedCombinedAbility, KeepsItsPartsInOrderAndBecomesTheirParent) {
    test_game t;
    piece* owner = t.add_piece(&t.silver, "Ashwarden", "ZONE_C3");
    test_mark_piece_ability first(owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    test_activated_ability second(owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    test_activated_ability third(owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    // Parts are given out of order and with null gaps, to show the constructor keeps the given
    // order and skips the nulls.
    std::vector<activated_ability*> parts = {&third, nullptr, &first, &second, nullptr};

    activated_combined_ability combined(owner, parts, true, "Threefold", "Do three things.",
                                        ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 2);
    // Clearing the caller's vector afterwards shows the combined ability keeps its own copy of the
    // list.
    parts.clear();

    EXPECT_EQ(ABILITY_TYPE_ACTIVATED_COMBINED_ABILITY, combined.type_id);
    EXPECT_EQ(owner, combined.owner);
    EXPECT_EQ("Threefold", combined.desc);
    EXPECT_EQ("Do three things.", combined.desc_long);
    EXPECT_EQ(ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, combined.activation_type);
    EXPECT_EQ(2, combined.activation_cost);
    EXPECT_TRUE(combined.any_order);
    EXPECT_EQ(nullptr, combined.current);
    EXPECT_EQ(nullptr, combined.parent_ability);
    // Missing parts are left out.
    ASSERT_EQ(3u, combined.parts.size());
    EXPECT_EQ(&third, combined.parts[0]);
    EXPECT_EQ(&first, combined.parts[1]);
    EXPECT_EQ(&second, combined.parts[2]);
    // The used map has exactly one entry per kept part, each starting false.
    EXPECT_EQ(3u, combined.used.size());
    for (activated_ability* part : combined.parts) {
        EXPECT_EQ(&combined, part->parent_ability);
        EXPECT_FALSE(combined.used.at(part));
    }
    // Like every activated ability, it starts with the default activation
    // condition: its piece stands in a cell.
    EXPECT_EQ(1u, combined.activation_conditions.size());

    activated_combined_ability empty(owner, {}, false, "Nothing", "", ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0);
    EXPECT_TRUE(empty.parts.empty());
    EXPECT_TRUE(empty.used.empty());
}

// Silver's Keeper in B3 carries the combined abilities; Gold's creatures
// Bone and Crow, in C4 and D4, are what the marking parts may choose.
struct CombinedUseTest : combat_board {
    piece* keeper = t.add_piece(&t.silver, "Keeper", "ZONE_B3");
    piece* bone = t.add_piece(&t.gold, "Bone", "ZONE_C4");
    piece* crow = t.add_piece(&t.gold, "Crow", "ZONE_D4");
    std::vector<std::string> log;
    resolution_log resolutions{g};
    std::string start;

    CombinedUseTest() {
        // Only creatures are eligible for the marking parts, so Bone and Crow are made creatures
        // to become their choices.
        bone->is_creature = crow->is_creature = true;
        start_play();
        set_turn(t.silver, t.gold, PHASE_ID_ACTION1_P1);
        g.commit_frame(nullptr);
        // This dump is the baseline undo_all compares against. Tests that add abilities take it
        // again.
        start = dump_state(g);
    }

    // Activates the ability, unpaid, for Silver, and plays on by the script.
    std::vector<texts> use(activated_combined_ability& combined, const texts& script) {
        combined.player = &t.silver;
        action_activate_ability* activation = g.take_pooled<action_activate_ability>();
        // Activates for Silver as both player and payer, through the same pooled action a search
        // would use.
        activation->init(&t.silver, &t.silver, &combined, 0, false, activation_payer());
        // The activation's frame is kept so undo_all can roll the whole use back in one step.
        first_frame = g.execute_action(activation);
        return play(script);
    }

    void undo_all() {
        // The open frame is committed first, then everything from the activation's frame on is
        // undone; the dump must equal the baseline.
        g.commit_frame(nullptr);
        g.undo_to_frame(first_frame);
        first_frame = -1;
        EXPECT_EQ(start, dump_state(g));
    }
};

TEST_F(CombinedUseTest, InOrderEachPartRunsInTurnAndItsChoicesAreOfferedAsTheCombinedAbilitys) {
    test_mark_piece_ability brand(keeper, combined_spawn, 0);
    brand.desc = "Brand";
    brand.single_step = true;
    test_mark_piece_ability mark(keeper, combined_spawn, 0);
    // The parts act for whoever uses the combined ability.
    brand.player = mark.player = &t.gold;
    activated_combined_ability twofold(keeper, {&brand, &mark}, false, "Twofold", "Brand one, then mark one.", combined_spawn,
                                       0);
    g.commit_frame(nullptr);
    // The baseline is retaken after building the combined ability, so undo_all compares against a
    // state that includes it.
    start = dump_state(g);

    // In fixed order each part's own choices are offered under the part's name; Brand is
    // single-step and marks as soon as its piece is chosen.
    std::vector<texts> seen = use(twofold, {"Brand: Choose Crow", "Mark: Choose Bone"});
    EXPECT_EQ(std::vector<texts>({{"Brand: Choose Bone", "Brand: Choose Crow"}, {"Mark: Choose Bone", "Mark: Choose Crow"}}),
              seen);
    EXPECT_EQ(crow, brand.context_piece);
    EXPECT_EQ(bone, mark.context_piece);
    EXPECT_EQ(&t.silver, brand.player);
    EXPECT_EQ(&t.silver, mark.player);
    // Each of the two marks adds one to Silver's bonus conquest.
    EXPECT_EQ(2, g.bonus_conquest[0]);
    // Each part reports its own resolution; the combined one reports last,
    // with its own type id and no target.
    EXPECT_EQ(texts({"Brand:19001:1", "Mark:19001:1", "Twofold:20000:0"}), resolutions.lines);
    EXPECT_TRUE(g.resolution_stack.empty());
    undo_all();
    // Undo also returns the parts to the player they had before the use.
    EXPECT_EQ(&t.gold, brand.player);
}

TEST_F(CombinedUseTest, InAnyOrderThePlayerChoosesAmongThePartsNotYetRun) {
    recording_part ash(keeper, "Ash", &log);
    recording_part birch(keeper, "Birch", &log);
    recording_part cedar(keeper, "Cedar", &log);
    activated_combined_ability threefold(keeper, {&ash, &birch, &cedar}, true, "Threefold", "", combined_spawn, 0);
    g.commit_frame(nullptr);
    start = dump_state(g);

    // In any order the choices are offered under the combined ability's name, one per part not yet
    // run.
    std::vector<texts> seen = use(threefold, {"Threefold: Choose Birch", "Threefold: Choose Ash"});
    // The last part is the only choice left, and is taken unasked.
    EXPECT_EQ(std::vector<texts>({{"Threefold: Choose Ash", "Threefold: Choose Birch", "Threefold: Choose Cedar"},
                                  {"Threefold: Choose Ash", "Threefold: Choose Cedar"}}),
              seen);
    // Parts resolve in the order chosen, with the unasked last part at the end.
    EXPECT_EQ(texts({"Birch", "Ash", "Cedar"}), log);
    EXPECT_EQ(texts({"Threefold:20000:0"}), resolutions.lines);
    EXPECT_TRUE(g.resolution_stack.empty());
    undo_all();
    // After undo no part is left as the current one, so the next use starts clean.
    EXPECT_EQ(nullptr, threefold.current);

    // A second use starts over with every part.
    log.clear();
    resolutions.clear();
    // A fresh use offers all three parts again, so the used marks from the first use do not
    // survive the undo.
    use(threefold, {"Threefold: Choose Cedar", "Threefold: Choose Birch"});
    EXPECT_EQ(texts({"Cedar", "Birch", "Ash"}), log);
    undo_all();
}

TEST_F(CombinedUseTest, APartWithSeveralStepsKeepsItsTurn) {
    test_mark_piece_ability mark(keeper, combined_spawn, 0);
    recording_part ash(keeper, "Ash", &log);
    activated_combined_ability twofold(keeper, {&mark, &ash}, true, "Twofold", "", combined_spawn, 0);
    g.commit_frame(nullptr);
    start = dump_state(g);

    // Choosing Mark hands it the turn: its piece choice comes next, not the remaining part Ash.
    std::vector<texts> seen = use(twofold, {"Twofold: Choose Mark", "Mark: Choose Crow"});
    // While Mark waits for its choice and marks, no other part is offered.
    EXPECT_EQ(std::vector<texts>({{"Twofold: Choose Mark", "Twofold: Choose Ash"},
                                  {"Mark: Choose Bone", "Mark: Choose Crow"}}),
              seen);
    // Mark chose Crow and added one conquest; Ash then ran unasked as the last part left.
    EXPECT_EQ(1, g.bonus_conquest[0]);
    EXPECT_EQ(texts({"Ash"}), log);
    EXPECT_EQ(texts({"Mark:19001:1", "Twofold:20000:0"}), resolutions.lines);
    undo_all();
}

TEST_F(CombinedUseTest, WithNoPartsAUseReportsAtOnceInEitherMode) {
    for (bool any_order : {false, true}) {
        SCOPED_TRACE(any_order ? "any order" : "in order");
        activated_combined_ability nothing(keeper, {}, any_order, "Nothing", "", combined_spawn, 0);
        resolutions.clear();
        // With no parts nothing is offered, yet the combined ability still reports its own
        // resolution, and the stack is empty afterwards.
        EXPECT_TRUE(use(nothing, {}).empty());
        EXPECT_EQ(texts({"Nothing:20000:0"}), resolutions.lines);
        EXPECT_TRUE(g.resolution_stack.empty());
        undo_all();
    }
}

TEST_F(CombinedUseTest, AValidTargetNeedsOneForEveryPartAndEveryPartIsAsked) {
    recording_part ash(keeper, "Ash", &log);
    recording_part birch(keeper, "Birch", &log);
    recording_part cedar(keeper, "Cedar", &log);
    activated_combined_ability threefold(keeper, {&ash, &birch, &cedar}, false, "Threefold", "", combined_spawn, 0);
    EXPECT_TRUE(threefold.has_valid_target(&g));
    birch.target = false;
    EXPECT_FALSE(threefold.has_valid_target(&g));
    // Every part was asked on both calls. Cedar, which follows the failing Birch, was still asked,
    // so the check does not stop at the first failure.
    EXPECT_EQ(2, ash.target_questions);
    EXPECT_EQ(2, birch.target_questions);
    EXPECT_EQ(2, cedar.target_questions);
    activated_combined_ability nothing(keeper, {}, false, "Nothing", "", combined_spawn, 0);
    // An empty part list counts as having a valid target.
    EXPECT_TRUE(nothing.has_valid_target(&g));
}

// A search uses a combined ability over and over and takes each use back:
// once warm, a use allocates nothing and undoes exactly.
TEST_F(CombinedUseTest, AWarmUseInASearchAllocatesNothing) {
    test_mark_piece_ability mark(keeper, combined_spawn, 0);
    recording_part ash(keeper, "Ash", &log);
    recording_part birch(keeper, "Birch", &log);
    // Capacity is reserved up front so log pushes during the counted rounds need no new memory.
    log.reserve(4096);
    // Turning off writing keeps the resolution log from allocating during counted rounds.
    resolutions.writing = false;
    activated_combined_ability threefold(keeper, {&ash, &mark, &birch}, true, "Threefold", "", combined_spawn, 0);
    threefold.player = &t.silver;
    begin_searching(g, t.silver);
    const std::string before = dump_state(g);

    int steps = 0;
    auto use_once = [&](bool take_last) {
        // Each use runs one level deeper in the search, as a search engine would, and the depth is
        // restored after the undo.
        ++g.search_depth;
        action_activate_ability* activation = g.take_pooled<action_activate_ability>();
        activation->init(&t.silver, &t.silver, &threefold, 0, false, activation_payer());
        const int first = g.execute_action(activation);
        // The guard caps one use at fifty actions; a use whose stack is still non-empty then fails
        // the round's assertion.
        for (int guard = 0; guard < 50 && !g.resolution_stack.empty(); ++guard) {
            g.build_legal_actions();
            if (g.legal_actions.empty()) break;
            // Taking the first choice in one use and the last in the other walks both ends of
            // every offered group.
            g.execute_action(take_last ? g.legal_actions.back() : g.legal_actions.front());
            ++steps;
        }
        const bool done = g.resolution_stack.empty();
        g.undo_to_frame(first);
        // Temporaries created during the use are released after the undo, so the next round can
        // reuse them.
        g.release_temporaries();
        --g.search_depth;
        return done;
    };
    // Twenty warm-up rounds fill the pools and vectors before any allocation is counted.
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(use_once(false));
        ASSERT_TRUE(use_once(true));
    }
    EXPECT_EQ(before, dump_state(g));
    // More than one hundred steps shows the uses really played through their choices, not just the
    // activation.
    EXPECT_GT(steps, 100);
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    // Clearing keeps the log's reserved capacity for the counted rounds.
    log.clear();
    start_counting_allocations();
    for (int round = 0; round < 10; ++round) {
        use_once(false);
        use_once(true);
    }
    EXPECT_EQ(0, stop_counting_allocations());
}

}  // namespace
