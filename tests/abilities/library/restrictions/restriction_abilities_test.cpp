// Provoke, Shackle and no damage assignment in a chosen cell, read from their
// piece files and seated around C3: what each restricts and for how long,
// what each offers, and the exact undo of every use.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/restrictions/no_damage_assign_in_cell_activated.h"
#include "abilities/library/restrictions/no_damage_assign_in_cell_triggered.h"
#include "abilities/library/restrictions/provoke.h"
#include "abilities/library/restrictions/shackle.h"
#include "actions/action_choose_zone.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_ability_resolved.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"
#include "support/event_recorder.h"
#include "support/piece_file_game.h"
#include "support/piece_file_read.h"
#include "support/program_run.h"
#include "support/search_step.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"
#include "support/undone_ability_board.h"

namespace restriction_ability_tests {

// The texts of offered actions, compared whole or by size.
typedef std::vector<std::string> texts;

// Fixture on undone_ability_board, with pieces read from the restrictions folder; c3 and settle
// come from the base board.
struct Restrictions : undone_ability_board {
    Restrictions() : undone_ability_board("restrictions") {}

    // Every added creature is a plain creature with the same fixed stats; only side, name and cell
    // differ.
    piece* add_creature(player* side, const std::string& name, const std::string& cell) {
        return plain_creature(side, name, cell, 1, 2, 1);
    }
    // Cell names are given without the ZONE_ prefix, so "C2" finds ZONE_C2.
    zone* at(const std::string& cell) { return g.get_zone_by_name("ZONE_" + cell); }
    // Activates without paying and plays on through offers, leaving open the first choice with
    // more than one action.
    void activate(activated_ability* a) {
        activate_unpaid(g, &t.silver, a);
        offers();
    }
    // Plays on while a resolution is pending or queued, taking every single
    // action unasked; answers the texts of the first real choice (then left
    // open in legal_actions), or nothing.
    texts offers() {
        // At most twenty passes. Each pass stops early once nothing is pending or queued, and
        // takes a lone action automatically. A pass that finds no actions builds again and still
        // uses up one of the twenty.
        for (int guard = 0; guard < 20; ++guard) {
            if (g.resolution_stack.empty() && g.triggered_queue.empty()) break;
            g.build_legal_actions();
            if (g.legal_actions.empty()) continue;
            if (g.legal_actions.size() == 1) {
                g.execute_action(g.legal_actions.front());
                continue;
            }
            texts shown;
            for (action* x : g.legal_actions) shown.push_back(x->to_string());
            // Returning here leaves the actions in legal_actions, so a test can execute one by its
            // position.
            return shown;
        }
        // When no choice came up, the list is cleared so that no stale actions are left for a test
        // to execute.
        g.legal_actions.clear();
        return texts();
    }
    // The owner disrupted from C3 into the cell, as a combat's disruption
    // announces it.
    void disrupt(piece* p, zone* to) {
        // The piece is moved without any action, and then the disrupted-moved event is raised by
        // hand with the old and new zones, so triggers on disruption react as they would in a
        // combat.
        zone* from = p->zone;
        g.move_piece(p, from, to, false, nullptr);
        event_info_piece_disrupted info(p, from, to, 0);
        event_entity::notify_event(EVENT_ID_PIECE_DISRUPTED_MOVED, &g, &info);
    }
    // How many checks the given layer of the next-phase permission holds; the Provoke tests read
    // the replace layer to see its hook come and go.
    std::size_t layer_size(int layer) { return g.can_goto_next_phase_checks.layers[layer].size(); }
};

// Parses each file quietly. printed receives what loading wrote, so clean loads must leave it
// empty while a bad file must explain itself.
TEST(RestrictionLoading, EachFileLoadsItsClassAndTexts) {
    std::string printed;
    std::unique_ptr<piece> brute = read_ability_piece_quietly("restrictions/provoking_brute.qpd", &printed);
    ASSERT_NE(nullptr, brute);
    EXPECT_EQ("", printed);
    ASSERT_NE(nullptr, dynamic_cast<provoke*>(brute->activated_abilities[0]));
    EXPECT_EQ("Provoke", brute->activated_abilities[0]->desc);

    std::unique_ptr<piece> warden = read_ability_piece_quietly("restrictions/shackle_warden.qpd");
    const shackle* two = dynamic_cast<const shackle*>(warden->triggered_abilities[0]);
    ASSERT_NE(nullptr, two);
    EXPECT_EQ("Shackle 2", two->desc);
    // Shackle's long text follows its amount: amount 2 reads "up to 2 target enemies … those
    // targets", amount 1 reads "up to one target enemy … that target".
    EXPECT_NE(std::string::npos, two->desc_long.find("choose up to 2 target enemies from that cell. Put those targets"));
    EXPECT_EQ("Shackle 2: Finished moving targets", two->done_text);
    std::unique_ptr<piece> jailer = read_ability_piece_quietly("restrictions/shackle_jailer.qpd");
    const std::string& one = jailer->triggered_abilities[0]->desc_long;
    EXPECT_NE(std::string::npos, one.find("choose up to one target enemy from that cell. Put that target"));

    std::unique_ptr<piece> keeper = read_ability_piece_quietly("restrictions/sanctuary_keeper.qpd", &printed);
    EXPECT_EQ("", printed);
    const auto* sanctuary = dynamic_cast<const no_damage_assign_in_cell_activated*>(keeper->activated_abilities[0]);
    ASSERT_NE(nullptr, sanctuary);
    EXPECT_EQ(EVENT_ID_TURN_ENDED, sanctuary->expire_id);
    EXPECT_EQ("Sanctuary", sanctuary->desc);
    const auto* ward = dynamic_cast<const no_damage_assign_in_cell_triggered*>(keeper->triggered_abilities[0]);
    ASSERT_NE(nullptr, ward);
    EXPECT_EQ(EVENT_ID_COMBAT_ENDED, ward->expire_id);
    EXPECT_EQ(EVENT_ID_COMBAT_STARTED, ward->trigger_event);

    // broken_ward names an event that is not an expiry event. The loader skips that ability and
    // says why, but the piece itself still loads.
    std::unique_ptr<piece> broken = read_ability_piece_quietly("restrictions/broken_ward.qpd", &printed);
    ASSERT_NE(nullptr, broken);
    EXPECT_TRUE(broken->activated_abilities.empty());
    EXPECT_NE(std::string::npos,
              printed.find("expire_id EVENT_ID_PIECE_DESTROYED is not an expiry event, ability skipped"))
        << printed;
}

// Runs the program on the test data with the listing options; each keyword must appear followed by
// " - ".
TEST(RestrictionListing, ThePieceListingPrintsTheKeywords) {
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    for (const char* expected : {"Provoke - ", "Shackle 2 - ", "Shackle 1 - ", "Sanctuary - ", "Battle Ward - "})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected;
}

// Provoke bars Gold from leaving ACTION1_P2 only while Brute and Foe share a cell. It stays in
// force for the rest of the turn and lifts at turn end together with its hook.
TEST_F(Restrictions, ProvokeKeepsTheOpponentFromShiftingInHisFirstActionPhaseWhileEngaged) {
    piece* brute = seat("provoking_brute.qpd", &t.silver);
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_C3");
    settle(PHASE_ID_ACTION1_P1);
    provoke* keyword = static_cast<provoke*>(brute->activated_abilities[0]);
    event_recorder resolved(g, {EVENT_ID_ABILITY_RESOLVED});
    const std::size_t hooks = layer_size(HOOK_LAYER_REPLACE);
    activate(keyword);
    EXPECT_EQ(1, keyword->activations);
    // The resolution registers exactly one hook in the replace layer of the next-phase checks.
    EXPECT_EQ(hooks + 1, layer_size(HOOK_LAYER_REPLACE));
    t.set_phase(PHASE_ID_ACTION1_P2);
    EXPECT_FALSE(run_can_goto_next_phase_checks(g.can_goto_next_phase_checks, &g, &t.gold));
    EXPECT_TRUE(run_can_goto_next_phase_checks(g.can_goto_next_phase_checks, &g, &t.silver));
    // With Foe moved to C2 and Brute still in C3 they no longer share a cell, so Gold may move on.
    // Moving Brute to C2 as well bars Gold again.
    g.move_piece(foe, c3, at("C2"), false, nullptr);
    EXPECT_TRUE(run_can_goto_next_phase_checks(g.can_goto_next_phase_checks, &g, &t.gold));
    g.move_piece(brute, c3, at("C2"), false, nullptr);
    EXPECT_FALSE(run_can_goto_next_phase_checks(g.can_goto_next_phase_checks, &g, &t.gold));
    // The bar covers only Gold's first action phase; in ACTION2_P2 it does not apply.
    t.set_phase(PHASE_ID_ACTION2_P2);
    EXPECT_TRUE(run_can_goto_next_phase_checks(g.can_goto_next_phase_checks, &g, &t.gold));

    // A second use reports again and registers nothing more.
    activate(keyword);
    EXPECT_EQ(2, keyword->activations);
    EXPECT_EQ(hooks + 1, layer_size(HOOK_LAYER_REPLACE));
    ASSERT_EQ(2u, resolved.heard.size());
    // The second entry is the second use's resolution, and it carries Provoke's type.
    EXPECT_EQ(ABILITY_TYPE_PROVOKE, static_cast<event_info_ability_resolved*>(resolved.heard[1].data)->ability_type_id);

    // Turn end resets the count to zero and removes the hook, so the count of replace checks
    // returns to its value before the first use.
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &g, nullptr);
    EXPECT_EQ(0, keyword->activations);
    EXPECT_EQ(hooks, layer_size(HOOK_LAYER_REPLACE));
    t.set_phase(PHASE_ID_ACTION1_P2);
    EXPECT_TRUE(run_can_goto_next_phase_checks(g.can_goto_next_phase_checks, &g, &t.gold));
    // The phase is set back to ACTION1_P1, where the test began.
    t.set_phase(PHASE_ID_ACTION1_P1);
}

