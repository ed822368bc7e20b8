// Dicestrike, Deathboon, Death Cycle, Blackmail and Daze, loaded from their
// test piece files onto a combat board: the questions and choices each
// offers, what the chosen one does, and the exact undo of each use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/catalogue/ability_labels.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "actions/action_regular_attack.h"
#include "actions/action_special_attack.h"
#include "actions/action_strike.h"
#include "effects/effect.h"
#include "foundation/enumerations.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"
#include "support/combat_board.h"
#include "support/event_recorder.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

namespace combat_choice_tests {

// Each texts value holds the action strings in the order the game lists them, so every comparison
// below also checks that order.
typedef std::vector<std::string> texts;

// Gold's Foe and Brute, plain creatures, and Gold's Tower, a location,
// stand in C3 beside Silver's Ally; the test seats the ability pieces.
struct CombatChoices : combat_board {
    // Fields are built in declaration order when the fixture is made, before any test seats an
    // ability piece; add_creature gives each power 0, defense 1 and life 2, and the spawn costs
    // (Ally 2, Foe 1, Brute 3) are what Death Cycle later compares against.
    piece* ally = add_creature(&t.silver, "Ally", "ZONE_C3", 2);
    piece* foe = add_creature(&t.gold, "Foe", "ZONE_C3", 1);
    piece* brute = add_creature(&t.gold, "Brute", "ZONE_C3", 3);
    // Added as a plain piece here; settle turns it into a location, so abilities that want
    // creatures must skip it.
    piece* tower = t.add_piece(&t.gold, "Tower", "ZONE_C3");
    // Snapshot and frame taken by settle for TearDown; frame stays -1 when a test never calls
    // settle, and TearDown then checks nothing.
    std::string before;
    int frame = -1;

