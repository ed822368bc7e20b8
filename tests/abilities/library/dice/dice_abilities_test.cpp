// Rerolling attack dice, Reckless Hunger, Rewind and Nitro, read from their
// piece files and seated beside a fight in C3 or at the initiative roll:
// strikes played with typed dice and a scripted chooser, what each offers
// and changes, and the exact undo of every use.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/dice/nitro.h"
#include "abilities/library/dice/reckless_hunger.h"
#include "abilities/library/dice/reroll_attack_dice.h"
#include "abilities/library/dice/reroll_face_choices.h"
#include "abilities/library/dice/rewind_ability.h"
#include "actions/action_strike.h"
#include "effects/effect_reroll_attack_dice.h"
#include "foundation/count_limits.h"
#include "foundation/dice.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_declared_attackers.h"
#include "journal/events/event_info_initiative_dice_roll.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "support/event_recorder.h"
#include "support/piece_file_read.h"
#include "support/program_run.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"
#include "support/undone_ability_board.h"

namespace dice_ability_tests {

typedef std::vector<std::string> texts;

struct DiceAbilities : undone_ability_board {
    DiceAbilities() : undone_ability_board("dice") {}

    piece* add_creature(player* side, const std::string& name, const std::string& cell) {
        return plain_creature(side, name, cell, 5, 9, 1);
    }
    // A strike by Silver in C3, its first roll of as many dice as the faces
    // showing them, every other roll misses; answers the first real choice.
    // With computer_after, Silver plays as a computer once that roll is
    // typed (a computer's own dice cannot be typed).
    texts strike(const std::string& first, std::vector<int>* counts = nullptr, bool computer_after = false) {
        bool rolled = false;
        player* silver = &t.silver;
        type_dice_by_count([first, rolled, counts, computer_after, silver](int count) mutable {
            if (counts != nullptr) counts->push_back(count);
            if (!rolled && count == static_cast<int>(first.size())) {
                rolled = true;
                if (computer_after) silver->is_human = false;
                return first;
            }
            return std::string(count, 'M');
        });
        action_strike* s = g.take_pooled<action_strike>();
        s->init(&t.silver, &t.silver, c3);
        g.execute_action(s);
        return offers();
    }
    // The descriptions of the reroll choices open, in order.
    texts reroll_descriptions() const {
        texts shown;
        for (action* x : g.legal_actions) {
            if (const effect_reroll_attack_dice* e = dynamic_cast<const effect_reroll_attack_dice*>(x))
                shown.push_back(e->description);
        }
        return shown;
    }
    // Plays on while a resolution is pending or queued, taking every single
    // action unasked; answers the texts of the first real choice (then left
    // open in legal_actions), or nothing.
    texts offers() {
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
            return shown;
        }
        g.legal_actions.clear();
        return texts();
    }
    // Takes the open choice's action with the text.
    void take(const std::string& text) {
        for (action* a : g.legal_actions) {
            if (a->to_string() == text) {
                g.execute_action(a);
                return;
            }
        }
        ADD_FAILURE() << "not offered: " << text;
    }
    void roll_initiative(player* p, int value) {
        g.journal_set_int(&g.initiative_rolls[p->is_silver ? 0 : 1], value);
        event_info_initiative_dice_roll info(p, value);
        event_entity::notify_event(EVENT_ID_PLAYER_ROLLED_INITIATIVE, &g, &info);
    }
    std::size_t listening_for(int event_id) {
        const auto it = g.listeners.find(event_id);
        return it == g.listeners.end() || it->second == nullptr ? 0 : it->second->size();
    }
    int rolled(player* p) { return run_initiative_roll_modifiers(g.initiative_roll_modifiers, &g, p); }
};