// Each activation counts when it is accepted, before the ability
// resolves; the resolution puts the restriction in force. One accepted but
// never resolved does not keep a later one from provoking.
TEST_F(Restrictions, ProvokeCountsItsActivationWhenAccepted) {
    piece* brute = seat("provoking_brute.qpd", &t.silver);
    add_creature(&t.gold, "Foe", "ZONE_C3");
    settle(PHASE_ID_ACTION1_P1);
    provoke* keyword = static_cast<provoke*>(brute->activated_abilities[0]);
    const std::size_t hooks = layer_size(HOOK_LAYER_REPLACE);
    // Accepting alone raises the count to 1 but adds no hook; the hook appears only once offers
    // plays the resolution.
    activate_unpaid(g, &t.silver, keyword);
    EXPECT_EQ(1, keyword->activations);
    EXPECT_EQ(hooks, layer_size(HOOK_LAYER_REPLACE));
    offers();
    EXPECT_EQ(hooks + 1, layer_size(HOOK_LAYER_REPLACE));
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &g, nullptr);
    EXPECT_EQ(0, keyword->activations);

    // reset leaves the count at 1 with no hook, the state an accepted but unresolved activation
    // leaves. The next activation must still resolve into a working bar.
    keyword->reset(&g);
    EXPECT_EQ(1, keyword->activations);
    EXPECT_EQ(hooks, layer_size(HOOK_LAYER_REPLACE));
    activate(keyword);
    EXPECT_EQ(2, keyword->activations);
    EXPECT_EQ(hooks + 1, layer_size(HOOK_LAYER_REPLACE));
    t.set_phase(PHASE_ID_ACTION1_P2);
    EXPECT_FALSE(run_can_goto_next_phase_checks(g.can_goto_next_phase_checks, &g, &t.gold));
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &g, nullptr);
    EXPECT_EQ(0, keyword->activations);
    EXPECT_EQ(hooks, layer_size(HOOK_LAYER_REPLACE));
    t.set_phase(PHASE_ID_ACTION1_P1);
}

