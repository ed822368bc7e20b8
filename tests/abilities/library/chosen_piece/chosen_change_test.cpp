// Shaper's abilities change a chosen piece until an event: power and life
// by an amount fixed when the ability resolves, defense when a phase ends,
// and an aspect chosen after the piece.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "abilities/framework/triggered_ability.h"
#include "abilities/library/chosen_piece/gain_aspect_choice.h"
#include "abilities/library/chosen_piece/gain_attribute_modify_activated.h"
#include "effects/effect.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "support/ability_piece_board.h"
#include "support/state_dump.h"

namespace chosen_change_tests {

using texts = std::vector<std::string>;

// Shaper for Silver in C3 beside Knight, Squire in B2; Gold's Brute in C3,
// Ogre in D4 and Imp in Gold's reserves.
struct ShaperTest : ability_piece_board {
    // These members are built after the base board, so t already holds both players. Imp sits in
    // reserves, and the first offer still lists it.
    piece* knight = t.add_piece(&t.silver, "Knight", "ZONE_C3");
    piece* squire = t.add_piece(&t.silver, "Squire", "ZONE_B2");
    piece* brute = t.add_piece(&t.gold, "Brute", "ZONE_C3");
    piece* ogre = t.add_piece(&t.gold, "Ogre", "ZONE_D4");
    piece* imp = t.add_piece(&t.gold, "Imp", "ZONE_GOLD_RESERVES");

    // heard holds one line for each resolved ability the listener receives; info events are
    // skipped.
    std::vector<std::string> heard;
    event_listener hearing;

    ShaperTest() : ability_piece_board("chosen_piece/shaper.qpd") {}

    // The listener is added before start, so reports made while starting are also caught. Harden
    // is then given Silver as its player and bound to the game's pieces, and a commit makes all
    // this the baseline the tests dump.
    void begin() {
        hearing = [this](int id, game_state*, const std::string& text, void* data) {
            if (id == EVENT_ID_INFO) return;
            heard.push_back(ability_report_line(id, text, data));
        };
        g.add_event_listener(EVENT_ID_ABILITY_RESOLVED, &hearing);
        start("ZONE_C3", {}, true, {});
        triggered_ability* harden = owner->triggered_abilities.at(0);
        harden->player = &t.silver;
        harden->bind(&g, g.all_pieces);
        g.commit_frame(nullptr);
    }

