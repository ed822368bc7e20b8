// The sacrifice abilities and the attacks made when the owner is disrupted
// away or sacrificed, read from their piece files and seated on the combat
// board: what each offers, to whom, what it records and reports, and the
// exact undo of every use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/sacrifice/parting_shot.h"
#include "abilities/library/sacrifice/sacrifice_piece_activated.h"
#include "abilities/library/sacrifice/sacrifice_piece_triggered.h"
#include "abilities/library/sacrifice/sacrificial_strike.h"
#include "actions/action_special_attack.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/piece_destruction.h"
#include "players/player.h"
#include "support/ability_piece_board.h"
#include "support/program_run.h"
#include "support/search_step.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"
#include "support/undone_ability_board.h"

namespace sacrifice_tests {

// Seats the sacrifice pieces and plain creatures on the combat board and drives their abilities by
// hand. SacrificeBoard's listener turns each resolved-ability and attack-dice event into a report
// line. offers() clears an ability's pending actions, resolves it at once and reads back the
// offered actions and their players. pick() then executes the offer with a given text.
// PieceSacrifice, PartingShot and SacrificialStrike each seat one ability's piece among friends
// and foes in a single cell, so each test can name exactly which pieces may be offered or
// attacked.
typedef std::vector<std::string> texts;

struct SacrificeBoard : undone_ability_board {
    SacrificeBoard() : undone_ability_board("sacrifice") {}

    // Report lines in the order the two listened events are heard, built by ability_report_line
    // from the event id, text and data.
    texts reports;
    // The listener is a fixture member because its address is what gets registered, so it must
    // live as long as the game may call it.
    event_listener report_listener = [this](int id, game_state*, const std::string& text, void* data) {
        reports.push_back(ability_report_line(id, text, data));
    };

