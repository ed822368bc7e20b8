// Storm Herald's forced moves played on the combat board: Unearth, Trample,
// Turbo, Vortex and Reverse Vortex, War Cry and a toss.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "abilities/library/forced_moves/toss.h"
#include "abilities/library/forced_moves/trample.h"
#include "abilities/library/forced_moves/turbo.h"
#include "abilities/library/forced_moves/unearth.h"
#include "abilities/library/forced_moves/vortex.h"
#include "abilities/library/forced_moves/war_cry.h"
#include "actions/action_destroy.h"
#include "actions/action_special_attack.h"
#include "effects/effect.h"
#include "effects/effect_trample.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "support/ability_piece_board.h"
#include "support/program_run.h"
#include "support/state_dump.h"

namespace {

using texts = std::vector<std::string>;

// The abilities in the file's order.
enum herald_ability { herald_unearth, herald_trample, herald_turbo, herald_vortex, herald_reverse, herald_war_cry,
                      herald_toss };

// Storm Herald for Silver; each test places the other pieces and starts.
struct HeraldTest : ability_piece_board {
    // Report lines in the order their events were raised; info events that mention "activated"
    // never reach it.
    std::vector<std::string> heard;
    // The game is given this member's address, so it has to live as long as the fixture does. The
    // lambda stored in it captures this.
    event_listener hearing;

    HeraldTest() : ability_piece_board("forced_moves/storm_herald.qpd") {}

    // The report lines are made as the events come: a report's data does
    // not outlive it.
    void begin(const std::string& cell, const std::vector<piece*>& locations = {}) {
        // Each event is turned into its text at once by ability_report_line, because the data
        // pointer is only valid while the event is being raised. Activation notices are dropped,
        // so a test's last line is the ability's own report.
        hearing = [this](int id, game_state*, const std::string& text, void* data) {
            if (id == EVENT_ID_INFO && text.find("activated") != std::string::npos) return;
            heard.push_back(ability_report_line(id, text, data));
        };
        // The one listener serves both event kinds. It is registered before start, so anything
        // start raises is collected too.
        for (int id : {int(EVENT_ID_INFO), int(EVENT_ID_ABILITY_RESOLVED)}) g.add_event_listener(id, &hearing);
        start(cell, locations, true, {});
    }

    // Returns a copy, so a test can keep iterating over it while later events keep appending to
    // heard.
    std::vector<std::string> lines() const { return heard; }