    // Counts the effects filed to end on an event. A missing entry and a null list both count as
    // 0.
    std::size_t filed_under(int event_id) const {
        auto it = g.expiring_effects.find(event_id);
        return it == g.expiring_effects.end() || it->second == nullptr ? 0 : it->second->size();
    }
    int power(piece* p) { return run_power_modifiers(g.power_modifiers, &g, p); }
    int defense(piece* p) { return run_defense_modifiers(g.defense_modifiers, &g, p); }
    int life(piece* p) { return run_life_modifiers(g.life_modifiers, &g, p); }
    // Builds the piece's current aspect list through the modifier chain and looks for the aspect
    // in it.
    bool has_aspect(piece* p, int aspect) {
        std::vector<int> aspects;
        run_aspect_modifiers(g.aspect_modifiers, &g, p, aspects);
        return std::find(aspects.begin(), aspects.end(), aspect) != aspects.end();
    }
    // Ends the event's effects as the game does, in a frame of its own.
    void raise(int event_id) {
        // Unlike notify_event, this goes through raise_event, and the commit gives the expiry a
        // frame of its own.
        event_entity::raise_event(event_id, &g, "", nullptr);
        g.commit_frame(nullptr);
    }
};

TEST_F(ShaperTest, TheChangeOffersEachMatchInPieceOrderWithTheAmountFixedAtResolution) {
    begin();
    const std::string before = dump_state(g);
    const int power_before = power(ogre), life_before = life(ogre), brute_power = power(brute);
    const std::size_t filed = filed_under(EVENT_ID_TURN_ENDED);
    // Ability 0 is Empower. The offer lists Gold's Brute, Ogre and Imp in piece order, and each
    // entry shows the amount counted at resolution, 5 here.
    const int frame = activate(ability_at<gain_attribute_modify_activated>(0));
    // Five pieces in play when it resolves (Shaper, Knight, Squire, Brute
    // and Ogre); the amount is counted once.
    const texts offer = next_offer();
    ASSERT_EQ(3u, offer.size());
    EXPECT_NE(std::string::npos, offer[0].find("Brute"));
    EXPECT_NE(std::string::npos, offer[1].find("Ogre"));
    EXPECT_NE(std::string::npos, offer[2].find("Imp"));
    EXPECT_NE(std::string::npos, offer[1].find(" 5 ")) << offer[1];
    // A piece leaving play before the choice does not change the amount.
    g.move_piece(squire, squire->zone, t.silver.graveyard, false, nullptr);
    // Squire has already left, so only four pieces remain in play, yet Ogre still gains 5 power
    // and 5 life.
    take(offer[1]);
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(power_before + 5, power(ogre));
    EXPECT_EQ(life_before + 5, life(ogre));
    EXPECT_EQ(brute_power, power(brute));
    // Taking the offer files exactly one new effect under the end of the turn.
    EXPECT_EQ(filed + 1, filed_under(EVENT_ID_TURN_ENDED));
    EXPECT_EQ(texts{"1004 10617"}, heard);

    // Off the board the change does not count; back before the turn ends,
    // it counts again.
    g.move_piece(ogre, ogre->zone, t.gold.reserves, false, nullptr);
    EXPECT_EQ(power_before, power(ogre));
    g.move_piece(ogre, ogre->zone, g.get_zone_by_name("ZONE_D4"), false, nullptr);
    EXPECT_EQ(power_before + 5, power(ogre));
    g.commit_frame(nullptr);
    // The end of the turn removes both the change and its filing.
    raise(EVENT_ID_TURN_ENDED);
    EXPECT_EQ(power_before, power(ogre));
    EXPECT_EQ(filed, filed_under(EVENT_ID_TURN_ENDED));

    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(ShaperTest, WithNoMatchTheResolutionIsReportedAtOnce) {
    begin();
    const std::string before = dump_state(g);
    // Ability 1 has no matching piece, so nothing is offered and it reports straight away.
    const int frame = activate(ability_at<gain_attribute_modify_activated>(1));
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(texts{"1004 10617"}, heard);
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(ShaperTest, TheTriggeredChangeReportsNothingAfterTheChoice) {
    begin();
    const std::string before = dump_state(g);
    const int defense_before = defense(knight);
    // Taken before raise, because raise commits the phase exit, and Harden's trigger with it, in
    // that next frame.
    const int frame = g.frame_counter + 1;
    raise(EVENT_ID_PHASE_EXIT);
    const texts offer = next_offer();
    // Allies are the owner's other pieces.
    ASSERT_EQ(2u, offer.size());
    EXPECT_NE(std::string::npos, offer[0].find("Knight"));
    EXPECT_NE(std::string::npos, offer[1].find("Squire"));
    // Harden adds 2 defense to the chosen ally, and no report follows because the triggered form
    // does not report.
    take(offer[0]);
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(defense_before + 2, defense(knight));
    EXPECT_EQ(texts{}, heard);
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(ShaperTest, TheAspectIsChosenAfterThePieceAndLastsUntilThePhaseEnds) {
    begin();
    const std::string before = dump_state(g);
    ASSERT_FALSE(has_aspect(knight, ASPECT_FEAR));
    // Attune first offers the allies along with a pass, since it is a "may" ability. Once a piece
    // is chosen it offers the three aspects. The aspect goes to the chosen piece only and lasts
    // until the phase exit.
    const int frame = activate(ability_at<gain_aspect_choice>(2));
    EXPECT_EQ((texts{"Attune: Choose Knight", "Attune: Choose Squire",
                     "Pass on Shaper's \"may\" ability 'Attune'"}),
              next_offer());
    take("Attune: Choose Knight");
    EXPECT_EQ((texts{"Attune: Choose Valor", "Attune: Choose Fear", "Attune: Choose Madness"}), next_offer());
    take("Attune: Choose Fear");
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_TRUE(has_aspect(knight, ASPECT_FEAR));
    EXPECT_FALSE(has_aspect(squire, ASPECT_FEAR));
    EXPECT_EQ(texts{"1004 10624 Knight"}, heard);
    raise(EVENT_ID_PHASE_EXIT);
    EXPECT_FALSE(has_aspect(knight, ASPECT_FEAR));
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(ShaperTest, APassEndsTheAspectChoiceWithAnUntargetedReport) {
    begin();
    const std::string before = dump_state(g);
    const int frame = activate(ability_at<gain_aspect_choice>(2));
    next_offer();
    // After a pass no aspect is given, and the report names no piece.
    take("Pass on Shaper's \"may\" ability 'Attune'");
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(texts{"1004 10624"}, heard);
    EXPECT_FALSE(has_aspect(knight, ASPECT_FEAR));
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(ShaperTest, ASingleMatchOfAnOptionalChoiceIsOfferedWithThePass) {
    // This runs before begin, so Squire belongs to Gold and Knight is the only ally. The single
    // match is still offered, together with the pass.
    squire->owner = squire->controller = &t.gold;
    begin();
    activate(ability_at<gain_aspect_choice>(2));
    EXPECT_EQ((texts{"Attune: Choose Knight", "Pass on Shaper's \"may\" ability 'Attune'"}), next_offer());
}

TEST_F(ShaperTest, ASingleMatchThatMustBeTakenIsTakenUnasked) {
    begin();
    const std::string before = dump_state(g);
    // One aspect: no choice at all, and no report.
    int frame = activate(ability_at<gain_aspect_choice>(3));
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_TRUE(has_aspect(owner, ASPECT_PASSION));
    EXPECT_EQ(texts{}, heard);
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));

    // Two aspects: only the aspects are offered.
    frame = activate(ability_at<gain_aspect_choice>(4));
    EXPECT_EQ((texts{"Steel: Choose Valor", "Steel: Choose Fear"}), next_offer());
    take("Steel: Choose Valor");
    EXPECT_TRUE(has_aspect(owner, ASPECT_VALOR));
    EXPECT_FALSE(has_aspect(owner, ASPECT_FEAR));
    EXPECT_EQ(texts{"1004 10624 Shaper"}, heard);
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(ShaperTest, SearchStepsAreUndoneAndAllocateNothingOnceWarm) {
    // This skips begin, so it has neither the listener nor Harden's binding. Search depth 1 and
    // Silver's search flag are set, and then committed, before the shared helper checks the search
    // steps.
    start("ZONE_C3", {}, true, {});
    g.search_depth = 1;
    t.silver.is_searching = true;
    g.commit_frame(nullptr);
    expect_ability_searches_undone_and_allocation_free();
}

}  // namespace chosen_change_tests