TEST(DiceAbilityLoading, EachFileLoadsItsClassAndTexts) {
    struct {
        const char* file;
        const char* desc;
    } cases[] = {{"reckless_ravager.qpd", "Reckless Hunger 2 1"}, {"rewind_sage.qpd", "Rewind"},
                 {"nitro_racer.qpd", "Nitro 6"},                 {"reroll_one_seer.qpd", "Second Glance"},
                 {"reroll_whole_seer.qpd", "Full Glance"}};
    for (const auto& c : cases) {
        std::string printed;
        std::unique_ptr<piece> p = read_ability_piece_quietly(std::string("dice/") + c.file, &printed);
        ASSERT_NE(nullptr, p) << c.file;
        EXPECT_EQ("", printed) << c.file;
        ability* a = !p->triggered_abilities.empty() ? static_cast<ability*>(p->triggered_abilities[0])
                                                     : static_cast<ability*>(p->static_abilities[0]);
        EXPECT_EQ(c.desc, a->desc) << c.file;
        EXPECT_FALSE(a->desc_long.empty()) << c.file;
    }
    std::unique_ptr<piece> ravager = read_ability_piece_quietly("dice/reckless_ravager.qpd");
    const reckless_hunger* hunger = dynamic_cast<const reckless_hunger*>(ravager->triggered_abilities[0]);
    ASSERT_NE(nullptr, hunger);
    EXPECT_EQ(2, hunger->conquest);
    EXPECT_EQ(1, hunger->dice);
    EXPECT_NE(std::string::npos, hunger->desc_long.find("opponent score +2"));
    std::unique_ptr<piece> racer = read_ability_piece_quietly("dice/nitro_racer.qpd");
    EXPECT_NE(std::string::npos, racer->static_abilities[0]->desc_long.find("6 instead for all purposes."));
}

TEST_F(DiceAbilities, ARerollAbilityCopiesForAnotherPiece) {
    piece* seer = seat("reroll_upto_seer.qpd", &t.silver);
    piece* other = add_creature(&t.silver, "Other", "ZONE_C2");
    settle();
    ability* copy = clone_ability(&g, seer->triggered_abilities[0], other);
    const reroll_attack_dice* copied = dynamic_cast<const reroll_attack_dice*>(copy);
    ASSERT_NE(nullptr, copied);
    EXPECT_EQ(other, copied->owner);
    EXPECT_TRUE(copied->up_to);
    EXPECT_EQ(static_cast<reroll_attack_dice*>(seer->triggered_abilities[0])->reroll_calculation,
              copied->reroll_calculation);
}

// The choices each seer offers on a roll, for a person and for a computer.
// One board per case of a table.
struct dice_board : DiceAbilities {
    void TestBody() override {}
};

TEST(DiceAbilityChoices, RerollChoicesFollowTheNumberTheModeAndTheFaces) {
    struct {
        const char* file;
        bool human;
        const char* roll;
        texts faces;
    } cases[] = {
        {"reroll_one_seer.qpd", true, "1M3", {"1", "M", "3"}},
        {"reroll_two_seer.qpd", true, "1M3", {"1M", "13", "3M"}},
        {"reroll_upto_seer.qpd", true, "1M3", {"1", "M", "1M", "3", "13", "3M"}},
        {"reroll_one_seer.qpd", true, "MM3", {"M", "3"}},
        {"reroll_luck_seer.qpd", false, "2M3", {"M"}},
        {"reroll_one_seer.qpd", false, "2M3", {"2", "3"}},
        {"reroll_whole_seer.qpd", false, "M2m", {"Mm"}},
        {"reroll_whole_seer.qpd", false, "123", {""}},
    };
    for (const auto& c : cases) {
        dice_board board;
        piece* seer = board.seat(c.file, &board.t.silver);
        ASSERT_NE(nullptr, seer) << c.file;
        board.add_creature(&board.t.gold, "Foe", "ZONE_C3");
        board.settle();
        board.strike(c.roll, nullptr, !c.human);
        texts expected;
        for (const std::string& faces : c.faces) expected.push_back("Reroll " + faces + " in " + c.roll);
        EXPECT_EQ(expected, board.reroll_descriptions()) << c.file << " " << c.roll;
        board.t.silver.is_human = true;
        board.TearDown();
        board.frame = -1;
    }
}

// A person rerolling up to the whole of a fourteen-dice roll is offered
// every one of its 1,295 sets of faces, in the order of the walk over the
// subsets of its dice, and the pass after them.
TEST_F(DiceAbilities, ALongRollOffersAPersonEverySetOfItsFaces) {
    piece* seer = seat("reroll_whole_seer.qpd", &t.silver);
    seer->power = 14;
    add_creature(&t.gold, "Foe", "ZONE_C3");
    settle();
    const std::string roll = "112233BBMMmm3M";
    std::vector<int> counts;
    const texts seen = strike(roll, &counts);
    ASSERT_FALSE(counts.empty());
    ASSERT_EQ(14, counts.front());
    const texts shown = reroll_descriptions();
    ASSERT_EQ(1295u, shown.size());
    const texts first = {"1", "11", "2", "12", "112", "22", "122", "1122", "3"};
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ("Reroll " + first[i] + " in " + roll, shown[i]);
    EXPECT_EQ("Reroll 1122333BBMMMmm in " + roll, shown.back());
    ASSERT_EQ(1296u, seen.size());
    EXPECT_EQ(0u, seen.back().find("Pass on ")) << seen.back();
}