    piece* add_creature(player* side, const std::string& name, const std::string& cell) {
        return plain_creature(side, name, cell, 1, 2, 1);
    }
    // Only these two event ids feed reports; any other event leaves it unchanged.
    void listen() override {
        g.add_event_listener(EVENT_ID_ABILITY_RESOLVED, &report_listener);
        g.add_event_listener(EVENT_ID_ATTACK_DICE_CALCULATED, &report_listener);
    }
    // The texts of the ability's offers when it resolves now, with their
    // players.
    texts offers(ability* a, std::vector<player*>* players = nullptr) {
        // Cleared first so the returned list holds only what this resolve offers, not what an
        // earlier resolve left behind.
        a->pending_actions.clear();
        // Anything that is not an activated ability is cast to a triggered one unchecked, so the
        // ability passed in must be one of the two.
        if (activated_ability* activated = dynamic_cast<activated_ability*>(a))
            activated->resolve(&g);
        else
            static_cast<triggered_ability*>(a)->resolve(&g);
        texts out;
        // The texts keep the order of pending_actions, and players, when given, gets one entry per
        // offer in that same order.
        for (const action* alternative : a->pending_actions) {
            out.push_back(alternative->to_string());
            if (players != nullptr) players->push_back(alternative->player);
        }
        return out;
    }
    // Executes only the first offer whose text matches; with no match it records a test failure
    // and executes nothing.
    void pick(ability* a, const std::string& text) {
        for (action* alternative : a->pending_actions) {
            if (alternative->to_string() == text) {
                g.execute_action(alternative);
                return;
            }
        }
        ADD_FAILURE() << text << " not offered";
    }
    // Prefixes the cell name, so at("B2") looks up "ZONE_B2".
    zone* at(const std::string& cell) { return g.get_zone_by_name("ZONE_" + cell); }
};

// Keeper is seated without a cell, Pawn and Foe stand on the board and Spare waits in Gold's
// reserves; at(0) throws if the keeper's file gives no ability of either kind.
struct PieceSacrifice : SacrificeBoard {
    piece* keeper = seat("altar_keeper.qpd", &t.silver);
    piece* pawn = add_creature(&t.silver, "Pawn", "ZONE_C3");
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_B2");
    piece* spare = add_creature(&t.gold, "Spare", "ZONE_GOLD_RESERVES");
    activated_ability* offering = keeper->activated_abilities.at(0);
    triggered_ability* toll = keeper->triggered_abilities.at(0);
};

TEST_F(PieceSacrifice, BothFormsLoadAndOnlyTheActivatedOneIsCopied) {
    ASSERT_NE(nullptr, dynamic_cast<sacrifice_piece_activated*>(offering));
    ASSERT_NE(nullptr, dynamic_cast<sacrifice_piece_triggered*>(toll));
    EXPECT_EQ("Offering", offering->desc);
    EXPECT_EQ("Sacrifice a creature in play.", offering->desc_long);
    EXPECT_EQ("Blood Toll", toll->desc);
    EXPECT_TRUE(static_cast<sacrifice_piece_triggered*>(toll)->piece_controller_chooses);
    EXPECT_FALSE(static_cast<sacrifice_piece_activated*>(offering)->piece_controller_chooses);
    EXPECT_EQ(EVENT_ID_COMBAT_STARTED, toll->trigger_event);
    // Cloned with Foe as the new owner, so the copy must report Foe as owner while keeping the
    // activation type and piece conditions.
    auto* copy = dynamic_cast<sacrifice_piece_activated*>(clone_ability(&g, offering, foe));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(foe, copy->owner);
    EXPECT_EQ(offering->activation_type, copy->activation_type);
    EXPECT_EQ(static_cast<sacrifice_piece_activated*>(offering)->piece_conditions, copy->piece_conditions);
}

// The activated form offers every matching piece of both sides, wherever
// it stands, to its own player; the sacrifice of another's piece is a
// choice to sacrifice it.
TEST_F(PieceSacrifice, TheActivatedFormOffersEveryMatchingPieceToItsPlayerAndNamesTheSacrificedOne) {
    settle();
    std::vector<player*> players;
    // Spare, in Gold's reserves, is not among the offers; Foe's offer is worded as a choice
    // because Foe belongs to the other side.
    EXPECT_EQ((texts{"Offering: Sacrifice piece Altar Keeper", "Offering: Sacrifice piece Pawn",
                     "Offering: Choose to sacrifice piece Foe"}),
              offers(offering, &players));
    // With the chooser flag false, every offer belongs to Silver, even the one for Gold's Foe.
    EXPECT_EQ((std::vector<player*>{&t.silver, &t.silver, &t.silver}), players);
    pick(offering, "Offering: Choose to sacrifice piece Foe");
    // The sacrificed Foe goes to its own side's graveyard, not Silver's.
    EXPECT_EQ(g.get_zone_by_name("ZONE_GOLD_GRAVEYARD"), foe->zone);
    EXPECT_EQ(foe, offering->context_piece);
    // The context zone is the cell Foe stood in before the sacrifice, not the graveyard it ends
    // in.
    EXPECT_EQ(at("B2"), offering->context_zone);
    EXPECT_EQ((texts{"1004 11838 Foe"}), reports);
}

TEST_F(PieceSacrifice, WithTheControllerChoosingEachOfferBelongsToItsPiecesController) {
    settle();
    // With piece_controller_chooses set, the offer for each piece goes to that piece's controller,
    // so Foe's offer below is Gold's.
    toll->set_player(&g, &t.silver);
    std::vector<player*> players;
    EXPECT_EQ((texts{"Blood Toll: Sacrifice piece Altar Keeper", "Blood Toll: Sacrifice piece Pawn",
                     "Blood Toll: Sacrifice piece Foe"}),
              offers(toll, &players));
    EXPECT_EQ((std::vector<player*>{&t.silver, &t.silver, &t.gold}), players);
    pick(toll, "Blood Toll: Sacrifice piece Foe");
    EXPECT_EQ(foe, toll->context_piece);
    EXPECT_EQ(at("B2"), toll->context_zone);
    EXPECT_EQ((texts{"1004 11839 Foe"}), reports);
}

// Triggered by its event, the whole resolution runs through the engine: the
// one acting player takes his offer.
TEST_F(PieceSacrifice, TheTriggeredFormResolvesFromItsEvent) {
    // Foe leaves the board before settle, so the baseline already lacks it and only Silver's two
    // pieces match.
    g.move_piece(foe, foe->zone, g.get_zone_by_name("ZONE_GOLD_RESERVES"), false, "Test");
    settle();
    // Raising the trigger event queues the toll, and building legal actions lets play take the
    // chosen text; one list of offers is seen.
    event_entity::notify_event(EVENT_ID_COMBAT_STARTED, &g, nullptr);
    g.build_legal_actions();
    EXPECT_EQ((std::vector<std::vector<std::string>>{
                  {"Blood Toll: Sacrifice piece Altar Keeper", "Blood Toll: Sacrifice piece Pawn"}}),
              play({"Blood Toll: Sacrifice piece Pawn"}));
    EXPECT_EQ(g.get_zone_by_name("ZONE_SILVER_GRAVEYARD"), pawn->zone);
    EXPECT_EQ((texts{"1004 11839 Pawn"}), reports);
}

TEST_F(PieceSacrifice, NoMatchingPieceOffersNothingAndReportsAtOnce) {
    // Each piece goes to its owner's reserves, and Spare is already there, so no piece on the
    // board matches.
    for (piece* p : {keeper, pawn, foe}) g.move_piece(p, p->zone, p->owner->reserves, false, "Test");
    settle();
    EXPECT_EQ(texts{}, offers(offering));
    // With nothing offered, the ability reports at once, with no piece named.
    EXPECT_EQ((texts{"1004 11838"}), reports);
}

// A sacrifice that did not take place reports no target.
TEST_F(PieceSacrifice, ASacrificeThatDidNotHappenReportsNoTarget) {
    settle();
    offers(offering);
    // Index 1 is Pawn's offer, by the order the activated form offers in; passing false tells the
    // ability the sacrifice did not happen.
    action* offered = offering->pending_actions.at(1);
    offering->on_sub_action_done(&g, offered, false);
    // The context piece is still recorded even though the report carries no target.
    EXPECT_EQ(pawn, offering->context_piece);
    EXPECT_EQ((texts{"1004 11838"}), reports);
}

// Archer, two enemy creatures, an ally and Tower all start in B2, the cell the disruptions below
// move the archer out of.
struct PartingShot : SacrificeBoard {
    piece* archer = seat("parting_archer.qpd", &t.silver, "ZONE_B2");
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_B2");
    piece* ally = add_creature(&t.silver, "Ally", "ZONE_B2");
    piece* tower = add_creature(&t.gold, "Tower", "ZONE_B2");
    piece* brute = add_creature(&t.gold, "Brute", "ZONE_B2");
    triggered_ability* shot = archer->triggered_abilities.at(0);

