// The abilities that banish or destroy a chosen piece, loaded from their
// test piece files: the alternatives in the game's piece order with the pass
// beside them, the reports of the activated forms, the marking in a combat,
// undo and a warm search step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/library/removal/banish_single_activated.h"
#include "abilities/library/removal/destroy_piece.h"
#include "abilities/framework/triggered_ability.h"
#include "actions/action_activate_ability.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_test_support.h"
#include "support/allocation_counter.h"
#include "support/event_recorder.h"
#include "support/piece_action_board.h"
#include "support/search_step.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace removal_abilities {

// Fixture for the removal tests; seat reads a piece file from the removal folder of the ability
// pieces and stands it on ZONE_C4 for the given side. The rest of the board and Gold's pieces come
// from piece_action_board.
struct removal_board : piece_action_board {
    piece* seat(const std::string& file, player* side) {
        piece* p = seat_piece_file(b.t, ability_piece_path("removal/" + file), side, "ZONE_C4");
        // Committing here closes the seating into a frame of its own. The dump and the activation
        // frame each test takes afterwards therefore start from a settled board, and undoing that
        // frame leaves the seated piece in place.
        g.commit_frame(nullptr);
        return p;
    }
};

// Both outcomes of the optional banish are checked, and after the first each is rewound so the
// state matches the dump taken before it.
TEST(RemovalAbilities, BanishingOffersEveryMatchingPieceInGameOrderWithAPass) {
    removal_board board;
    piece* warden = board.seat("exile_warden.qpd", &board.b.silver);
    ASSERT_EQ(1u, warden->activated_abilities.size());
    // This dump is the reference: after undo_to_frame the whole state must print the same, text
    // for text.
    const std::string ready = dump_state(board.g);
    // activate hands back the frame the activation opens, and the test later rewinds to that
    // frame.
    const int frame = board.activate(warden->activated_abilities[0]);
    // An empty pick list plays on to the first real choice and leaves it open, so offered() can
    // list it.
    board.play({});
    // Gold's creatures in every zone, in the game's order.
    EXPECT_EQ((std::vector<std::string>{"Exile: Banish piece Sentry",
                                        "Exile: Banish piece Brute", "Exile: Banish piece Stalker",
                                        "Exile: Banish piece Lurker", "Exile: Banish piece Ghoul",
                                        "Exile: Banish piece Banished",
                                        "Pass on Exile Warden's \"may\" ability 'Exile'"}),
              board.offered());
    // Picking Brute sends it to Gold's reserves rather than to a graveyard, and the resolved
    // report carries its name.
    board.play({"Exile: Banish piece Brute"});
    EXPECT_EQ(board.g.gold_reserves, board.b.brute->zone);
    EXPECT_EQ(std::vector<std::string>{"10119 Brute"}, board.reports);
    // Rewinding to the activation's frame must also drop the report and the move, as the dump
    // comparison shows.
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));

    // The report list keeps growing across activations, so it is emptied before the second run is
    // checked against exactly one entry.
    board.reports.clear();
    board.activate(warden->activated_abilities[0]);
    board.play({});
    // Passing leaves Brute where it stood on D4, and the report then reads untargeted instead of
    // naming a piece.
    board.play({"Pass on Exile Warden's \"may\" ability 'Exile'"});
    EXPECT_EQ(board.b.at("D4"), board.b.brute->zone);
    EXPECT_EQ(std::vector<std::string>{"10119 untargeted"}, board.reports);
}

// The triggered form runs on a phase exit with no player choice: no pass is offered, and nothing
// reaches the report list.
TEST(RemovalAbilities, TheTriggeredFormBanishesWithoutAPassOrAReport) {
    removal_board board;
    piece* caller = board.seat("tide_caller.qpd", &board.b.silver);
    ASSERT_EQ(1u, caller->triggered_abilities.size());
    const std::string ready = dump_state(board.g);
    // No activate call hands back a frame here, so the test takes the frame after the current
    // counter as the one the trigger's changes fall into.
    const int frame = board.g.frame_counter + 1;
    // Notifying the phase exit with no event data sets off Tide Caller's ability, which is only
    // queued at this point.
    event_entity::notify_event(EVENT_ID_PHASE_EXIT, &board.g, nullptr);
    board.offered();  // the queued resolution goes onto the stack
    // Brute is the only match and the ability is not optional: it is
    // banished without a choice.
    board.play({});
    EXPECT_EQ(board.g.gold_reserves, board.b.brute->zone);
    EXPECT_TRUE(board.reports.empty());
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
}

