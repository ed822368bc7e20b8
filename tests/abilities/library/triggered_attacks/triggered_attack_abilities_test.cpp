// The abilities whose trigger makes their owner attack, loaded from their
// test piece files and triggered on the piece-action board by real moves:
// the attacks offered or queued, their dice and targets, deathblast's
// attacks one at a time and its closing destruction, and undo.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "abilities/framework/triggered_ability.h"
#include "abilities/library/triggered_attacks/deathblast.h"
#include "actions/action_special_attack.h"
#include "foundation/dice.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_changed_zone.h"
#include "support/allocation_counter.h"
#include "support/log_capture.h"
#include "support/piece_action_board.h"
#include "support/search_step.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace triggered_attack_abilities {

struct triggered_attack_board : piece_action_board {
    log_capture log;
    triggered_attack_board() {
        // Every die typed shows a miss, so no attack destroys anything. Only
        // the main game asks for typed dice.
        g.is_primary = true;
        g.typed_dice = true;
        ui_input_dice_roll_hook = [](game_state*, std::string, const std::vector<std::string>&, int count) {
            return std::string(static_cast<std::size_t>(count), 'M');
        };
    }
    ~triggered_attack_board() { ui_input_dice_roll_hook = nullptr; }

    piece* seat(const std::string& file, const std::string& zone_name) {
        piece* p = seat_piece_file(b.t, ability_piece_path("triggered_attacks/" + file), &b.silver, zone_name);
        p->is_creature = true;
        return p;
    }
    void move(piece* p, const std::string& to) { g.move_piece(p, p->zone, b.at(to), false, nullptr); }
    std::vector<action_special_attack*> offered_attacks() {
        g.build_legal_actions();
        // A build that only stacked queued groups offers them next time.
        if (g.legal_actions.empty() && !g.resolution_stack.empty()) g.build_legal_actions();
        std::vector<action_special_attack*> attacks;
        for (action* a : g.legal_actions) {
            if (a->type_id == action_special_attack::class_type_id) {
                attacks.push_back(static_cast<action_special_attack*>(a));
            }
        }
        return attacks;
    }
};

TEST(TriggeredAttackAbilities, ChargeOffersOneAttackPerEnemyCreatureOfTheCellItEnters) {
    triggered_attack_board board;
    piece* lancer = board.seat("lancer.qpd", "ZONE_C4");
    EXPECT_EQ("Charge 2", lancer->triggered_abilities.at(0)->desc);
    EXPECT_NE(std::string::npos, lancer->triggered_abilities.at(0)->desc_long.find("2-power attack"));
    board.move(board.b.stalker, "D4");
    board.g.commit_frame(nullptr);
    const std::string ready = dump_state(board.g);
    const int frame = board.g.frame_counter + 1;
    board.move(lancer, "D4");
    board.g.commit_frame(nullptr);
    std::vector<action_special_attack*> attacks = board.offered_attacks();
    // The queued ability comes first; it then offers the attacks.
    if (attacks.empty() && !board.g.legal_actions.empty()) {
        board.g.execute_action(board.g.legal_actions.front());
        attacks = board.offered_attacks();
    }
    ASSERT_EQ(2u, attacks.size());
    std::vector<std::string> defenders;
    for (action_special_attack* a : attacks) {
        EXPECT_EQ(2, a->num_attack_dice);
        EXPECT_EQ(std::vector<piece*>{lancer}, a->attackers);
        defenders.push_back(a->defenders.at(0)->name);
    }
    EXPECT_EQ((std::vector<std::string>{"Brute", "Stalker"}), defenders);
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
}

TEST(TriggeredAttackAbilities, ChargeIntoACellOfOnlyEnemyLocationsDoesNotTrigger) {
    triggered_attack_board board;
    piece* lancer = board.seat("lancer.qpd", "ZONE_C4");
    board.move(board.b.bastion, "B2");
    board.g.commit_frame(nullptr);
    board.move(lancer, "B2");
    board.g.commit_frame(nullptr);
    EXPECT_TRUE(board.offered().empty());
}

// Charge's test only reads: another piece entering a cell is refused before
// the dearer tests and records nothing, but a piece chosen by an earlier
// trigger is still cleared, as the whole test would clear it.
TEST(TriggeredAttackAbilities, ChargeRefusesAnotherPiecesEntryWithoutARecordButStillClearsItsChoice) {
    triggered_attack_board board;
    piece* lancer = board.seat("lancer.qpd", "ZONE_C4");
    triggered_ability* charge = lancer->triggered_abilities.at(0);
    board.move(board.b.stalker, "D4");
    board.g.commit_frame(nullptr);
    event_info_piece_changed_zone entered(board.b.brute, board.b.brute->zone, board.b.at("D4"));

    charge->on_trigger(EVENT_ID_PIECE_ENTERED_CELL, &board.g, empty_event_text, &entered);
    EXPECT_TRUE(board.g.changes.empty());
    EXPECT_TRUE(board.g.triggered_queue.empty());

    charge->set_context_piece(&board.g, board.b.stalker);
    board.g.commit_frame(nullptr);
    charge->on_trigger(EVENT_ID_PIECE_ENTERED_CELL, &board.g, empty_event_text, &entered);
    EXPECT_EQ(nullptr, charge->context_piece);
    EXPECT_EQ(1u, board.g.changes.size());
    EXPECT_TRUE(board.g.triggered_queue.empty());
    board.g.undo_open_changes();
    EXPECT_EQ(board.b.stalker, charge->context_piece);
}