    // Tower is an enemy piece in B2 that must never be attacked because it is no creature.
    PartingShot() { tower->is_creature = false; }
    // Runs the game's piece-disrupted hooks as though p had just been disrupted into the named
    // cell.
    void disrupt(piece* p, const std::string& cell) {
        resolve_piece_disruption(g.piece_disrupted_hooks, &g, p, at(cell));
    }
};

TEST_F(PartingShot, LoadsWithItsNumber) {
    ASSERT_NE(nullptr, dynamic_cast<parting_shot*>(shot));
    EXPECT_EQ("Parting Shot 2", shot->desc);
    EXPECT_NE(std::string::npos, shot->desc_long.find("2-power attack"));
    // A null clone means this ability is not copied onto another piece.
    EXPECT_EQ(nullptr, clone_ability(&g, shot, foe));
}

// Disrupted out of B2, the archer attacks the enemy creatures of B2 with two
// dice: not the location, not its ally.
TEST_F(PartingShot, DisruptedOutOfItsCellItAttacksTheEnemyCreaturesLeftThere) {
    settle();
    // Each roll of count dice is typed as count copies of one letter, so the result does not
    // depend on random dice.
    type_dice_by_count([](int count) { return std::string(count, 'M'); });
    disrupt(archer, "B3");
    ASSERT_EQ(1u, g.triggered_queue.size());
    // The queued resolution offers the attack alone.
    g.build_legal_actions();
    play({});
    EXPECT_EQ((texts{"2003 Parting Archer: Parting Shot 2 starting in [B2]: number of attack dice 2"}), reports);
    // The ability keeps the cell the archer left, while the archer itself stands in B3.
    EXPECT_EQ(at("B2"), static_cast<parting_shot*>(shot)->disrupted_from);
    EXPECT_EQ(at("B3"), archer->zone);
}

TEST_F(PartingShot, TheAttackTargetsTheEnemyCreaturesOfTheCellLeftAsTheyStandAtResolution) {
    settle();
    disrupt(archer, "B3");
    // Brute leaves B2 after the trigger but before the resolve, so the defenders are read at
    // resolution: only Foe remains, with Ally friendly and Tower not a creature.
    g.move_piece(brute, brute->zone, at("C2"), false, "Test");
    offers(shot);
    ASSERT_EQ(1u, shot->pending_actions.size());
    auto* attack = dynamic_cast<action_special_attack*>(shot->pending_actions[0]);
    ASSERT_NE(nullptr, attack);
    EXPECT_EQ((std::vector<piece*>{foe}), attack->defenders);
    EXPECT_EQ((std::vector<piece*>{archer}), attack->attackers);
    EXPECT_EQ(at("B2"), attack->target_cell);
    EXPECT_EQ(2, attack->num_attack_dice);
    EXPECT_EQ(ATTACK_TYPE_SPECIAL, attack->attack_type);
    // No parent: the attack is offered on its own, not as a step of another action.
    EXPECT_EQ(nullptr, attack->parent);
}

TEST_F(PartingShot, NeitherADisruptionWithoutAMoveNorAnotherPiecesTriggersIt) {
    settle();
    // A disruption event whose from and to cells are both B2, raised below under both the moved
    // and the no-move id.
    event_info_piece_disrupted stayed(archer, at("B2"), at("B2"), 0);
    event_entity::raise_event(EVENT_ID_PIECE_DISRUPTED_MOVED, &g, "", &stayed);
    event_entity::raise_event(EVENT_ID_PIECE_DISRUPTED_NO_MOVE, &g, "", &stayed);
    // Ally's disruption is another piece's, so the archer's ability queues nothing either.
    disrupt(ally, "B3");
    EXPECT_TRUE(g.triggered_queue.empty());
}

// Zealot shares C3 with Ally and four Gold pieces; Tower is made non-creature and Giant is
// shielded in the test below.
struct SacrificialStrike : SacrificeBoard {
    piece* zealot = seat("sacrificial_zealot.qpd", &t.silver, "ZONE_C3");
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_C3");
    piece* brute = add_creature(&t.gold, "Brute", "ZONE_C3");
    piece* ally = add_creature(&t.silver, "Ally", "ZONE_C3");
    piece* tower = add_creature(&t.gold, "Tower", "ZONE_C3");
    piece* giant = add_creature(&t.gold, "Giant", "ZONE_C3");
    triggered_ability* strike = zealot->triggered_abilities.at(0);