TEST_F(DiceAbilities, TheChosenRerollRollsThoseDiceAgain) {
    seat("reroll_one_seer.qpd", &t.silver);
    add_creature(&t.gold, "Foe", "ZONE_C3");
    settle();
    event_recorder heard(g, {EVENT_ID_ATTACK_DICE_REROLLED});
    strike("1M3");
    ASSERT_EQ((texts{"Reroll 1 in 1M3", "Reroll M in 1M3", "Reroll 3 in 1M3"}), reroll_descriptions());
    g.execute_action(g.legal_actions[1]);
    ASSERT_EQ(1u, heard.heard.size());
    EXPECT_NE(std::string::npos, heard.heard[0].text.find("Re-rolled"));
}

// The choices of a walk over every subset of positions of the roll, in
// rising mask order: each subset's faces sorted, the first of equal ones
// only.
texts walked_choices(const std::string& roll) {
    texts walked;
    std::set<std::string> seen;
    std::string faces;
    for (std::uint64_t mask = 1; mask < (std::uint64_t(1) << roll.size()); ++mask) {
        faces.clear();
        for (std::size_t i = 0; i < roll.size(); ++i) {
            if (mask & (std::uint64_t(1) << i)) faces += roll[i];
        }
        std::sort(faces.begin(), faces.end());
        if (seen.insert(faces).second) walked.push_back(faces);
    }
    return walked;
}

// Those of the choices of the size (any size up to it with up_to) made only
// of the allowed faces, in the same order.
texts kept_choices(const texts& choices, int size, bool up_to, const std::string& allowed) {
    texts kept;
    for (const std::string& faces : choices) {
        const int length = static_cast<int>(faces.size());
        if (length > size || (!up_to && length != size)) continue;
        if (faces.find_first_not_of(allowed) == std::string::npos) kept.push_back(faces);
    }
    return kept;
}

texts found_choices(reroll_face_choices& choices) {
    texts found;
    for (std::size_t i = 0; i < choices.count(); ++i) found.push_back(choices.choice(i));
    return found;
}