// Shackle, set off when its owner is disrupted into C4, at once bars Gold from striking in C4. It
// then pulls chosen enemies out of C3, one choice at a time, until the player picks the finish
// text.
TEST_F(Restrictions, ShackleBarsTheStrikeAndPullsEnemiesUntilFinished) {
    piece* warden = seat("shackle_warden.qpd", &t.silver);
    piece* a = add_creature(&t.gold, "Foe A", "ZONE_C3");
    piece* b = add_creature(&t.gold, "Foe B", "ZONE_C3");
    piece* ally = add_creature(&t.silver, "Ally", "ZONE_C3");
    settle();
    zone* c4 = at("C4");
    disrupt(warden, c4);
    EXPECT_FALSE(run_can_strike_in_cell_checks(g.can_strike_in_cell_checks, &g, c4, &t.gold));
    const texts first = offers();
    // Three offers: the two Gold foes and the finish text. The Silver ally is left out, since only
    // enemies can be chosen.
    ASSERT_EQ(3u, first.size());
    EXPECT_EQ("Shackle 2: Finished moving targets", first.back());
    // The first offer is Foe A, which is pulled into C4, the cell the owner now stands on.
    g.execute_action(g.legal_actions.front());
    EXPECT_EQ(c4, a->zone);
    ASSERT_EQ(2u, offers().size());
    // The last offer is the finish text, which ends the ability with one pull done out of the two
    // allowed.
    g.execute_action(g.legal_actions.back());
    EXPECT_TRUE(offers().empty());
    EXPECT_EQ(c3, b->zone);
    EXPECT_EQ(c3, ally->zone);
    EXPECT_EQ(1, static_cast<shackle*>(warden->triggered_abilities[0])->moved_count);
    // Exiting the phase must leave no effects expiring on phase exit; the list may be missing or
    // empty.
    g.phases->exit_current_phase(&g);
    EXPECT_TRUE(g.expiring_effects[EVENT_ID_PHASE_EXIT] == nullptr ||
                g.expiring_effects[EVENT_ID_PHASE_EXIT]->empty());
}