    piece* add_creature(player* side, const std::string& name, const std::string& cell, int cost) {
        piece* p = t.add_piece(side, name, cell);
        p->is_creature = true;
        p->power = 0;
        p->defense = 1;
        p->life = 2;
        p->spawn_cost = cost;
        return p;
    }
    // Seats the piece file in C3 for Silver unless a side is given; returns null if seating fails,
    // so callers that use the result check it first.
    piece* seat(const std::string& file, player* side = nullptr) {
        piece* p = seat_piece_file(t, ability_piece_path("combat_choices/" + file), side ? side : &t.silver,
                                   "ZONE_C3");
        if (p != nullptr) p->is_creature = true;
        return p;
    }
    // The first commit closes the setup changes, the dump is taken after it, and the second
    // commit's frame is the point TearDown undoes back to; swapping these steps would leave setup
    // changes inside the undone range.
    void settle() {
        tower->is_creature = false;
        tower->is_location = true;
        start_play();
        set_turn(t.silver, t.gold, PHASE_ID_ACTION1_P1);
        t.silver.is_human = true;
        t.gold.is_human = true;
        g.commit_frame(nullptr);
        before = dump_state(g);
        frame = g.commit_frame(nullptr);
    }
    // Commits whatever the test left open so it falls in a frame, then undoes everything after
    // settle and requires the state to match the snapshot, so every settled test also checks an
    // exact undo.
    void TearDown() override {
        if (frame < 0) return;
        g.commit_frame(nullptr);
        g.undo_to_frame(frame);
        EXPECT_EQ(before, dump_state(g));
    }
    // Clears any alternatives left from an earlier resolve before resolving again, so the list
    // holds only this call's choices; an empty result means the ability resolved without asking.
    texts offers(activated_ability* a) {
        a->pending_actions.clear();
        a->resolve(&g);
        texts out;
        for (const action* alternative : a->pending_actions) out.push_back(alternative->to_string());
        return out;
    }
    // Executes the pending alternative whose text holds the words.
    void pick(activated_ability* a, const std::string& words) {
        // The first alternative whose text contains the words is executed, so a short name matches
        // the first text that includes it; with no match, a failure is recorded and nothing runs.
        for (action* alternative : a->pending_actions) {
            if (alternative->to_string().find(words) != std::string::npos) {
                g.execute_action(alternative);
                return;
            }
        }
        ADD_FAILURE() << words << " not offered";
    }
};

// Each copy made onto Ally must keep its type and description, and each label must start its text
// with the description followed by " - ".
TEST_F(CombatChoices, EachLoadsWithItsOwnTextsAndTheActivatedOnesAreCopied) {
    piece* broker = seat("grave_broker.qpd");
    piece* trader = seat("dice_trader.qpd");
    settle();
    ASSERT_EQ(4u, broker->activated_abilities.size());
    texts descs;
    for (activated_ability* a : broker->activated_abilities) {
        descs.push_back(a->desc);
        EXPECT_NE(std::string::npos, ability_label(a, true, false).find(a->desc + " - ")) << a->desc;
        ability* copy = clone_ability(&g, a, ally);
        ASSERT_NE(nullptr, copy) << a->desc;
        EXPECT_EQ(a->type_id, copy->type_id);
        EXPECT_EQ(a->desc, copy->desc);
    }
    EXPECT_EQ(texts({"Deathboon", "Death Cycle", "Blackmail", "Daze"}), descs);
    ASSERT_EQ(1u, trader->triggered_abilities.size());
    EXPECT_EQ("Strike", trader->triggered_abilities[0]->desc);
}

TEST_F(CombatChoices, DicestrikeAsksBeforeTheRollAndAcceptingTradesTwoDiceForItsBonus) {
    seat("dice_trader.qpd");
    piece* trader = g.all_pieces.back();
    // Power 3 makes a strike roll three dice, as the "111" rolls in the next test show.
    trader->power = 3;
    settle();
    texts rolls;
    // Every roll is typed as all ones and recorded, so the count of dice actually rolled shows in
    // rolls.
    type_dice_by_count([&](int count) {
        rolls.push_back(std::string(count, '1'));
        return std::string(count, '1');
    });
    int blades = -1;
    int damage = -1;
    // The event's data is the attack, read once its counts from the roll are settled.
    event_listener read_counts = [&](int, game_state*, const std::string&, void* data) {
        const action_attack* a = static_cast<const action_attack*>(data);
        blades = a->blades_left;
        damage = a->damage_left;
    };
    g.add_event_listener(EVENT_ID_DONE_CALCULATIONS_FROM_ROLL, &read_counts);
    action_strike* s = g.take_pooled<action_strike>();
    s->init(&t.silver, &t.silver, c3);
    g.execute_action(s);
    const std::vector<texts> seen = play({"[C3]: Declare Dice Trader as an attacker", "Strike: Roll 2 fewer dice?"});
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(texts({"Strike: Roll 2 fewer dice?", "Pass on Dice Trader's \"may\" ability 'Strike'"}), seen[1]);
    // Accepting turned three dice into one: a single roll of one die. The expected damage is
    // written as 1 + 2, the roll plus the bonus, and one blade is left.
    EXPECT_EQ(texts({"1"}), rolls);
    EXPECT_EQ(1 + 2, damage);
    EXPECT_EQ(1, blades);
    // The game keeps a pointer to this local listener, so it must be removed before the test
    // returns.
    g.remove_event_listener(EVENT_ID_DONE_CALCULATIONS_FROM_ROLL, &read_counts);
}

TEST_F(CombatChoices, DicestrikeDeclinedOrTooCostlyLeavesTheRollAlone) {
    seat("dice_trader.qpd");
    g.all_pieces.back()->power = 3;
    seat("dice_hoarder.qpd");
    g.all_pieces.back()->power = 3;
    settle();
    texts rolls;
    type_dice_by_count([&](int count) {
        rolls.push_back(std::string(count, '1'));
        return std::string(count, '1');
    });
    // Dice Trader is asked and passes; Dice Hoarder is never asked. Both must roll the full three
    // dice.
    struct decline_case {
        const char* attacker;
        texts script;
        bool asked;
    } cases[] = {
        {"Dice Trader", {"Pass on Dice Trader's \"may\" ability 'Strike'"}, true},
        {"Dice Hoarder", {}, false},
    };
    for (const decline_case& c : cases) {
        SCOPED_TRACE(c.attacker);
        rolls.clear();
        // Each case starts in a frame of its own and is undone at its end, so the next case starts
        // from the settled state.
        const int mark = g.commit_frame(nullptr);
        action_strike* s = g.take_pooled<action_strike>();
        s->init(&t.silver, &t.silver, c3);
        g.execute_action(s);
        texts script{std::string("[C3]: Declare ") + c.attacker + " as an attacker"};
        script.insert(script.end(), c.script.begin(), c.script.end());
        const std::vector<texts> seen = play(script);
        bool asked = false;
        for (const texts& offer : seen)
            for (const std::string& text : offer) asked = asked || text.find("fewer dice") != std::string::npos;
        EXPECT_EQ(c.asked, asked);
        EXPECT_EQ(texts({"111"}), rolls);
        g.commit_frame(nullptr);
        g.undo_to_frame(mark);
        EXPECT_EQ(before, dump_state(g));
    }
}

// A special attack rolls its dice once the abilities that heard its count
// have answered, as a strike does, so the question comes before the roll:
// accepting rolls two fewer dice and adds the damage (a special attack has
// no blades). With N = 4 against three dice nothing is asked.
TEST_F(CombatChoices, DicestrikeOnASpecialAttackAsksBeforeTheRoll) {
    seat("dice_trader.qpd");
    piece* trader = g.all_pieces.back();
    seat("dice_hoarder.qpd");
    piece* hoarder = g.all_pieces.back();
    settle();
    texts rolls;
    type_dice_by_count([&](int count) {
        rolls.push_back(std::string(count, '1'));
        return std::string(count, '1');
    });
    struct special_case {
        piece* attacker;
        texts script;
        bool asked;
        texts rolled;
        int damage;
    } cases[] = {
        {trader, {"Strike: Roll 2 fewer dice?"}, true, {"1"}, 1 + 2},
        {trader, {"Pass on Dice Trader's \"may\" ability 'Strike'"}, true, {"111"}, 3},
        {hoarder, {}, false, {"111"}, 3},
    };
    for (const special_case& c : cases) {
        SCOPED_TRACE(c.attacker->name + (c.script.empty() ? "" : " " + c.script[0]));
        rolls.clear();
        const int mark = g.commit_frame(nullptr);
        action_special_attack* attack = g.take_pooled<action_special_attack>();
        // A single special attack by the chosen piece against Foe, using the attacker's first
        // triggered ability as its source.
        attack->init_single("Volley", c.attacker->triggered_abilities[0], &t.silver, &t.silver, c3, c3, 3, c.attacker,
                            foe);
        g.execute_action(attack);
        // Played up to the first real choice (the question, or the marking
        // of the damaged Foe): the roll is made after the question.
        const std::vector<texts> first = play({});
        // When the question is asked, nothing has been rolled yet at this point; otherwise the
        // three dice were already rolled before the first choice.
        EXPECT_EQ(c.asked ? texts() : c.rolled, rolls);
        if (c.asked) {
            ASSERT_EQ(1u, first.size());
            EXPECT_EQ(texts({"Strike: Roll 2 fewer dice?", "Pass on Dice Trader's \"may\" ability 'Strike'"}),
                      first[0]);
            play(c.script);
        } else {
            for (const texts& offer : first)
                for (const std::string& text : offer) EXPECT_EQ(std::string::npos, text.find("fewer dice")) << text;
        }
        EXPECT_EQ(c.rolled, rolls);
        // Foe takes 3 damage either way: 1 + 2 after accepting, or three dice otherwise.
        EXPECT_EQ(c.damage, g.get_damage(foe));
        g.commit_frame(nullptr);
        g.undo_to_frame(mark);
        EXPECT_EQ(before, dump_state(g));
    }
}

TEST_F(CombatChoices, DazeOffersTargetableLocalEnemyCreaturesAndDeniesTheChosenOneItsDeathblowForThePhase) {
    piece* broker = seat("grave_broker.qpd");
    settle();
    activated_ability* daze = broker->activated_abilities[3];
    // Gold is second this turn: its creatures may deathblow in this phase.
    ASSERT_TRUE(run_can_deathblow_checks(g.can_deathblow_checks, &g, foe));
    // Only Gold's creatures are offered: not Silver's Ally or the broker itself, and not Tower,
    // which is a location.
    EXPECT_EQ(texts({"Daze: Foe does not get a deathblow", "Daze: Brute does not get a deathblow"}), offers(daze));
    event_recorder resolved(g, {EVENT_ID_ABILITY_RESOLVED});
    pick(daze, "Foe");
    EXPECT_FALSE(run_can_deathblow_checks(g.can_deathblow_checks, &g, foe));
    EXPECT_TRUE(run_can_deathblow_checks(g.can_deathblow_checks, &g, brute));
    EXPECT_EQ(1u, resolved.heard.size());
    // Raising the phase-exit expiry ends Daze's effect, so Foe may deathblow again.
    g.on_expiry_event(EVENT_ID_PHASE_EXIT, &g, "", nullptr);
    EXPECT_TRUE(run_can_deathblow_checks(g.can_deathblow_checks, &g, foe));
    // An enemy that cannot be targeted is not offered.
    bool_piece_ability_hook shield = [this](bool* allowed, game_state*, piece* p, ability*) {
        if (p != brute) return false;
        *allowed = false;
        return true;
    };
    g.can_be_targeted_checks.layers[HOOK_LAYER_RESTRICT].push_back(&shield);
    EXPECT_EQ(texts({"Daze: Foe does not get a deathblow"}), offers(daze));
    // The hook is a local, so it is popped before the test ends and the game keeps no pointer to
    // it.
    g.can_be_targeted_checks.layers[HOOK_LAYER_RESTRICT].pop_back();
}

TEST_F(CombatChoices, BlackmailHandsTheStrikesBladeChoicesToItsPlayerUntilUndone) {
    piece* broker = seat("grave_broker.qpd", &t.gold);
    settle();
    activated_ability* blackmail = broker->activated_abilities[2];
    // The broker is Gold's, and the ability's player is set to Gold so that the blade choices move
    // to Gold.
    blackmail->player = &t.gold;
    // Outside a strike it changes nothing.
    EXPECT_TRUE(offers(blackmail).empty());
    action_regular_attack* strike = silver_strike(ally);
    EXPECT_EQ(&t.silver, strike->blade_assigner);
    // The frame after the one just committed is where Blackmail's changes land; undoing to it
    // reverts them while the strike stays.
    const int used = g.commit_frame(nullptr) + 1;
    EXPECT_TRUE(offers(blackmail).empty());
    EXPECT_EQ(&t.gold, strike->blade_assigner);
    EXPECT_EQ(&t.gold, strike->blade_resolver);
    g.commit_frame(nullptr);
    g.undo_to_frame(used);
    EXPECT_EQ(&t.silver, strike->blade_assigner);
    EXPECT_EQ(&t.silver, strike->blade_resolver);
}

TEST_F(CombatChoices, DeathCycleMarksTheChosenCreatureAndLetsItsControllerBringACheaperOneDespiteStacking) {
    piece* broker = seat("grave_broker.qpd");
    piece* cheap = add_creature(&t.gold, "Cheap", "ZONE_GOLD_RESERVES", 1);
    piece* equal = add_creature(&t.gold, "Equal", "ZONE_GOLD_RESERVES", 3);
    add_creature(&t.gold, "Dear", "ZONE_GOLD_RESERVES", 4);
    settle();
    activated_ability* cycle = broker->activated_abilities[1];
    // Reset first, so the offers start from the ability's first step.
    cycle->reset(&g);
    // Unlike Deathboon and Daze, Death Cycle offers creatures of both sides, including the broker
    // itself, but still not Tower.
    EXPECT_EQ(texts({"Death Cycle: Choose Ally", "Death Cycle: Choose Foe", "Death Cycle: Choose Brute",
                     "Death Cycle: Choose Grave Broker"}),
              offers(cycle));
    pick(cycle, "Brute");
    EXPECT_TRUE(g.is_marked_for_destruction(brute));
    // Brute costs 3, so Cheap (1) and Equal (3) are offered as replacements and Dear (4) is not;
    // the pass comes last.
    const texts moves = offers(cycle);
    ASSERT_EQ(3u, moves.size());
    EXPECT_NE(std::string::npos, moves[0].find(cheap->name));
    EXPECT_NE(std::string::npos, moves[1].find(equal->name));
    EXPECT_EQ("Pass on Grave Broker's \"may\" ability 'Death Cycle'", moves[2]);
    // The replacement choice belongs to Gold, the controller of the marked Brute, not to the
    // broker's player.
    for (const action* a : cycle->pending_actions) EXPECT_EQ(&t.gold, a->player);
    pick(cycle, equal->name);
    EXPECT_EQ(c3, equal->zone);
}

TEST_F(CombatChoices, DeathboonOffersLocalEnemyCreaturesAndFilesTheMoveUntilTheCombatEnds) {
    piece* broker = seat("grave_broker.qpd");
    settle();
    activated_ability* boon = broker->activated_abilities[0];
    boon->reset(&g);
    // Only enemy creatures in the cell are offered, Foe and Brute, in the order they were added.
    EXPECT_EQ(texts({"Deathboon: Choose Foe", "Deathboon: Choose Brute"}), offers(boon));
    event_recorder resolved(g, {EVENT_ID_ABILITY_RESOLVED});
    pick(boon, "Foe");
    EXPECT_TRUE(offers(boon).empty());
    // at throws if nothing was filed under combat end, which would fail the test before the size
    // check.
    const std::vector<effect*>& filed = *g.expiring_effects.at(EVENT_ID_COMBAT_ENDED);
    ASSERT_EQ(1u, filed.size());
    EXPECT_EQ(1u, resolved.heard.size());
}

// A whole strike: the broker's blade pays for Deathboon on Foe, whose
// destruction in the same combat lets Silver return Fallen from its
// graveyard to its reserves.
TEST_F(CombatChoices, DeathboonsTargetDestroyedInTheCombatReturnsACreatureFromTheGraveyard) {
    seat("grave_broker.qpd");
    piece* fallen = add_creature(&t.silver, "Fallen", "ZONE_SILVER_GRAVEYARD", 2);
    settle();
    // Rolls of two dice are typed "B2" and any other count all "M", so each strike plays out the
    // same way and the script's texts are offered.
    type_dice_by_count([](int count) { return count == 2 ? std::string("B2") : std::string(count, 'M'); });
    action_strike* s = g.take_pooled<action_strike>();
    s->init(&t.silver, &t.silver, c3);
    g.execute_action(s);
    // The script covers the whole strike, from declaring the attacker through activating Deathboon
    // on Foe, assigning and marking to the return of Fallen. Each step must be offered in turn.
    play({"[C3]: Declare Grave Broker as an attacker", "Activate Grave Broker's ability: Deathboon",
          "Deathboon: Choose Foe", "[C3]: Assign 2 attack damage to Foe", "Mark Foe for destruction",
          "Continue on, done deathblows", "Move Fallen to [Silver Reserves]"});
    EXPECT_EQ(g.gold_graveyard, foe->zone);
    EXPECT_EQ(t.silver.reserves, fallen->zone);
}

// A whole strike into a cell where Gold already has as many creatures as
// the stacking limit allows: Death Cycle's replacement enters all the same,
// and the chosen creature is destroyed with the strike's marks.
TEST_F(CombatChoices, DeathCyclesReplacementEntersAFullCell) {
    seat("grave_broker.qpd");
    add_creature(&t.gold, "Third", "ZONE_C3", 1);
    add_creature(&t.gold, "Fourth", "ZONE_C3", 1);
    piece* cheap = add_creature(&t.gold, "Cheap", "ZONE_GOLD_RESERVES", 1);
    settle();
    // Gold already holds four creatures in C3 (Foe, Brute, Third and Fourth; Tower is a location),
    // which meets the limit of 4, so Cheap may not enter by the usual check.
    ASSERT_EQ(4, stacking_limit_creatures);
    EXPECT_FALSE(run_can_enter_zone_checks(g.can_enter_zone_checks, &g, c3, cheap, &t.gold, false, false));
    // Two-dice rolls are typed "BM" and other counts all "M", fixing the strike's path.
    type_dice_by_count([](int count) { return count == 2 ? std::string("BM") : std::string(count, 'M'); });
    action_strike* s = g.take_pooled<action_strike>();
    s->init(&t.silver, &t.silver, c3);
    g.execute_action(s);
    play({"[C3]: Declare Grave Broker as an attacker", "Activate Grave Broker's ability: Death Cycle",
          "Death Cycle: Choose Brute", "Death Cycle: Move Cheap to [C3]",
          "Continue on, done deathblows"});
    EXPECT_EQ(c3, cheap->zone);
    EXPECT_EQ(g.gold_graveyard, brute->zone);
    int gold_here = 0;
    for (const piece* p : c3->pieces) gold_here += p->is_creature && p->controller == &t.gold ? 1 : 0;
    // Brute left and Cheap arrived, so Gold still counts four creatures in C3: Foe, Third, Fourth
    // and Cheap.
    EXPECT_EQ(4, gold_here);
}

}  // namespace combat_choice_tests