    // The short cell name, such as "B3", not the "ZONE_B3" form that get_zone_by_name takes.
    std::string where(const piece* p) const { return p->zone->name; }
};

// Around the Herald at C3, each ringed piece moves one cell along at once: the pair in B2 go to
// B3, the Brute in B3 goes to B4, and the Ogre in C2 goes into B2. The Tower at D2, the Imp at A1
// and the Herald stay put.
TEST_F(HeraldTest, VortexTurnsTheRingAtOneStrokeAndReverseVortexTurnsItBack) {
    piece* knight = t.add_piece(&t.silver, "Knight", "ZONE_B2");
    piece* squire = t.add_piece(&t.silver, "Squire", "ZONE_B2");
    piece* brute = t.add_piece(&t.gold, "Brute", "ZONE_B3");
    piece* ogre = t.add_piece(&t.gold, "Ogre", "ZONE_C2");
    piece* tower = t.add_piece(&t.gold, "Tower", "ZONE_D2");
    piece* imp = t.add_piece(&t.gold, "Imp", "ZONE_A1");
    begin("ZONE_C3", {tower});
    EXPECT_EQ("Vortex", ability_at<vortex>(herald_vortex)->desc);
    EXPECT_EQ("Reverse Vortex", ability_at<vortex>(herald_reverse)->desc);
    // Snapshot taken before any activation; undoing to the frame must reproduce it exactly.
    const std::string before = dump_state(g);
    // The frame returned here is the undo point for both Vortex and Reverse Vortex.
    const int frame = activate(ability_at<vortex>(herald_vortex));
    EXPECT_EQ(texts{}, next_offer());
    // (piece, after Vortex)
    const std::vector<std::pair<piece*, std::string>> table = {
        {knight, "B3"}, {squire, "B3"}, {brute, "B4"}, {ogre, "B2"}, {tower, "D2"}, {imp, "A1"}, {owner, "C3"}};
    for (const auto& row : table) EXPECT_EQ(row.second, where(row.first)) << row.first->display_name;
    // B2 holds exactly the Ogre. The Knight and Squire that left it are gone, so the moves were
    // not applied one after another into a cell still occupied.
    EXPECT_EQ((std::vector<piece*>{ogre}), g.get_zone_by_name("ZONE_B2")->pieces);
    // The ring turn is reported once, not as one moved-from line per piece.
    for (const std::string& line : lines()) EXPECT_EQ(std::string::npos, line.find("was moved from")) << line;
    EXPECT_EQ("1004 12106", lines().back());

    // Reverse Vortex maps every position in the table back to where it started.
    activate(ability_at<vortex>(herald_reverse));
    EXPECT_EQ(texts{}, next_offer());
    const std::vector<std::pair<piece*, std::string>> back = {
        {knight, "B2"}, {squire, "B2"}, {brute, "B3"}, {ogre, "C2"}, {tower, "D2"}, {imp, "A1"}, {owner, "C3"}};
    for (const auto& row : back) EXPECT_EQ(row.second, where(row.first)) << row.first->display_name;

    // One undo to the earlier frame takes back both activations.
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(HeraldTest, VortexIgnoresTheStackingLimit) {
    // Four Gold pieces are stacked in B3 so that all of them move into B4 together.
    for (const char* name : {"A", "B", "C", "D"}) t.add_piece(&t.gold, name, "ZONE_B3");
    piece* e = t.add_piece(&t.gold, "E", "ZONE_B2");
    begin("ZONE_C3");
    activate(ability_at<vortex>(herald_vortex));
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ("B3", where(e));
    // All four from B3 arrive in B4 in the same stroke, while E moves from B2 into the emptied B3.
    EXPECT_EQ(4u, g.get_zone_by_name("ZONE_B4")->pieces.size());
}

TEST_F(HeraldTest, WarCryOffersTheOwnCellFirstAndPullsWithinTheStackingLimit) {
    t.add_piece(&t.silver, "Knight", "ZONE_B3");
    t.add_piece(&t.silver, "Squire", "ZONE_B3");
    t.add_piece(&t.silver, "Page", "ZONE_B3");
    piece* scout = t.add_piece(&t.silver, "Scout", "ZONE_B4");
    piece* sentry = t.add_piece(&t.silver, "Sentry", "ZONE_A3");
    piece* brute = t.add_piece(&t.gold, "Brute", "ZONE_B2");
    piece* far = t.add_piece(&t.gold, "Ogre", "ZONE_B5");
    begin("ZONE_C3");
    const std::string before = dump_state(g);
    const int frame = activate(ability_at<war_cry>(herald_war_cry));
    // The Herald's own cell comes first, then its four neighbours. The Ogre's cell B5 is not among
    // them.
    EXPECT_EQ((texts{"War Cry: Choose [C3]", "War Cry: Choose [C2]", "War Cry: Choose [C4]",
                     "War Cry: Choose [B3]", "War Cry: Choose [D3]"}),
              next_offer());
    take("War Cry: Choose [B3]");
    const texts first = next_offer();
    // Only the count is fixed. The four texts are searched for one by one, so their order is not
    // checked.
    EXPECT_EQ(4u, first.size());
    // Scout (B4), Sentry (A3), Brute (B2) and the Herald (C3) are all next to B3. The Ogre at B5
    // is not, so it is never offered.
    for (const char* expected : {"War Cry: Move Scout to [B3]", "War Cry: Move Sentry to [B3]",
                                "War Cry: Move Brute to [B3]", "War Cry: Move Storm Herald to [B3]"})
        EXPECT_NE(first.end(), std::find(first.begin(), first.end(), expected)) << expected;
    take("War Cry: Move Scout to [B3]");
    // Silver's four fill the cell: only Gold's Brute is left to pull.
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ("B3", where(scout));
    EXPECT_EQ("B3", where(brute));
    // Sentry is Silver, and B3 already holds Silver's four, so it stays where it was.
    EXPECT_EQ("A3", where(sentry));
    EXPECT_EQ("B5", where(far));
    // The Herald was offered at the first pull but is also Silver, so the full cell leaves it at
    // C3.
    EXPECT_EQ("C3", where(owner));
    // The report names the pulled pieces in the order they moved: the chosen Scout, then the Brute
    // pulled unasked.
    EXPECT_EQ("1004 12210 Scout,Brute", lines().back());

    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(HeraldTest, UnearthOffersGraveyardCreaturesUntilThePassAndRemovesThemAtTheTurnEnd) {
    piece* knight = t.add_piece(&t.silver, "Knight", "ZONE_SILVER_GRAVEYARD");
    piece* squire = t.add_piece(&t.silver, "Squire", "ZONE_SILVER_GRAVEYARD");
    piece* cairn = t.add_piece(&t.silver, "Cairn", "ZONE_SILVER_GRAVEYARD");
    piece* brute = t.add_piece(&t.gold, "Brute", "ZONE_GOLD_GRAVEYARD");
    begin("ZONE_C3", {cairn});
    const std::string before = dump_state(g);
    const int frame = activate(ability_at<unearth>(herald_unearth));
    const std::string pass = "Pass on Storm Herald's \"may\" ability 'Unearth'";
    // Cairn lies in Silver's graveyard but is not offered. Gold's Brute in Gold's graveyard is not
    // offered either.
    EXPECT_EQ((texts{"Unearth: Move Knight to [C3]", "Unearth: Move Squire to [C3]", pass}), next_offer());
    take("Unearth: Move Knight to [C3]");
    // The offer repeats after each move, now without the Knight, until the pass is taken.
    EXPECT_EQ((texts{"Unearth: Move Squire to [C3]", pass}), next_offer());
    take(pass);
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ("C3", where(knight));
    EXPECT_EQ(t.silver.graveyard, squire->zone);
    EXPECT_EQ(t.gold.graveyard, brute->zone);
    const texts heard = lines();
    // Each unearthed piece gets its own named report; the final resolution line names no piece.
    EXPECT_NE(heard.end(), std::find(heard.begin(), heard.end(), "1004 12005 Knight"));
    EXPECT_EQ("1004 12005", heard.back());

    // Ending the turn by hand; the following next_offer lets the removal run before the Knight's
    // zone is checked.
    event_entity::raise_event(EVENT_ID_TURN_ENDED, &g, "", nullptr);
    next_offer();
    // The unearthed Knight goes out of play, not back to the graveyard.
    EXPECT_EQ(t.silver.out_of_play, knight->zone);

    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(HeraldTest, UnearthWithAnEmptyGraveyardOffersOnlyThePass) {
    begin("ZONE_C3");
    activate(ability_at<unearth>(herald_unearth));
    // The pass alone is taken unasked.
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ("1004 12005", lines().back());
}

TEST_F(HeraldTest, TrampleOffersTheCellsNextToTheOwnerAndFilesTheSpillUntilTheCombatEnds) {
    // (owner's cell, cells offered)
    const std::vector<std::pair<std::string, std::size_t>> table = {{"ZONE_A1", 2}, {"ZONE_A3", 3}, {"ZONE_C3", 4}};
    begin("ZONE_A1");
    for (const auto& row : table) {
        zone* to = g.get_zone_by_name(row.first);
        // The Herald starts at A1, so the first row needs no move.
        if (owner->zone != to) g.move_piece(owner, owner->zone, to, false, nullptr);
        activate(ability_at<trample>(herald_trample));
        const texts offer = next_offer();
        EXPECT_EQ(row.second, offer.size()) << row.first;
        take(offer.front());
        EXPECT_EQ(texts{}, next_offer());
        // Each pass through the loop files another trample effect under the combat-end list, so
        // only the newest one, at the back, is checked.
        const std::vector<effect*>* filed = g.expiring_effects[EVENT_ID_COMBAT_ENDED];
        ASSERT_NE(nullptr, filed);
        ASSERT_FALSE(filed->empty());
        EXPECT_EQ(int(effect_trample::class_type_id), filed->back()->type_id);
        EXPECT_EQ("1004 11914", lines().back());
    }
}

TEST_F(HeraldTest, TurboTargetsALocalEnemyAndEndsAtOnceWithoutOne) {
    piece* brute = t.add_piece(&t.gold, "Brute", "ZONE_C3");
    // The Ogre at C4 is not in the Herald's cell, so it is not a local enemy and is never offered.
    t.add_piece(&t.gold, "Ogre", "ZONE_C4");
    begin("ZONE_C3");
    activate(ability_at<turbo>(herald_turbo));
    // Brute alone is offered, and taken unasked.
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(brute, ability_at<turbo>(herald_turbo)->target);
    EXPECT_EQ("1004 11917 Brute", lines().back());
    // Brute survives the combat: no move.
    event_entity::raise_event(EVENT_ID_COMBAT_ENDED, &g, "", nullptr);
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ("C3", where(owner));

    // With the Brute moved off to B2, no enemy shares C3. Turbo then ends with no target, and its
    // report names nobody.
    g.move_piece(brute, brute->zone, g.get_zone_by_name("ZONE_B2"), false, nullptr);
    activate(ability_at<turbo>(herald_turbo));
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(nullptr, ability_at<turbo>(herald_turbo)->target);
    EXPECT_EQ("1004 11917", lines().back());
}

TEST_F(HeraldTest, TurboOffersAOneCellMoveOrThePassOnceItsTargetWasDestroyed) {
    piece* brute = t.add_piece(&t.gold, "Brute", "ZONE_C3");
    begin("ZONE_C3");
    const std::string before = dump_state(g);
    const int frame = activate(ability_at<turbo>(herald_turbo));
    EXPECT_EQ(texts{}, next_offer());
    // The target is destroyed through a pooled destroy action, so it happens inside the same frame
    // the test later undoes.
    action_destroy* destruction = g.take_pooled<action_destroy>();
    destruction->init(&t.silver, brute, &t.silver);
    g.execute_action(destruction);
    next_offer();
    event_entity::raise_event(EVENT_ID_COMBAT_ENDED, &g, "", nullptr);
    const texts offer = next_offer();
    // Four one-cell moves plus the pass: the Herald in C3 has four neighbouring cells.
    ASSERT_EQ(5u, offer.size());
    EXPECT_EQ("Pass on Storm Herald's \"may\" ability 'Turbo'", offer.back());
    take(offer.front());
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_NE("C3", where(owner));
    // Commits the steps taken since activation before rolling back to the activation frame.
    g.commit_frame(nullptr);
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(HeraldTest, ATossedPieceLandingAmongEnemiesBringsOneAttackEach) {
    piece* squire = t.add_piece(&t.silver, "Squire", "ZONE_C3");
    piece* brute = t.add_piece(&t.gold, "Brute", "ZONE_B2");
    piece* ogre = t.add_piece(&t.gold, "Ogre", "ZONE_B2");
    t.add_piece(&t.silver, "Knight", "ZONE_B2");
    // Every die typed shows 1, as many faces as dice are asked for: a roll
    // of the wrong length would be asked again and again.
    type_dice_by_count([](int count) { return std::string(static_cast<std::size_t>(count > 0 ? count : 1), '1'); });
    begin("ZONE_C3");
    toss* hurl = ability_at<toss>(herald_toss);
    const std::string before = dump_state(g);
    const int frame = activate(hurl);
    // Squire alone matches, and is taken unasked.
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_EQ(squire, hurl->tossed_piece);

    // Another piece disrupted first changes nothing.
    event_info_piece_disrupted other(brute, brute->zone, brute->zone, 0);
    event_entity::raise_event(EVENT_ID_PIECE_DISRUPTED_MOVED, &g, "", &other);
    EXPECT_EQ(squire, hurl->tossed_piece);

    zone* c3 = squire->zone;
    zone* b2 = g.get_zone_by_name("ZONE_B2");
    // The test moves the Squire itself, then raises the disruption event that reports its landing
    // in B2.
    g.move_piece(squire, c3, b2, false, nullptr);
    event_info_piece_disrupted landed(squire, c3, b2, 0);
    event_entity::raise_event(EVENT_ID_PIECE_DISRUPTED_MOVED, &g, "", &landed);
    EXPECT_EQ(nullptr, hurl->tossed_piece);
    // The enemies in the landing cell, in the order they were placed. Silver's Knight, also in B2,
    // is not caught.
    EXPECT_EQ((std::vector<piece*>{brute, ogre}), hurl->caught_pieces);
    const texts attacks = next_offer();
    ASSERT_EQ(2u, attacks.size());
    EXPECT_EQ(2u, offered_attacks().size());
    // Two attack dice each; with every die typed as 1, both attacks deal 2 damage.
    EXPECT_EQ(2, offered_attacks().front()->num_attack_dice);
    // Each attack over, the one left comes next (taken unasked, alone); a
    // hit outside a combat first asks how the damaged piece is marked.
    take(attacks.front());
    // Bounded at 20 rounds, so a choice offered over and over fails the test instead of looping
    // forever.
    for (int guard = 0; guard < 20; ++guard) {
        const texts offer = next_offer();
        if (offer.empty()) break;
        EXPECT_TRUE(offered_attacks().empty()) << offer.front();
        take(offer.front());
    }
    EXPECT_EQ(texts{}, next_offer());
    EXPECT_TRUE(hurl->caught_pieces.empty());
    const texts heard = lines();
    // Exactly two attacks end, and each caught enemy is hit once for 2.
    EXPECT_EQ(2, std::count(heard.begin(), heard.end(), "1 Attack has ended"));
    for (const char* hit : {"1 Assigned 2 damage to Brute [total 2]", "1 Assigned 2 damage to Ogre [total 2]"})
        EXPECT_EQ(1, std::count(heard.begin(), heard.end(), hit)) << hit;
    EXPECT_EQ("1004 11913", heard.back());

    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}

TEST_F(HeraldTest, TheCombatEndingBeforeTheTossStopsTheWait) {
    t.add_piece(&t.silver, "Squire", "ZONE_C3");
    begin("ZONE_C3");
    toss* hurl = ability_at<toss>(herald_toss);
    activate(hurl);
    next_offer();
    ASSERT_NE(nullptr, hurl->tossed_piece);
    // A second toss while waiting replaces the piece; the listener is
    // registered once.
    activate(hurl);
    next_offer();
    // The combat ending while the toss waits clears both the tossed piece and the caught list.
    event_entity::raise_event(EVENT_ID_COMBAT_ENDED, &g, "", nullptr);
    EXPECT_EQ(nullptr, hurl->tossed_piece);
    EXPECT_TRUE(hurl->caught_pieces.empty());
}

TEST_F(HeraldTest, SearchStepsAreUndoneAndAllocateNothingOnceWarm) {
    t.add_piece(&t.silver, "Squire", "ZONE_C3");
    t.add_piece(&t.silver, "Knight", "ZONE_SILVER_GRAVEYARD");
    t.add_piece(&t.gold, "Brute", "ZONE_C3");
    t.add_piece(&t.gold, "Ogre", "ZONE_B3");
    // As a computer player's search plays: no one hears, nothing is logged.
    start("ZONE_C3", {}, true, {});
    // Depth 1 and Silver's searching flag together put the game in the state a search step runs
    // in.
    g.search_depth = 1;
    t.silver.is_searching = true;
    g.commit_frame(nullptr);
    expect_ability_searches_undone_and_allocation_free();
}

TEST(ForcedMoveListing, ThePieceListingPrintsTheKeywordsAndTheFileTexts) {
    // Runs the program's listing on the test data directory; each expected label only has to
    // appear somewhere in the output.
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    for (const char* expected :
         {"Storm Herald\n", "Unearth - Put a creature from your graveyard", "Trample - Once each local enemy",
          "Turbo - If the target local enemy", "Vortex - At the same time", "Reverse Vortex - At the same time",
          "War Cry - Choose a local or adjacent cell", "Hurl - Choose Squire.", "Beguile - You may take control",
          "Snare - Choose an enemy creature.", "Lure - When a phase ends"})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected << "\n---\n" << result.out;
}

}  // namespace