// Shackle 1 ends by itself after one pull. The trigger count is set so the next trigger is the
// 500th of this turn and does not draw, while the 501st does.
TEST_F(Restrictions, ShackleEndsAfterItsNumberOfPullsAndDrawsOnItsFiveHundredAndFirstTriggerOfATurn) {
    piece* jailer = seat("shackle_jailer.qpd", &t.silver);
    piece* a = add_creature(&t.gold, "Foe A", "ZONE_C3");
    add_creature(&t.gold, "Foe B", "ZONE_C3");
    shackle* keyword = static_cast<shackle*>(jailer->triggered_abilities[0]);
    // 499 triggers, counted in the current turn, so the next disruption makes 500.
    keyword->trigger_count = 499;
    keyword->counted_turn = g.turn;
    settle();
    disrupt(jailer, at("C4"));
    EXPECT_EQ(500, keyword->trigger_count);
    EXPECT_FALSE(g.draw);
    ASSERT_EQ(3u, offers().size());
    g.execute_action(g.legal_actions.front());
    EXPECT_EQ(at("C4"), a->zone);
    // With amount 1 the single pull ends the ability: no finish text is offered afterwards.
    EXPECT_TRUE(offers().empty());
    disrupt(jailer, at("C5"));
    // The second disruption in the same turn is the 501st trigger, and the game becomes a draw.
    EXPECT_TRUE(g.draw);
}

// The count is kept per turn: 500 triggers in an earlier turn leave the
// first trigger of a later one the first of its turn, and undo takes the
// count and its turn back.
TEST_F(Restrictions, ShackleCountsItsTriggersAfreshEachTurn) {
    piece* jailer = seat("shackle_jailer.qpd", &t.silver);
    shackle* keyword = static_cast<shackle*>(jailer->triggered_abilities[0]);
    // A count at the limit, but kept for the previous turn, must not draw; the first trigger this
    // turn restarts the count at 1.
    keyword->trigger_count = shackle::trigger_limit;
    keyword->counted_turn = g.turn - 1;
    settle();
    // Closing the open changes first means undo_open_changes takes back only the disruption and
    // its trigger.
    g.close_open_changes();
    disrupt(jailer, at("C4"));
    EXPECT_FALSE(g.draw);
    EXPECT_EQ(1, keyword->trigger_count);
    EXPECT_EQ(g.turn, keyword->counted_turn);
    g.undo_open_changes();
    // Undo restores both the count and the turn it was kept for, so the count is rewound together
    // with its turn.
    EXPECT_EQ(shackle::trigger_limit, keyword->trigger_count);
    EXPECT_EQ(g.turn - 1, keyword->counted_turn);
}

// Shackle reacts only to its own owner's disruption. With no enemy left in C3 it offers nothing,
// yet it still bars Gold from striking in C4.
TEST_F(Restrictions, ShackleOfAnotherPieceOrWithNobodyToPullOnlyBarsTheStrike) {
    piece* warden = seat("shackle_warden.qpd", &t.silver);
    piece* other = add_creature(&t.silver, "Other", "ZONE_C3");
    settle();
    disrupt(other, at("C2"));
    EXPECT_TRUE(g.triggered_queue.empty());
    disrupt(warden, at("C4"));
    EXPECT_TRUE(offers().empty());
    EXPECT_FALSE(run_can_strike_in_cell_checks(g.can_strike_in_cell_checks, &g, at("C4"), &t.gold));
}