// The destroy form, outside combat, offers only the three pieces its conditions accept, not the
// six the banish form offers, followed by the pass.
TEST(RemovalAbilities, DestroyingOffersTheDestroyablePiecesAndCreditsTheOwnersController) {
    removal_board board;
    piece* headsman = board.seat("headsman.qpd", &board.b.silver);
    event_recorder destroyed(board.g, {EVENT_ID_PIECE_DESTROYED});
    // The frame is committed after the recorder is attached, so both the ready dump and the
    // activation's frame come after the attachment.
    board.g.commit_frame(nullptr);
    const std::string ready = dump_state(board.g);
    const int frame = board.activate(headsman->activated_abilities[0]);
    board.play({});
    EXPECT_EQ((std::vector<std::string>{"Destroy Sentry", "Destroy Brute", "Destroy Stalker",
                                        "Pass on Headsman's \"may\" ability 'Behead'"}),
              board.offered());
    board.play({"Destroy Stalker"});
    // A destroyed piece goes to its owner's graveyard, here Gold's.
    EXPECT_EQ(board.g.gold_graveyard, board.b.stalker->zone);
    EXPECT_EQ(std::vector<std::string>{"10340 Stalker"}, board.reports);
    // The event text credits Silver, the side of the Headsman that destroyed the piece, not Gold,
    // which owns Stalker.
    EXPECT_EQ(std::vector<std::string>{"Stalker destroyed by Silver"}, destroyed.texts());
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
}

// During a combat the ability marks the pieces it would have offered instead of asking. They are
// marked in the same order as the outside-combat offers, and no report is made.
TEST(RemovalAbilities, InACombatDestroyingMarksEveryMatchingPieceAndOffersNothing) {
    removal_board board;
    piece* headsman = board.seat("headsman.qpd", &board.b.silver);
    board.start_combat();
    const std::string ready = dump_state(board.g);
    const int frame = board.activate(headsman->activated_abilities[0]);
    board.play({});
    // Offers of other kinds, such as a pass, may remain, so the test only checks that none of them
    // destroys; a failing offer is printed.
    for (const std::string& offer : board.offered()) EXPECT_EQ(std::string::npos, offer.find("Destroy")) << offer;
    std::vector<std::string> marked;
    // The nullptr argument asks for all marked pieces; their names keep the game's order for
    // comparison.
    for (piece* p : board.g.get_pieces_marked_for_destruction(nullptr)) marked.push_back(p->name);
    EXPECT_EQ((std::vector<std::string>{"Sentry", "Brute", "Stalker"}), marked);
    EXPECT_TRUE(board.reports.empty());
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
}

// Reluctant Headsman puts the choice in the opponent's hands, but the destruction is still
// credited to Silver.
TEST(RemovalAbilities, TheOpponentChoosesAndMayPassWhileTheOwnersControllerIsCredited) {
    removal_board board;
    piece* headsman = board.seat("reluctant_headsman.qpd", &board.b.silver);
    event_recorder destroyed(board.g, {EVENT_ID_PIECE_DESTROYED});
    board.g.commit_frame(nullptr);
    // This form has mark_in_combat off, as the cloning test shows, so the combat changes nothing
    // here.
    board.start_combat();  // no marking: the choice is offered all the same
    board.activate(headsman->activated_abilities[0]);
    board.play({});
    ASSERT_EQ((std::vector<std::string>{"Destroy Brute", "Pass on Reluctant Headsman's \"may\" ability 'Sentence'"}),
              board.offered());
    // Every open action, the pass included, belongs to Gold.
    for (action* offer : board.g.legal_actions) EXPECT_EQ(&board.b.gold, offer->player);
    board.play({"Destroy Brute"});
    EXPECT_EQ(std::vector<std::string>{"Brute destroyed by Silver"}, destroyed.texts());
    EXPECT_EQ(std::vector<std::string>{"10340 Brute"}, board.reports);
}

// A hook that forbids destroying Brute removes it from the offers, but the ability still counts
// Brute as a valid target for activation.
TEST(RemovalAbilities, APieceThatMayNotBeDestroyedIsLeftOutYetStillCountsAsATarget) {
    removal_board board;
    piece* headsman = board.seat("reluctant_headsman.qpd", &board.b.silver);
    hook_keeper hooks;
    // The lambda captures a plain pointer to the board so it can compare against the board's
    // Brute.
    removal_board* self = &board;
    hooks.add(board.g.can_be_destroyed_checks, HOOK_LAYER_RESTRICT, [self](bool* out, game_state*, piece* p) {
        // For any other piece the hook returns false and gives no answer. For Brute it writes
        // false into out and returns true, the form in which it answers.
        if (p != self->b.brute) return false;
        *out = false;
        return true;
    });
    activated_ability* sentence = headsman->activated_abilities[0];
    // Checked with the hook in force: the target test does not ask whether the piece can be
    // destroyed.
    EXPECT_TRUE(sentence->has_valid_target(&board.g));
    board.activate(sentence);
    board.play({});
    // Nothing to offer: no pass either, and no report.
    EXPECT_TRUE(board.offered().empty());
    EXPECT_TRUE(board.reports.empty());
    // Once Brute is moved into Gold's graveyard and renamed, the ability has no valid target left.
    board.b.move(board.b.brute, "ZONE_GOLD_GRAVEYARD");
    board.b.brute->name = "Former Brute";
    EXPECT_FALSE(sentence->has_valid_target(&board.g));
}