TEST(TriggeredAttackAbilities, AmbushQueuesTheAttackItselfWithItsDiceFixedAtTheTrigger) {
    triggered_attack_board board;
    piece* trapper = board.seat("trapper.qpd", "ZONE_C3");
    board.g.commit_frame(nullptr);
    // Only a move from one cell to another enters a cell.
    board.move(board.b.brute, "C4");
    board.g.commit_frame(nullptr);
    const std::vector<action_special_attack*> attacks = board.offered_attacks();
    ASSERT_EQ(1u, attacks.size());
    EXPECT_EQ(3, attacks[0]->num_attack_dice);
    EXPECT_EQ(std::vector<piece*>{trapper}, attacks[0]->attackers);
    EXPECT_EQ(std::vector<piece*>{board.b.brute}, attacks[0]->defenders);
    EXPECT_EQ(board.b.at("C4"), attacks[0]->target_cell);
    // A friendly piece entering a cell is no prey.
    board.play({});
    board.move(board.b.scout, "D4");
    board.g.commit_frame(nullptr);
    EXPECT_TRUE(board.offered_attacks().empty());
}

TEST(TriggeredAttackAbilities, DeathblastAttacksEachEnemyCreatureOfItsCellThenDestroysALocation) {
    triggered_attack_board board;
    piece* cinder = board.seat("cinderling.qpd", "ZONE_D4");
    deathblast* blast = static_cast<deathblast*>(cinder->triggered_abilities.at(0));
    board.move(board.b.stalker, "D4");
    board.move(board.b.sentry, "D4");
    board.move(board.b.bastion, "D4");
    board.g.commit_frame(nullptr);
    const std::string ready = dump_state(board.g);
    const int frame = board.g.frame_counter + 1;
    board.g.move_piece(cinder, cinder->zone, board.b.silver.graveyard, false, nullptr);
    board.g.commit_frame(nullptr);
    EXPECT_EQ(3u, blast->attack_targets.size());
    EXPECT_EQ(2, blast->attack_power);
    // The order is the controller's: two are left after Stalker's attack.
    std::vector<std::vector<std::string>> offers = board.play({"Cinderling: Deathblast: Attack in D4 against Stalker"});
    ASSERT_EQ(2u, offers.size());
    EXPECT_EQ((std::vector<std::string>{"Cinderling: Deathblast: Attack in D4 against Brute",
                                        "Cinderling: Deathblast: Attack in D4 against Stalker",
                                        "Cinderling: Deathblast: Attack in D4 against Sentry"}),
              offers[0]);
    EXPECT_EQ(2u, offers[1].size());
    offers = board.play({"Cinderling: Deathblast: Attack in D4 against Brute"});
    ASSERT_FALSE(offers.empty());
    EXPECT_EQ(2u, offers.front().size());
    board.play({});
    EXPECT_TRUE(blast->attack_targets.empty());
    EXPECT_EQ(2, blast->state);
    EXPECT_EQ(board.b.gold.graveyard, board.b.bastion->zone);
    board.g.undo_to_frame(frame);
    EXPECT_EQ(ready, dump_state(board.g));
    EXPECT_TRUE(blast->attack_targets.empty());
}

// Each trigger as a search step: undone exactly (deathblast's targets, step
// and power included), and once warm without allocating.
TEST(TriggeredAttackAbilities, ASearchStepThroughEachTriggerIsUndoneExactlyAndAllocatesNothingOnceWarm) {
    triggered_attack_board board;
    piece* lancer = board.seat("lancer.qpd", "ZONE_C4");
    board.seat("trapper.qpd", "ZONE_C3");
    piece* cinder = board.seat("cinderling.qpd", "ZONE_D4");
    board.move(board.b.stalker, "D4");
    board.move(board.b.bastion, "D4");
    game_state& g = board.g;
    g.commit_frame(nullptr);
    g.silver_player->is_searching = true;
    board.reports.reserve(4096);
    auto play_on = [&g](bool take_last) { play_offers(g, take_last, 80); };
    using use = std::function<void(bool)>;
    const std::vector<use> uses = {
        // Charge into D4, where two enemy creatures stand.
        [&](bool take_last) {
            g.move_piece(lancer, lancer->zone, board.b.at("D4"), false, nullptr);
            play_on(take_last);
        },
        // An enemy creature enters C4: the ambush.
        [&](bool take_last) {
            g.move_piece(board.b.sentry, board.b.sentry->zone, board.b.at("C4"), false, nullptr);
            play_on(take_last);
        },
        // Cinderling dies in D4: two attacks, then the destruction.
        [&](bool take_last) {
            g.move_piece(cinder, cinder->zone, board.b.silver.graveyard, false, nullptr);
            play_on(take_last);
        },
    };
    auto step = [&g](const use& u, bool take_last) { undone_step(g, [&u, take_last] { u(take_last); }); };
    const std::string start = dump_state(g);
    for (std::size_t i = 0; i < uses.size(); ++i) {
        for (bool take_last : {false, true}) {
            step(uses[i], take_last);
            EXPECT_EQ(start, dump_state(g)) << "use " << i << (take_last ? " last" : " first");
        }
    }
    if (allocation_counting_available()) {
        // The journal's recycled records take long to reach the sizes that
        // the attacks one after another ask of them.
        EXPECT_EQ(0, warm_allocations_of(500, 10, [&] { undone_steps_both_ways(g, uses); }));
        EXPECT_EQ(start, dump_state(g));
    }
    g.silver_player->is_searching = false;
}

}  // namespace triggered_attack_abilities