// Sanctuary asks for a cell and then forbids damage to any piece standing in it, whichever side
// the piece is on. The ban follows the cell, not the pieces, and lasts until turn end.
TEST_F(Restrictions, NoDamageInTheChosenCellUntilTheExpireEvent) {
    piece* keeper = seat("sanctuary_keeper.qpd", &t.silver);
    piece* inside = add_creature(&t.gold, "Inside", "ZONE_C3");
    piece* outside = add_creature(&t.gold, "Outside", "ZONE_C2");
    settle();
    event_recorder resolved(g, {EVENT_ID_ABILITY_RESOLVED});
    activate_unpaid(g, &t.silver, keeper->activated_abilities[0]);
    // The pending choice is one zone among all those offered; the loop below finds the action for
    // C3.
    ASSERT_EQ(25u, offers().size());
    action* chosen = nullptr;
    for (action* x : g.legal_actions) {
        if (static_cast<action_choose_zone*>(x)->zone == c3) chosen = x;
    }
    ASSERT_NE(nullptr, chosen);
    g.execute_action(chosen);
    EXPECT_FALSE(run_can_assign_damage_checks(g.can_assign_damage_checks, &g, inside, 1));
    EXPECT_FALSE(run_can_assign_damage_checks(g.can_assign_damage_checks, &g, keeper, 1));
    EXPECT_TRUE(run_can_assign_damage_checks(g.can_assign_damage_checks, &g, outside, 1));
    // Outside was allowed while it stood in C2, and moving it into C3 puts it under the ban.
    g.move_piece(outside, at("C2"), c3, false, nullptr);
    EXPECT_FALSE(run_can_assign_damage_checks(g.can_assign_damage_checks, &g, outside, 1));
    ASSERT_EQ(1u, resolved.heard.size());
    const event_info_ability_resolved* info = static_cast<event_info_ability_resolved*>(resolved.heard[0].data);
    EXPECT_EQ(ABILITY_TYPE_NO_DAMAGE_ASSIGN_IN_CELL_ACTIVATED, info->ability_type_id);
    // The ability resolves with an empty target list: the cell is a choice, not a target.
    EXPECT_TRUE(info->targets.empty());
    // Raising turn end, the expire_id the loader read, lifts the ban for the pieces in C3.
    event_entity::raise_event(EVENT_ID_TURN_ENDED, &g, "", nullptr);
    EXPECT_TRUE(run_can_assign_damage_checks(g.can_assign_damage_checks, &g, inside, 1));
}

TEST_F(Restrictions, TheActivatedNoDamageAbilityCopiesForAnotherPiece) {
    piece* keeper = seat("sanctuary_keeper.qpd", &t.silver);
    piece* other = add_creature(&t.silver, "Other", "ZONE_C2");
    settle();
    // A clone for a piece of the same side keeps the expire_id and takes the new piece as its
    // owner.
    ability* copy = clone_ability(&g, keeper->activated_abilities[0], other);
    const auto* copied = dynamic_cast<const no_damage_assign_in_cell_activated*>(copy);
    ASSERT_NE(nullptr, copied);
    EXPECT_EQ(other, copied->owner);
    EXPECT_EQ(EVENT_ID_TURN_ENDED, copied->expire_id);
}


// Small pieces a person could write around Shackle: Shackler carries
// Shackle 1; Harrier and Hounder disrupt an enemy creature whenever a phase
// begins or ends; Duelist carries Shackle 1, disrupts an enemy creature
// whenever a phase begins, and disrupts one again whenever it is disrupted
// itself.
const char shackle_1[] = "<triggered_ability><type>ABILITY_TYPE_SHACKLE</type><amount>1</amount></triggered_ability>";

// Builds a piece-file ability that is not optional and disrupts an enemy creature in play,
// triggered by event_id under the given trigger conditions. desc also opens the long text.
std::string disrupt_enemy_creature(const std::string& desc, const std::string& event_id,
                                   const std::string& trigger_conditions) {
    return "<triggered_ability><type>ABILITY_TYPE_DISRUPT_PIECE_TRIGGERED</type>"
           "<is_may_ability>false</is_may_ability><desc>" + desc + "</desc><desc_long>" + desc +
           ": disrupt an enemy creature in play.</desc_long><piece_conditions>"
           "<condition><id>CONDITION_TYPE_PIECE_IS_ENEMY</id></condition>"
           "<condition><id>CONDITION_TYPE_PIECE_IS_CREATURE</id></condition>"
           "<condition><id>CONDITION_TYPE_PIECE_IN_PLAY</id></condition></piece_conditions><trigger_id>" +
           event_id + "</trigger_id><trigger_conditions>" + trigger_conditions +
           "</trigger_conditions></triggered_ability>";
}