    SacrificialStrike() { tower->is_creature = false; }
};

TEST_F(SacrificialStrike, LoadsWithItsNumber) {
    ASSERT_NE(nullptr, dynamic_cast<sacrificial_strike*>(strike));
    EXPECT_EQ("Sacrificial Strike 3", strike->desc);
    EXPECT_NE(std::string::npos, strike->desc_long.find("make an 3-power attack"));
}

// Three targetable enemy creatures: three attacks offered, one chosen and
// run; the others never start.
TEST_F(SacrificialStrike, SacrificedItOffersOneAttackPerTargetableEnemyCreatureOfItsZone) {
    // Returns true only for Giant, after clearing *allowed; for every other piece it returns false
    // and leaves *allowed untouched.
    bool_piece_ability_hook shield = [this](bool* allowed, game_state*, piece* p, ability*) {
        if (p != giant) return false;
        *allowed = false;
        return true;
    };
    settle();
    // Added after settle, so the hook is not part of the baseline; it is popped at the end because
    // the layer holds a pointer to this local lambda.
    g.can_be_targeted_checks.layers[HOOK_LAYER_RESTRICT].push_back(&shield);
    type_dice_by_count([](int count) { return std::string(count, 'M'); });
    g.sacrifice_piece(zealot, &t.silver, "Test");
    ASSERT_EQ(1u, g.triggered_queue.size());
    g.build_legal_actions();
    const auto seen = play({"Sacrificial Zealot: Sacrificial Strike 3: Attack in C3 against Brute"});
    ASSERT_FALSE(seen.empty());
    // Foe and Brute alone are offered: Giant is shielded, Tower is no creature and Ally is
    // Silver's.
    EXPECT_EQ((texts{"Sacrificial Zealot: Sacrificial Strike 3: Attack in C3 against Foe",
                     "Sacrificial Zealot: Sacrificial Strike 3: Attack in C3 against Brute"}),
              seen[0]);
    EXPECT_EQ((texts{"2003 Sacrificial Zealot: Sacrificial Strike 3 starting in [C3]: number of attack dice 3"}),
              reports);
    g.can_be_targeted_checks.layers[HOOK_LAYER_RESTRICT].pop_back();
}

TEST_F(SacrificialStrike, FromItsReservesOrByAnotherPiecesSacrificeNothingIsOffered) {
    settle();
    // Another piece's sacrifice queues nothing.
    g.sacrifice_piece(ally, &t.silver, "Test");
    EXPECT_TRUE(g.triggered_queue.empty());
    g.move_piece(zealot, zealot->zone, g.get_zone_by_name("ZONE_SILVER_RESERVES"), false, "Test");
    g.sacrifice_piece(zealot, &t.silver, "Test");
    // Sacrificed from the reserves the strike still triggers, but its resolve offers no attack
    // there.
    ASSERT_EQ(1u, g.triggered_queue.size());
    EXPECT_EQ(texts{}, offers(strike));
}

TEST(SacrificeListing, ThePieceListingPrintsTheirTexts) {
    // Runs the program over the test data's ability pieces and looks for each ability's listing
    // text, printing the output if it failed to exit with 0.
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    for (const char* expected : {"Offering - Sacrifice a creature in play.", "Blood Toll - When a combat starts",
                                 "Parting Shot 2 - ", "Sacrificial Strike 3 - "})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected;
}

}  // namespace sacrifice_tests
