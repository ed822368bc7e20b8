// Mesmerist's abilities take control of enemy creatures: for the turn, for
// good with ownership, if disrupted, and on a trigger; a change filed under
// an event that ends nothing is refused at load.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/library/control/take_control_if_disrupted.h"
#include "abilities/library/control/take_control_of_piece_activated.h"
#include "abilities/library/control/take_control_of_piece_triggered.h"
#include "actions/action_choose_disrupt_destination.h"
#include "effects/effect.h"
#include "effects/effect_change_controller.h"
#include "effects/effect_take_control_if_disrupted.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "support/ability_piece_board.h"
#include "support/piece_file_read.h"
#include "support/program_run.h"
#include "support/state_dump.h"
#include "support/test_game.h"

namespace {

using texts = std::vector<std::string>;

// Mesmerist for Silver in C3 beside Knight; Gold's Brute in C3, Ogre in D4
// and Imp in Gold's graveyard.
struct MesmeristTest : ability_piece_board {
    // Knight stands with Mesmerist in C3, so Silver starts with two creatures there; the full-cell
    // test adds Squire and Page to make four.
    piece* knight = t.add_piece(&t.silver, "Knight", "ZONE_C3");
    piece* brute = t.add_piece(&t.gold, "Brute", "ZONE_C3");
    piece* ogre = t.add_piece(&t.gold, "Ogre", "ZONE_D4");
    piece* imp = t.add_piece(&t.gold, "Imp", "ZONE_GOLD_GRAVEYARD");

    // heard collects the formatted report lines. hearing is handed to the game by address in
    // begin, so it is a fixture member that lives as long as the game.
    std::vector<std::string> heard;
    event_listener hearing;

    MesmeristTest() : ability_piece_board("control/mesmerist.qpd") {}

    // The report lines are made as the events come: a report's data does
    // not outlive it.
    void begin() {
        // INFO messages that mention "activated" are dropped, so heard keeps only reports of what
        // an ability did. Every other line is formatted at once by ability_report_line, because
        // the event's data pointer is only read while the event is being raised.
        hearing = [this](int id, game_state*, const std::string& text, void* data) {
            if (id == EVENT_ID_INFO && text.find("activated") != std::string::npos) return;
            heard.push_back(ability_report_line(id, text, data));
        };
        // The listener is registered before start, so reports made during any later activation are
        // heard. Three events are heard: the one whose lines begin with 1502 below, INFO, and
        // ability resolution.
        for (int id : {1502, int(EVENT_ID_INFO), int(EVENT_ID_ABILITY_RESOLVED)}) g.add_event_listener(id, &hearing);
        start("ZONE_C3", {}, true, {});
    }

    // Returns a copy, so a test can keep a snapshot while later events keep appending to heard.
    std::vector<std::string> lines() const { return heard; }

    // Snare watches Ogre, then Gold disrupts Ogre from D4 to D5, played to
    // its end; answers the frame of the activation.
    int snare_ogre_then_disrupt_it() {
        // Index 2 is Snare, the take_control_if_disrupted ability. The frame it returns is where a
        // caller undoes to after the whole sequence.
        const int frame = activate(ability_at<take_control_if_disrupted>(2));
        next_offer();
        take("Snare: Choose Ogre");
        EXPECT_EQ(texts{}, next_offer());
        // Gold's disruption is built from the pool and executed directly: Ogre is to go from D4 to
        // D5, and that move is what Snare's watch acts on.
        action_choose_disrupt_destination* disruption = g.take_pooled<action_choose_disrupt_destination>();
        disruption->init(&t.gold, g.get_zone_by_name("ZONE_D5"), ogre);
        g.execute_action(disruption);
        EXPECT_EQ(texts{}, next_offer());
        return frame;
    }