// Where a walk over the subsets first meets the choice: the positions of
// the leftmost dice showing its faces, the highest first (the order of
// these lists is the order of the masks).
std::vector<int> first_met(const std::string& roll, const std::string& faces) {
    int left[256] = {};
    for (char c : faces) ++left[static_cast<unsigned char>(c)];
    std::vector<int> positions;
    for (std::size_t i = 0; i < roll.size(); ++i) {
        if (left[static_cast<unsigned char>(roll[i])]-- > 0) positions.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(faces.size(), positions.size()) << faces << " is not in " << roll;
    std::reverse(positions.begin(), positions.end());
    return positions;
}

// Each choice met later in the walk than the one before: the list is in the
// walk's order and holds no choice twice.
testing::AssertionResult in_walk_order(const std::string& roll, const texts& choices) {
    for (std::size_t i = 1; i < choices.size(); ++i) {
        if (!(first_met(roll, choices[i - 1]) < first_met(roll, choices[i])))
            return testing::AssertionFailure() << choices[i - 1] << " before " << choices[i] << " at " << i;
    }
    return testing::AssertionSuccess();
}

// Distinct choices in the order of the walk over every subset of positions,
// checked against that walk on mixed rolls of up to 16 dice, whose lists
// run to thousands; a roll far longer than a mask is wide is answered at
// once, and one with more choices than are ever offered keeps the first.
TEST(RerollFaceChoices, MatchTheWalkOverEverySubsetAndHandleLongRolls) {
    const char faces[] = "123BMm";
    std::srand(7);
    reroll_face_choices choices;
    for (int round = 0; round < 40; ++round) {
        std::string roll;
        const int length = 1 + round % 9;
        for (int i = 0; i < length; ++i) roll += faces[std::rand() % 6];
        for (int size = 1; size <= length; ++size) {
            for (bool up_to : {false, true}) {
                texts expected;
                for (const std::string& s : dice_face_subsets(roll, true, true, size)) {
                    if (up_to || static_cast<int>(s.size()) == size) expected.push_back(s);
                }
                choices.find(roll, size, up_to);
                EXPECT_EQ(expected, found_choices(choices)) << roll << " " << size << " " << up_to;
            }
        }
    }
    // Long rolls: every size, and the faces a computer keeps.
    struct {
        std::string roll;
        std::size_t every;  // choices of one to all the dice
    } long_rolls[] = {
        {"112233BBMMmm3M", 1295},    // 3 * 3 * 4 * 3 * 4 * 3 - 1
        {"M3mB21m2BM3B1mM3", 2303},  // 4 * 4 * 4 * 4 * 3 * 3 - 1
        {"1111111111111111", 16},
    };
    for (const auto& c : long_rolls) {
        const int length = static_cast<int>(c.roll.size());
        const texts walked = walked_choices(c.roll);
        EXPECT_EQ(c.every, walked.size()) << c.roll;
        for (int size : {1, 2, length / 2, length - 1, length}) {
            for (bool up_to : {false, true}) {
                choices.find(c.roll, size, up_to);
                EXPECT_EQ(kept_choices(walked, size, up_to, faces), found_choices(choices))
                    << c.roll << " " << size << " " << up_to;
                for (const char* allowed : {"Mm", "23B"}) {
                    choices.find(c.roll, size, up_to, allowed);
                    EXPECT_EQ(kept_choices(walked, size, up_to, allowed), found_choices(choices))
                        << c.roll << " " << size << " " << up_to << " " << allowed;
                }
            }
        }
    }
    const std::string long_roll = std::string(40, 'M') + std::string(40, '3');
    choices.find(long_roll, 2, false);
    ASSERT_EQ(3u, choices.count());
    EXPECT_EQ("MM", choices.choice(0));
    EXPECT_EQ("3M", choices.choice(1));
    EXPECT_EQ("33", choices.choice(2));
    choices.find(long_roll, 0, true);
    EXPECT_EQ(0u, choices.count());

    // Thirty dice, five of each face: all 6^6 - 1 choices, in the walk's
    // order.
    std::string thirty;
    for (int i = 0; i < 30; ++i) thirty += faces[i % 6];
    choices.find(thirty, 30, true);
    const texts all_of_thirty = found_choices(choices);
    EXPECT_EQ(46655u, all_of_thirty.size());
    EXPECT_TRUE(in_walk_order(thirty, all_of_thirty));

    // A roll of the most dice one roll may hold has more sets of faces than
    // anyone could be offered: the list stops at the ceiling, at once, with
    // the first of the walk's order. Those are the sets of its first thirty
    // dice: every other set takes a later die.
    std::string largest_roll;
    for (int i = 0; i < most_dice_in_one_roll; ++i) largest_roll += faces[i % 6];
    choices.find(largest_roll, most_dice_in_one_roll, true);
    ASSERT_EQ(static_cast<std::size_t>(most_reroll_choices), choices.count());
    ASSERT_EQ(all_of_thirty.size(), choices.count());
    const texts first_of_largest = found_choices(choices);
    EXPECT_EQ(all_of_thirty, first_of_largest);
    // Exactly every die: one set, found without walking the smaller ones.
    choices.find(largest_roll, most_dice_in_one_roll, false);
    ASSERT_EQ(1u, choices.count());
    EXPECT_EQ(static_cast<std::size_t>(most_dice_in_one_roll), choices.choice(0).size());
    // Exactly half the dice: the first sets of that size, the first of all
    // being the leftmost half of the roll.
    const int half = most_dice_in_one_roll / 2;
    choices.find(largest_roll, half, false);
    ASSERT_EQ(static_cast<std::size_t>(most_reroll_choices), choices.count());
    texts halves;
    for (std::size_t i = 0; i < 1000; ++i) halves.push_back(choices.choice(i));
    std::string leftmost_half = largest_roll.substr(0, static_cast<std::size_t>(half));
    std::sort(leftmost_half.begin(), leftmost_half.end());
    EXPECT_EQ(leftmost_half, halves.front());
    EXPECT_TRUE(in_walk_order(largest_roll, halves));
}

TEST_F(DiceAbilities, RecklessHungerAcceptedRollsMoreDiceForTheOpponentsConquest) {
    piece* ravager = seat("reckless_ravager.qpd", &t.silver);
    add_creature(&t.gold, "Foe", "ZONE_C3");
    settle();
    std::vector<int> counts;
    const texts seen = strike("MMMM", &counts);
    ASSERT_EQ(2u, seen.size());
    take("Reckless Hunger 2 1: Roll +1 dice and opponent scores 2 conquest?");
    offers();
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(4, counts.front());
    EXPECT_EQ(2, g.bonus_conquest[1]);
    EXPECT_EQ(0, g.bonus_conquest[0]);
    EXPECT_FALSE(static_cast<reckless_hunger*>(ravager->triggered_abilities[0])->waiting);
}

TEST_F(DiceAbilities, RecklessHungerPassedChangesNothing) {
    piece* ravager = seat("reckless_ravager.qpd", &t.silver);
    add_creature(&t.gold, "Foe", "ZONE_C3");
    settle();
    std::vector<int> counts;
    const texts seen = strike("MMM", &counts);
    ASSERT_EQ(2u, seen.size());
    g.execute_action(g.legal_actions.back());
    offers();
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(3, counts.front());
    EXPECT_EQ(0, g.bonus_conquest[1]);
    EXPECT_FALSE(static_cast<reckless_hunger*>(ravager->triggered_abilities[0])->waiting);
}

// A declaration whose attack is never counted: the combat's end takes the
// waiting listeners away, and a second declaration registers nothing twice.
TEST_F(DiceAbilities, RecklessHungerLeavesNothingBehindAnUncountedAttack) {
    piece* ravager = seat("reckless_ravager.qpd", &t.silver);
    settle();
    reckless_hunger* hunger = static_cast<reckless_hunger*>(ravager->triggered_abilities[0]);
    const std::size_t listening = listening_for(EVENT_ID_ATTACK_DICE_CALCULATED);
    action_strike* battle = g.take_pooled<action_strike>();
    g.journal_set_ptr(reinterpret_cast<void**>(&g.current_battle), battle);
    event_info_declared_attackers declared(battle, std::vector<piece*>{ravager}, ATTACK_TYPE_DEATHBLOW);
    event_entity::notify_event(EVENT_ID_DECLARED_ATTACKERS, &g, &declared);
    event_entity::notify_event(EVENT_ID_DECLARED_ATTACKERS, &g, &declared);
    EXPECT_TRUE(hunger->waiting);
    EXPECT_EQ(listening + 1, listening_for(EVENT_ID_ATTACK_DICE_CALCULATED));
    g.journal_set_ptr(reinterpret_cast<void**>(&g.current_battle), nullptr);
    event_entity::notify_event(EVENT_ID_COMBAT_ENDED, &g, nullptr);
    EXPECT_FALSE(hunger->waiting);
    EXPECT_EQ(listening, listening_for(EVENT_ID_ATTACK_DICE_CALCULATED));
    EXPECT_TRUE(g.triggered_queue.empty());
}

TEST_F(DiceAbilities, RewindSacrificedRerollsItsPlayersInitiativeOnceATurn) {
    piece* sage = seat("rewind_sage.qpd", &t.silver);
    settle(PHASE_ID_INITIATIVE);
    event_recorder heard(g, {408});
    g.journal_set_int(&g.initiative_rolls[0], 2);
    g.journal_set_int(&g.initiative_rolls[1], 5);
    event_entity::notify_event(EVENT_ID_BOTH_PLAYERS_ROLLED_INITIATIVE, &g, nullptr);
    const texts shown = offers();
    ASSERT_EQ(2u, shown.size());
    EXPECT_EQ("Rewind: Sacrifice piece Rewind Sage", shown.front());
    g.execute_action(g.legal_actions.front());
    EXPECT_EQ(t.silver.graveyard, sage->zone);
    EXPECT_TRUE(offers().empty());
    EXPECT_EQ(texts{"Rerolling initiative : Rewind"}, heard.texts());
    EXPECT_EQ(-1, g.initiative_rolls[0]);
    EXPECT_EQ(5, g.initiative_rolls[1]);
    rewind_ability* rewind = static_cast<rewind_ability*>(sage->triggered_abilities[0]);
    EXPECT_TRUE(rewind->used_this_turn);
    event_entity::notify_event(EVENT_ID_TURN_ENDED, &g, nullptr);
    EXPECT_FALSE(rewind->used_this_turn);
}

TEST_F(DiceAbilities, RewindPassedLeavesBothRollsAndDoesNotTriggerAgainThisTurn) {
    piece* sage = seat("rewind_sage.qpd", &t.silver);
    settle(PHASE_ID_INITIATIVE);
    g.journal_set_int(&g.initiative_rolls[0], 2);
    g.journal_set_int(&g.initiative_rolls[1], 5);
    event_entity::notify_event(EVENT_ID_BOTH_PLAYERS_ROLLED_INITIATIVE, &g, nullptr);
    ASSERT_EQ(2u, offers().size());
    g.execute_action(g.legal_actions.back());
    EXPECT_TRUE(offers().empty());
    EXPECT_EQ(2, g.initiative_rolls[0]);
    EXPECT_EQ(5, g.initiative_rolls[1]);
    EXPECT_EQ(c3, sage->zone);
    event_entity::notify_event(EVENT_ID_BOTH_PLAYERS_ROLLED_INITIATIVE, &g, nullptr);
    EXPECT_TRUE(g.triggered_queue.empty());
}

TEST_F(DiceAbilities, NitroCountsARolledOneAsItsNumberUntilATieOrTheNextRoll) {
    piece* racer = seat("nitro_racer.qpd", &t.silver);
    settle(PHASE_ID_INITIATIVE);
    nitro* boost = static_cast<nitro*>(racer->static_abilities[0]);
    roll_initiative(&t.gold, 1);
    roll_initiative(&t.silver, 1);
    EXPECT_TRUE(boost->armed);
    EXPECT_EQ(6, rolled(&t.silver));
    EXPECT_EQ(1, rolled(&t.gold));
    event_entity::notify_event(EVENT_ID_INITIATIVE_TIE, &g, nullptr);
    EXPECT_FALSE(boost->armed);
    EXPECT_EQ(1, rolled(&t.silver));
    roll_initiative(&t.silver, 1);
    EXPECT_EQ(6, rolled(&t.silver));
    roll_initiative(&t.silver, 2);
    EXPECT_FALSE(boost->armed);
    EXPECT_EQ(2, rolled(&t.silver));
}

// The 1 counts as the number for the rest of its own turn: a side that has
// not rolled yet (a new turn, a reroll) is asked to roll, and an arming
// left from an earlier turn, while the owner was out of play at its side's
// rolls, answers nothing when the owner comes back.
TEST_F(DiceAbilities, NitroAnswersOnlyForARolledOneOfTheCurrentTurn) {
    piece* racer = seat("nitro_racer.qpd", &t.silver);
    settle(PHASE_ID_INITIATIVE);
    nitro* boost = static_cast<nitro*>(racer->static_abilities[0]);
    roll_initiative(&t.silver, 1);
    EXPECT_EQ(6, rolled(&t.silver));
    g.journal_set_int(&g.initiative_rolls[0], -1);
    EXPECT_EQ(-1, rolled(&t.silver));
    roll_initiative(&t.silver, 1);
    EXPECT_EQ(6, rolled(&t.silver));

    g.close_open_changes();
    const int armed_in = boost->armed_turn;
    g.start_turn();
    EXPECT_TRUE(boost->armed);
    EXPECT_EQ(-1, rolled(&t.silver));
    roll_initiative(&t.silver, 1);
    EXPECT_EQ(6, rolled(&t.silver));
    EXPECT_EQ(g.turn, boost->armed_turn);

    // Out of play while armed, back a turn later after its side rolled a 1.
    g.move_piece(racer, racer->zone, g.silver_reserves, false, "Test");
    g.start_turn();
    roll_initiative(&t.silver, 1);
    g.move_piece(racer, racer->zone, c3, false, "Test");
    EXPECT_TRUE(boost->armed);
    EXPECT_EQ(1, rolled(&t.silver));

    // Undo takes the turns, the rolls and the arming's turn back.
    g.undo_open_changes();
    EXPECT_EQ(armed_in, boost->armed_turn);
    EXPECT_TRUE(boost->armed);
    EXPECT_EQ(6, rolled(&t.silver));
}

TEST(DiceAbilityListing, ThePieceListingPrintsTheKeywords) {
    program_result result = run_program({"-d", "ability_pieces", "-P"}, OSKELMOOR_TEST_DATA);
    EXPECT_EQ(0, result.exit_code) << result.out;
    for (const char* expected : {"Reckless Hunger 2 1 - ", "Rewind - ", "Nitro 6 - ", "Second Glance - "})
        EXPECT_NE(std::string::npos, result.out.find(expected)) << expected;
}

}  // namespace dice_ability_tests