// Trigger condition that the piece owning the ability is in play.
const char owner_in_play[] =
    "<condition><id>CONDITION_TYPE_TRIGGER_OWNING_PIECE_MATCH</id><piece_conditions><condition>"
    "<id>CONDITION_TYPE_PIECE_IN_PLAY</id></condition></piece_conditions></condition>";

// Counts occurrences of the resolution text for 'Shackle 1' in the log. The search restarts one
// character after each hit, so every occurrence is counted once.
std::size_t shackle_resolutions(const std::string& log) {
    std::size_t count = 0;
    const std::string resolved = "'s ability 'Shackle 1'\"";
    for (std::size_t at = log.find(resolved); at != std::string::npos; at = log.find(resolved, at + 1)) ++count;
    return count;
}

// Six creatures that disrupt Silver's lone Shackler at every change of
// phase set its Shackle off far more than 500 times over the game, but
// never 500 times in one turn: the game is played out to its winner, where
// once the 501st trigger of the game drew it (Gold ahead 5 to 0).
TEST(ShackleGames, ShackleSetOffOftenOverManyTurnsDoesNotDrawTheGame) {
    // Harry is written twice under one name, once for phase enter and once for phase exit, so each
    // creature disrupts at every change of phase.
    const std::string harry = disrupt_enemy_creature("Harry", "EVENT_ID_PHASE_ENTER", owner_in_play) +
                              disrupt_enemy_creature("Harry", "EVENT_ID_PHASE_EXIT", owner_in_play);
    const std::string harriers = "<triggered_abilities>" + harry + "</triggered_abilities>";
    small_pieces_play play;
    play.silver = {"Shackler"};
    // Harrier and Hounder carry the same abilities and differ only in name.
    play.gold = {"Harrier", "Harrier", "Harrier", "Hounder", "Hounder", "Hounder"};
    std::string log;
    const program_result r = play_small_pieces_game(
        {{"Shackler", std::string("<triggered_abilities>") + shackle_1 + "</triggered_abilities>"},
         {"Harrier", harriers},
         {"Hounder", harriers}},
        log, play);
    ASSERT_EQ(0, r.exit_code) << output_tail(r);
    // Over the whole game Shackle resolves more often than the limit allows in one turn, yet there
    // is no draw, because the count is kept per turn.
    EXPECT_LT(static_cast<std::size_t>(shackle::trigger_limit), shackle_resolutions(log));
    EXPECT_EQ(std::string::npos, log.find("due to an infinite loop"));
    EXPECT_NE(std::string::npos, log.find("Winning player was Gold"));
}

// Two Duelists, one a side, disrupt each other back and forth within one
// turn: the 501st trigger of a Shackle in that turn draws the game, before
// the turn reaches the 5,000 steps that end any turn that never ends.
TEST(ShackleGames, TwoShacklesThatDisruptEachOtherWithoutEndDrawTheGame) {
    // Recoil fires when its own owner is disrupted out of any zone, so each Duelist answers every
    // disruption of itself by disrupting the other.
    const std::string recoil = disrupt_enemy_creature(
        "Recoil", "EVENT_ID_PIECE_DISRUPTED_MOVED",
        "<condition><id>CONDITION_TYPE_TRIGGER_PIECE_DISRUPTED</id><piece_conditions><condition>"
        "<id>CONDITION_TYPE_PIECE_IS_ABILITY_OWNER</id></condition></piece_conditions><prev_zone_conditions>"
        "<condition><id>CONDITION_TYPE_ZONE_ANY</id></condition></prev_zone_conditions></condition>");
    const std::string duelist = std::string("<triggered_abilities>") + shackle_1 + recoil +
                                disrupt_enemy_creature("Harry", "EVENT_ID_PHASE_ENTER", owner_in_play) +
                                "</triggered_abilities>";
    small_pieces_play play;
    play.silver = {"Duelist"};
    play.gold = {"Duelist"};
    std::string log;
    const program_result r = play_small_pieces_game({{"Duelist", duelist}}, log, play);
    ASSERT_EQ(0, r.exit_code) << output_tail(r);
    // The draw comes from the Shackle limit, and the log reports it as an infinite loop.
    EXPECT_NE(std::string::npos, log.find("The game has ended due to an infinite loop, the game is a draw"));
    EXPECT_NE(std::string::npos, log.find("No winner; Final score: "));
    // Between them, the two Shackles resolve exactly twice the per-turn limit before the draw.
    EXPECT_EQ(2 * static_cast<std::size_t>(shackle::trigger_limit), shackle_resolutions(log));
}

}  // namespace restriction_ability_tests