    std::size_t filed_under(int event_id) const {
        // An event with no entry and an entry holding a null list both count as 0, so a baseline
        // taken before any activation compares correctly.
        auto it = g.expiring_effects.find(event_id);
        return it == g.expiring_effects.end() || it->second == nullptr ? 0 : it->second->size();
    }
};

TEST_F(MesmeristTest, TakingControlForTheTurnOffersEachEnemyAndAPassAndGivesControlBackAtTheTurnEnd) {
    begin();
    const std::string before = dump_state(g);
    // The baseline is taken first because other effects may already be filed under the turn end.
    const std::size_t filed = filed_under(EVENT_ID_TURN_ENDED);
    // Index 0 is Beguile, a may ability, which is why the offer ends with a pass.
    const int frame = activate(ability_at<take_control_of_piece_activated>(0));
    EXPECT_EQ((texts{"Take control of piece 'Brute'", "Take control of piece 'Ogre'", "Take control of piece 'Imp'",
                     "Pass on Mesmerist's \"may\" ability 'Beguile'"}),
              next_offer());
    take("Take control of piece 'Brute'");
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(&t.silver, brute->controller);
    EXPECT_EQ(&t.gold, brute->owner);
    EXPECT_EQ(brute, ability_at<take_control_of_piece_activated>(0)->context_piece);
    // Exactly one new effect is filed under the turn end, and it is what hands Brute back when
    // that event is raised.
    EXPECT_EQ(filed + 1, filed_under(EVENT_ID_TURN_ENDED));
    // The 1502 control report comes first, then the resolution line naming its target.
    EXPECT_EQ((texts{"1502 Beguile: Taking control of 'Brute'", "1004 11920 Brute"}), lines());
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));

    activate(ability_at<take_control_of_piece_activated>(0));
    next_offer();
    take("Take control of piece 'Brute'");
    next_offer();
    // Only the controller is checked here, so the raised event's changes are left uncommitted.
    event_entity::raise_event(EVENT_ID_TURN_ENDED, &g, "", nullptr);
    EXPECT_EQ(&t.gold, brute->controller);
}