// Cloning onto Brute keeps the activated forms' settings but makes Brute the owner; the triggered
// Tide Caller ability cannot be cloned and gives nullptr.
TEST(RemovalAbilities, TheActivatedFormsAreCopiedWithTheirValuesTheTriggeredOneIsNot) {
    removal_board board;
    piece* warden = board.seat("exile_warden.qpd", &board.b.silver);
    piece* headsman = board.seat("reluctant_headsman.qpd", &board.b.silver);
    piece* caller = board.seat("tide_caller.qpd", &board.b.silver);
    // Stdout is captured and discarded around the three clones, so anything they print stays out
    // of the test output.
    testing::internal::CaptureStdout();
    auto* banish = dynamic_cast<banish_single_activated*>(
        clone_ability(&board.g, warden->activated_abilities[0], board.b.brute));
    auto* destroy =
        dynamic_cast<destroy_piece*>(clone_ability(&board.g, headsman->activated_abilities[0], board.b.brute));
    EXPECT_EQ(nullptr, clone_ability(&board.g, caller->triggered_abilities[0], board.b.brute));
    testing::internal::GetCapturedStdout();
    ASSERT_NE(nullptr, banish);
    ASSERT_NE(nullptr, destroy);
    EXPECT_EQ(board.b.brute, banish->owner);
    EXPECT_TRUE(banish->is_may_ability);
    EXPECT_EQ(ABILITY_TYPE_BANISH_SINGLE_ACTIVATED, banish->ability_category_type);
    EXPECT_EQ(1u, banish->piece_conditions.size());
    EXPECT_TRUE(destroy->opponent_controls);
    EXPECT_FALSE(destroy->mark_in_combat);
    EXPECT_TRUE(destroy->is_may_ability);
    EXPECT_EQ("Sentence", destroy->desc);
}

// After warm-up rounds, search steps through both activated abilities must allocate nothing and
// must leave the state exactly as it was.
TEST(RemovalAbilities, AWarmSearchStepThroughTheChoicesAllocatesNothing) {
    removal_board board;
    piece* warden = board.seat("exile_warden.qpd", &board.b.silver);
    piece* headsman = board.seat("headsman.qpd", &board.b.silver);
    // Silver is flagged as searching for the whole test.
    board.b.silver.is_searching = true;
    // The board's own report list would grow with every step, and so would
    // its record of the passes, which a search hears too.
    board.g.remove_event_listener(EVENT_ID_ABILITY_RESOLVED, &board.report_listener);
    board.g.remove_event_listener(EVENT_ID_PASS_ON_MAY, &board.texts.listener);
    board.g.commit_frame(nullptr);
    const std::string before = dump_state(board.g);
    // starter turns an ability into a step function. Each call takes an activation from the game's
    // pool and activates for Silver, who is both the acting and the controlling player here.
    auto starter = [&](activated_ability* used) {
        return [&board, used](game_state& game) {
            // take_pooled is used instead of new, so the activation object itself adds no
            // allocation to the counted rounds.
            action_activate_ability* activation = game.take_pooled<action_activate_ability>();
            activation->init(&board.b.silver, &board.b.silver, used, 0, false, activation_payer());
            return game.execute_action(activation);
        };
    };
    auto banish = starter(warden->activated_abilities[0]);
    auto destroy = starter(headsman->activated_abilities[0]);
    // One round runs each ability through search_step with both flag values, four steps in all.
    auto round = [&]() {
        search_step(board.g, banish, false);
        search_step(board.g, banish, true);
        search_step(board.g, destroy, false);
        search_step(board.g, destroy, true);
    };
    // A first, uncounted round also shows that search steps leave no trace in the dumped state.
    round();
    EXPECT_EQ(before, dump_state(board.g));
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    // Thirty rounds go by before counting starts, so that anything grown on first use reaches its
    // size outside the counted rounds.
    for (int i = 0; i < 30; ++i) round();
    start_counting_allocations();
    for (int i = 0; i < 10; ++i) round();
    EXPECT_EQ(0, stop_counting_allocations());
    EXPECT_EQ(before, dump_state(board.g));
}

}  // namespace removal_abilities
