// The special attacks on several chosen pieces, of the whole game and of a
// chosen cell, as Marksman's file gives them (Volley and Barrage): how many
// pieces are chosen and when the Done choice comes, the cells offered, the
// attacks offered together and rebuilt after each one, the decline, and
// undo over every use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/library/special_attacks/special_attack_multiple.h"
#include "abilities/library/special_attacks/special_attack_multiple_chosen_cell.h"
#include "actions/action_choose_piece.h"
#include "actions/action_continue_on.h"
#include "actions/action_special_attack.h"
#include "calculations/discrete_value.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "marksman_board.h"
#include "support/state_dump.h"

namespace {

struct SpecialAttackMultiple : marksman_board {
    // One offer of pieces: how many pieces, and whether Done came with them.
    struct offer {
        int pieces;
        bool done;
        bool operator==(const offer& o) const { return pieces == o.pieces && done == o.done; }
    };

    // Plays the resolution on, taking the first piece offered each time,
    // until attacks are offered or nothing is; answers the offers of pieces
    // met on the way.
    std::vector<offer> choose_first_pieces() {
        std::vector<offer> seen;
        for (int guard = 0; guard < 60; ++guard) {
            g.build_legal_actions();
            if (g.legal_actions.empty() || !offered_attacks().empty()) break;
            offer o{0, false};
            action* first_piece = nullptr;
            for (action* a : g.legal_actions) {
                if (a->type_id == action_choose_piece::class_type_id) {
                    if (first_piece == nullptr) first_piece = a;
                    ++o.pieces;
                }
                if (a->type_id == action_continue_on::class_type_id) o.done = true;
            }
            if (first_piece == nullptr) {
                g.execute_action(g.legal_actions.front());
                continue;
            }
            seen.push_back(o);
            g.execute_action(first_piece);
        }
        return seen;
    }
};

// Offers of from, from - 1, ... pieces, count of them, the first with Done
// as first_done, the others as rest_done.
std::vector<SpecialAttackMultiple::offer> offers(int from, int count, bool first_done, bool rest_done) {
    std::vector<SpecialAttackMultiple::offer> out;
    for (int i = 0; i < count; ++i) out.push_back({from - i, i == 0 ? first_done : rest_done});
    return out;
}

std::ostream& operator<<(std::ostream& os, const SpecialAttackMultiple::offer& o) {
    return os << o.pieces << (o.done ? "+done" : "");
}

// Volley chooses among the nine enemies in play; Barrage among the five
// enemies of D4 or the two of E5.
TEST_F(SpecialAttackMultiple, TheLimitDecidesHowManyPiecesAreChosenAndWhenDoneIsOffered) {
    struct count_case {
        const char* name;
        const char* cell;  // Barrage's cell; Volley when null
        int count;
        bool may;
        std::vector<offer> expected;
        int attacks;
    };
    const std::vector<count_case> cases = {
        {"all, taken at once", nullptr, -1, false, {}, 9},
        {"all, a may ability", nullptr, -1, true, offers(9, 9, true, true), 9},
        {"at least one", nullptr, 0, false, offers(9, 9, false, true), 9},
        {"2 of 9", nullptr, 2, false, offers(9, 2, false, false), 2},
        {"no limit", nullptr, -2, false, offers(9, 9, false, false), 9},
        {"12 of 9", nullptr, 12, false, offers(9, 9, false, false), 9},
        {"cell: any number", "D4", -2, false, offers(5, 5, true, true), 5},
        {"cell: all, taken at once", "D4", -1, false, {}, 5},
        {"cell: at least one", "D4", 0, false, offers(5, 5, false, true), 5},
        {"cell: 2 of 5", "D4", 2, false, offers(5, 2, false, false), 2},
        {"cell: 3 of 2", "E5", 3, false, offers(2, 2, false, false), 2},
        {"cell: 2 of 5, a may ability", "D4", 2, true, offers(5, 2, true, true), 2},
    };
    special_attack_multiple* volley = this->volley();
    special_attack_multiple_chosen_cell* barrage = this->barrage();
    calculation* const volley_count = volley->num_pieces_calculation;
    calculation* const barrage_count = barrage->num_pieces_calculation;
    const std::string before = dump_state(g);
    for (const count_case& c : cases) {
        SCOPED_TRACE(c.name);
        discrete_value count(c.count);
        volley->num_pieces_calculation = barrage->num_pieces_calculation = &count;
        volley->is_may_ability = barrage->is_may_ability = c.may;
        int frame;
        if (c.cell == nullptr) {
            frame = activate(volley);
            EXPECT_EQ(c.count, volley->num_pieces);
        } else {
            frame = activate(barrage);
            EXPECT_EQ(c.count, barrage->num_pieces);
            const std::vector<std::string> cells = next_offer();
            ASSERT_EQ(25u, cells.size());
            EXPECT_EQ("Barrage: Choose [A1]", cells[0]);
            EXPECT_EQ("Barrage: Choose [B1]", cells[1]);
            EXPECT_EQ("Barrage: Choose [E5]", cells[24]);
            take(std::string("Barrage: Choose [") + c.cell + "]");
        }
        EXPECT_EQ(c.expected, choose_first_pieces());
        EXPECT_EQ(static_cast<std::size_t>(c.attacks), offered_attacks().size());
        EXPECT_EQ(static_cast<std::size_t>(c.attacks),
                  c.cell == nullptr ? volley->chosen_pieces.size() : barrage->chosen_pieces.size());
        EXPECT_EQ(std::vector<int>{}, heard_ids());

        g.undo_to_frame(frame);
        EXPECT_EQ(before, dump_state(g));
        EXPECT_TRUE(volley->chosen_pieces.empty());
        EXPECT_TRUE(barrage->chosen_pieces.empty());
        EXPECT_EQ(nullptr, barrage->chosen_cell);
        EXPECT_EQ(0, volley->num_pieces);
        volley->num_pieces_calculation = volley_count;
        barrage->num_pieces_calculation = barrage_count;
    }
}

// Three chosen pieces: three attacks at once, each from Marksman's cell;
// after each finished attack its target leaves the list, damage is to be
// handled between the attacks, and the rest are offered again with their
// dice counted anew. A target that stops matching gets no attack.
TEST_F(SpecialAttackMultiple, TheAttacksAreOfferedTogetherAndRebuiltAfterEachOne) {
    struct form_case {
        const char* name;
        activated_ability* ability;
        std::vector<piece*>* chosen;
    };
    special_attack_multiple* volley = this->volley();
    special_attack_multiple_chosen_cell* barrage = this->barrage();
    discrete_value three(3);
    calculation* const volley_count = volley->num_pieces_calculation;
    volley->num_pieces_calculation = &three;
    const std::string before = dump_state(g);
    for (const form_case& c : {form_case{"several pieces", volley, &volley->chosen_pieces},
                               form_case{"pieces of a cell", barrage, &barrage->chosen_pieces}}) {
        SCOPED_TRACE(c.name);
        const std::string prefix = "Marksman: " + c.ability->desc + ": Attack in D4 against ";
        const int frame = activate(c.ability);
        if (c.ability == barrage) {
            next_offer();
            take("Barrage: Choose [D4]");
        }
        for (const char* name : {"Ant", "Cat", "Eel"}) {
            next_offer();
            take(c.ability->desc + ": Choose " + name);
        }
        std::vector<action_special_attack*> attacks = next_attacks();
        ASSERT_EQ(3u, attacks.size());
        EXPECT_EQ(prefix + "Ant", attacks[0]->to_string());
        for (action_special_attack* a : attacks) {
            EXPECT_EQ(c3, a->cell);
            EXPECT_EQ(1, a->num_attack_dice);
            EXPECT_EQ(c.ability, a->parent);
        }
        EXPECT_FALSE(g.handle_damage_between_steps);

        eel->defense = 3;
        take(prefix + "Cat");
        // The attack has more to do: its target is still chosen.
        EXPECT_EQ(3u, c.chosen->size());
        attacks = next_attacks();
        ASSERT_EQ(2u, attacks.size());
        EXPECT_EQ((std::vector<piece*>{ant, eel}), *c.chosen);
        EXPECT_TRUE(g.handle_damage_between_steps);
        EXPECT_EQ(prefix + "Eel", attacks[1]->to_string());
        EXPECT_EQ(3, attacks[1]->num_attack_dice);

        // Ant changes sides: only Eel is attacked, Ant stays chosen.
        ant->controller = &t.silver;
        take(prefix + "Eel");
        attacks = next_attacks();
        EXPECT_TRUE(attacks.empty());
        EXPECT_TRUE(g.legal_actions.empty());
        EXPECT_EQ(std::vector<piece*>{ant}, *c.chosen);
        EXPECT_EQ(EVENT_ID_ABILITY_RESOLVED, heard_ids().back());
        ant->controller = &t.gold;
        eel->defense = 1;

        g.undo_to_frame(frame);
        EXPECT_EQ(before, dump_state(g));
        EXPECT_FALSE(g.handle_damage_between_steps);
        EXPECT_TRUE(c.chosen->empty());
        events.clear();
    }
    volley->num_pieces_calculation = volley_count;
}

// A may ability offers Done beside the first pieces; taking it then ends
// the resolution with the report and no attack. A cell without a matching
// piece ends it without either.
TEST_F(SpecialAttackMultiple, DecliningReportsAndAnEmptyCellEndsQuietly) {
    special_attack_multiple* volley = this->volley();
    special_attack_multiple_chosen_cell* barrage = this->barrage();
    volley->is_may_ability = barrage->is_may_ability = true;
    const std::string before = dump_state(g);

    int frame = activate(volley);
    ASSERT_EQ(10u, next_offer().size());
    take("Volley: Done choosing pieces");
    EXPECT_EQ(3, volley->state);
    EXPECT_TRUE(next_offer().empty());
    EXPECT_EQ(std::vector<int>{EVENT_ID_ABILITY_RESOLVED}, heard_ids());
    g.undo_to_frame(frame);
    events.clear();

    frame = activate(barrage);
    next_offer();
    take("Barrage: Choose [D4]");
    ASSERT_EQ(6u, next_offer().size());
    take("Barrage: Done choosing pieces");
    EXPECT_EQ(4, barrage->state);
    EXPECT_TRUE(next_offer().empty());
    EXPECT_EQ(std::vector<int>{EVENT_ID_ABILITY_RESOLVED}, heard_ids());
    g.undo_to_frame(frame);
    events.clear();

    frame = activate(barrage);
    next_offer();
    take("Barrage: Choose [A1]");
    EXPECT_TRUE(next_offer().empty());
    EXPECT_TRUE(heard_ids().empty());
    g.undo_to_frame(frame);

    volley->is_may_ability = barrage->is_may_ability = false;
    EXPECT_EQ(before, dump_state(g));
}

}  // namespace