TEST_F(MesmeristTest, ControlHandedBackAtTheTurnEndIsUndoneWithTheActivation) {
    begin();
    const std::string before = dump_state(g);
    const std::vector<piece*> gold_pieces = t.gold.pieces;
    const int frame = activate(ability_at<take_control_of_piece_activated>(0));
    next_offer();
    take("Take control of piece 'Brute'");
    next_offer();
    // Raised by hand, outside any action: its changes are closed in a frame
    // of their own, as the action that ends a turn closes them.
    event_entity::raise_event(EVENT_ID_TURN_ENDED, &g, "", nullptr);
    // Committing closes the hand-raised event's changes in their own frame, so undoing to the
    // activation frame rolls back the hand-back as well.
    g.commit_frame(nullptr);
    EXPECT_EQ(&t.gold, brute->controller);
    EXPECT_EQ(&t.gold, brute->owner);
    g.undo_to_frame(frame);
    // Gold's piece list comes back in its original order, not just with the same members.
    EXPECT_EQ(gold_pieces, t.gold.pieces);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(MesmeristTest, APassTakesNothingAndReportsNoTarget) {
    begin();
    activate(ability_at<take_control_of_piece_activated>(0));
    next_offer();
    take("Pass on Mesmerist's \"may\" ability 'Beguile'");
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(&t.gold, brute->controller);
    // After a pass the resolution line carries no target name.
    EXPECT_EQ(texts{"1004 11920"}, lines());
}

TEST_F(MesmeristTest, TakingOwnershipMovesAPieceOffTheBoardAndIsKeptForGood) {
    begin();
    const std::string before = dump_state(g);
    const std::size_t filed = filed_under(EVENT_ID_TURN_ENDED);
    // Index 1 is Enthrall, which changes the owner and expires only on EVENT_ID_INDEFINITE.
    const int frame = activate(ability_at<take_control_of_piece_activated>(1));
    // Not optional: no pass.
    EXPECT_EQ((texts{"Take control of piece 'Brute'", "Take control of piece 'Ogre'", "Take control of piece 'Imp'"}),
              next_offer());
    take("Take control of piece 'Imp'");
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(&t.silver, imp->controller);
    EXPECT_EQ(&t.silver, imp->owner);
    // The new owner's graveyard receives Imp: it leaves Gold's graveyard once Silver owns it.
    EXPECT_EQ(t.silver.graveyard, imp->zone);
    // Nothing is filed under the turn end, so raising that event below leaves Silver in control.
    EXPECT_EQ(filed, filed_under(EVENT_ID_TURN_ENDED));
    const texts heard_lines = lines();
    EXPECT_NE(heard_lines.end(), std::find(heard_lines.begin(), heard_lines.end(),
                                           "1502 Enthrall: Taking ownership of (and moving) 'Imp'"));
    // The resolution line is the last one heard, after the ownership report.
    EXPECT_EQ("1004 11920 Imp", heard_lines.back());
    event_entity::raise_event(EVENT_ID_TURN_ENDED, &g, "", nullptr);
    EXPECT_EQ(&t.silver, imp->controller);

    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(MesmeristTest, AFullOwnerCellOffersNothingWhereverTheTargetStands) {
    // Silver has four creatures in C3: not even Ogre in D4 can be taken.
    t.add_piece(&t.silver, "Squire", "ZONE_C3");
    t.add_piece(&t.silver, "Page", "ZONE_C3");
    begin();
    activate(ability_at<take_control_of_piece_activated>(0));
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(&t.gold, ogre->controller);
    EXPECT_EQ(&t.gold, brute->controller);
}

TEST_F(MesmeristTest, AUniquePieceWhoseNameTheTakerHoldsIsNotOffered) {
    // Silver already has a unique piece named Ogre, so Enthrall offers only Brute and Imp.
    piece* twin = t.add_piece(&t.silver, "Ogre", "ZONE_B2");
    twin->is_unique = true;
    ogre->is_unique = true;
    twin->unique_name = ogre->unique_name = "Ogre";
    begin();
    activate(ability_at<take_control_of_piece_activated>(1));
    EXPECT_EQ((texts{"Take control of piece 'Brute'", "Take control of piece 'Imp'"}), next_offer());
}

TEST_F(MesmeristTest, TheDisruptionWatchIsFiledUntilTheCombatEnds) {
    begin();
    const std::string before = dump_state(g);
    // Snare files its watch under the combat end, not the turn end.
    const std::size_t filed = filed_under(EVENT_ID_COMBAT_ENDED);
    const int frame = activate(ability_at<take_control_if_disrupted>(2));
    EXPECT_EQ((texts{"Snare: Choose Brute", "Snare: Choose Ogre", "Snare: Choose Imp"}), next_offer());
    take("Snare: Choose Ogre");
    EXPECT_EQ(texts{}, next_offer());
    ASSERT_EQ(filed + 1, filed_under(EVENT_ID_COMBAT_ENDED));
    // The newest effect filed under the combat end is Snare's watch; it records the watched piece
    // and the would-be new controller.
    const effect* watch = g.expiring_effects[EVENT_ID_COMBAT_ENDED]->back();
    ASSERT_EQ(int(effect_take_control_if_disrupted::class_type_id), watch->type_id);
    EXPECT_EQ(ogre, static_cast<const effect_take_control_if_disrupted*>(watch)->piece);
    EXPECT_EQ(&t.silver, static_cast<const effect_take_control_if_disrupted*>(watch)->new_controller);
    EXPECT_EQ(&t.gold, ogre->controller);
    // Choosing a target changes no control; the only line is the resolution report naming Ogre.
    EXPECT_EQ(texts{"1004 11919 Ogre"}, lines());

    // The combat ends with no disruption, the watch is removed, and the count is back at its
    // baseline.
    event_entity::raise_event(EVENT_ID_COMBAT_ENDED, &g, "", nullptr);
    EXPECT_EQ(filed, filed_under(EVENT_ID_COMBAT_ENDED));
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(MesmeristTest, ADisruptionOfTheWatchedPieceEndsInAControlChangeInsteadOfTheMove) {
    begin();
    const std::string before = dump_state(g);
    const int frame = snare_ogre_then_disrupt_it();
    const texts heard = lines();
    EXPECT_NE(heard.end(), std::find(heard.begin(), heard.end(), "1502 Snare: Taking control of 'Ogre'"));
    EXPECT_EQ(&t.silver, ogre->controller);
    // Ogre stays in D4: the control change took the place of the move to D5.
    EXPECT_EQ("D4", ogre->zone->name);
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(MesmeristTest, AWatchedPieceWhoseCellIsFullForTheTakerIsDisruptedAsUsual) {
    // Four more Silver creatures in D4 fill that cell for Silver, so taking Ogre is refused.
    for (const char* name : {"Guard", "Warden", "Keeper", "Sentry"}) t.add_piece(&t.silver, name, "ZONE_D4");
    begin();
    const std::string before = dump_state(g);
    const int frame = snare_ogre_then_disrupt_it();
    const texts heard = lines();
    EXPECT_NE(heard.end(), std::find(heard.begin(), heard.end(),
                                     "1 Snare: Cannot take control of 'Ogre', would violate stacking limit."));
    EXPECT_EQ(&t.gold, ogre->controller);
    // With control refused, the disruption goes ahead and Ogre ends in D5.
    EXPECT_EQ("D5", ogre->zone->name);
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(MesmeristTest, SearchStepsAreUndoneAndAllocateNothingOnceWarm) {
    // As a computer player's search plays: no one hears, nothing is logged.
    start("ZONE_C3", {}, true, {});
    // Search depth 1 with Silver searching imitates a computer player's search; begin is not
    // called, so no listener is registered.
    g.search_depth = 1;
    t.silver.is_searching = true;
    g.commit_frame(nullptr);
    expect_ability_searches_undone_and_allocation_free();
}

TEST(ControlLoading, TheFileLoadsEachFormWhichTheCopyKeeps) {
    piece_file_read read =
        read_piece_file_capturing(std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/control/mesmerist.qpd");
    ASSERT_NE(nullptr, read.p);
    EXPECT_EQ("", read.printed);
    ASSERT_EQ(3u, read.p->activated_abilities.size());
    ASSERT_EQ(1u, read.p->triggered_abilities.size());
    const auto* beguile = dynamic_cast<const take_control_of_piece_activated*>(read.p->activated_abilities[0]);
    ASSERT_NE(nullptr, beguile);
    EXPECT_EQ(EVENT_ID_TURN_ENDED, beguile->expire_id);
    EXPECT_TRUE(beguile->is_may_ability);
    EXPECT_FALSE(beguile->change_owner);
    const auto* enthrall = dynamic_cast<const take_control_of_piece_activated*>(read.p->activated_abilities[1]);
    ASSERT_NE(nullptr, enthrall);
    EXPECT_EQ(EVENT_ID_INDEFINITE, enthrall->expire_id);
    EXPECT_TRUE(enthrall->change_owner);
    // Index 2 loads as Snare's disruption watch; only its type is checked here.
    ASSERT_NE(nullptr, dynamic_cast<const take_control_if_disrupted*>(read.p->activated_abilities[2]));
    const auto* lure = dynamic_cast<const take_control_of_piece_triggered*>(read.p->triggered_abilities[0]);
    ASSERT_NE(nullptr, lure);
    EXPECT_EQ("Lure", lure->desc);
    EXPECT_EQ(EVENT_ID_PHASE_EXIT, lure->trigger_event);
    EXPECT_TRUE(lure->is_may_ability);

    test_game t;
    piece* thief = t.add_piece(&t.gold, "Thief", "ZONE_C3");
    for (activated_ability* source : read.p->activated_abilities) {
        // Each activated ability is cloned onto Gold's Thief: the copy keeps its dynamic type and
        // text and takes Thief as its owner.
        ability* copy = clone_ability(&t.game, source, thief);
        ASSERT_NE(nullptr, copy) << source->desc;
        EXPECT_EQ(typeid(*source), typeid(*copy)) << source->desc;
        EXPECT_EQ(thief, copy->owner);
        EXPECT_EQ(source->desc, copy->desc);
    }
}

TEST(ControlLoading, AChangeUntilAnEventThatEndsNothingIsSkipped) {
    // This file files a change under EVENT_ID_PIECE_MOVED, which ends nothing, so the loader
    // prints a warning and skips that ability, leaving no activated abilities.
    piece_file_read read = read_piece_file_capturing(std::string(OSKELMOOR_TEST_DATA) +
                                                     "/ability_pieces/control/fickle_mesmerist.qpd");
    ASSERT_NE(nullptr, read.p);
    EXPECT_TRUE(read.p->activated_abilities.empty());
    EXPECT_NE(std::string::npos,
              read.printed.find("expire_id EVENT_ID_PIECE_MOVED is not an expiry event, ability skipped"))
        << read.printed;
}

}  // namespace
